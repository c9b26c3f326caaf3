#include "ui/planner/plan_picture.h"

#include <QColor>
#include <QPolygonF>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "core/planner/evaluate/level_map.h"
#include "core/planner/export/sti_bands.h"
#include "core/planner/model/resolved_room.h"

namespace {

using Interval = std::pair<double, double>;

// One row of the map: its edges across the room and the stretches of it below the threshold.
struct FailingRow {
  double Y0 = 0, Y1 = 0;
  std::vector<Interval> Stretches;  // left to right, not touching one another
};

std::vector<FailingRow> FailingRows(const planner::RoomPlan& plan) {
  std::vector<FailingRow> rows;
  for (const planner::BandRun& run : plan.Runs) {
    if (rows.empty() || rows.back().Y0 != run.Y0) {
      rows.push_back({run.Y0, run.Y1, {}});
    }
    if (!plan.Bands[static_cast<std::size_t>(run.Band)].Failing) {
      continue;
    }
    // Runs of two failing bands side by side are one stretch: no edge between them.
    std::vector<Interval>& stretches = rows.back().Stretches;
    if (!stretches.empty() && stretches.back().second == run.X0) {
      stretches.back().second = run.X1;
    } else {
      stretches.emplace_back(run.X0, run.X1);
    }
  }
  return rows;
}

// Where exactly one of the two rows' stretches lies: the edge between them.
std::vector<Interval> Differing(const std::vector<Interval>& a, const std::vector<Interval>& b) {
  std::vector<std::pair<double, int>> ends;  // x and which row's stretch starts (+) or ends (−)
  for (const Interval& s : a) {
    ends.emplace_back(s.first, 1);
    ends.emplace_back(s.second, -1);
  }
  for (const Interval& s : b) {
    ends.emplace_back(s.first, 2);
    ends.emplace_back(s.second, -2);
  }
  std::sort(ends.begin(), ends.end());
  std::vector<Interval> edges;
  bool inA = false;
  bool inB = false;
  double from = 0;
  for (std::size_t i = 0; i < ends.size();) {
    const double x = ends[i].first;
    const bool wasDiffering = inA != inB;
    for (; i < ends.size() && ends[i].first == x; ++i) {
      (std::abs(ends[i].second) == 1 ? inA : inB) = ends[i].second > 0;
    }
    const bool differing = inA != inB;
    if (!wasDiffering && differing) {
      from = x;
    } else if (wasDiffering && !differing && x > from) {
      edges.emplace_back(from, x);
    }
  }
  return edges;
}

// The outline of the cells below the threshold, built from the rows' stretches: QPainterPath's
// own union of thousands of cells takes the window's thread hundreds of milliseconds. The sides
// of the stretches of rows one above the other are joined into one line.
QPainterPath FailingOutline(const PlanPicture& picture) {
  QPainterPath outline;
  const auto line = [&](double x0, double y0, double x1, double y1) {
    outline.moveTo(picture.SceneOf(x0, y0));
    outline.lineTo(picture.SceneOf(x1, y1));
  };
  const std::vector<FailingRow> rows = FailingRows(picture.Plan);
  const std::vector<Interval> none;
  std::vector<std::pair<double, Interval>> sides;  // x and the rows' y from and to
  for (std::size_t j = 0; j < rows.size(); ++j) {
    const FailingRow& row = rows[j];
    for (const Interval& s : row.Stretches) {
      sides.push_back({s.first, {row.Y0, row.Y1}});
      sides.push_back({s.second, {row.Y0, row.Y1}});
    }
    // The edge below the row, against the row beneath when it adjoins.
    const bool adjoinsBelow = j > 0 && rows[j - 1].Y1 == row.Y0;
    for (const Interval& e :
         Differing(adjoinsBelow ? rows[j - 1].Stretches : none, row.Stretches)) {
      line(e.first, row.Y0, e.second, row.Y0);
    }
    const bool adjoinsAbove = j + 1 < rows.size() && rows[j + 1].Y0 == row.Y1;
    if (!adjoinsAbove) {
      for (const Interval& s : row.Stretches) {
        line(s.first, row.Y1, s.second, row.Y1);
      }
    }
  }
  std::sort(sides.begin(), sides.end());
  for (std::size_t i = 0; i < sides.size();) {
    const double x = sides[i].first;
    Interval joined = sides[i].second;
    for (++i; i < sides.size() && sides[i].first == x && sides[i].second.first == joined.second;
         ++i) {
      joined.second = sides[i].second.second;
    }
    line(x, joined.first, x, joined.second);
  }
  return outline;
}

// The cell index of a run's end along a side of `cells` cells of `step`, the last reaching `side`.
int CellOf(double metres, double step, int cells, double side) {
  if (metres >= side) {
    return cells;
  }
  return std::clamp(static_cast<int>(std::lround(metres / step)), 0, cells);
}

// The cells of `runs` in the colours of their bands, `colours` by band, a little see-through.
QImage MapImage(const planner::RoomPlan& plan, const planner::MapGrid& grid,
                const std::vector<planner::BandRun>& runs, const std::vector<unsigned>& colours,
                float opacity) {
  if (runs.empty() || grid.PointsX <= 0 || grid.PointsY <= 0) {
    return {};
  }
  QImage image(grid.PointsX, grid.PointsY, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  std::vector<QRgb> pixels;
  for (const unsigned rgb : colours) {
    QColor colour = QColor::fromRgb(static_cast<QRgb>(rgb));
    colour.setAlphaF(opacity);
    pixels.push_back(qPremultiply(colour.rgba()));
  }
  for (const planner::BandRun& run : runs) {
    const int j = CellOf(run.Y0, grid.StepM, grid.PointsY, plan.WidthM);
    if (j >= grid.PointsY || run.Band < 0 || static_cast<std::size_t>(run.Band) >= pixels.size()) {
      continue;
    }
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(grid.PointsY - 1 - j));
    const int from = CellOf(run.X0, grid.StepM, grid.PointsX, plan.LengthM);
    const int to = CellOf(run.X1, grid.StepM, grid.PointsX, plan.LengthM);
    std::fill(line + from, line + std::max(from, to), pixels[static_cast<std::size_t>(run.Band)]);
  }
  return image;
}

}  // namespace

std::shared_ptr<const PlanPicture> MakePlanPicture(const planner::Room& room,
                                                   const planner::RoomResult& result,
                                                   const NumberLocale& numbers) {
  auto picture = std::make_shared<PlanPicture>();
  picture->Room = room;
  picture->Result = result;
  const planner::ResolvedRoom resolved = planner::Resolve(room);
  picture->Plan = planner::MakeRoomPlan(resolved, result, numbers);
  const planner::RoomPlan& plan = picture->Plan;

  if (!plan.Runs.empty()) {
    const planner::MapGrid grid = planner::MapGridOf(resolved);
    // The bands lie over the white of the plan as the drawings show them: the levels' a little
    // see-through, the STI's at the strength of the SVG's.
    std::vector<unsigned> levels;
    for (const planner::LevelBand& band : plan.Bands) {
      levels.push_back(band.Rgb);
    }
    picture->Map = MapImage(plan, grid, plan.Runs, levels, 0.8F);
    if (plan.Sti) {
      std::vector<unsigned> sti;
      for (const planner::StiBand& band : planner::StiBands()) {
        sti.push_back(band.Rgb);
      }
      picture->StiMap = MapImage(plan, grid, plan.Sti->Runs, sti, 0.85F);
    }
    picture->StepM = grid.StepM;
  }
  picture->Failing = FailingOutline(*picture);
  for (const planner::CoveredZone& zone : plan.Zones) {
    QPolygonF outline;
    for (const planner::PlanPoint& p : zone.Outline) {
      outline << picture->SceneOf(p.X, p.Y);
    }
    if (!outline.isEmpty()) {
      picture->Zones.addPolygon(outline);
      picture->Zones.closeSubpath();
    }
  }
  return picture;
}
