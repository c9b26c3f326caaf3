// The fire-code rule sets for voice evacuation: one table per edition, read by one checker. A new
// edition is a new table here, not new code.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace planner {

// The quantity a rule bounds, and where it is measured.
enum class RuleQuantity {
  TotalLevelOnAxis3m,   // signal with noise, 3 m from a loudspeaker on its axis, dBA
  MaxTotalLevel,        // signal with noise, the loudest point of the map, dBA
  MinSignalOverNoise,   // signal minus noise, the quietest point of the map, dBA
  MinSignal,            // signal alone, the quietest point of the map, dBA
  WallTopAboveFloor,    // wall loudspeaker: the top of its box above the floor, m
  WallTopBelowCeiling,  // wall loudspeaker: the ceiling above the top of its box, m
  NoiseLevel,           // the room's noise, dBA
};

enum class RuleBound { AtLeast, AtMost };

// The rooms a rule applies to, by purpose (and, for the wall rules, by mounting type: every
// loudspeaker hung on a wall, horns included).
enum class RuleScope { Evacuation, Sleeping, Announced, WallMounted };

struct Rule {
  std::string_view Clause;
  RuleQuantity Quantity;
  RuleBound Bound;
  double Limit;
  RuleScope Scope;
  std::string_view Text;  // what the rule asks, in Russian
  // What a room that fails the rule must have, said after its figures; empty when the figures
  // say it all.
  std::string_view Remedy;
};

struct RuleSet {
  std::string_view Id;     // as the project file names it: "sp3-2009"
  std::string_view Title;  // "СП 3.13130.2009"
  std::span<const Rule> Rules;
};

std::span<const RuleSet> RuleSets();
const RuleSet* FindRuleSet(std::string_view id);

}  // namespace planner
