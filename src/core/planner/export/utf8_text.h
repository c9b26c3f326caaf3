// Reading UTF-8 one character at a time, for the exports that must pass room names on as text a
// file name, an XML document or a drawing can hold.
#pragma once

#include <string_view>

namespace planner {

struct Utf8Char {
  std::size_t Length = 0;  // bytes; 0 when the text does not start with a whole, valid character
  char32_t Code = 0;
};

// The character the text starts with (the text is not empty). Overlong forms, surrogates and
// values past U+10FFFF are not valid.
Utf8Char DecodeUtf8(std::string_view text);

}  // namespace planner
