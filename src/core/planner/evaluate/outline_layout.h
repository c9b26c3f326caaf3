// The layouts' shapes on a room with an outline, in the frame of its enclosing rectangle: the
// ceiling grid kept to the floor, with a loudspeaker added where a wall cuts a cell whose centre
// lies off the floor; wall loudspeakers on the walls that face across the length, aimed along
// their inward normal; horn rows spread over the floor each row crosses.
#pragma once

#include <vector>

#include "core/planner/evaluate/layout.h"

namespace planner {

// The cells of `shape` over the rectangle, a loudspeaker at the centre of each cell on the floor
// and one more inside each piece of floor no such loudspeaker covers within the half-diagonal of
// a cell.
RoomLayout OutlineGridLayout(const ResolvedRoom& room, GridShape shape);

// `first` loudspeakers at `xs` along the walls that face +y (the rectangle's first long side) and
// `second` at `xsSecond` along those that face −y, each on the wall and aimed along its inward
// normal, tilted down by `tiltRad`.
RoomLayout OutlineWallLayout(const ResolvedRoom& room, const std::vector<double>& xs,
                             const std::vector<double>& xsSecond, double tiltRad);

// `rows` rows across the length, one every length / rows from x = 0, each of `perRow` horns spread
// evenly over the floor the row crosses, all aimed along +x at the tilt.
RoomLayout OutlineHornRows(const ResolvedRoom& room, int rows, int perRow);

}  // namespace planner
