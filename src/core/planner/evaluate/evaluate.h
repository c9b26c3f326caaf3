// The planner's evaluation: a pure function from a project to its results. Rooms are independent
// and evaluated on every core; each room's level map is reduced to its summary as it is computed.
// The lines and the bill are then made from the rooms' results, which is quick: a caller that
// keeps rooms' results (RoomResultCache) works out only the rooms that changed.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "core/planner/evaluate/fewest_layout.h"
#include "core/planner/evaluate/results.h"
#include "core/planner/model/project.h"
#include "core/planner/model/resolved_room.h"
#include "core/planner/model/rule_sets.h"

namespace planner {

struct EvaluateOptions {
  unsigned Threads = 0;  // 0: every core
  // Called from worker threads, at most once per room, with the number of rooms done so far.
  std::function<void(std::size_t done, std::size_t total)> Progress;
  // Looked at before each room: once it is set (from any thread), no further room is begun. A
  // window sets it when a newer edit makes the evaluation's results stale.
  const std::atomic<bool>* Cancel = nullptr;
};

// The results of a project that CheckProject accepts (a project it refuses still gives results,
// with the faults reported per room and line, but never undefined figures).
ProjectResults Evaluate(const Project& project, const EvaluateOptions& options = {});

// One room alone, as Evaluate works it out.
// Without `mapped` the room is left without its map and checks, for a caller that maps it at its
// taps' voltages afterwards (CombineRooms does, for the rooms on a line). `fewest` holds the
// project's intelligibility criteria for a "fewest" layout to meet, and the run's cancel flag.
RoomResult EvaluateRoom(const Room& room, const RuleSet& rules, bool mapped = true,
                        const FewestOptions& fewest = {});

// The rooms of `project` at the indices `which`, in that order, each as Evaluate works it out
// (with the project's rule set); Progress counts them. No value when the evaluation was cancelled.
std::optional<std::vector<RoomResult>> EvaluateRooms(const Project& project,
                                                     std::span<const std::size_t> which,
                                                     const EvaluateOptions& options = {});

// The project's results from its rooms' results (one per room, in the project's order, each
// worked out at the line's nominal voltage): the lines they load, the rooms' maps and checks
// again at the voltages their loudspeakers receive, and the bill. Threads and Cancel hold for
// the maps worked out again.
ProjectResults CombineRooms(const Project& project, std::vector<RoomResult> rooms,
                            const EvaluateOptions& options = {});

// The level map's summary and the checks of a laid-out room, each loudspeaker at its share of
// the tapped power.
void MapAndCheckRoom(const ResolvedRoom& room, const RuleSet& rules, RoomResult& result);

}  // namespace planner
