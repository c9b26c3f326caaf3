// What the plan's outline edits do to a room: a corner dragged, one added on a wall or removed,
// a rectangle turned into an outline and back, and a room traced corner by corner. Each gives the
// edited room, or in Russian why its outline could not take the edit; the room as it was is
// never changed. Corners are in the room's own coordinates, the traced ones in the storey's.
#pragma once

#include <string>

#include "core/planner/geometry/plan_point.h"
#include "core/planner/model/project.h"
#include "core/planner/model/result.h"

namespace planner {

// Corners are kept to the millimetre: a pointer is no finer than that, and the file keeps figures
// a person can read.
PlanPoint ToMillimetre(PlanPoint point);

Result<Room> WithCornerMoved(const Room& room, int index, PlanPoint to);
// The new corner goes on the wall from corner `wall` to the next one.
Result<Room> WithCornerAdded(const Room& room, int wall, PlanPoint at);
// An outline keeps three corners at least.
Result<Room> WithCornerRemoved(const Room& room, int index);

// A rectangle's four corners from its own (0, 0), so that nothing of it moves; a room that has an
// outline comes back as it is.
Room AsOutline(const Room& room);
// Only an outline of four corners square to the room's axes is a rectangle: its sides become the
// length and width and its lowest corner the room's (0, 0), the origin and the room's own
// loudspeakers moved with it so that nothing moves in the storey. Any other outline is refused,
// so that no wall is given up unasked.
Result<Room> AsRectangle(const Room& room);

// A new room with the defaults of one added after `row` (NewRoom), on the storey `floor`, whose
// floor is the traced corners; its own (0, 0) is the first corner, where the tracing began.
Result<Room> TracedRoom(const Project& project, int row, const PlanPolygon& storeyCorners,
                        const std::string& floor);

}  // namespace planner
