#include "core/planner/geometry/outline_fault.h"

#include <cmath>

#include "core/planner/geometry/boost_outline.h"
#include "core/planner/geometry/outline_geometry.h"

namespace planner {

namespace {

using namespace geometry_detail;
using Segment = bg::model::segment<PlanPoint>;

// An outline must enclose more floor than a strip a centimetre wide along its walls: less is a
// line drawn back on itself.
bool EnclosesNoFloor(const PlanPolygon& outline) {
  double perimeter = 0;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const PlanPoint& a = outline[i];
    const PlanPoint& b = outline[(i + 1) % outline.size()];
    perimeter += std::hypot(b.X - a.X, b.Y - a.Y);
  }
  return OutlineArea(outline) < kMinCornerGapM * perimeter / 2;
}

std::string CornerName(std::size_t i) {
  return "угол " + std::to_string(i + 1);
}

}  // namespace

std::optional<OutlineFault> FindOutlineFault(const PlanPolygon& outline) {
  const std::size_t n = outline.size();
  if (n < 3) {
    return OutlineFault{n == 0 ? 0 : n - 1,
                        "ожидается не меньше трех углов (задано " + std::to_string(n) + ")"};
  }
  for (std::size_t i = 0; i < n; ++i) {
    if (!std::isfinite(outline[i].X) || !std::isfinite(outline[i].Y)) {
      return OutlineFault{i, CornerName(i) + ": ожидаются конечные координаты"};
    }
  }
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = i + 1; j < n; ++j) {
      if (std::hypot(outline[j].X - outline[i].X, outline[j].Y - outline[i].Y) < kMinCornerGapM) {
        return OutlineFault{j, CornerName(j) + " ближе 1 см к углу " + std::to_string(i + 1)};
      }
    }
  }
  // Walls that are not neighbours must not touch; neighbours share only their corner unless
  // one runs back along the other.
  for (std::size_t i = 0; i < n; ++i) {
    const Segment a(outline[i], outline[(i + 1) % n]);
    for (std::size_t j = i + 1; j < n; ++j) {
      const Segment b(outline[j], outline[(j + 1) % n]);
      const bool neighbours = j == i + 1 || (i == 0 && j == n - 1);
      if (neighbours) {
        // Two walls meeting at a corner touch once; sharing more is a wall doubled back.
        std::vector<PlanPoint> common;
        bg::intersection(a, b, common);
        if (common.size() > 1) {
          const std::size_t corner = j == i + 1 ? j : i;
          return OutlineFault{
              corner, "стены у угла " + std::to_string(corner + 1) + " идут назад одна по другой"};
        }
        continue;
      }
      if (bg::intersects(a, b)) {
        return OutlineFault{j, "стена от угла " + std::to_string(j + 1) +
                                   " пересекает стену от угла " + std::to_string(i + 1)};
      }
    }
  }
  if (EnclosesNoFloor(outline)) {
    return OutlineFault{0, "углы лежат почти на одной прямой: контур не ограничивает площадь"};
  }
  return std::nullopt;
}

}  // namespace planner
