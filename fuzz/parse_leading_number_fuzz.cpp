// Fuzzes ParseLeadingNumber: never a NaN, blanks count nowhere, a sign in front negates, and a
// text that is a whole number by the other reader gives the same value.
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

  const double value = ParseLeadingNumber(text, locale);
  fuzz::Check(!std::isnan(value), "ParseLeadingNumber gave NaN", text);

  std::string compact;
  for (const char c : text) {
    if (c != ' ' && c != '\t' && c != '\n') {
      compact += c;
    }
  }
  fuzz::Check(ParseLeadingNumber(compact, locale) == value, "blanks changed the value", text);

  const bool startsWithDigit =
      !compact.empty() && ((compact[0] >= '0' && compact[0] <= '9') || compact[0] == '.' ||
                           compact.starts_with(locale.DecimalSeparator));
  if (startsWithDigit) {
    fuzz::Check(ParseLeadingNumber("-" + compact, locale) == -value, "a minus did not negate",
                text);
  }

  // Without group marks and line feeds both readers see the same number.
  const bool hasGroup =
      !locale.GroupSeparator.empty() && text.find(locale.GroupSeparator) != std::string::npos;
  if (!hasGroup && text.find('\n') == std::string::npos) {
    if (const auto whole = ParseNumberText(text, locale)) {
      fuzz::Check(*whole == value, "ParseLeadingNumber differs from ParseNumberText", text);
    }
  }
  return 0;
}
