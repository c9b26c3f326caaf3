#include "core/report/report_text.h"

#include "core/report/cp1251.h"

std::size_t CharacterCount(std::string_view utf8) {
  std::size_t count = 0;
  for (const char c : utf8) {
    // Continuation bytes of a UTF-8 sequence start a new character no more.
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
      ++count;
    }
  }
  return count;
}

std::string PadToWidth(std::string_view utf8, std::size_t width) {
  std::string out(utf8);
  const std::size_t count = CharacterCount(utf8);
  if (count < width) {
    out.append(width - count, ' ');
  }
  return out;
}

std::string BlankControls(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x20 || c == 0x7F) {
      out += ' ';
    } else if (c == 0xC2 && i + 1 < utf8.size() &&
               static_cast<unsigned char>(utf8[i + 1]) >= 0x80 &&
               static_cast<unsigned char>(utf8[i + 1]) <= 0x9F) {
      out += ' ';  // U+0080 to U+009F, the C1 controls
      ++i;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

NumberLocale ReportNumberLocale(const NumberLocale& locale) {
  if (!locale.DecimalSeparator.empty() && Cp1251Holds(locale.DecimalSeparator)) {
    return locale;
  }
  return NumberLocale{".", locale.GroupSeparator};
}
