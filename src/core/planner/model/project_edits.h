// The edits of a project's lists of rooms and lines, as functions from a project to the edited
// project: add, duplicate, delete and move a room; add, rename and delete a line. A row out of
// range changes nothing.
#pragma once

#include <string>

#include "core/planner/model/project.h"

namespace planner {

// A new room after `row` (at the end for −1) with the core's defaults (a QL-12 under the
// ceiling), a name no other room has, and the line of the room it follows (the first line at the
// end).
Project AddRoom(const Project& project, int row);
// A copy of the room in `row` right after it, named apart.
Project DuplicateRoom(const Project& project, int row);
Project DeleteRoom(const Project& project, int row);
// Swaps the room in `row` with its neighbour `delta` rows away (−1 up, +1 down); unchanged at
// the ends.
Project MoveRoom(const Project& project, int row, int delta);

// A new line of 50 m at the end with an id no other line has.
Project AddLine(const Project& project);
// The line in `row` under another id; the rooms on it follow it.
Project RenameLine(const Project& project, int row, const std::string& id);
// The line goes and the rooms on it are left on no line.
Project DeleteLine(const Project& project, int row);

// "base", or "base (2)", "base (3)"… : the first that no room of the project is named.
std::string UniqueRoomName(const Project& project, const std::string& base);

}  // namespace planner
