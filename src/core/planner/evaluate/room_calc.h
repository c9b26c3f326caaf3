// The first page's calculation for a room of the project: the room's values become the page's
// texts, written with the point, and go through the page's own Calculate unchanged.
#pragma once

#include <optional>

#include "core/coverage/coverage_calc.h"
#include "core/coverage/coverage_state.h"
#include "core/planner/evaluate/results.h"
#include "core/planner/model/resolved_room.h"

namespace planner {

// The page's texts and options for the room.
CoverageInputs CoverageInputsOf(const ResolvedRoom& room);

struct RoomCalculation {
  CoverageOutcome Outcome;                 // exactly what the window would show
  CoverageState State;                     // the values the calculation stored
  std::optional<CoverageFigures> Figures;  // no value when it stopped
};

RoomCalculation CalculateRoom(const ResolvedRoom& room);

}  // namespace planner
