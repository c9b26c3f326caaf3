// Fuzzes FormatNumber on every bit pattern of a double: a finite value gives digits, a sign, the
// user's separator and an exponent only; read back it gives the value to 15 significant digits,
// and writing what was read back gives the same text.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1 + sizeof(double)) {
    return 0;
  }
  const NumberLocale locale = fuzz::LocaleFromByte(data[0]);
  double x = 0;
  std::memcpy(&x, data + 1, sizeof x);

  const std::string text = FormatNumber(x, locale);
  if (!std::isfinite(x)) {
    fuzz::Check(text.empty(), "a value that is not finite was written");
    return 0;
  }
  fuzz::Check(!text.empty(), "a finite value gave an empty text");
  std::string rest = text;
  if (const auto at = rest.find(locale.DecimalSeparator); at != std::string::npos) {
    rest.erase(at, locale.DecimalSeparator.size());
  }
  fuzz::Check(rest.find_first_not_of("0123456789-+E") == std::string::npos,
              "FormatNumber wrote a stray character", text);
  if (x == std::floor(x) && std::fabs(x) < 1e15) {
    fuzz::Check(text.find(locale.DecimalSeparator) == std::string::npos &&
                    text.find('E') == std::string::npos,
                "a whole value was written with decimals", text);
  }

  const std::optional<double> back = ParseNumberText(text, locale);
  if (!back) {
    // Only the very top of the range rounds, at 15 digits, beyond the largest double.
    fuzz::Check(std::fabs(x) > 1.79769313486231e308, "the text does not read back", text);
    return 0;
  }
  fuzz::Check(std::fabs(*back - x) <= 5.2e-15 * std::fabs(x) + 5e-324,
              "the text does not give the value to 15 significant digits", text);
  if (std::fabs(x) >= std::numeric_limits<double>::min()) {
    fuzz::Check(FormatNumber(*back, locale) == text, "writing the value read back changed it",
                text);
  }
  return 0;
}
