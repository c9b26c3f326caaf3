// The checker of a room against its rule set: the figures a room's rules are measured on, and the
// findings.
#pragma once

#include <vector>

#include "core/planner/evaluate/results.h"
#include "core/planner/model/resolved_room.h"
#include "core/planner/model/rule_sets.h"

namespace planner {

// The figures a room's rules are measured on.
struct RoomMeasures {
  double NoiseDb = 0;
  double AxisLevel3mDb = 0;  // the loudspeakers' level 3 m from one on its axis
  MapSummary Map;
  double WallTopM = 0;  // wall loudspeakers: the top of the box above the floor
  double CeilingM = 0;
};

// Applies every rule of the set whose scope covers the room; background rooms get none.
std::vector<CheckResult> CheckRoom(const RuleSet& rules, const ResolvedRoom& room,
                                   const RoomMeasures& measures);

}  // namespace planner
