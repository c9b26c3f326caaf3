// Fuzzes FormatFixed on every bit pattern of a double and 0 to 6 decimals: exactly the asked
// decimals, at least one digit before the separator, no "-0" for a value that rounds to zero,
// the same digits for -x, and a text that reads back to the value within half the last decimal.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2 + sizeof(double)) {
    return 0;
  }
  const NumberLocale locale = fuzz::LocaleFromByte(data[0]);
  const int decimals = data[1] % 7;
  double x = 0;
  std::memcpy(&x, data + 2, sizeof x);

  const std::string text = FormatFixed(x, decimals, locale);
  if (!std::isfinite(x)) {
    fuzz::Check(text.empty(), "a value that is not finite was written");
    return 0;
  }
  const std::string& sep = locale.DecimalSeparator;
  const std::size_t signSize = text.starts_with('-') ? 1 : 0;
  const std::size_t at = text.find(sep);
  const std::string whole =
      text.substr(signSize, at == std::string::npos ? std::string::npos : at - signSize);
  const std::string fraction = at == std::string::npos ? "" : text.substr(at + sep.size());
  fuzz::Check(decimals == 0 ? at == std::string::npos : at != std::string::npos,
              "the separator is missing or unasked for", text);
  fuzz::Check(static_cast<int>(fraction.size()) == decimals, "not the asked decimals", text);
  fuzz::Check(!whole.empty() && whole.find_first_not_of("0123456789") == std::string::npos &&
                  fraction.find_first_not_of("0123456789") == std::string::npos,
              "FormatFixed wrote a stray character", text);
  if (signSize == 1) {
    fuzz::Check((whole + fraction).find_first_not_of('0') != std::string::npos,
                "a value that rounds to zero kept its minus", text);
  }
  const std::string mirrored = FormatFixed(-x, decimals, locale);
  fuzz::Check(mirrored == text || mirrored == "-" + text || "-" + mirrored == text,
              "-x gave other digits than x", text + " / " + mirrored);

  const std::optional<double> back = ParseNumberText(text, locale);
  if (!back) {
    fuzz::Check(std::fabs(x) > 1.79769313486231e308, "the text does not read back", text);
    return 0;
  }
  const double halfLast = 0.5 * std::pow(10.0, -decimals);
  fuzz::Check(std::fabs(*back - x) <= halfLast * (1 + 1e-9) + 6e-15 * std::fabs(x),
              "the text is further from the value than half its last decimal", text);
  return 0;
}
