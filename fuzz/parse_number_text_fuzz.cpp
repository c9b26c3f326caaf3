// Fuzzes ParseNumberText, the whole-text conversion: a value it gives is finite, written back by
// FormatNumber it reads the same to 15 significant digits, and a plain decimal text gives what
// the standard library reads from it.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"

namespace {

// The text without blanks around it, when it is in the form std::from_chars reads the same way.
bool PlainDecimal(std::string_view text, std::string_view& trimmed) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) {
    return false;
  }
  trimmed = text.substr(first, text.find_last_not_of(" \t") - first + 1);
  return trimmed.find_first_not_of("0123456789.eE-+") == std::string_view::npos &&
         trimmed[0] != '+' && trimmed.find("inf") == std::string_view::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) {
    return 0;
  }
  const NumberLocale locale = fuzz::LocaleFromByte(data[0]);
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);

  const std::optional<double> value = ParseNumberText(text, locale);
  if (!value) {
    return 0;
  }
  fuzz::Check(std::isfinite(*value), "ParseNumberText gave a value that is not finite", text);

  const std::string written = FormatNumber(*value, locale);
  const std::optional<double> back = ParseNumberText(written, locale);
  fuzz::Check(back.has_value(), "FormatNumber wrote a text that does not read back", written);
  fuzz::Check(std::fabs(*back - *value) <= 5.2e-15 * std::fabs(*value) + 5e-324,
              "the value did not survive FormatNumber", text);

  std::string_view plain;
  if (PlainDecimal(text, plain)) {
    double expected = 0;
    const auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), expected);
    if (ec == std::errc() && end == plain.data() + plain.size()) {
      fuzz::Check(*value == expected, "ParseNumberText differs from std::from_chars", text);
    }
  }
  return 0;
}
