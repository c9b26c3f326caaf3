// Fuzzes IsNumberText: it agrees with ParseNumberText (which also refuses numbers beyond a
// double), ignores blanks around the number, and never accepts an empty or blank text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) {
    return 0;
  }
  const NumberLocale locale = fuzz::LocaleFromByte(data[0]);
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);

  const bool isNumber = IsNumberText(text, locale);
  const std::optional<double> value = ParseNumberText(text, locale);
  fuzz::Check(!value || isNumber, "ParseNumberText read a text IsNumberText refuses", text);
  if (isNumber && !value) {
    // Only a value beyond the range of a double has no value: it needs an exponent or many digits.
    fuzz::Check(text.find_first_of("eEdD") != std::string::npos || text.size() > 300,
                "IsNumberText accepted a text that has no value", text);
  }
  fuzz::Check(IsNumberText(" \t" + text + "\t ", locale) == isNumber,
              "blanks around the text changed IsNumberText", text);
  if (text.find_first_not_of(" \t") == std::string::npos) {
    fuzz::Check(!isNumber, "IsNumberText accepted a blank text", text);
  }
  return 0;
}
