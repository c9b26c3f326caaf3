#include "core/report/report_text.h"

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
