// The rooms' loudspeakers at the voltages their lines deliver: each one's share of its tapped
// power, (U_tap / U)², and the maps and checks of the rooms on a line worked out at them.
#pragma once

#include <string_view>
#include <vector>

#include "core/planner/evaluate/evaluate.h"
#include "core/planner/evaluate/results.h"
#include "core/planner/model/project.h"

namespace planner {

// Below this share a loudspeaker is taken at it (−120 dB): a line that delivers nothing still
// gives its rooms levels that are numbers, far below any bound.
inline constexpr double kLeastPowerShare = 1e-12;

// The finding of a room with loudspeakers on no line of the project, which fails the room.
inline constexpr std::string_view kNotOnALine = "громкоговорители не подключены к линии";

// `rooms` are the project's rooms' results at the nominal voltage (those on a line may come without
// their map and checks), `lines` the project's lines' results for them; a room on a line whose
// figures could not be worked out is mapped at the nominal voltage, rooms with loudspeakers on no
// line get the finding kNotOnALine.
void FeedRooms(const Project& project, const std::vector<LineResult>& lines,
               std::vector<RoomResult>& rooms, const EvaluateOptions& options);

}  // namespace planner
