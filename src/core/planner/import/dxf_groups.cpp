/*
 * Turns the raw bytes of a DXF file into a shorter DXF text that holds checked values only.
 * PrepareDxf pulls pairs from GroupReader and hands them to Preparer::Take, where a code 0 closes
 * the entity gathered so far (Flush) and opens the next thing (Start). Flush writes an entity,
 * leaves it out with a note, or holds it back as part of a POLYLINE until FlushPolyline. Finish
 * has to come last: it flushes the pending entity, closes the open section and moves the result
 * out. The pairs are views into the caller's bytes, which must stay alive until then.
 */
#include "core/planner/import/dxf_groups.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <system_error>

namespace planner {
namespace {

// Coordinates past this are no plan's: a kilometre-wide building in millimetres is 1e6.
constexpr double kLargestCoordinate = 1e12;
// The library reads a line into a buffer of 1024 bytes; longer texts are cut before it.
constexpr std::size_t kLongestValue = 1000;

// LineNo is the line of the group code, counted from 1; the value stands on the line after it.
struct Pair {
  int Code = 0;
  std::string_view Value;
  std::size_t LineNo = 0;
};

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
    text.remove_prefix(1);
  }
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
    text.remove_suffix(1);
  }
  return text;
}

// A piece of the file fit to be quoted in a message: at most 20 bytes, control bytes as "?".
std::string Quoted(std::string_view text) {
  std::string shown;
  for (const char c : text.substr(0, 20)) {
    // The cast matters where char is signed: the bytes of a Cyrillic letter would be negative
    // there and turn into "?".
    shown += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
  }
  return "«" + shown + (text.size() > 20 ? "…" : "") + "»";
}

std::string AtLine(std::size_t lineNo) {
  return "строка " + std::to_string(lineNo) + ": ";
}

class GroupReader {
 public:
  explicit GroupReader(std::string_view bytes) : bytes_(bytes) {}

  // The next pair; no value at the end of the file (a code without its value ends it too).
  Result<std::optional<Pair>> Next() {
    std::string_view codeLine;
    std::string_view value;
    // Taken before ReadLine moves the counter, so that an error names the code's line and not the
    // value's.
    const std::size_t lineNo = line_ + 1;
    if (!ReadLine(codeLine) || !ReadLine(value)) {
      return std::optional<Pair>();
    }
    const std::string_view code = Trimmed(codeLine);
    int number = 0;
    // from_chars skips no blanks, hence the trimming, and stops at the first foreign character,
    // hence the test of end: "10x" would otherwise pass as 10.
    const auto [end, ec] = std::from_chars(code.data(), code.data() + code.size(), number);
    if (code.empty() || ec != std::errc() || end != code.data() + code.size() || number < 0 ||
        number > 1071) {
      return Error{AtLine(lineNo) + "ожидается код группы (целое число от 0 до 1071), а не " +
                       Quoted(codeLine),
                   {}};
    }
    // Only the carriage return of a CRLF file goes here. Blanks stay, since they may belong to a
    // text; the number and name readers trim for themselves.
    if (value.size() >= 1 && value.back() == '\r') {
      value.remove_suffix(1);
    }
    return std::optional<Pair>(Pair{number, value, lineNo});
  }

 private:
  bool ReadLine(std::string_view& line) {
    if (pos_ >= bytes_.size()) {
      return false;
    }
    const std::size_t end = bytes_.find('\n', pos_);
    const std::size_t stop = end == std::string_view::npos ? bytes_.size() : end;
    line = bytes_.substr(pos_, stop - pos_);
    // After a last line without a line break this lies one past the size, which is why the test
    // above is >=. For "0" and "EOF" (5 bytes with the break between) pos_ goes 0, 2, 6.
    pos_ = stop + 1;
    ++line_;
    return true;
  }

  std::string_view bytes_;
  std::size_t pos_ = 0;
  std::size_t line_ = 0;
};

// With IsIntCode this decides how a value is checked and written; a code in neither range is
// treated as text.
bool IsRealCode(int code) {
  return (code >= 10 && code <= 59) || (code >= 110 && code <= 149) || (code >= 210 && code <= 239);
}
bool IsIntCode(int code) {
  return (code >= 60 && code <= 99) || (code >= 170 && code <= 179) || (code >= 270 && code <= 289);
}

// A number as from_chars takes it, or nothing. The text is copied because commas are replaced:
// "1,5" gives 1.5, while "1,234.5" becomes "1.234.5", stops at the second point and is refused.
std::optional<double> RealOf(std::string_view text) {
  std::string plain(Trimmed(text));
  if (!plain.empty() && plain.front() == '+') {
    plain.erase(0, 1);
  }
  for (char& c : plain) {
    if (c == ',') {
      c = '.';  // some writers put the decimal comma; the library reads it so too
    }
  }
  double value = 0;
  const auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  // from_chars accepts "inf" and "nan" as numbers, so finiteness needs its own test.
  if (plain.empty() || ec != std::errc() || end != plain.data() + plain.size() ||
      !std::isfinite(value) || std::fabs(value) > kLargestCoordinate) {
    return std::nullopt;
  }
  return value;
}

// The whole text must be an integer that fits 32 bits: "+7" gives 7, while "4.0" stops at the
// point and gives nothing.
std::optional<std::int32_t> IntOf(std::string_view text) {
  std::string_view plain = Trimmed(text);
  if (!plain.empty() && plain.front() == '+') {
    plain.remove_prefix(1);
  }
  std::int32_t value = 0;
  const auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  if (plain.empty() || ec != std::errc() || end != plain.data() + plain.size()) {
    return std::nullopt;
  }
  return value;
}

// A text value as the library can hold it: no line breaks or NUL inside, at most kLongestValue
// bytes, cut before a UTF-8 continuation byte so that no character is split.
std::string TextValue(std::string_view value) {
  std::string text(value.substr(0, kLongestValue));
  // A multi-byte character at the cut goes entirely, even when it ended exactly there: 1000 bytes
  // ending in a two-byte letter become 998. A text within the limit is not touched.
  if (value.size() > kLongestValue) {
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) {
      text.pop_back();
    }
    if (!text.empty() && static_cast<unsigned char>(text.back()) >= 0xC0) {
      text.pop_back();
    }
  }
  for (char& c : text) {
    if (c == '\0' || c == '\r') {
      c = ' ';
    }
  }
  return text;
}

// The codes an entity may carry into the output. A code missing here is neither written nor
// checked, so a bad number under it does not cost the entity. Code 90 is absent because
// PutLwPolyline writes its own count.
bool Kept(int code) {
  switch (code) {
    case 1:
    case 2:
    case 3:
    case 5:
    case 8:
    case 10:
    case 11:
    case 20:
    case 21:
    case 30:
    case 31:
    case 40:
    case 41:
    case 42:
    case 43:
    case 44:
    case 45:
    case 50:
    case 51:
    case 62:
    case 66:
    case 67:
    case 70:
    case 71:
    case 72:
    case 73:
    case 210:
    case 220:
    case 230:
      return true;
    default:
      return false;
  }
}

bool IsDrawnEntity(std::string_view type) {
  return type == "LINE" || type == "ARC" || type == "CIRCLE" || type == "LWPOLYLINE" ||
         type == "POLYLINE" || type == "TEXT" || type == "MTEXT" || type == "INSERT";
}

struct Entity {
  std::string Type;
  std::size_t LineNo = 0;
  std::vector<Pair> Pairs;
};

// A state machine over the pairs: the current section, the entity being gathered and the POLYLINE
// being held back. An error from Take or Finish ends the whole reading, so output half written by
// then is never handed on.
class Preparer {
 public:
  explicit Preparer(const DxfLimits& limits) : limits_(limits) {}

  Status Take(const Pair& pair) {
    // An entity has no end mark of its own; it is complete only when the next code 0 arrives, so
    // it is checked and written here, before the new one starts.
    if (pair.Code == 0) {
      if (Status done = Flush(); !done) {
        return done;
      }
      return Start(pair);
    }
    if (inEntity_) {
      entity_.Pairs.push_back(pair);
    } else if (expectSectionName_ && pair.Code == 2) {
      section_ = std::string(Trimmed(pair.Value));
      expectSectionName_ = false;
      // Any other section is remembered by name but not written, and EndSection writes no ENDSEC
      // for it either.
      if (section_ == "HEADER" || section_ == "TABLES" || section_ == "BLOCKS" ||
          section_ == "ENTITIES") {
        Emit(0, "SECTION");
        Emit(2, section_);
      }
    } else if (section_ == "HEADER") {
      HeaderPair(pair);
    } else if (section_ == "TABLES" && expectTableName_ && pair.Code == 2) {
      // Only the first code 2 after TABLE is the table's name.
      expectTableName_ = false;
      inLayerTable_ = Trimmed(pair.Value) == "LAYER";
      if (inLayerTable_) {
        Emit(0, "TABLE");
        Emit(2, "LAYER");
      }
    }
    return {};
  }

  // Flush goes before EndSection, or the last entity would land behind ENDSEC. The output is moved
  // out, so this can be called once.
  Result<PreparedDxf> Finish() {
    if (Status done = Flush(); !done) {
      return done.Err();
    }
    if (Status ended = EndSection(); !ended) {
      return ended.Err();
    }
    Emit(0, "EOF");
    return PreparedDxf{std::move(out_), std::move(notes_)};
  }

 private:
  Status Start(const Pair& pair) {
    const std::string_view type = Trimmed(pair.Value);
    expectTableName_ = false;
    if (type == "SECTION") {
      // EndSection clears expectSectionName_, so the flag is set after it. Calling it here also
      // closes a section whose ENDSEC never came.
      Status ended = EndSection();
      expectSectionName_ = true;
      return ended;
    }
    if (type == "ENDSEC") {
      return EndSection();
    }
    if (type == "EOF") {
      // Stops the loop in PrepareDxf, so nothing behind EOF is read.
      ended_ = true;
      return {};
    }
    if (section_ == "TABLES") {
      if (type == "TABLE") {
        expectTableName_ = true;
      } else if (type == "ENDTAB") {
        if (inLayerTable_) {
          Emit(0, "ENDTAB");
        }
        inLayerTable_ = false;
      } else if (type == "LAYER" && inLayerTable_) {
        BeginEntity(type, pair.LineNo);
      }
      return {};
    }
    if (section_ == "BLOCKS" || section_ == "ENTITIES") {
      // For any other type inEntity_ stays false, and Take lets its pairs fall through without
      // storing them.
      if (IsDrawnEntity(type) || type == "VERTEX" || type == "SEQEND" ||
          (section_ == "BLOCKS" && (type == "BLOCK" || type == "ENDBLK"))) {
        BeginEntity(type, pair.LineNo);
      }
    }
    return {};
  }

  void BeginEntity(std::string_view type, std::size_t lineNo) {
    inEntity_ = true;
    entity_.Type = std::string(type);
    entity_.LineNo = lineNo;
    entity_.Pairs.clear();
  }

  // A header variable is a code 9 with the name, then its value under another code, so the name is
  // kept between calls. An $INSUNITS that is no integer is left out with its name.
  void HeaderPair(const Pair& pair) {
    if (pair.Code == 9) {
      variable_ = std::string(Trimmed(pair.Value));
      return;
    }
    if (variable_ == "$INSUNITS" && pair.Code == 70) {
      if (const auto units = IntOf(pair.Value)) {
        Emit(9, "$INSUNITS");
        Emit(70, std::to_string(*units));
      }
    } else if ((variable_ == "$ACADVER" && pair.Code == 1) ||
               (variable_ == "$DWGCODEPAGE" && pair.Code == 3)) {
      Emit(9, variable_);
      Emit(pair.Code, TextValue(Trimmed(pair.Value)));
    }
  }

  // Runs at SECTION, at ENDSEC and from Finish. Clearing section_ makes a repeated call harmless:
  // after an ENDSEC the next SECTION writes no second one.
  Status EndSection() {
    if (!section_.empty() && (section_ == "HEADER" || section_ == "TABLES" ||
                              section_ == "BLOCKS" || section_ == "ENTITIES")) {
      // A polyline whose SEQEND never came is put out with the vertices it had.
      if (Status done = FlushPolyline(); !done) {
        return done;
      }
      if (inLayerTable_) {
        Emit(0, "ENDTAB");
      }
      Emit(0, "ENDSEC");
    }
    section_.clear();
    inLayerTable_ = false;
    expectSectionName_ = false;
    return {};
  }

  // The entity gathered so far, checked and put out.
  Status Flush() {
    if (!inEntity_) {
      return {};
    }
    inEntity_ = false;
    Entity entity = std::move(entity_);
    // Gives the moved-from entity a defined, empty state before the next BeginEntity.
    entity_ = {};
    // A held polyline is written before whatever follows it, which keeps the drawing's order.
    if (entity.Type != "VERTEX" && entity.Type != "SEQEND" && !polyline_.empty()) {
      if (Status done = FlushPolyline(); !done) {
        return done;
      }
    }
    // With no polyline held, as after the attributes of an INSERT, this writes nothing.
    if (entity.Type == "SEQEND") {
      return FlushPolyline();
    }
    // LAYER, BLOCK and ENDBLK count too, and so do entities left out later for a bad number.
    // Vertices have limits of their own.
    if (entity.Type != "VERTEX" && ++entities_ > limits_.MaxEntities) {
      return Error{AtLine(entity.LineNo) + "в чертеже больше " +
                       std::to_string(limits_.MaxEntities) + " объектов: такой чертеж не читается",
                   {}};
    }
    // The first unreadable number is enough to leave the entity out. Later steps rely on this
    // check: PutPair and PutLwPolyline do not repeat it.
    std::optional<Pair> bad;
    for (const Pair& pair : entity.Pairs) {
      if (Kept(pair.Code) && ((IsRealCode(pair.Code) && !RealOf(pair.Value)) ||
                              (IsIntCode(pair.Code) && !IntOf(pair.Value)))) {
        bad = pair;
        break;
      }
    }
    if (entity.Type == "POLYLINE") {
      // Held back, not written: a bad number in a later VERTEX must still be able to drop the
      // whole polyline, and Emit cannot be undone.
      polyline_.push_back(std::move(entity));
      polylineBad_ = bad;
      return {};
    }
    if (entity.Type == "VERTEX") {
      if (polyline_.empty()) {
        return {};  // a vertex of no polyline
      }
      // The first bad number wins, so a polyline gets one note however many of its vertices are
      // bad.
      if (bad && !polylineBad_) {
        polylineBad_ = bad;
      }
      polyline_.push_back(std::move(entity));
      // The first element is the POLYLINE itself, hence the minus one. The test runs at every
      // vertex, so memory stays bounded even if SEQEND never comes.
      if (polyline_.size() - 1 > limits_.MaxPolylineVertices) {
        return TooManyVertices(polyline_.front().LineNo);
      }
      return {};
    }
    if (bad) {
      NoteBad(entity, *bad);
      return {};
    }
    if (entity.Type == "LWPOLYLINE") {
      return PutLwPolyline(entity);
    }
    PutEntity(entity);
    return {};
  }

  Status TooManyVertices(std::size_t lineNo) const {
    return Error{AtLine(lineNo) + "полилиния из более чем " +
                     std::to_string(limits_.MaxPolylineVertices) +
                     " вершин: такой чертеж не читается",
                 {}};
  }

  // Adds to the drawing's running total for both kinds of polyline. Those left out for a bad
  // number never get here and are not counted.
  Status CountVertices(std::size_t count, std::size_t lineNo) {
    vertices_ += count;
    if (vertices_ > limits_.MaxVertices) {
      return Error{AtLine(lineNo) + "в полилиниях чертежа больше " +
                       std::to_string(limits_.MaxVertices) + " вершин: такой чертеж не читается",
                   {}};
    }
    return {};
  }

  // The note opens with the line of the bad pair and gives the entity's own line in brackets. For
  // a held polyline the entity named is the POLYLINE, even if a VERTEX was at fault.
  void NoteBad(const Entity& entity, const Pair& bad) {
    notes_.push_back(AtLine(bad.LineNo) + entity.Type + " (строка " +
                     std::to_string(entity.LineNo) + ") пропущен: недопустимое число " +
                     Quoted(bad.Value) + " в коде " + std::to_string(bad.Code));
  }

  void PutEntity(const Entity& entity) {
    Emit(0, entity.Type);
    for (const Pair& pair : entity.Pairs) {
      if (Kept(pair.Code)) {
        PutPair(pair);
      }
    }
  }

  // Call it only for pairs that passed the check in Flush: the result of IntOf is dereferenced
  // untested. Integers are written anew ("+7" as "7"), reals keep their trimmed text.
  void PutPair(const Pair& pair) {
    if (IsRealCode(pair.Code)) {
      Emit(pair.Code, Trimmed(pair.Value));
    } else if (IsIntCode(pair.Code)) {
      Emit(pair.Code, std::to_string(*IntOf(pair.Value)));
    } else {
      Emit(pair.Code, TextValue(pair.Value));
    }
  }

  Status FlushPolyline() {
    if (polyline_.empty()) {
      return {};
    }
    std::vector<Entity> polyline = std::move(polyline_);
    // A moved-from vector need not be empty, and an empty polyline_ is what says that none is
    // held.
    polyline_.clear();
    if (polylineBad_) {
      NoteBad(polyline.front(), *polylineBad_);
      polylineBad_.reset();
      return {};
    }
    if (Status counted = CountVertices(polyline.size() - 1, polyline.front().LineNo); !counted) {
      return counted;
    }
    for (const Entity& entity : polyline) {
      PutEntity(entity);
    }
    // Written for every polyline, whether the file had a SEQEND or not; the file's own is never
    // copied.
    Emit(0, "SEQEND");
    return {};
  }

  // A light polyline written again as the library reads it: its vertex count first (the size of
  // the library's array), then each vertex's x, y and bulge in that order.
  Status PutLwPolyline(const Entity& entity) {
    struct Corner {
      std::string_view X, Y, Bulge;
    };
    std::vector<Corner> corners;
    Emit(0, entity.Type);
    for (const Pair& pair : entity.Pairs) {
      switch (pair.Code) {
        case 10:
          // Code 10 opens a corner, and the 20 and 42 behind it fill that corner; any before the
          // first 10 are ignored.
          corners.push_back({Trimmed(pair.Value), {}, {}});
          if (corners.size() > limits_.MaxPolylineVertices) {
            return TooManyVertices(entity.LineNo);
          }
          break;
        case 20:
          if (!corners.empty()) {
            corners.back().Y = Trimmed(pair.Value);
          }
          break;
        case 42:
          if (!corners.empty()) {
            corners.back().Bulge = Trimmed(pair.Value);
          }
          break;
        case 5:
        case 8:
        case 62:
        case 67:
        case 70:
        case 210:
        case 220:
        case 230:
          // These go out at once and so stand before the count and the corners, which wait until
          // the whole entity has been walked through.
          PutPair(pair);
          break;
        default:
          break;
      }
    }
    if (Status counted = CountVertices(corners.size(), entity.LineNo); !counted) {
      return counted;
    }
    Emit(90, std::to_string(corners.size()));
    for (const Corner& corner : corners) {
      Emit(10, corner.X);
      // A corner without a y gets 0, so each x keeps its partner. Codes 10=1, 10=2, 20=5, 42=1
      // give (1, 0) and (2, 5), the second with bulge 1.
      Emit(20, corner.Y.empty() ? std::string_view("0") : corner.Y);
      if (!corner.Bulge.empty()) {
        Emit(42, corner.Bulge);
      }
    }
    return {};
  }

  // The value must hold no line break, or every pair after it would be read out of step. Values
  // from the file meet this because ReadLine splits at each one.
  void Emit(int code, std::string_view value) {
    out_ += std::to_string(code);
    out_ += '\n';
    out_ += value;
    out_ += '\n';
  }

 public:
  bool Ended() const { return ended_; }

 private:
  // A reference: the limits must outlive the Preparer.
  const DxfLimits& limits_;
  std::string out_;
  std::vector<std::string> notes_;
  std::string section_;
  std::string variable_;
  bool expectSectionName_ = false;
  bool expectTableName_ = false;
  bool inLayerTable_ = false;
  bool inEntity_ = false;
  bool ended_ = false;
  Entity entity_;
  std::vector<Entity> polyline_;  // a POLYLINE and its VERTEXes until SEQEND
  std::optional<Pair> polylineBad_;
  std::size_t entities_ = 0;
  std::size_t vertices_ = 0;
};

}  // namespace

Result<PreparedDxf> PrepareDxf(std::string_view bytes, const DxfLimits& limits) {
  if (bytes.substr(0, 18) == "AutoCAD Binary DXF") {
    return Error{"двоичный DXF не читается: сохраните чертеж как DXF в текстовом виде (ASCII)", {}};
  }
  if (bytes.size() > limits.MaxBytes) {
    // Shifting by 20 turns bytes into whole megabytes: the default limit of 512 << 20 is shown as
    // 512.
    return Error{
        "файл больше " + std::to_string(limits.MaxBytes >> 20) + " МБ: такой чертеж не читается",
        {}};
  }
  // A UTF-8 byte order mark would stick to the first group code and make it unreadable as a
  // number.
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
    bytes.remove_prefix(3);
  }
  GroupReader reader(bytes);
  Preparer preparer(limits);
  bool any = false;
  while (!preparer.Ended()) {
    Result<std::optional<Pair>> next = reader.Next();
    if (!next) {
      return next.Err();
    }
    // A file that stops without EOF is no error: Finish closes what is open and the part read so
    // far is used.
    if (!next->has_value()) {
      break;
    }
    any = true;
    if (Status taken = preparer.Take(**next); !taken) {
      return taken.Err();
    }
  }
  // Also true of a file with a single line, since a code without its value makes no pair.
  if (!any) {
    return Error{"файл пуст: в нем нет ни одной группы DXF", {}};
  }
  return preparer.Finish();
}

}  // namespace planner
