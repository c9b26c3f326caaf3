// The fire-code rule sets for voice evacuation: one table per edition, read by one checker. A new
// edition is a new table here, not new code.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/planner/project.h"
#include "core/planner/results.h"

namespace planner {

// The quantity a rule bounds, and where it is measured.
enum class RuleQuantity {
  TotalLevelOnAxis3m,   // signal with noise, 3 m from a loudspeaker on its axis, dBA
  MaxTotalLevel,        // signal with noise, the loudest point of the map, dBA
  MinSignalOverNoise,   // signal minus noise, the quietest point of the map, dBA
  MinSignal,            // signal alone, the quietest point of the map, dBA
  WallTopAboveFloor,    // wall loudspeaker: the top of its box above the floor, m
  WallTopBelowCeiling,  // wall loudspeaker: the ceiling above the top of its box, m
};

enum class RuleBound { AtLeast, AtMost };

// The rooms a rule applies to, by purpose (and, for the wall rules, by mounting type).
enum class RuleScope { Evacuation, Sleeping, Announced, WallMounted };

struct Rule {
  std::string_view Clause;
  RuleQuantity Quantity;
  RuleBound Bound;
  double Limit;
  RuleScope Scope;
  std::string_view Text;  // what the rule asks, in Russian
};

struct RuleSet {
  std::string_view Id;     // as the project file names it: "sp3-2009"
  std::string_view Title;  // "СП 3.13130.2009"
  std::span<const Rule> Rules;
};

std::span<const RuleSet> RuleSets();
const RuleSet* FindRuleSet(std::string_view id);

// The figures a room's rules are measured on.
struct RoomMeasures {
  double NoiseDb = 0;
  double AxisLevel3mDb = 0;  // the loudspeakers' level 3 m from one on its axis
  MapSummary Map;
  double WallTopM = 0;  // wall loudspeakers: the top of the box above the floor
  double CeilingM = 0;
};

// Applies every rule of the set whose scope covers the room; background rooms get none.
std::vector<CheckResult> CheckRoom(const RuleSet& rules, const Room& room,
                                   const RoomMeasures& measures);

}  // namespace planner
