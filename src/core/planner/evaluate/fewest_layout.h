// The fewest loudspeakers with which every check of a room passes on its level map: the regular
// shapes of the room's mounting type tried in order of their count, from one loudspeaker up to the
// per-room cap; and, where the project names intelligibility criteria, the fewest with which the
// speech transmission index meets them too.
#pragma once

#include <atomic>
#include <optional>
#include <vector>

#include "core/planner/evaluate/results.h"
#include "core/planner/evaluate/room_checks.h"
#include "core/planner/model/resolved_room.h"
#include "core/planner/model/room_acoustics_input.h"
#include "core/planner/model/rule_sets.h"

namespace planner {

// Every layout of `count` loudspeakers the search tries for the room: ceiling grids rows ×
// columns with one loudspeaker at the centre of each cell; wall loudspeakers on one long wall or
// on both; horns in rows across the room, or facing each other from both long walls.
std::vector<RoomLayout> CandidateLayouts(const ResolvedRoom& room, int count);

struct FewestOutcome {
  std::optional<RoomLayout> Layout;  // the fewest that passes; none when nothing up to the cap does
  std::optional<RoomLayout> Best;    // then the layout that came nearest, when one was mapped
  int Mapped = 0;                    // candidates whose whole map was worked out
  // The levels pass with Layout but its STI falls short of the criteria, and no layout the search
  // looked at with more loudspeakers met them either, although the reverberation would allow it.
  bool StiShort = false;
};

struct FewestOptions {
  // The criteria the index must meet as well; only for a room with acoustics that is not for
  // background sound, as the intelligibility check takes them.
  const IntelligibilityCriteria* Intelligibility = nullptr;
  // Once set, the search for the index stops and keeps the fewest that passes on the levels.
  const std::atomic<bool>* Cancel = nullptr;
};

// `base` holds the room's figures that do not depend on the layout (noise, the level 3 m on the
// axis, the wall heights). The checks are those of `rules`; a room they do not cover (background
// sound) passes when no point of the map stays below noise + overlap.
FewestOutcome FindFewestLayout(const ResolvedRoom& room, const RuleSet& rules,
                               const RoomMeasures& base, const FewestOptions& options = {});

// Whether a map's STI figures meet the criteria, as the intelligibility check compares them.
bool MeetsIntelligibility(const StiSummary& sti, const IntelligibilityCriteria& criteria);

}  // namespace planner
