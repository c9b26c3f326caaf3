// Where a room's loudspeakers go: a grid under the ceiling, rows along the walls, horns along a
// short wall aimed down the room or in rows across it; or where the engineer put them.
#pragma once

#include "core/coverage/coverage_compute.h"
#include "core/planner/evaluate/results.h"
#include "core/planner/model/placed_speaker.h"
#include "core/planner/model/resolved_room.h"
#include "core/planner/model/result.h"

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

// The shapes a layout is made of. A grid has one loudspeaker at the centre of each cell.
RoomLayout GridLayout(const ResolvedRoom& room, GridShape shape);
// `first` loudspeakers on the long wall y = 0 and `second` on the other, half a pitch apart when
// both hold as many.
RoomLayout WallLayout(const ResolvedRoom& room, int first, int second);
// Rows across the room, each of `perRow` horns side by side, one row every length / rows from the
// near short wall on, all aimed down the length (the longer side) at the tilt.
RoomLayout HornRowsLayout(const ResolvedRoom& room, int rows, int perRow);
// `perWall` horns on each long wall, opposite each other, aimed across the room at the tilt.
RoomLayout FacingHornsLayout(const ResolvedRoom& room, int perWall);

// The depth on the check plane between the near and the far edge of a horn's tilted vertical
// beam, the far edge no further than the horizontal reach of `rangeM`; 0 when the beam misses the
// plane.
double HornFootprintM(const ResolvedRoom& room, double rangeM);

// The layout of a room whose calculation asked for `count` loudspeakers; a
// wall row is designed from the calculation's reach. A room with loudspeakers of its own keeps
// them, one with a count of its own takes that count.
RoomLayout LayOut(const ResolvedRoom& room, int count, const CoverageResult& calculation);

inline constexpr int kMaxLayoutSpeakers = kMaxRoomSpeakers;

// The layout of a room, or why none can be made (a count beyond any sensible room, a loudspeaker
// hung no higher than the plane it should cover).
Result<RoomLayout> TryLayOut(const ResolvedRoom& room, int count,
                             const CoverageResult& calculation);

}  // namespace planner
