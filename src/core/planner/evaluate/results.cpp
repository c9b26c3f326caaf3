// Whether a room, a line and a whole project meet their bounds.
#include "core/planner/evaluate/results.h"

#include <algorithm>

namespace planner {

bool RoomResult::ChecksOk() const {
  // A room that stopped could not be checked, so it cannot count as meeting the code.
  return !Stopped && std::all_of(Checks.begin(), Checks.end(),
                                 [](const CheckResult& check) { return check.Ok; });
}

bool LineResult::Ok() const {
  return !Problem && AmplifierOk && LossOk && CurrentOk;
}

bool ProjectResults::AllOk() const {
  return std::all_of(Rooms.begin(), Rooms.end(),
                     [](const RoomResult& r) { return r.ChecksOk(); }) &&
         std::all_of(Lines.begin(), Lines.end(), [](const LineResult& l) { return l.Ok(); });
}

}  // namespace planner
