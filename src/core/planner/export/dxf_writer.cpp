#include "core/planner/export/dxf_writer.h"

#include <optional>

#include "core/planner/export/plain_number.h"
#include "core/planner/export/utf8_text.h"
#include "core/report/cp1251.h"

namespace planner {

void DxfStringWriter::dxfReal(int gc, double value) const {
  std::optional<std::string> text = PlainDecimal(value, 9);
  if (!text) {
    unwritable_ = true;
    text = "0";
  }
  if (text->find('.') == std::string::npos) {
    *text += ".0";
  }
  Group(gc, *text);
}

void DxfStringWriter::dxfInt(int gc, int value) const {
  Group(gc, std::to_string(value));
}

void DxfStringWriter::dxfHex(int gc, int value) const {
  constexpr char kHex[] = "0123456789ABCDEF";
  auto bits = static_cast<unsigned>(value);
  std::string text;
  do {
    text.insert(text.begin(), kHex[bits & 0xF]);
    bits >>= 4;
  } while (bits != 0);
  Group(gc, text);
}

std::string DxfStringWriter::Cut(std::size_t at) {
  std::string tail = bytes_.substr(at);
  bytes_.resize(at);
  return tail;
}

void DxfStringWriter::Group(int gc, std::string_view value) const {
  if (gc < 10) {
    bytes_ += "  ";
  } else if (gc < 100) {
    bytes_ += ' ';
  }
  bytes_ += std::to_string(gc);
  bytes_ += '\n';
  bytes_ += value;
  bytes_ += '\n';
}

namespace {

// The byte of a character in Windows-1251, the drawing's code page ($DWGCODEPAGE); 0 when the
// code page has none.
char Cp1251Byte(char32_t code) {
  const auto& table = Cp1251HighTable();
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (table[i] == code) {
      return static_cast<char>(0x80 + i);
    }
  }
  return 0;
}

}  // namespace

std::string DrawingText(std::string_view text) {
  constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  while (!text.empty()) {
    const Utf8Char c = DecodeUtf8(text);
    text.remove_prefix(c.Length == 0 ? 1 : c.Length);
    char32_t code = c.Length == 0 ? 0xFFFD : c.Code;
    if (code < 0x20 || code == 0x7F || (code >= 0x80 && code <= 0x9F)) {
      out += ' ';
      continue;
    }
    const bool control = code == '\\' || (code == '%' && !text.empty() && text[0] == '%');
    if (code < 0x7F && !control) {
      out += static_cast<char>(code);
      continue;
    }
    if (const char byte = code >= 0x80 ? Cp1251Byte(code) : 0) {
      out += byte;
      continue;
    }
    if (code > 0xFFFF) {
      code = 0xFFFD;
    }
    out += "\\U+";
    for (int shift = 12; shift >= 0; shift -= 4) {
      out += kHex[(code >> shift) & 0xF];
    }
  }
  return out;
}

}  // namespace planner
