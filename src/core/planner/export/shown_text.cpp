#include "core/planner/export/shown_text.h"

#include "core/planner/export/utf8_text.h"

namespace planner {

bool IsHiddenCharacter(char32_t code) {
  return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x061C || code == 0x200E ||
         code == 0x200F || code == 0x2028 || code == 0x2029 || (code >= 0x202A && code <= 0x202E) ||
         (code >= 0x2066 && code <= 0x2069) || code == 0xFEFF;
}

std::string ShownText(std::string_view text) {
  constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    const Utf8Char c = DecodeUtf8(text);
    if (c.Length == 0) {
      out += "\xEF\xBF\xBD";
      text.remove_prefix(1);
      continue;
    }
    if (IsHiddenCharacter(c.Code)) {
      out += "U+";
      for (int shift = 12; shift >= 0; shift -= 4) {
        out += kHex[(c.Code >> shift) & 0xF];
      }
    } else {
      out.append(text.substr(0, c.Length));
    }
    text.remove_prefix(c.Length);
  }
  return out;
}

}  // namespace planner
