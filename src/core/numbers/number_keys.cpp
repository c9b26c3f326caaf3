#include "core/numbers/number_keys.h"

KeyVerdict FilterKey(KeyChars accepts, int code, std::string_view text,
                     const NumberLocale& locale) {
  if (code == 0 || code == 8) {
    return KeyVerdict::Pass;
  }
  if (code >= '0' && code <= '9') {
    return KeyVerdict::Accept;
  }
  if (accepts == KeyChars::DigitsAndPoint &&
      (code == '.' || (!text.empty() && text == locale.DecimalSeparator))) {
    return KeyVerdict::Accept;
  }
  return KeyVerdict::Drop;
}
