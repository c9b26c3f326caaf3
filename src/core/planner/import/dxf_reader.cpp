/*
 * Loads a DXF file and turns it into a DxfDrawing by way of dxflib. ReadDxfFile reads the bytes,
 * ReadDxfDrawing passes them through PrepareDxf and lets DL_Dxf parse the result, and the library
 * calls DrawingBuilder back for what it finds. The header's strings set the coding used for later
 * names and texts. The callbacks for new entities and blocks first end a pending polyline, and
 * entities are then stored where Target says, with x turned around where the entity's plane
 * requires it. Take must come after parsing, because it ends the last polyline.
 */
#include "core/planner/import/dxf_reader.h"

#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <exception>
#include <optional>
#include <sstream>

#include "core/planner/import/dxf_text.h"

namespace planner {
namespace {

// Hexadecimal without leading zeros, as in the drawing: 511 becomes "1FF". A negative handle
// stands for none and gives an empty text. Eight digits and the final NUL fit the buffer easily.
std::string HandleText(int handle) {
  if (handle < 0) {
    return {};
  }
  char text[16];
  std::snprintf(text, sizeof text, "%X", static_cast<unsigned>(handle));
  return text;
}

bool Finite(double x, double y) {
  return std::isfinite(x) && std::isfinite(y);
}

// Gathers what the library reports into a DxfDrawing. The library reports a light polyline as
// one call and its vertices, a heavy one as the same calls spread over its VERTEX entities, and
// neither's end: a polyline is complete when anything else comes.
class DrawingBuilder : public DL_CreationAdapter {
 public:
  // A polyline at the very end may have nothing behind it to complete it, so it is ended here. The
  // drawing is moved out: call this once.
  DxfDrawing Take() {
    EndPolyline();
    return std::move(drawing_);
  }

  void setVariableInt(const std::string& key, int value, int) override {
    if (key == "$INSUNITS") {
      drawing_.InsUnits = value;
    }
  }
  void setVariableString(const std::string& key, const std::string& value, int) override {
    if (key == "$ACADVER") {
      acadVer_ = value;
    } else if (key == "$DWGCODEPAGE") {
      codePage_ = value;
    }
    // Worked out after either variable, since they may come in any order and one may be absent.
    coding_ = CodingOf(acadVer_, codePage_);
  }

  void addLayer(const DL_LayerData& data) override {
    EndPolyline();
    drawing_.Layers.push_back(Text(data.name));
  }

  void addBlock(const DL_BlockData& data) override {
    EndPolyline();
    const std::string name = Text(data.name);
    // The model space's and paper space's own blocks hold nothing the plan needs.
    if (!name.empty() && name.front() == '*' &&
        (name.rfind("*Model_Space", 0) == 0 || name.rfind("*Paper_Space", 0) == 0 ||
         name.rfind("*MODEL_SPACE", 0) == 0 || name.rfind("*PAPER_SPACE", 0) == 0)) {
      block_ = std::nullopt;
      // With this set and block_ empty, Target returns null and the block's contents are dropped
      // until endBlock.
      inSpaceBlock_ = true;
      return;
    }
    inSpaceBlock_ = false;
    DxfBlock block;
    block.Name = name;
    block.Base = Finite(data.bpx, data.bpy) ? DxfPoint{data.bpx, data.bpy} : DxfPoint{};
    drawing_.Blocks.push_back(std::move(block));
    // An index and not a pointer, because Blocks moves its elements when it grows.
    block_ = drawing_.Blocks.size() - 1;
  }
  void endBlock() override {
    // Must precede the reset of block_: EndPolyline uses it to choose the destination, and the
    // block's last polyline would otherwise land in the model space.
    EndPolyline();
    block_ = std::nullopt;
    inSpaceBlock_ = false;
  }

  void addLine(const DL_LineData& data) override {
    EndPolyline();
    if (DxfEntities* into = Target(); into != nullptr) {
      // The ends of a LINE are world coordinates whatever its extrusion, so x is not turned around
      // here.
      into->Lines.push_back({Layer(), {data.x1, data.y1}, {data.x2, data.y2}});
    }
  }

  void addArc(const DL_ArcData& data) override {
    EndPolyline();
    AddArc(data.cx, data.cy, data.radius, data.angle1, data.angle2);
  }
  void addCircle(const DL_CircleData& data) override {
    EndPolyline();
    AddArc(data.cx, data.cy, data.radius, 0, 360);
  }

  void addPolyline(const DL_PolylineData& data) override {
    EndPolyline();
    // Meshes and polyface meshes (flags 16, 64) are no outlines.
    if ((data.flags & (16 | 64)) != 0 || Target() == nullptr) {
      // polyline_ stays empty, and addVertex therefore ignores the vertices that follow.
      return;
    }
    DxfPolyline polyline;
    polyline.Layer = Layer();
    polyline.Handle = HandleText(attributes.getHandle());
    polyline.Closed = (data.flags & 1) != 0;
    polyline_ = std::move(polyline);
    // A 3D polyline is drawn in world coordinates, a flat one in its own plane's.
    polylineMirrored_ = (data.flags & 8) == 0 && Mirrored();
  }
  void addVertex(const DL_VertexData& data) override {
    if (!polyline_) {
      return;
    }
    const double x = polylineMirrored_ ? -data.x : data.x;
    // A mirrored plane turns the bends the other way.
    const double bulge =
        std::isfinite(data.bulge) ? (polylineMirrored_ ? -data.bulge : data.bulge) : 0.0;
    if (Finite(x, data.y)) {
      polyline_->Vertices.push_back({x, data.y, bulge});
    }
  }
  void endSequence() override { EndPolyline(); }

  void addText(const DL_TextData& data) override {
    EndPolyline();
    // The point the text is placed by: the insertion point when it is left-aligned on its
    // baseline, the alignment point otherwise, the middle of both when it is fitted between them.
    double x = data.ipx;
    double y = data.ipy;
    if ((data.hJustification != 0 || data.vJustification != 0) && Finite(data.apx, data.apy)) {
      // 3 is aligned and 5 is fit, the two that stretch a text between its points: from (0, 0) to
      // (10, 0) it is placed at (5, 0).
      if (data.hJustification == 3 || data.hJustification == 5) {
        x = (data.ipx + data.apx) / 2;
        y = (data.ipy + data.apy) / 2;
      } else {
        x = data.apx;
        y = data.apy;
      }
    }
    // Turning x around sends a direction of 30 degrees to 150. The point is chosen first, in the
    // text's own plane, and its x turned afterwards.
    const double angle = Mirrored() ? 180 - data.angle : data.angle;
    AddText(Mirrored() ? -x : x, y, data.height, angle, DxfPlainText(data.text, coding_));
  }
  // A long MTEXT arrives in pieces ahead of its addMText. They are joined raw, since a formatting
  // code may be split between two of them.
  void addMTextChunk(const std::string& text) override { mtextChunks_ += text; }
  void addMText(const DL_MTextData& data) override {
    EndPolyline();
    const std::string raw = mtextChunks_ + data.text;
    // Without this the next MTEXT would begin with this one's text.
    mtextChunks_.clear();
    // MTEXT's angle is in radians where its direction vector is not given.
    double angle = data.angle * 180 / M_PI;
    if (Finite(data.dirx, data.diry) && (data.dirx != 0 || data.diry != 0)) {
      angle = std::atan2(data.diry, data.dirx) * 180 / M_PI;
    }
    AddText(data.ipx, data.ipy, data.height, angle, DxfPlainMText(raw, coding_));
  }

  void addInsert(const DL_InsertData& data) override {
    EndPolyline();
    if (DxfEntities* into = Target(); into != nullptr) {
      DxfInsert insert;
      insert.Layer = Layer();
      insert.Block = Text(data.name);
      insert.At = {Mirrored() ? -data.ipx : data.ipx, data.ipy};
      insert.ScaleX = std::isfinite(data.sx) && data.sx != 0 ? data.sx : 1;
      insert.ScaleY = std::isfinite(data.sy) && data.sy != 0 ? data.sy : 1;
      insert.AngleDeg = std::isfinite(data.angle) ? data.angle : 0;
      // Mirroring after a turn by a equals turning by −a after mirroring, so the block's x scale
      // takes the minus and the angle changes sign: scale 1 at 30 degrees becomes −1 at −30.
      if (Mirrored()) {
        insert.ScaleX = -insert.ScaleX;
        insert.AngleDeg = -insert.AngleDeg;
      }
      if (Finite(insert.At.X, insert.At.Y)) {
        into->Inserts.push_back(std::move(insert));
      }
    }
  }

 private:
  // Where the entity now reported belongs: the block being read, the model space, or nowhere
  // (the paper space and its blocks).
  DxfEntities* Target() {
    if (block_) {
      return &drawing_.Blocks[*block_].Entities;
    }
    if (inSpaceBlock_ || attributes.isInPaperSpace()) {
      return nullptr;
    }
    return &drawing_.Model;
  }

  std::string Layer() { return Text(attributes.getLayer()); }
  std::string Text(const std::string& raw) const { return DxfPlainText(raw, coding_); }

  // An entity drawn in a plane seen from below (extrusion 0, 0, −1, as mirrored blocks and some
  // CAD programs write them) has its x turned around.
  bool Mirrored() {
    const double* direction = getExtrusion()->getDirection();
    return direction != nullptr && direction[2] < 0;
  }

  void AddArc(double cx, double cy, double radius, double startDeg, double endDeg) {
    DxfEntities* into = Target();
    if (into == nullptr || !Finite(cx, cy) || !std::isfinite(radius) || radius <= 0 ||
        !Finite(startDeg, endDeg)) {
      return;
    }
    DxfArc arc{Layer(), {cx, cy}, radius, startDeg, endDeg};
    // Mirroring reverses the sense of rotation, so start and end change places to keep the arc
    // counter-clockwise: 0 to 90 becomes 90 to 180. A circle becomes −180 to 180, still a full
    // turn.
    if (Mirrored()) {
      arc.Centre.X = -cx;
      arc.StartDeg = 180 - endDeg;
      arc.EndDeg = 180 - startDeg;
    }
    into->Arcs.push_back(std::move(arc));
  }

  void AddText(double x, double y, double height, double angle, std::string text) {
    DxfEntities* into = Target();
    // A text that was only formatting codes may be empty by now and is dropped. A height or angle
    // that is not finite becomes 0 and the text is kept.
    if (into == nullptr || !Finite(x, y) || text.empty()) {
      return;
    }
    into->Texts.push_back({Layer(),
                           HandleText(attributes.getHandle()),
                           {x, y},
                           std::isfinite(height) ? height : 0,
                           std::isfinite(angle) ? angle : 0,
                           std::move(text)});
  }

  void EndPolyline() {
    if (!polyline_) {
      return;
    }
    // Target is not asked again: attributes may already belong to the next entity, and addPolyline
    // has turned the paper space away.
    DxfEntities* into = block_ ? &drawing_.Blocks[*block_].Entities : &drawing_.Model;
    into->Polylines.push_back(std::move(*polyline_));
    polyline_.reset();
  }

  DxfDrawing drawing_;
  std::optional<std::size_t> block_;
  bool inSpaceBlock_ = false;
  std::optional<DxfPolyline> polyline_;
  bool polylineMirrored_ = false;
  std::string mtextChunks_;
  std::string acadVer_;
  std::string codePage_;
  // Holds until the header names a version or a code page, and for a drawing that names neither.
  DxfTextCoding coding_ = DxfTextCoding::Latin1;
};

}  // namespace

Result<DxfDrawing> ReadDxfDrawing(std::string_view bytes, const DxfLimits& limits) {
  Result<PreparedDxf> prepared = PrepareDxf(bytes, limits);
  if (!prepared) {
    return prepared.Err();
  }
  // An exception from the library or from building the drawing, such as running out of memory,
  // becomes an ordinary Error for the caller.
  try {
    std::istringstream stream(prepared->Text);
    DrawingBuilder builder;
    DL_Dxf dxf;
    dxf.in(stream, &builder);
    DxfDrawing drawing = builder.Take();
    // The builder writes no notes, so those from PrepareDxf are the only ones.
    drawing.Notes = std::move(prepared.Value().Notes);
    return drawing;
  } catch (const std::exception& e) {
    return Error{std::string("чертеж не прочитан: ") + e.what(), {}};
  }
}

Result<DxfDrawing> ReadDxfFile(const std::string& path, const DxfLimits& limits) {
  // O_NONBLOCK keeps the open from waiting for a writer when the path is a named pipe; the check
  // for a regular file then refuses it.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    return Error{std::string("не удалось открыть чертеж: ") + std::strerror(errno), path};
  }
  struct stat info {};
  // Asked of the open descriptor and not of the path, so the file checked is the one that is read.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return Error{"это не файл чертежа", path};
  }
  // Tested before the buffer is sized, so a file past the limit costs no memory.
  if (static_cast<std::size_t>(info.st_size) > limits.MaxBytes) {
    ::close(fd);
    return Error{
        "файл больше " + std::to_string(limits.MaxBytes >> 20) + " МБ: такой чертеж не читается",
        path};
  }
  std::string bytes;
  bytes.resize(static_cast<std::size_t>(info.st_size));
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
    // A signal interrupted the call before any byte came, so it is simply repeated.
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n <= 0) {
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
  // The file may have shrunk since fstat; the unread tail of the buffer would be NUL bytes.
  bytes.resize(done);
  Result<DxfDrawing> drawing = ReadDxfDrawing(bytes, limits);
  if (!drawing) {
    Error error = drawing.Err();
    // ReadDxfDrawing does not know the path and its errors leave the place empty, so it is filled
    // in here.
    error.Place = path;
    return error;
  }
  return drawing;
}

}  // namespace planner
