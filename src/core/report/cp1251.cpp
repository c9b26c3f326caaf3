// Windows-1251 by a table of our own: the same bytes on every machine, "?" for what it lacks.
#include "core/report/cp1251.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

constexpr std::array<char32_t, 64> kHighSymbols = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 0x88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 0x98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // 0xA0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // 0xA8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // 0xB0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // 0xB8
};

std::array<char32_t, 128> BuildTable() {
  std::array<char32_t, 128> table{};
  for (std::size_t i = 0; i < kHighSymbols.size(); ++i) {
    table[i] = kHighSymbols[i];
  }
  for (std::size_t i = 64; i < 128; ++i) {  // 0xC0 to 0xFF: А to я
    table[i] = static_cast<char32_t>(0x0410 + (i - 64));
  }
  return table;
}

// Code point to byte, sorted by code point for a binary search.
std::vector<std::pair<char32_t, unsigned char>> BuildReverse() {
  std::vector<std::pair<char32_t, unsigned char>> reverse;
  const auto& table = Cp1251HighTable();
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (table[i] != 0) {
      reverse.emplace_back(table[i], static_cast<unsigned char>(0x80 + i));
    }
  }
  std::sort(reverse.begin(), reverse.end());
  return reverse;
}

// Decodes one UTF-8 character at pos; false for an invalid sequence (pos then moves by one byte).
bool DecodeUtf8(std::string_view text, std::size_t& pos, char32_t& out) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(pos);
  std::size_t length = 0;
  char32_t value = 0;
  if (lead < 0x80) {
    out = lead;
    ++pos;
    return true;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2;
    value = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    value = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    value = lead & 0x07;
  } else {
    ++pos;
    return false;
  }
  if (pos + length > text.size()) {
    ++pos;
    return false;
  }
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(pos + i) & 0xC0) != 0x80) {
      ++pos;
      return false;
    }
    value = (value << 6) | (byte(pos + i) & 0x3F);
  }
  static constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
  if (value < kMinimum[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    ++pos;
    return false;
  }
  pos += length;
  out = value;
  return true;
}

}  // namespace

const std::array<char32_t, 128>& Cp1251HighTable() {
  static const std::array<char32_t, 128> table = BuildTable();
  return table;
}

bool Cp1251Holds(std::string_view utf8) {
  // "?" is the encoder's mark for what the code page lacks.
  const std::string encoded = EncodeCp1251(utf8);
  std::size_t marks = 0;
  for (const char c : utf8) {
    marks += c == '?' ? 1 : 0;
  }
  return static_cast<std::size_t>(std::count(encoded.begin(), encoded.end(), '?')) == marks;
}

std::string EncodeCp1251(std::string_view utf8) {
  static const auto reverse = BuildReverse();
  std::string out;
  out.reserve(utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    char32_t c = 0;
    if (!DecodeUtf8(utf8, pos, c)) {
      out += '?';
    } else if (c < 0x80) {
      out += static_cast<char>(c);
    } else {
      const auto it =
          std::lower_bound(reverse.begin(), reverse.end(), std::make_pair(c, '\0'),
                           [](const auto& a, const auto& b) { return a.first < b.first; });
      out += (it != reverse.end() && it->first == c) ? static_cast<char>(it->second) : '?';
    }
  }
  return out;
}
