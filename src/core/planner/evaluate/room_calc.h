// The first page's calculation for a room of the project: the room's values are the page's
// numbers, and the page's own ComputeCoverage works them out.
#pragma once

#include <optional>

#include "core/coverage/coverage_compute.h"
#include "core/coverage/coverage_values.h"
#include "core/planner/evaluate/results.h"
#include "core/planner/model/resolved_room.h"

namespace planner {

// The page's inputs for the room.
CoverageValues CoverageValuesOf(const ResolvedRoom& room);

struct RoomCalculation {
  CoverageValues Values;
  CoverageResult Result;  // a stop, or what the window would show
  std::optional<CoverageFigures>
      Figures;  // the four results as the page shows them; none on a stop
};

RoomCalculation CalculateRoom(const ResolvedRoom& room);

}  // namespace planner
