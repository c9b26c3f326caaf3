// The layout of a room, or why none can be made (a count beyond any sensible room, a loudspeaker
// hung no higher than the plane it should cover).
#pragma once

#include <string>
#include <variant>

#include "core/planner/layout.h"

namespace planner {

// More loudspeakers than this in one room are refused: the map alone would take minutes.
inline constexpr int kMaxLayoutSpeakers = 10000;

std::variant<RoomLayout, std::string> TryLayOut(const Room& room, int count,
                                                const CoverageState& state);

}  // namespace planner
