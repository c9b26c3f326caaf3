#include "core/planner/evaluate/outline_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "core/planner/geometry/outline_geometry.h"

namespace planner {

namespace {

// Pieces of floor smaller than this (a wall grazing a cell) need no loudspeaker of their own.
constexpr double kNegligibleM2 = 1e-4;
// A wall counts as facing across the length when its inward normal is within 60° of ±y.
constexpr double kFacingY = 0.5;
// A ceiling loudspeaker this near a wall stands on it.
constexpr double kOffTheWallM = 1e-3;
// The near wall's cross-section is taken this far inside it, where the floor has a width.
constexpr double kInsideWallM = 1e-3;

struct WallSpot {
  PlanPoint At;
  double Nx = 0, Ny = 1;  // the inward normal
};

// The point at `x` on the walls facing `side` (+1: +y, −1: −y), the one nearest that side of the
// rectangle where several are; the nearest end of such a wall where none reaches `x`.
WallSpot SpotOnWall(const PlanPolygon& outline, int side, double x) {
  WallSpot best;
  double bestGap = std::numeric_limits<double>::infinity();
  double bestY =
      side > 0 ? std::numeric_limits<double>::infinity() : -std::numeric_limits<double>::infinity();
  bool found = false;
  const std::size_t n = outline.size();
  for (std::size_t i = 0; i < n; ++i) {
    const PlanPoint& a = outline[i];
    const PlanPoint& b = outline[(i + 1) % n];
    const double length = std::hypot(b.X - a.X, b.Y - a.Y);
    if (!(length > 0)) {
      continue;
    }
    // Counter-clockwise, the floor lies to the left of each wall.
    const double nx = -(b.Y - a.Y) / length, ny = (b.X - a.X) / length;
    if (side * ny < kFacingY) {
      continue;
    }
    const double x0 = std::min(a.X, b.X), x1 = std::max(a.X, b.X);
    const double at = std::clamp(x, x0, x1);
    const double t = b.X != a.X ? (at - a.X) / (b.X - a.X) : 0;
    const PlanPoint p{at, a.Y + t * (b.Y - a.Y)};
    const double gap = std::fabs(at - x);
    const bool nearer = side > 0 ? p.Y < bestY : p.Y > bestY;
    if (gap < bestGap - 1e-9 || (gap <= bestGap + 1e-9 && nearer)) {
      best = {p, nx, ny};
      bestGap = gap;
      bestY = p.Y;
      found = true;
    }
  }
  if (!found) {
    best.At = {x, 0};
  }
  return best;
}

// `count` points spread evenly over the spans' total width, each at the middle of its share.
std::vector<double> SpreadOver(const std::vector<Span>& spans, int count) {
  double total = 0;
  for (const Span& s : spans) {
    total += s.Y1 - s.Y0;
  }
  std::vector<double> ys;
  for (int j = 0; j < count; ++j) {
    double along = (j + 0.5) * total / count;
    double y = spans.empty() ? 0 : spans.back().Y1;
    for (const Span& s : spans) {
      if (along <= s.Y1 - s.Y0) {
        y = s.Y0 + along;
        break;
      }
      along -= s.Y1 - s.Y0;
    }
    ys.push_back(y);
  }
  return ys;
}

}  // namespace

RoomLayout OutlineGridLayout(const ResolvedRoom& room, GridShape shape) {
  RoomLayout layout;
  layout.Rows = shape.Rows;
  layout.Columns = shape.Columns;
  if (shape.Rows < 1 || shape.Columns < 1) {
    return layout;
  }
  const double dx = room.BoxLengthM / shape.Columns;
  const double dy = room.BoxWidthM / shape.Rows;
  const double reach = std::hypot(dx, dy) / 2;
  const double z = room.MountHeightM;
  // Which loudspeakers stand in each cell, to look for one near a cut piece among neighbours only.
  std::vector<std::vector<int>> inCell(static_cast<std::size_t>(shape.Rows) * shape.Columns);
  const auto cellOf = [&](int i, int j) -> std::vector<int>& {
    return inCell[static_cast<std::size_t>(j) * shape.Columns + i];
  };
  std::vector<std::pair<int, int>> offFloor;
  for (int j = 0; j < shape.Rows; ++j) {
    for (int i = 0; i < shape.Columns; ++i) {
      const PlanPoint centre{(i + 0.5) * dx, (j + 0.5) * dy};
      // A centre on a wall itself (a notch at a cell's middle) would hang half its zone beyond
      // it: its cell's floor gets a loudspeaker of its own below.
      if (OnFloor(room, centre) && DistanceToWall(room.Outline, centre) > kOffTheWallM) {
        cellOf(i, j).push_back(static_cast<int>(layout.Speakers.size()));
        layout.Speakers.push_back({centre.X, centre.Y, z, 0, 0, -1});
      } else {
        offFloor.emplace_back(i, j);
      }
    }
  }
  // A cell whose centre lies beyond a wall may still hold floor (an arm of an L narrower than a
  // cell, a bevelled corner): it gets a loudspeaker unless one nearby covers its every corner.
  for (const auto& [i, j] : offFloor) {
    const PlanPolygon cell{{i * dx, j * dy},
                           {(i + 1) * dx, j * dy},
                           {(i + 1) * dx, (j + 1) * dy},
                           {i * dx, (j + 1) * dy}};
    for (const PlanPolygon& piece : ClipToOutline(cell, room.Outline)) {
      if (OutlineArea(piece) < kNegligibleM2) {
        continue;
      }
      bool covered = false;
      for (int nj = std::max(0, j - 1); nj <= std::min(shape.Rows - 1, j + 1) && !covered; ++nj) {
        for (int ni = std::max(0, i - 1); ni <= std::min(shape.Columns - 1, i + 1) && !covered;
             ++ni) {
          for (const int k : cellOf(ni, nj)) {
            const PlacedSpeaker& s = layout.Speakers[static_cast<std::size_t>(k)];
            covered = std::all_of(piece.begin(), piece.end(), [&](const PlanPoint& p) {
              return std::hypot(p.X - s.X, p.Y - s.Y) <= reach + 1e-9;
            });
            if (covered) {
              break;
            }
          }
        }
      }
      if (!covered) {
        const PlanPoint at = PointOnFloor(piece);
        cellOf(i, j).push_back(static_cast<int>(layout.Speakers.size()));
        layout.Speakers.push_back({at.X, at.Y, z, 0, 0, -1});
      }
    }
  }
  layout.Count = static_cast<int>(layout.Speakers.size());
  return layout;
}

RoomLayout OutlineWallLayout(const ResolvedRoom& room, const std::vector<double>& xs,
                             const std::vector<double>& xsSecond, double tiltRad) {
  RoomLayout layout;
  layout.Rows = xsSecond.empty() ? 1 : 2;
  layout.Columns = static_cast<int>(std::max(xs.size(), xsSecond.size()));
  const double c = std::cos(tiltRad), s = std::sin(tiltRad);
  for (int side : {1, -1}) {
    for (const double x : side > 0 ? xs : xsSecond) {
      const WallSpot spot = SpotOnWall(room.Outline, side, x);
      layout.Speakers.push_back(
          {spot.At.X, spot.At.Y, room.MountHeightM, spot.Nx * c, spot.Ny * c, -s});
    }
  }
  layout.Count = static_cast<int>(layout.Speakers.size());
  return layout;
}

RoomLayout OutlineHornRows(const ResolvedRoom& room, int rows, int perRow) {
  RoomLayout layout;
  layout.Rows = rows;
  layout.Columns = perRow;
  const double tilt = room.TiltDeg * std::numbers::pi / 180;
  for (int k = 0; k < rows; ++k) {
    const double x = k * room.BoxLengthM / rows;
    std::vector<Span> spans = CrossSection(room.Outline, x);
    if (k == 0 || spans.empty()) {
      spans = CrossSection(room.Outline, x + kInsideWallM);
    }
    for (const double y : SpreadOver(spans, perRow)) {
      // On the near wall itself where the row stands there.
      const double at = OnFloor(room, {x, y}, 1e-6) ? x : x + kInsideWallM;
      layout.Speakers.push_back({at, y, room.MountHeightM, std::cos(tilt), 0, -std::sin(tilt)});
    }
  }
  layout.Count = static_cast<int>(layout.Speakers.size());
  return layout;
}

}  // namespace planner
