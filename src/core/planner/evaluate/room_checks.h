// The checker of a room against its rule set: the figures a room's rules are measured on, and the
// findings.
#pragma once

#include <string>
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

// The level a room's map is held to at every point: the highest bound that the rules the room is
// checked by set on the quietest point (4.2: noise + 15; 4.3: the larger of noise + 15 and
// 70 dBA), or noise + overlap for a room no such rule applies to (background sound).
struct MapThreshold {
  double Db = 0;
  std::string Clause;  // empty for noise + overlap
};
MapThreshold MapThresholdOf(const RuleSet& rules, const ResolvedRoom& room);

// Applies every rule of the set whose scope covers the room; background rooms get none.
std::vector<CheckResult> CheckRoom(const RuleSet& rules, const ResolvedRoom& room,
                                   const RoomMeasures& measures);

}  // namespace planner
