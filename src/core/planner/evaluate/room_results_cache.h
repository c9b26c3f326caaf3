// Rooms' results kept by the room's value, so that after an edit only the rooms it changed are
// worked out again. A room's result depends on nothing but the room, the project's rule set and
// its intelligibility criteria (which a fewest layout meets);
// the lines and the bill are made afresh from the rooms' results each time (CombineRooms).
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/planner/evaluate/evaluate.h"
#include "core/planner/evaluate/results.h"
#include "core/planner/model/project.h"

namespace planner {

class RoomResultCache {
 public:
  // The indices of the rooms of `project` whose results are not kept, in order.
  std::vector<std::size_t> Missing(const Project& project) const;

  // The project's results, from the kept rooms' results and `fresh`: the results of the rooms
  // that Missing(project) named, in its order. Afterwards the cache keeps the results of this
  // project's rooms alone, so that it never holds more than one project's worth.
  // Threads and Cancel of `options` hold for combining the rooms (CombineRooms).
  ProjectResults Complete(const Project& project, std::span<const std::size_t> missing,
                          std::vector<RoomResult> fresh, const EvaluateOptions& options = {});

  void Clear();
  std::size_t Size() const { return kept_.size(); }

 private:
  // Spreads rooms by their name and sizes; equality then compares every value.
  struct RoomHash {
    std::size_t operator()(const Room& room) const;
  };
  using Map = std::unordered_map<Room, RoomResult, RoomHash>;

  std::string rules_;            // the rule set the kept results were checked by
  std::string intelligibility_;  // and the criteria their fewest layouts were found for
  Map kept_;
};

// Evaluate(project), working out only the rooms `cache` has no results for (Progress counts
// those) and keeping theirs for the next call.
ProjectResults EvaluateKept(RoomResultCache& cache, const Project& project,
                            const EvaluateOptions& options = {});

}  // namespace planner
