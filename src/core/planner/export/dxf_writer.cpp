#include "core/planner/export/dxf_writer.h"

#include <dl_dxf.h>

#include <algorithm>
#include <charconv>

#include "core/planner/export/dxf_owners.h"
#include "core/planner/export/plain_number.h"
#include "core/planner/export/utf8_text.h"
#include "core/report/cp1251.h"

namespace planner {

void DxfStringWriter::dxfReal(int gc, double value) const {
  // To a nanometre, trailing zeros dropped and one digit kept after the point; a negative zero
  // is a zero. The group is put together here and appended at once: a drawing has hundreds of
  // thousands of reals.
  char line[8 + kPlainDecimalRoom];
  char* at = CodeTo(line, gc);
  char* end = WritePlainDecimal(at, value, 9, 1);
  if (end == nullptr) {
    unwritable_ = true;
    end = std::copy_n("0.0", 3, at);
  }
  *end++ = '\n';
  bytes_.append(line, static_cast<std::size_t>(end - line));
}

void DxfStringWriter::dxfInt(int gc, int value) const {
  char text[16];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  Group(gc, std::string_view(text, static_cast<std::size_t>(end - text)));
}

void DxfStringWriter::dxfHex(int gc, int value) const {
  constexpr char kHex[] = "0123456789ABCDEF";
  auto bits = static_cast<unsigned>(value);
  char text[8];
  std::size_t at = sizeof text;
  do {
    text[--at] = kHex[bits & 0xF];
    bits >>= 4;
  } while (bits != 0);
  Group(gc, std::string_view(text + at, sizeof text - at));
}

std::string DxfStringWriter::Cut(std::size_t at) {
  std::string tail = bytes_.substr(at);
  bytes_.resize(at);
  return tail;
}

char* DxfStringWriter::CodeTo(char* at, int gc) {
  // The code right-aligned in three columns, as CAD programs write it.
  const int pad = gc < 10 ? 2 : (gc < 100 ? 1 : 0);
  for (int k = 0; k < pad; ++k) {
    *at++ = ' ';
  }
  at = std::to_chars(at, at + 6, gc).ptr;
  *at++ = '\n';
  return at;
}

void DxfStringWriter::Group(int gc, std::string_view value) const {
  char code[8];
  bytes_.append(code, static_cast<std::size_t>(CodeTo(code, gc) - code));
  bytes_.append(value);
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

void WriteDrawingHeader(DL_Dxf& dxf, DL_WriterA& dw) {
  dxf.writeHeader(dw);
  dw.dxfString(9, "$INSUNITS");
  dw.dxfInt(70, 6);  // metres
  dw.dxfString(9, "$DWGCODEPAGE");
  dw.dxfString(3, "ANSI_1251");
  dw.sectionEnd();
}

void WriteDrawingTables(DL_Dxf& dxf, DL_WriterA& dw, std::span<const DxfLayer> layers,
                        std::initializer_list<const char*> blocks) {
  dw.sectionTables();
  dxf.writeVPort(dw);
  dw.tableLinetypes(3);
  dxf.writeLinetype(dw, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
  dxf.writeLinetype(dw, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
  dxf.writeLinetype(dw, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
  dw.tableEnd();
  dw.tableLayers(static_cast<int>(layers.size()));
  for (const DxfLayer& layer : layers) {
    dxf.writeLayer(dw, DL_LayerData(layer.Name, 0),
                   DL_Attributes("", layer.Colour, kDxfDefaultWeight, "CONTINUOUS", 1.0));
  }
  dw.tableEnd();
  dw.tableStyle(1);
  dxf.writeStyle(dw, DL_StyleData("Standard", 0, 0.0, 1.0, 0.0, 0, 2.5, "txt", ""));
  dw.tableEnd();
  dxf.writeView(dw);
  dxf.writeUcs(dw);
  dw.tableAppid(1);
  dxf.writeAppid(dw, "ACAD");
  dw.tableEnd();
  dxf.writeDimStyle(dw, 1, 1, 1, 1, 1);
  dxf.writeBlockRecord(dw);
  for (const char* block : blocks) {
    dxf.writeBlockRecord(dw, block);
  }
  dw.tableEnd();
  dw.sectionEnd();
}

void WriteSpaceBlocks(DL_Dxf& dxf, DL_WriterA& dw) {
  for (const char* name : {"*Model_Space", "*Paper_Space", "*Paper_Space0"}) {
    dxf.writeBlock(dw, DL_BlockData(name, 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(dw, name);
  }
}

std::optional<std::string> FinishDrawing(DL_Dxf& dxf, DxfStringWriter& writer) {
  const std::size_t objects = writer.Size();
  dxf.writeObjects(writer);
  dxf.writeObjectsEnd(writer);
  writer.Append(WithObjectOwners(writer.Cut(objects)));
  writer.dxfEOF();
  if (writer.Unwritable()) {
    return std::nullopt;
  }
  return writer.Take();
}

}  // namespace planner
