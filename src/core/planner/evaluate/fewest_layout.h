// The fewest loudspeakers with which every check of a room passes on its level map: the regular
// shapes of the room's mounting type tried in order of their count, from one loudspeaker up to the
// per-room cap.
#pragma once

#include <optional>
#include <vector>

#include "core/planner/evaluate/results.h"
#include "core/planner/evaluate/room_checks.h"
#include "core/planner/model/resolved_room.h"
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
};

// `base` holds the room's figures that do not depend on the layout (noise, the level 3 m on the
// axis, the wall heights). The checks are those of `rules`; a room they do not cover (background
// sound) passes when no point of the map stays below noise + overlap.
FewestOutcome FindFewestLayout(const ResolvedRoom& room, const RuleSet& rules,
                               const RoomMeasures& base);

}  // namespace planner
