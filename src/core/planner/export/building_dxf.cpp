// A storey's drawing through dxflib: the rooms' floors on ROOMS, their names on NAMES, every
// loudspeaker an INSERT of one block with its attributes on LOUDSPEAKERS, the zones on COVERAGE.
// dxflib writes neither an INSERT's attributes-follow flag nor an attribute's flags, so those
// three entities are written group by group; everything else is dxflib's.
#include "core/planner/export/building_dxf.h"

#include <dl_dxf.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "core/numbers/numbers.h"
#include "core/planner/export/dxf_writer.h"
#include "core/planner/export/plan_scale.h"
#include "core/planner/export/room_plan.h"
#include "core/planner/export/shown_text.h"
#include "core/planner/model/choice_names.h"
#include "core/planner/model/resolved_room.h"

namespace planner {
namespace {

constexpr const char* kRoomsLayer = "ROOMS";
constexpr const char* kNamesLayer = "NAMES";
constexpr const char* kLoudspeakersLayer = "LOUDSPEAKERS";
constexpr const char* kCoverageLayer = "COVERAGE";

constexpr double kTextMm = 2.5;

constexpr DxfLayer kLayers[] = {
    {"0", 7}, {kRoomsLayer, 7}, {kNamesLayer, 7}, {kLoudspeakersLayer, 1}, {kCoverageLayer, 5},
};

struct Point {
  double X = 0, Y = 0;
};

struct StoreySpeaker {
  Point At;
  double AimX = 0, AimY = 0;  // horizontal, not normalised; zero straight down
};

// One room as the storey's drawing shows it, every point in the storey's coordinates.
struct StoreyRoom {
  std::string Name;
  std::string Model;
  std::string Tap;
  std::string Line;
  std::vector<Point> Floor;
  std::vector<StoreySpeaker> Speakers;
  std::vector<std::vector<Point>> Zones;
};

std::string ModelText(const Loudspeaker& speaker) {
  if (const CatalogueModel* model = ModelOf(speaker)) {
    return model->Name();
  }
  const SpeakerFigures& figures = FiguresOf(speaker);
  const NumberLocale ru = NumberLocale::Russian();
  return FormatNumber(figures.PowerW, ru) + " Вт, " + FormatNumber(figures.SensitivityDb, ru) +
         " дБ";
}

StoreyRoom PlaceRoom(const Room& room, const RoomResult& result) {
  const ResolvedRoom resolved = Resolve(room);
  // The plan is in the frame of the room's enclosing rectangle; the frame sits in the room's own
  // coordinates, and the room's own (0, 0) at its origin in the storey.
  const auto storey = [&](double x, double y) {
    const PlanPoint own = resolved.Frame.FromFrame({x, y});
    return Point{resolved.Origin.X + own.X, resolved.Origin.Y + own.Y};
  };
  StoreyRoom placed;
  placed.Name = ShownText(room.Name);
  placed.Model = ShownText(ModelText(room.Speaker));
  placed.Tap = std::string(TapName(room.Tap));
  placed.Line = ShownText(room.Line);
  for (const PlanPoint& corner : FloorOutline(resolved)) {
    placed.Floor.push_back(storey(corner.X, corner.Y));
  }
  if (result.Layout.Speakers.empty()) {
    return placed;
  }
  const RoomPlan plan = MakeRoomPlan(resolved, result);
  for (const PlacedSpeaker& s : plan.Speakers) {
    const PlanPoint aim = resolved.Frame.DirectionFromFrame(s.AimX, s.AimY);
    placed.Speakers.push_back({storey(s.X, s.Y), aim.X, aim.Y});
  }
  for (const CoveredZone& zone : plan.Zones) {
    if (zone.Outline.empty()) {
      continue;
    }
    std::vector<Point>& outline = placed.Zones.emplace_back();
    for (const auto& p : zone.Outline) {
      outline.push_back(storey(p.X, p.Y));
    }
  }
  return placed;
}

class StoreyDrawing {
 public:
  explicit StoreyDrawing(const std::vector<StoreyRoom>& rooms) : rooms_(rooms) {
    double x0 = std::numeric_limits<double>::max(), y0 = x0;
    double x1 = std::numeric_limits<double>::lowest(), y1 = x1;
    for (const StoreyRoom& room : rooms_) {
      for (const Point& p : room.Floor) {
        x0 = std::min(x0, p.X);
        y0 = std::min(y0, p.Y);
        x1 = std::max(x1, p.X);
        y1 = std::max(y1, p.Y);
      }
    }
    const double across = x1 > x0 ? x1 - x0 : 1;
    const double up = y1 > y0 ? y1 - y0 : 1;
    // Texts 2.5 mm on paper at the scale the storey fits an A3 sheet at, as the rooms' plans.
    textHeight_ = PaperMm(kTextMm, PlanScale(std::max(across, up), std::min(across, up)));
  }

  std::optional<std::string> Render() {
    DxfStringWriter writer;
    dw_ = &writer;
    Header();
    Tables();
    Blocks();
    dw_->sectionEntities();
    for (const StoreyRoom& room : rooms_) {
      Room(room);
    }
    dw_->sectionEnd();
    return FinishDrawing(dxf_, writer);
  }

 private:
  static DL_Attributes On(const char* layer) {
    return DL_Attributes(layer, kDxfByLayer, kDxfDefaultWeight, "BYLAYER", 1.0);
  }

  void Header() { WriteDrawingHeader(dxf_, *dw_); }

  void Tables() { WriteDrawingTables(dxf_, *dw_, kLayers, {kSpeakerBlock}); }

  double Mark() const { return textHeight_ * 0.6; }

  // The loudspeaker's block: a ring around its insertion point, its number beside it, and the
  // model, the tap and the line below as hidden attributes that a CAD program lists and counts.
  void Blocks() {
    dw_->sectionBlocks();
    WriteSpaceBlocks(dxf_, *dw_);
    dxf_.writeBlock(*dw_, DL_BlockData(kSpeakerBlock, 2, 0.0, 0.0, 0.0));  // 2: attributes
    dxf_.writeCircle(*dw_, DL_CircleData(0, 0, 0, Mark() / 2), On("0"));
    int row = 0;
    for (const char* tag : {kNumberTag, kModelTag, kTapTag, kLineTag}) {
      const bool number = row == 0;
      Attribute("ATTDEF", "0", tag, "", AttributeAt({0, 0}, row++), number ? Mark() : 0.5 * Mark(),
                !number);
    }
    dxf_.writeEndBlock(*dw_, kSpeakerBlock);
    dw_->sectionEnd();
  }

  // Where an attribute stands beside the loudspeaker at `at`: the number up and to the right, the
  // others below it, one line each.
  Point AttributeAt(Point at, int row) const {
    if (row == 0) {
      return {at.X + Mark(), at.Y + Mark() / 2};
    }
    return {at.X + Mark(), at.Y - Mark() * (0.5 + 0.8 * row)};
  }

  // An ATTDEF of the block, or an ATTRIB of an insert, with its text in the drawing's code page.
  void Attribute(const char* type, const char* layer, const char* tag, const std::string& value,
                 Point at, double height, bool hidden) {
    dw_->dxfString(0, type);
    dw_->handle();
    dw_->dxfString(100, "AcDbEntity");
    dw_->dxfString(8, layer);
    dw_->dxfString(100, "AcDbText");
    dw_->coord(10, at.X, at.Y, 0);
    dw_->dxfReal(40, height);
    dw_->dxfString(1, DrawingText(value));
    dw_->dxfString(7, "Standard");
    const bool definition = std::string_view(type) == "ATTDEF";
    dw_->dxfString(100, definition ? "AcDbAttributeDefinition" : "AcDbAttribute");
    if (definition) {
      dw_->dxfString(3, tag);  // the prompt
    }
    dw_->dxfString(2, tag);
    dw_->dxfInt(70, hidden ? 1 : 0);
  }

  void Speaker(const StoreyRoom& room, const StoreySpeaker& speaker, int number) {
    dw_->dxfString(0, "INSERT");
    dw_->handle();
    dw_->dxfString(100, "AcDbEntity");
    dw_->dxfString(8, kLoudspeakersLayer);
    dw_->dxfString(100, "AcDbBlockReference");
    dw_->dxfInt(66, 1);  // attributes follow
    dw_->dxfString(2, kSpeakerBlock);
    dw_->coord(10, speaker.At.X, speaker.At.Y, 0);
    const std::string values[] = {std::to_string(number), room.Model, room.Tap, room.Line};
    const char* tags[] = {kNumberTag, kModelTag, kTapTag, kLineTag};
    for (int row = 0; row < 4; ++row) {
      Attribute("ATTRIB", kLoudspeakersLayer, tags[row], values[row], AttributeAt(speaker.At, row),
                row == 0 ? Mark() : 0.5 * Mark(), row != 0);
    }
    dw_->dxfString(0, "SEQEND");
    dw_->handle();
    dw_->dxfString(100, "AcDbEntity");
    dw_->dxfString(8, kLoudspeakersLayer);
    // The aim beside the block, so that one block serves every direction.
    const double aim = std::hypot(speaker.AimX, speaker.AimY);
    if (aim > 1e-9) {
      dxf_.writeLine(
          *dw_,
          DL_LineData(speaker.At.X, speaker.At.Y, 0, speaker.At.X + speaker.AimX / aim * Mark() * 2,
                      speaker.At.Y + speaker.AimY / aim * Mark() * 2, 0),
          On(kLoudspeakersLayer));
    }
  }

  void Closed(const std::vector<Point>& points, const char* layer) {
    dxf_.writePolyline(*dw_, DL_PolylineData(static_cast<int>(points.size()), 0, 0, 1), On(layer));
    for (const Point& p : points) {
      dxf_.writeVertex(*dw_, DL_VertexData(p.X, p.Y, 0, 0));
    }
    dxf_.writePolylineEnd(*dw_);
  }

  void Room(const StoreyRoom& room) {
    // The zones first, so that the walls are drawn over them.
    for (const auto& zone : room.Zones) {
      Closed(zone, kCoverageLayer);
    }
    Closed(room.Floor, kRoomsLayer);
    // The name inside the floor, near its first corner's side of the bounding box.
    double x0 = room.Floor.front().X, y1 = room.Floor.front().Y;
    for (const Point& p : room.Floor) {
      x0 = std::min(x0, p.X);
      y1 = std::max(y1, p.Y);
    }
    dxf_.writeText(*dw_,
                   DL_TextData(x0 + textHeight_, y1 - 2 * textHeight_, 0, 0, 0, 0, textHeight_, 1.0,
                               0, 0, 0, DrawingText(room.Name), "Standard", 0),
                   On(kNamesLayer));
    int number = 0;
    for (const StoreySpeaker& speaker : room.Speakers) {
      Speaker(room, speaker, ++number);
    }
  }

  const std::vector<StoreyRoom>& rooms_;
  double textHeight_ = 0.25;
  DL_Dxf dxf_;
  DxfStringWriter* dw_ = nullptr;
};

}  // namespace

Result<std::vector<ExportFile>> ExportBuildingDxf(const Project& project,
                                                  const ProjectResults& results) {
  // The storeys in the order they first appear, each with its rooms in the project's order.
  std::vector<std::string> storeys;
  std::vector<std::vector<StoreyRoom>> rooms;
  const std::size_t count = std::min(project.Rooms.size(), results.Rooms.size());
  try {
    for (std::size_t i = 0; i < count; ++i) {
      const std::string& storey = project.Rooms[i].Floor;
      auto found = std::find(storeys.begin(), storeys.end(), storey);
      if (found == storeys.end()) {
        storeys.push_back(storey);
        rooms.emplace_back();
        found = storeys.end() - 1;
      }
      rooms[static_cast<std::size_t>(found - storeys.begin())].push_back(
          PlaceRoom(project.Rooms[i], results.Rooms[i]));
    }
  } catch (const std::exception&) {
    return Error{"Не удалось составить чертеж этажа.", ""};
  }
  std::vector<ExportFile> files;
  for (std::size_t s = 0; s < storeys.size(); ++s) {
    const std::string shown =
        storeys[s].empty() ? "здание" : "этаж «" + ShownText(storeys[s]) + "»";
    std::optional<std::string> bytes;
    try {
      bytes = StoreyDrawing(rooms[s]).Render();
    } catch (const std::exception&) {
      return Error{"Не удалось составить чертеж: " + shown + ".", ""};
    }
    if (!bytes) {
      return Error{"в чертеже DXF число вне допустимого диапазона", shown};
    }
    files.push_back({storeys[s].empty() ? std::string("building.dxf")
                                        : SafeFileName(static_cast<int>(s) + 1, storeys[s], "dxf"),
                     std::move(*bytes)});
  }
  return files;
}

}  // namespace planner
