#include "core/planner/export/pdf_plan.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <unordered_map>
#include <vector>

#include "core/numbers/numbers.h"
#include "core/planner/export/pdf_sheet.h"
#include "core/planner/export/pdf_text.h"
#include "core/planner/export/plan_scale.h"
#include "core/planner/export/sti_bands.h"

namespace planner::pdf {
namespace {

const NumberLocale kComma{",", ""};

constexpr double kLegendWidth = 64 * kMm;
constexpr double kLegendGap = 6 * kMm;
// Room around the outline for its dimensions and axes.
constexpr double kDimensionRoom = 13 * kMm;
constexpr double kEdgeRoom = 3 * kMm;

constexpr unsigned kFailingRgb = 0xB00000;
constexpr unsigned kZoneRgb = 0x304A80;
constexpr unsigned kAxisRgb = 0x1F5FBF;

constexpr double kSpeakerRadiusPt = 1.8;
constexpr Font kNumberFont{kSmallestTextPt, false};
// DejaVu Sans's digits are 0.636 em wide; the box a loudspeaker's number needs on paper.
constexpr double kDigitWidthEm = 0.64;
constexpr double kNumberHeightPt = kSmallestTextPt * 1.2;

struct Box {
  double X0, Y0, X1, Y1;
  bool Overlaps(const Box& other) const {
    return X0 < other.X1 && other.X0 < X1 && Y0 < other.Y1 && other.Y0 < Y1;
  }
};

// The boxes already taken on the paper, bucketed, so that placing the numbers of thousands of
// loudspeakers stays quick.
class TakenBoxes {
 public:
  bool Free(const Box& box) const {
    bool free = true;
    ForCells(box, [&](long long key) {
      const auto found = cells_.find(key);
      if (found != cells_.end()) {
        for (const Box& taken : found->second) {
          free = free && !taken.Overlaps(box);
        }
      }
    });
    return free;
  }
  void Take(const Box& box) {
    ForCells(box, [&](long long key) { cells_[key].push_back(box); });
  }

 private:
  static constexpr double kCellPt = 16;
  template <typename F>
  static void ForCells(const Box& box, F&& f) {
    const auto i0 = static_cast<long long>(std::floor(box.X0 / kCellPt));
    const auto i1 = static_cast<long long>(std::floor(box.X1 / kCellPt));
    const auto j0 = static_cast<long long>(std::floor(box.Y0 / kCellPt));
    const auto j1 = static_cast<long long>(std::floor(box.Y1 / kCellPt));
    for (long long i = i0; i <= i1; ++i) {
      for (long long j = j0; j <= j1; ++j) {
        f(i * 1000003LL + j);
      }
    }
  }
  std::unordered_map<long long, std::vector<Box>> cells_;
};

std::string Metres(double metres) {
  return PlanLength(metres) + " м";
}

std::string Db(double value) {
  return FormatNumber(std::round(value * 10) / 10, kComma) + " дБ";
}

// The band's colour lightened to `percent` of its strength, so that the marks and numbers over
// it stay legible. Opaque, so that neighbouring cells that overlap by a hair show no darker seam.
unsigned Pale(unsigned rgb, unsigned percent = 45) {
  unsigned pale = 0;
  for (int shift : {16, 8, 0}) {
    const unsigned c = (rgb >> shift) & 0xFF;
    pale |= (255 - (255 - c) * percent / 100) << shift;
  }
  return pale;
}

// The STI bands run from dark to light: less lightened than the level bands, they keep their
// order plain, and the loudspeakers' numbers still read on the darkest.
constexpr unsigned kStiStrength = 70;

// Paper from the room: x to the right, y up, the origin at the room's corner.
struct PlanFrame {
  double OriginX = 0;  // the room's corner on paper
  double OriginY = 0;
  double PtPerM = 1;
  double X(double m) const { return OriginX + m * PtPerM; }
  double Y(double m) const { return OriginY - m * PtPerM; }
};

void Arrow(cairo_t* cr, double x0, double y0, double x1, double y1) {
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_stroke(cr);
  const double angle = std::atan2(y1 - y0, x1 - x0);
  const double head = 2.2 * kMm;
  cairo_move_to(cr, x1, y1);
  cairo_line_to(cr, x1 - head * std::cos(angle - 0.4), y1 - head * std::sin(angle - 0.4));
  cairo_line_to(cr, x1 - head * std::cos(angle + 0.4), y1 - head * std::sin(angle + 0.4));
  cairo_close_path(cr);
  cairo_fill(cr);
}

// The floor as the current path: the rectangle, or the outline.
void FloorPath(cairo_t* cr, const RoomPlan& plan, const PlanFrame& frame) {
  cairo_new_path(cr);
  if (plan.Outline.empty()) {
    cairo_rectangle(cr, frame.X(0), frame.Y(plan.WidthM), plan.LengthM * frame.PtPerM,
                    plan.WidthM * frame.PtPerM);
    return;
  }
  for (const PlanPoint& p : plan.Outline) {
    cairo_line_to(cr, frame.X(p.X), frame.Y(p.Y));
  }
  cairo_close_path(cr);
}

// The cell index of a run's end along a side of `cells` cells of `step`, the last reaching `side`.
int CellOf(double metres, double step, int cells, double side) {
  if (metres >= side) {
    return cells;
  }
  return std::clamp(static_cast<int>(std::lround(metres / step)), 0, cells);
}

// The map's cells as one picture, a pixel a cell, scaled onto the paper without smoothing so
// that the cells stay crisp: thousands of cells as vector rectangles made the PDF slow to write
// and to open. The last column and row, which the walls cut short, are cut at the floor's edge.
// `colours` is each band's colour; a cell outside the room stays clear.
void DrawCells(cairo_t* cr, const std::vector<BandRun>& runs, const std::vector<unsigned>& colours,
               const RoomPlan& plan, const MapGrid& grid, const PlanFrame& frame) {
  // A map wider than a picture may be is never made (the lattice caps its points long before).
  constexpr int kMaxSide = 32767;
  if (runs.empty() || grid.PointsX <= 0 || grid.PointsY <= 0 || grid.PointsX > kMaxSide ||
      grid.PointsY > kMaxSide || !(grid.StepM > 0) || !std::isfinite(grid.StepM)) {
    return;
  }
  cairo_surface_t* image =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, grid.PointsX, grid.PointsY);
  if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(image);
    return;
  }
  cairo_surface_flush(image);
  unsigned char* pixels = cairo_image_surface_get_data(image);
  const auto stride = static_cast<std::size_t>(cairo_image_surface_get_stride(image));
  for (const BandRun& run : runs) {
    if (run.Band < 0 || static_cast<std::size_t>(run.Band) >= colours.size()) {
      continue;
    }
    const int j = CellOf(run.Y0, grid.StepM, grid.PointsY, plan.WidthM);
    if (j >= grid.PointsY) {
      continue;
    }
    // Rows from the top of the picture, the map's from the floor's y = 0.
    auto* row = reinterpret_cast<std::uint32_t*>(
        pixels + static_cast<std::size_t>(grid.PointsY - 1 - j) * stride);
    const int from = CellOf(run.X0, grid.StepM, grid.PointsX, plan.LengthM);
    const int to = CellOf(run.X1, grid.StepM, grid.PointsX, plan.LengthM);
    std::fill(row + from, row + std::max(from, to),
              0xFF000000U | colours[static_cast<std::size_t>(run.Band)]);
  }
  cairo_surface_mark_dirty(image);
  cairo_save(cr);
  FloorPath(cr, plan, frame);
  cairo_clip(cr);
  const double cellPt = grid.StepM * frame.PtPerM;
  cairo_translate(cr, frame.X(0), frame.Y(grid.PointsY * grid.StepM));
  cairo_scale(cr, cellPt, cellPt);
  cairo_set_source_surface(cr, image, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(image);
}

void DrawMap(cairo_t* cr, const RoomPlan& plan, const MapGrid& grid, const PlanFrame& frame) {
  std::vector<unsigned> colours;
  for (const LevelBand& band : plan.Bands) {
    colours.push_back(Pale(band.Rgb));
  }
  DrawCells(cr, plan.Runs, colours, plan, grid, frame);
}

void DrawStiMap(cairo_t* cr, const RoomPlan& plan, const StiPlan& sti, const MapGrid& grid,
                const PlanFrame& frame) {
  std::vector<unsigned> colours;
  for (const auto& band : StiBands()) {
    colours.push_back(Pale(band.Rgb, kStiStrength));
  }
  DrawCells(cr, sti.Runs, colours, plan, grid, frame);
}

void DrawZones(cairo_t* cr, const RoomPlan& plan, const PlanFrame& frame) {
  cairo_save(cr);
  // A zone reaches no further than the walls that bound it.
  FloorPath(cr, plan, frame);
  cairo_clip(cr);
  SetColour(cr, kZoneRgb);
  cairo_set_line_width(cr, 0.5);
  const std::array<double, 2> dash{2.5, 1.5};
  cairo_set_dash(cr, dash.data(), static_cast<int>(dash.size()), 0);
  // One stroke for every zone: under an outline's clip each stroke writes the clip again, so a
  // stroke per zone made a room of thousands of corners slow; the dashes start again on each.
  cairo_new_path(cr);
  for (const CoveredZone& zone : plan.Zones) {
    // The outline the other plans draw, already cut at the walls.
    if (zone.Outline.empty()) {
      continue;
    }
    cairo_new_sub_path(cr);
    // Under the floor's clip a circle is cut where its outline is: the arc alone is a few curves
    // where the outline is dozens of chords.
    if (zone.Round) {
      cairo_arc(cr, frame.X(zone.X), frame.Y(zone.Y), zone.RadiusM * frame.PtPerM, 0,
                2 * std::numbers::pi);
      cairo_close_path(cr);
      continue;
    }
    for (const PlanPoint& p : zone.Outline) {
      cairo_line_to(cr, frame.X(p.X), frame.Y(p.Y));
    }
    cairo_close_path(cr);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
}

// An outline's walls each get their length beside them, outside the room, turned along the wall
// and kept upright.
void DrawWallDimensions(cairo_t* cr, const RoomPlan& plan, const PlanFrame& frame) {
  SetColour(cr, 0x000000);
  cairo_set_line_width(cr, 0.4);
  const double off = 3 * kMm;
  for (const WallDimension& wall : plan.Walls) {
    // On paper y runs down.
    cairo_move_to(cr, frame.X(wall.From.X) + wall.OutX * off,
                  frame.Y(wall.From.Y) - wall.OutY * off);
    cairo_line_to(cr, frame.X(wall.To.X) + wall.OutX * off, frame.Y(wall.To.Y) - wall.OutY * off);
  }
  cairo_stroke(cr);
  const Font font{8, false};
  for (const WallDimension& wall : plan.Walls) {
    double angle = std::atan2(-(wall.To.Y - wall.From.Y), wall.To.X - wall.From.X);
    if (angle > std::numbers::pi / 2) {
      angle -= std::numbers::pi;
    } else if (angle <= -std::numbers::pi / 2) {
      angle += std::numbers::pi;
    }
    const double reach = off + 2.2 * kMm;
    const double x = (frame.X(wall.From.X) + frame.X(wall.To.X)) / 2 + wall.OutX * reach;
    const double y = (frame.Y(wall.From.Y) + frame.Y(wall.To.Y)) / 2 - wall.OutY * reach;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    DrawText(cr, wall.Text, font, 0, -5.5, 0, Align::Centre);
    cairo_restore(cr);
  }
}

void DrawDimensions(cairo_t* cr, const RoomPlan& plan, const PlanFrame& frame) {
  if (!plan.Outline.empty()) {
    DrawWallDimensions(cr, plan, frame);
    return;
  }
  const double x0 = frame.X(0);
  const double x1 = frame.X(plan.LengthM);
  const double y0 = frame.Y(0);
  const double y1 = frame.Y(plan.WidthM);
  const double below = y0 + 8 * kMm;
  const double left = x0 - 8 * kMm;
  SetColour(cr, 0x000000);
  cairo_set_line_width(cr, 0.4);
  const double tick = 1.5 * kMm;
  cairo_move_to(cr, x0, below);
  cairo_line_to(cr, x1, below);
  cairo_move_to(cr, x0, below - tick);
  cairo_line_to(cr, x0, below + tick);
  cairo_move_to(cr, x1, below - tick);
  cairo_line_to(cr, x1, below + tick);
  cairo_move_to(cr, left, y0);
  cairo_line_to(cr, left, y1);
  cairo_move_to(cr, left - tick, y0);
  cairo_line_to(cr, left + tick, y0);
  cairo_move_to(cr, left - tick, y1);
  cairo_line_to(cr, left + tick, y1);
  cairo_stroke(cr);
  const Font font{8, false};
  DrawText(cr, Metres(plan.LengthM), font, (x0 + x1) / 2, below + 0.6 * kMm, 0, Align::Centre);
  cairo_save(cr);
  cairo_translate(cr, left - 0.6 * kMm, (y0 + y1) / 2);
  cairo_rotate(cr, -std::numbers::pi / 2);
  DrawText(cr, Metres(plan.WidthM), font, 0, -10.5, 0, Align::Centre);
  cairo_restore(cr);

  // The axes from the room's corner, as the DXF draws them.
  SetColour(cr, kAxisRgb);
  cairo_set_line_width(cr, 0.8);
  const double axisX = std::clamp(x1 - x0, 6 * kMm, 12 * kMm);
  const double axisY = std::clamp(y0 - y1, 6 * kMm, 12 * kMm);
  Arrow(cr, x0, y0 + 2.5 * kMm, x0 + axisX, y0 + 2.5 * kMm);
  Arrow(cr, x0 - 2.5 * kMm, y0, x0 - 2.5 * kMm, y0 - axisY);
  const Font axisFont{kSmallestTextPt, true};
  DrawText(cr, "x", axisFont, x0 + axisX + 1 * kMm, y0 + 0.8 * kMm, 0);
  DrawText(cr, "y", axisFont, x0 - 4.2 * kMm, y0 - axisY - 4 * kMm, 0);
  DrawText(cr, "0", axisFont, x0 - 4.2 * kMm, y0 + 0.8 * kMm, 0);
}

// Loudspeakers as small marks, each numbered where its number fits beside it without covering
// another number or mark: a hall of hundreds of horns stays a row of marks, not a blot.
int DrawSpeakers(cairo_t* cr, const RoomPlan& plan, const PlanFrame& frame,
                 const Box& numbersArea) {
  TakenBoxes taken;
  std::vector<std::array<double, 2>> marks;
  marks.reserve(plan.Speakers.size());
  for (const PlacedSpeaker& speaker : plan.Speakers) {
    const double x = frame.X(speaker.X);
    const double y = frame.Y(speaker.Y);
    marks.push_back({x, y});
    taken.Take(
        {x - kSpeakerRadiusPt, y - kSpeakerRadiusPt, x + kSpeakerRadiusPt, y + kSpeakerRadiusPt});
  }
  cairo_set_line_width(cr, 0.5);
  for (std::size_t i = 0; i < marks.size(); ++i) {
    const auto [x, y] = marks[i];
    const PlacedSpeaker& speaker = plan.Speakers[i];
    const double aim = std::hypot(speaker.AimX, speaker.AimY);
    if (aim > 1e-6) {
      SetColour(cr, 0x000000);
      const double length = 3.2 * kMm;
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x + speaker.AimX / aim * length, y - speaker.AimY / aim * length);
      cairo_stroke(cr);
    }
    // A text drawn before leaves its point in the path: an arc would be joined to it.
    cairo_new_path(cr);
    cairo_arc(cr, x, y, kSpeakerRadiusPt, 0, 2 * std::numbers::pi);
    SetColour(cr, 0x000000);
    cairo_fill_preserve(cr);
    SetColour(cr, 0xFFFFFF);
    cairo_stroke(cr);
  }
  int numbered = 0;
  for (std::size_t i = 0; i < marks.size(); ++i) {
    const auto [x, y] = marks[i];
    const std::string number = std::to_string(i + 1);
    const double w = kDigitWidthEm * kNumberFont.SizePt * static_cast<double>(number.size()) + 1;
    const double h = kNumberHeightPt;
    const double d = kSpeakerRadiusPt + 0.6;
    const std::array<Box, 4> places{{
        {x + d, y - d - h, x + d + w, y - d},
        {x + d, y + d, x + d + w, y + d + h},
        {x - d - w, y - d - h, x - d, y - d},
        {x - d - w, y + d, x - d, y + d + h},
    }};
    for (const Box& place : places) {
      const bool inside = place.X0 >= numbersArea.X0 && place.X1 <= numbersArea.X1 &&
                          place.Y0 >= numbersArea.Y0 && place.Y1 <= numbersArea.Y1;
      if (inside && taken.Free(place)) {
        taken.Take(place);
        SetColour(cr, 0x000000);
        DrawText(cr, number, kNumberFont, place.X0 + 0.5, place.Y0 - 0.3, 0);
        ++numbered;
        break;
      }
    }
  }
  return numbered;
}

double LegendLine(cairo_t* cr, double x, double y, const std::string& text, Font font,
                  unsigned rgb = 0x000000) {
  SetColour(cr, rgb);
  return DrawText(cr, text, font, x, y, kLegendWidth);
}

// Every band with its letter and range, the best on top, and what the room's map gives.
double DrawStiLegend(cairo_t* cr, const RoomPlan& plan, double x, double y) {
  const Font heading{8.5, true};
  const Font body{7.5, false};
  const Font letter{7.5, true};
  y += LegendLine(cr, x, y, "STI по IEC 60268-16 на высоте " + Metres(plan.CheckHeightM), heading);
  y += 1 * kMm;
  const auto bands = StiBands();
  for (auto band = bands.rbegin(); band != bands.rend(); ++band) {
    SetColour(cr, Pale(band->Rgb, kStiStrength));
    cairo_rectangle(cr, x, y + 0.5, 6 * kMm, 3.2 * kMm);
    cairo_fill(cr);
    SetColour(cr, 0x000000);
    DrawText(cr, std::string(band->Letter), letter, x + 8 * kMm, y, 8 * kMm);
    DrawText(cr, StiBandRange(*band, kComma), body, x + 16 * kMm, y, kLegendWidth - 16 * kMm);
    y += 3.6 * kMm + 0.4 * kMm;
  }
  return y + 2 * kMm;
}

void DrawLegend(cairo_t* cr, const RoomPlan& plan, double scale, int numbered, double x, double y,
                bool sti) {
  const Font heading{8.5, true};
  const Font body{7.5, false};
  if (sti) {
    y = DrawStiLegend(cr, plan, x, y);
  } else if (!plan.Bands.empty()) {
    y += LegendLine(cr, x, y, "Уровень на высоте " + Metres(plan.CheckHeightM), heading);
    y += 1 * kMm;
    for (auto band = plan.Bands.rbegin(); band != plan.Bands.rend(); ++band) {
      SetColour(cr, Pale(band->Rgb));
      cairo_rectangle(cr, x, y + 0.5, 6 * kMm, 3.2 * kMm);
      cairo_fill(cr);
      SetColour(cr, 0x000000);
      const double h = DrawText(cr, band->Label + (band->Failing ? " — ниже порога" : ""), body,
                                x + 8 * kMm, y, kLegendWidth - 8 * kMm);
      y += std::max(h, 3.6 * kMm) + 0.6 * kMm;
    }
    y += 1 * kMm;
    y += LegendLine(cr, x, y,
                    plan.ThresholdText.empty() ? "Порог: " + Db(plan.ThresholdDb)
                                               : "Порог — " + plan.ThresholdText,
                    heading, kFailingRgb);
    y += 2 * kMm;
  }
  if (!plan.Speakers.empty()) {
    cairo_new_path(cr);
    cairo_arc(cr, x + 3 * kMm, y + 1.8 * kMm, kSpeakerRadiusPt, 0, 2 * std::numbers::pi);
    SetColour(cr, 0x000000);
    cairo_fill(cr);
    const std::size_t count = plan.Speakers.size();
    std::string words = "громкоговоритель, всего " + std::to_string(count) + " шт.";
    if (static_cast<std::size_t>(numbered) < count) {
      words += "; номера там, где помещаются";
    }
    y += std::max(DrawText(cr, words, body, x + 8 * kMm, y, kLegendWidth - 8 * kMm), 3.6 * kMm);
    y += 1 * kMm;
  }
  if (!plan.Zones.empty() && !sti) {
    SetColour(cr, kZoneRgb);
    cairo_set_line_width(cr, 0.5);
    const std::array<double, 2> dash{2.5, 1.5};
    cairo_set_dash(cr, dash.data(), static_cast<int>(dash.size()), 0);
    cairo_move_to(cr, x, y + 1.8 * kMm);
    cairo_line_to(cr, x + 6 * kMm, y + 1.8 * kMm);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    SetColour(cr, 0x000000);
    y += std::max(DrawText(cr, "зона озвучивания на высоте " + Metres(plan.CheckHeightM), body,
                           x + 8 * kMm, y, kLegendWidth - 8 * kMm),
                  3.6 * kMm);
    y += 1 * kMm;
  }
  y += LegendLine(cr, x, y, "Оси: x вправо, y вверх, от угла помещения (0)", body, kAxisRgb);
  y += 3 * kMm;
  if (!(scale > 0 && scale < 1e300)) {
    return;
  }
  y += LegendLine(cr, x, y, "Масштаб 1:" + FormatNumber(scale, kComma), heading);
  y += 1.5 * kMm;
  const double barM = ScaleBarM(scale, kLegendWidth - 10 * kMm);
  const double barPt = barM * 1000 / scale * kMm;
  // Two halves, black and white, as a drawing's scale bar.
  SetColour(cr, 0x000000);
  cairo_set_line_width(cr, 0.5);
  cairo_rectangle(cr, x, y, barPt / 2, 1.6 * kMm);
  cairo_fill(cr);
  cairo_rectangle(cr, x, y, barPt, 1.6 * kMm);
  cairo_stroke(cr);
  y += 2.2 * kMm;
  const Font small{kSmallestTextPt, false};
  DrawText(cr, "0", small, x, y, 0, Align::Centre);
  DrawText(cr, Metres(barM / 2), small, x + barPt / 2, y, 0, Align::Centre);
  DrawText(cr, Metres(barM), small, x + barPt, y, 0, Align::Centre);
}

}  // namespace

double ScaleBarM(double scale, double maxPt) {
  const double maxM = maxPt / kMm * scale / 1000;
  double best = 0;
  for (double decade = 0.01; decade < 1e9; decade *= 10) {
    for (double step : {1.0, 2.0, 5.0}) {
      if (step * decade <= maxM) {
        best = step * decade;
      }
    }
  }
  return best;
}

void DrawPlanPage(cairo_t* cr, const PlanHeading& heading, const RoomPlan& plan,
                  const MapGrid& grid) {
  double y = kContentTop;
  SetColour(cr, 0x000000);
  // However long a name or a message, the plan keeps most of the sheet: the tables hold them whole.
  y += DrawText(cr, heading.Title, {13, true}, kContentLeft, y, kContentWidth, Align::Left, 2);
  SetColour(cr, heading.Failing ? kFailingRgb : 0x000000);
  y += DrawText(cr, heading.Verdict, {8.5, heading.Failing}, kContentLeft, y, kContentWidth,
                Align::Left, 4);
  SetColour(cr, 0x000000);
  // A room's STI page without its map (no loudspeakers left to give one) still says what it is.
  const bool sti = heading.Sti;
  const std::string& subtitle =
      !sti ? plan.Subtitle
           : (plan.Sti ? plan.Sti->Subtitle : std::string("Карта STI не построена: нет раскладки"));
  if (!subtitle.empty()) {
    y += DrawText(cr, subtitle, {8, false}, kContentLeft, y, kContentWidth, Align::Left, 2);
  }
  y += 3 * kMm;

  const Box area{kContentLeft, y, kContentLeft + kContentWidth - kLegendWidth - kLegendGap,
                 kContentBottom};
  // An outline has dimensions outside every wall, the top and the right ones too.
  const double edge = plan.Outline.empty() ? kEdgeRoom : kDimensionRoom;
  const double availableW = area.X1 - area.X0 - kDimensionRoom - edge;
  const double availableH = area.Y1 - area.Y0 - kDimensionRoom - edge;
  const bool drawable = plan.LengthM > 0 && plan.WidthM > 0 && std::isfinite(plan.LengthM) &&
                        std::isfinite(plan.WidthM);
  const double scale =
      drawable ? PlanScale(plan.LengthM, plan.WidthM, availableW / kMm, availableH / kMm) : 0;
  int numbered = 0;
  if (scale > 0 && scale < 1e300) {
    PlanFrame frame;
    frame.PtPerM = 1000 / scale * kMm;
    frame.OriginX = area.X0 + kDimensionRoom;
    frame.OriginY = area.Y0 + edge + plan.WidthM * frame.PtPerM;
    cairo_save(cr);
    cairo_rectangle(cr, area.X0, area.Y0, area.X1 - area.X0, area.Y1 - area.Y0);
    cairo_clip(cr);
    if (!sti) {
      DrawMap(cr, plan, grid, frame);
      DrawZones(cr, plan, frame);
    } else if (plan.Sti) {
      DrawStiMap(cr, plan, *plan.Sti, grid, frame);
    }
    SetColour(cr, 0x000000);
    cairo_set_line_width(cr, 1);
    FloorPath(cr, plan, frame);
    cairo_stroke(cr);
    DrawDimensions(cr, plan, frame);
    // Numbers stay inside the outline, clear of the dimensions and axes around it.
    numbered = DrawSpeakers(cr, plan, frame,
                            {frame.X(0), frame.Y(plan.WidthM), frame.X(plan.LengthM), frame.Y(0)});
    cairo_restore(cr);
  }
  DrawLegend(cr, plan, scale, numbered, area.X1 + kLegendGap, area.Y0, sti);
}

}  // namespace planner::pdf
