// Where a room's loudspeakers go: a grid under the ceiling, rows along the walls, horns along a
// short wall aimed down the room.
#pragma once

#include <string>
#include <variant>

#include "core/coverage/coverage_compute.h"
#include "core/planner/evaluate/results.h"
#include "core/planner/model/resolved_room.h"

namespace planner {

struct GridShape {
  int Rows = 0;     // across the width
  int Columns = 0;  // along the length
};

// The grid r × c with r·c ≥ count that minimises the larger cell side max(length / c, width / r);
// ties go to the smaller r·c. Count 1 or more, sizes positive.
GridShape CalculatedGrid(int count, double lengthM, double widthM);

// The grid whose spacing comes from the radius covered at the check height (spacing other than
// Calculated): c = ⌈length / s⌉, r = ⌈width / s⌉.
GridShape SpacedGrid(LayoutSpacing spacing, double coverRadiusM, double lengthM, double widthM);

// The layout of a room whose calculation asked for `count` loudspeakers; a
// wall row is designed from the calculation's reach.
RoomLayout LayOut(const ResolvedRoom& room, int count, const CoverageResult& calculation);

// More loudspeakers than this in one room are refused: the map alone would take minutes.
inline constexpr int kMaxLayoutSpeakers = 10000;

// The layout of a room, or why none can be made (a count beyond any sensible room, a loudspeaker
// hung no higher than the plane it should cover).
std::variant<RoomLayout, std::string> TryLayOut(const ResolvedRoom& room, int count,
                                                const CoverageResult& calculation);

}  // namespace planner
