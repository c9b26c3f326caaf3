// Windows-1251, the Cyrillic code page of the report files.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The code point of each byte 0x80 to 0xFF; 0 where the code page defines no character (0x98).
const std::array<char32_t, 128>& Cp1251HighTable();

// Whether every character of the UTF-8 text has a byte in the code page.
bool Cp1251Holds(std::string_view utf8);

// UTF-8 text as Windows-1251 bytes. A character outside the code page, and a byte that is not
// valid UTF-8, become "?".
std::string EncodeCp1251(std::string_view utf8);
