// A room's plan as a DXF drawing (AutoCAD 2000, metres) through dxflib, one layer per kind of
// content, written into a string so that the plan is bytes like every other export and the
// caller writes it. A room with acoustics gets its STI map too, below the level map on a layer
// of its own, so that either can be switched off.
#include <dl_dxf.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "core/planner/export/band_rectangles.h"
#include "core/planner/export/dxf_writer.h"
#include "core/planner/export/exporters.h"
#include "core/planner/export/plain_number.h"
#include "core/planner/export/plan_scale.h"
#include "core/planner/export/room_plan.h"
#include "core/planner/export/shown_text.h"
#include "core/planner/export/sti_bands.h"

namespace planner {
namespace {

constexpr const char* kOutlineLayer = "OUTLINE";
constexpr const char* kDimensionsLayer = "DIMENSIONS";
constexpr const char* kLoudspeakersLayer = "LOUDSPEAKERS";
constexpr const char* kCoverageLayer = "COVERAGE";
constexpr const char* kMapLayer = "MAP";
constexpr const char* kFailingLayer = "FAILING";
constexpr const char* kLegendLayer = "LEGEND";
constexpr const char* kStiLayer = "STI";

constexpr DxfLayer kLayers[] = {
    {"0", 7},
    {kOutlineLayer, 7},
    {kDimensionsLayer, 8},
    {kLoudspeakersLayer, 1},
    {kCoverageLayer, 5},
    {kMapLayer, 3},
    {kFailingLayer, 1},
    {kLegendLayer, 7},
};
constexpr DxfLayer kStiDxfLayer{kStiLayer, 7};

class DxfPlan {
 public:
  // Texts are 2.5 mm high on paper at the scale the room fits an A3 sheet at, so that a plot
  // at that scale reads like any other drawing.
  explicit DxfPlan(const RoomPlan& plan)
      : plan_(plan),
        scale_(PlanScale(plan.LengthM, plan.WidthM)),
        textHeight_(PaperMm(kTextMm, scale_)) {}

  // The drawing, or no value when one of its numbers cannot be written.
  std::optional<std::string> Render() {
    DxfStringWriter writer;
    dw_ = &writer;
    Header();
    Tables();
    Blocks();
    dw_->sectionEntities();
    Map();
    Outline();
    Zones();
    Speakers();
    Dimensions();
    Legend();
    if (plan_.Sti) {
      StiDrawing(*plan_.Sti);
    }
    dw_->sectionEnd();
    return FinishDrawing(dxf_, writer);
  }

 private:
  static DL_Attributes On(const char* layer, int colour = kDxfByLayer) {
    return DL_Attributes(layer, colour, kDxfDefaultWeight, "BYLAYER", 1.0);
  }

  void Header() { WriteDrawingHeader(dxf_, *dw_); }

  void Tables() {
    // A room without acoustics keeps the layers it always had.
    std::vector<DxfLayer> layers(std::begin(kLayers), std::end(kLayers));
    if (plan_.Sti) {
      layers.push_back(kStiDxfLayer);
    }
    WriteDrawingTables(dxf_, *dw_, layers);
  }

  void Blocks() {
    dw_->sectionBlocks();
    WriteSpaceBlocks(dxf_, *dw_);
    dw_->sectionEnd();
  }

  void Line(double x1, double y1, double x2, double y2, const char* layer) {
    dxf_.writeLine(*dw_, DL_LineData(x1, y1, 0, x2, y2, 0), On(layer));
  }

  // `angle` in radians, as dxflib takes it; the file holds degrees.
  void Text(double x, double y, const std::string& text, const char* layer, double height,
            int hJustification = 0, double angle = 0) {
    dxf_.writeText(*dw_,
                   DL_TextData(x, y, 0, x, y, 0, height, 1.0, 0, hJustification, 0,
                               DrawingText(text), "Standard", angle),
                   On(layer));
  }

  void Box(double x0, double y0, double x1, double y1, const char* layer) {
    dxf_.writePolyline(*dw_, DL_PolylineData(4, 0, 0, 1), On(layer));
    for (const auto& [x, y] : {std::pair{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}) {
      dxf_.writeVertex(*dw_, DL_VertexData(x, y, 0, 0));
    }
    dxf_.writePolylineEnd(*dw_);
  }

  // A filled rectangle: SOLID takes its corners in the order 1, 2, 4, 3.
  void Fill(double x0, double y0, double x1, double y1, const char* layer, int colour) {
    dxf_.writeSolid(*dw_, DL_SolidData(x0, y0, 0, x1, y0, 0, x0, y1, 0, x1, y1, 0),
                    On(layer, colour));
  }

  // The cells of each band as one solid HATCH, each rectangle (StackedRuns) a closed polyline
  // boundary of it: a SOLID a rectangle made the drawings twice the size. `attributes` gives a
  // band's layer and colour.
  template <typename Attributes>
  void BandHatches(const std::vector<BandRun>& rectangles, std::size_t bands,
                   Attributes attributes) {
    std::vector<int> loops(bands, 0);
    for (const BandRun& run : rectangles) {
      ++loops[static_cast<std::size_t>(run.Band)];
    }
    for (std::size_t band = 0; band < bands; ++band) {
      if (loops[band] == 0) {
        continue;
      }
      const DL_HatchData hatch(loops[band], true, 1.0, 0.0, "SOLID");
      const DL_Attributes attrib = attributes(band);
      dxf_.writeHatch1(*dw_, hatch, attrib);
      for (const BandRun& run : rectangles) {
        if (static_cast<std::size_t>(run.Band) != band) {
          continue;
        }
        dw_->dxfInt(92, kPolylineBoundary);
        dw_->dxfInt(72, 0);  // no bulges
        dw_->dxfInt(73, 1);  // closed
        dw_->dxfInt(93, 4);
        for (const auto& [x, y] :
             {std::pair{run.X0, run.Y0}, {run.X1, run.Y0}, {run.X1, run.Y1}, {run.X0, run.Y1}}) {
          dw_->dxfReal(10, x);
          dw_->dxfReal(20, y);
        }
        dw_->dxfInt(97, 0);  // no source objects
      }
      dxf_.writeHatch2(*dw_, hatch, attrib);
    }
  }

  // The cells' fills, and around the cells below the threshold their edges on a layer of their
  // own, a failing stretch of two bands side by side in one edge.
  void Map() {
    BandHatches(StackedRuns(plan_.Runs), plan_.Bands.size(),
                [this](std::size_t band) { return On(kMapLayer, plan_.Bands[band].Aci); });
    for (const auto& run : FailingRectangles(plan_)) {
      Box(run.X0, run.Y0, run.X1, run.Y1, kFailingLayer);
    }
  }

  void Outline() { Walls(0, kOutlineLayer); }

  // The room's walls `dy` up the drawing: the rectangle, or the outline.
  void Walls(double dy, const char* layer) {
    if (plan_.Outline.empty()) {
      Box(0, dy, plan_.LengthM, plan_.WidthM + dy, layer);
      return;
    }
    dxf_.writePolyline(*dw_, DL_PolylineData(static_cast<int>(plan_.Outline.size()), 0, 0, 1),
                       On(layer));
    for (const PlanPoint& p : plan_.Outline) {
      dxf_.writeVertex(*dw_, DL_VertexData(p.X, p.Y + dy, 0, 0));
    }
    dxf_.writePolylineEnd(*dw_);
  }

  // Each wall of an outline: a line beside it outside the room and its length over that, turned
  // along the wall and kept upright.
  void WallDimensions() {
    const double h = textHeight_;
    for (const WallDimension& wall : plan_.Walls) {
      const double ox = wall.OutX * h, oy = wall.OutY * h;
      Line(wall.From.X + ox, wall.From.Y + oy, wall.To.X + ox, wall.To.Y + oy, kDimensionsLayer);
      double angle = std::atan2(wall.To.Y - wall.From.Y, wall.To.X - wall.From.X);
      if (angle > std::numbers::pi / 2 + 1e-9) {
        angle -= std::numbers::pi;
      } else if (angle <= -std::numbers::pi / 2 + 1e-9) {
        angle += std::numbers::pi;
      }
      // The text's baseline a little beyond the line; turned upright, "beyond" may be its top.
      const double up = std::cos(angle) * wall.OutY - std::sin(angle) * wall.OutX;
      const double reach = up > 0 ? 1.5 * h : 2.5 * h;
      Text((wall.From.X + wall.To.X) / 2 + wall.OutX * reach,
           (wall.From.Y + wall.To.Y) / 2 + wall.OutY * reach, wall.Text, kDimensionsLayer, h, 1,
           angle);
    }
  }

  // Each zone's outline, already cut at the walls, as one closed polyline (zoom to extents shows
  // the room, not the reach of a wall loudspeaker far beyond it); a circle no wall cuts as a
  // circle.
  void Zones() {
    for (const auto& zone : plan_.Zones) {
      if (zone.Outline.empty()) {
        continue;
      }
      if (zone.Whole) {
        dxf_.writeCircle(*dw_, DL_CircleData(zone.X, zone.Y, 0, zone.RadiusM), On(kCoverageLayer));
        continue;
      }
      dxf_.writePolyline(*dw_, DL_PolylineData(static_cast<int>(zone.Outline.size()), 0, 0, 1),
                         On(kCoverageLayer));
      for (const PlanPoint& p : zone.Outline) {
        dxf_.writeVertex(*dw_, DL_VertexData(p.X, p.Y, 0, 0));
      }
      dxf_.writePolylineEnd(*dw_);
    }
  }

  void Speakers() {
    const double mark = textHeight_ * 0.6;
    int number = 0;
    for (const auto& speaker : plan_.Speakers) {
      dxf_.writeCircle(*dw_, DL_CircleData(speaker.X, speaker.Y, 0, mark / 2),
                       On(kLoudspeakersLayer));
      const double aim = std::hypot(speaker.AimX, speaker.AimY);
      if (aim > 1e-9) {
        Line(speaker.X, speaker.Y, speaker.X + speaker.AimX / aim * mark * 2,
             speaker.Y + speaker.AimY / aim * mark * 2, kLoudspeakersLayer);
      }
      Text(speaker.X + mark, speaker.Y + mark, std::to_string(++number), kLoudspeakersLayer,
           textHeight_ * 0.6);
    }
  }

  void Dimensions() {
    if (!plan_.Outline.empty()) {
      WallDimensions();
      return;
    }
    const double h = textHeight_;
    const double below = -3 * h;
    Line(0, -h / 2, 0, below - h / 2, kDimensionsLayer);
    Line(plan_.LengthM, -h / 2, plan_.LengthM, below - h / 2, kDimensionsLayer);
    Line(0, below, plan_.LengthM, below, kDimensionsLayer);
    Text(plan_.LengthM / 2, below - 1.5 * h, PlanLength(plan_.LengthM) + " м", kDimensionsLayer, h,
         1);
    const double left = -3 * h;
    Line(-h / 2, 0, left - h / 2, 0, kDimensionsLayer);
    Line(-h / 2, plan_.WidthM, left - h / 2, plan_.WidthM, kDimensionsLayer);
    Line(left, 0, left, plan_.WidthM, kDimensionsLayer);
    Text(left - h / 2, plan_.WidthM / 2, PlanLength(plan_.WidthM) + " м", kDimensionsLayer, h, 1,
         std::numbers::pi / 2);
  }

  void Legend() {
    const double h = textHeight_;
    Text(0, plan_.WidthM + 3.5 * h, plan_.Title, kLegendLayer, h * 1.4);
    Text(0, plan_.WidthM + 1.5 * h, plan_.Subtitle, kLegendLayer, h);
    const double x = plan_.LengthM + 3 * h;
    double y = plan_.WidthM - h;
    Text(x, y, "Уровень, дБ", kLegendLayer, h);
    y -= 1.8 * h;
    Text(x, y, plan_.ThresholdText, kFailingLayer, h);
    for (auto band = plan_.Bands.rbegin(); band != plan_.Bands.rend(); ++band) {
      y -= 1.8 * h;
      Fill(x, y, x + h, y + h, kLegendLayer, band->Aci);
      if (band->Failing) {
        Box(x, y, x + h, y + h, kFailingLayer);
      }
      Text(x + 1.8 * h, y, band->Label, kLegendLayer, h);
    }
    y -= 2.7 * h;
    Box(x, y, x + h, y + h, kFailingLayer);
    Text(x + 1.8 * h, y,
         "ниже порога: " + std::to_string(plan_.FailingPoints) + " из " +
             std::to_string(plan_.MapPoints) + " точек",
         kLegendLayer, h);
    y -= 2.7 * h;
    Text(x, y, "Масштаб 1:" + PlanLength(scale_) + " (лист A3)", kLegendLayer, h);
  }

  // A fill in one of the STI bands: its CAD colour index for older readers, and the band's own
  // colour beside it (group 420), which readers that know true colour show.
  static DL_Attributes StiAttributes(const StiBand& band) {
    return DL_Attributes(kStiLayer, band.Aci, static_cast<int>(band.Rgb), kDxfDefaultWeight,
                         "BYLAYER");
  }
  void StiFill(double x0, double y0, double x1, double y1, const StiBand& band) {
    dxf_.writeSolid(*dw_, DL_SolidData(x0, y0, 0, x1, y0, 0, x0, y1, 0, x1, y1, 0),
                    StiAttributes(band));
  }

  // The STI drawing below the level drawing, clear of its dimensions, at the same scale: the
  // cells in their bands, the room's outline, the loudspeakers, the figures and the legend with
  // every band's letter and range.
  void StiDrawing(const StiPlan& sti) {
    const double h = textHeight_;
    const double dy = -(plan_.WidthM + 12 * h);
    const auto bands = StiBands();
    std::vector<BandRun> cells = StackedRuns(sti.Runs);
    for (BandRun& run : cells) {
      run.Y0 += dy;
      run.Y1 += dy;
    }
    BandHatches(cells, bands.size(),
                [&bands](std::size_t band) { return StiAttributes(bands[band]); });
    Walls(dy, kStiLayer);
    const double mark = h * 0.6;
    for (const auto& speaker : plan_.Speakers) {
      dxf_.writeCircle(*dw_, DL_CircleData(speaker.X, speaker.Y + dy, 0, mark / 2), On(kStiLayer));
    }
    Text(0, plan_.WidthM + dy + 3.5 * h, sti.Title, kStiLayer, h * 1.4);
    Text(0, plan_.WidthM + dy + 1.5 * h, sti.Subtitle, kStiLayer, h);
    const double x = plan_.LengthM + 3 * h;
    double y = plan_.WidthM + dy - h;
    Text(x, y, "STI по IEC 60268-16", kStiLayer, h);
    for (auto band = bands.rbegin(); band != bands.rend(); ++band) {
      y -= 1.8 * h;
      StiFill(x, y, x + h, y + h, *band);
      Text(x + 1.8 * h, y, std::string(band->Letter), kStiLayer, h);
      Text(x + 4.5 * h, y, StiBandRange(*band, PlanNumbers()), kStiLayer, h);
    }
  }

  static constexpr double kTextMm = 2.5;
  // A hatch boundary of the outermost kind (1) given as a polyline (2).
  static constexpr int kPolylineBoundary = 3;

  const RoomPlan& plan_;
  double scale_ = 100;
  double textHeight_ = 0.25;
  DL_Dxf dxf_;
  DxfStringWriter* dw_ = nullptr;
};

}  // namespace

Result<std::string> RoomDxf(const Room& room, const RoomResult& result) {
  try {
    if (auto dxf = DxfPlan(MakeRoomPlan(Resolve(room), result)).Render()) {
      return std::move(*dxf);
    }
    return Error{"в чертеже DXF число вне допустимого диапазона",
                 "помещение «" + ShownText(result.Name) + "»"};
  } catch (const std::exception&) {
    return Error{"Не удалось составить чертеж помещения «" + ShownText(result.Name) + "».", ""};
  }
}

Result<std::vector<ExportFile>> ExportDxf(const Project& project, const ProjectResults& results) {
  std::vector<ExportFile> files;
  const std::size_t count = std::min(project.Rooms.size(), results.Rooms.size());
  for (std::size_t i = 0; i < count; ++i) {
    if (results.Rooms[i].Layout.Count == 0) {
      continue;
    }
    Result<std::string> bytes = RoomDxf(project.Rooms[i], results.Rooms[i]);
    if (!bytes) {
      return bytes.Err();
    }
    files.push_back({SafeFileName(static_cast<int>(i) + 1, project.Rooms[i].Name, "dxf"),
                     std::move(bytes).Value()});
  }
  return files;
}

}  // namespace planner
