// The planner's evaluation: a pure function from a project to its results. Rooms are independent
// and evaluated on every core; each room's level map is reduced to its summary as it is computed.
#pragma once

#include <cstddef>
#include <functional>

#include "core/planner/evaluate/results.h"
#include "core/planner/model/project.h"
#include "core/planner/model/rule_sets.h"

namespace planner {

struct EvaluateOptions {
  unsigned Threads = 0;  // 0: every core
  // Called from worker threads, at most once per room, with the number of rooms done so far.
  std::function<void(std::size_t done, std::size_t total)> Progress;
};

// The results of a project that ValidateProject accepts (a project it refuses still gives results,
// with the faults reported per room and line, but never undefined figures).
ProjectResults Evaluate(const Project& project, const EvaluateOptions& options = {});

// One room alone, as Evaluate works it out.
RoomResult EvaluateRoom(const Room& room, const RuleSet& rules);

}  // namespace planner
