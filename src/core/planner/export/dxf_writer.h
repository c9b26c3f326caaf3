// What every DXF drawing of the planner is written with: dxflib's ASCII writer with its output
// kept in memory (dxflib's own writes to a named file only), and texts in the drawing's code page.
#pragma once

#include <dl_writer_ascii.h>

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class DL_Dxf;

namespace planner {

// The file it would open is never named, so it writes nothing to disk; every group goes through
// the overrides. Reals to a nanometre (or a nanodegree), which no drawing in metres needs finer; a
// value that cannot be written marks the drawing as unwritable.
class DxfStringWriter : public DL_WriterA {
 public:
  // Room for a plan of a few hundred loudspeakers from the start, so that growing copies little.
  DxfStringWriter() : DL_WriterA("", DL_Codes::AC1015) { bytes_.reserve(kFirstReserve); }

  void dxfReal(int gc, double value) const override;
  void dxfInt(int gc, int value) const override;
  void dxfHex(int gc, int value) const override;
  void dxfString(int gc, const char* value) const override { Group(gc, value); }
  void dxfString(int gc, const std::string& value) const override { Group(gc, value); }

  std::string Take() { return std::move(bytes_); }
  bool Unwritable() const { return unwritable_; }
  std::size_t Size() const { return bytes_.size(); }
  // What was written from `at` on, taken out to be written again.
  std::string Cut(std::size_t at);
  void Append(const std::string& groups) { bytes_ += groups; }

 private:
  static constexpr std::size_t kFirstReserve = 256 * 1024;
  // The code as its line, from `at` on (room for 8 characters); the line's end.
  static char* CodeTo(char* at, int gc);
  void Group(int gc, std::string_view value) const;

  mutable std::string bytes_;
  mutable bool unwritable_ = false;
};

// A text as a drawing's TEXT holds it, the way CAD programs write it themselves: in the drawing's
// code page (Windows-1251), a character the code page lacks as \U+XXXX. Nothing may start a
// control sequence ("%%" or a backslash) or break the line.
std::string DrawingText(std::string_view text);

// Entities take their colour and line type from their layer; lines are of the default weight.
inline constexpr int kDxfByLayer = 256;
inline constexpr int kDxfDefaultWeight = -3;

struct DxfLayer {
  const char* Name;
  int Colour;  // the CAD colour index
};

// What precedes the drawn entities of every planner drawing: the header (metres, Windows-1251),
// the tables (line types, `layers`, the text and dimension styles, a block record for each of
// `blocks` beside the model and paper spaces' own) and the model and paper spaces' blocks. A
// drawing with blocks of its own writes them between the last two (see WriteSpaceBlocks).
void WriteDrawingHeader(DL_Dxf& dxf, DL_WriterA& dw);
void WriteDrawingTables(DL_Dxf& dxf, DL_WriterA& dw, std::span<const DxfLayer> layers,
                        std::initializer_list<const char*> blocks = {});
void WriteSpaceBlocks(DL_Dxf& dxf, DL_WriterA& dw);

// What follows the entities: the objects, each owned as CAD programs expect, and the end of the
// file. The drawing's bytes, or none when a value could not be written.
std::optional<std::string> FinishDrawing(DL_Dxf& dxf, DxfStringWriter& writer);

}  // namespace planner
