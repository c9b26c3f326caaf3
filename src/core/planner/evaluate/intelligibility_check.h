// The check of a room's speech transmission index against the project's intelligibility
// criteria, for the rooms whose announcement must be understood and whose acoustics are known.
#pragma once

#include <optional>

#include "core/planner/evaluate/results.h"
#include "core/planner/model/project.h"

namespace planner {

// Nothing when the project names no criteria, the room has no acoustics, is a background room,
// or has no map.
std::optional<CheckResult> IntelligibilityCheck(const Project& project, const Room& room,
                                                const RoomResult& result);

// The check appended to each room's checks where it applies.
void AddIntelligibilityChecks(const Project& project, std::vector<RoomResult>& rooms);

}  // namespace planner
