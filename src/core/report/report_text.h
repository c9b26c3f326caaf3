// Column layout of the report files: texts are measured and padded in characters, not in UTF-8
// bytes, so that values line up in the file whatever mix of Cyrillic and Latin a label holds.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

std::size_t CharacterCount(std::string_view utf8);

// The text followed by blanks up to `width` characters; a longer text is left as it is.
std::string PadToWidth(std::string_view utf8, std::size_t width);
