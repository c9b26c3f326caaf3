// A point of a floor plan in metres: x to the right, y up, as CAD draws plans.
#pragma once

#include <vector>

namespace planner {

struct PlanPoint {
  double X = 0, Y = 0;

  bool operator==(const PlanPoint&) const = default;
};

// A room's floor polygon, its corners in order (either winding), the last joined to the first.
using PlanPolygon = std::vector<PlanPoint>;

}  // namespace planner
