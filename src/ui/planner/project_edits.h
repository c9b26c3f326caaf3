// The edits of the rooms and lines lists as functions from a project to the edited project:
// add, duplicate, delete and move a room; add and delete a line. The window puts each result on
// the undo stack.
#pragma once

#include <string>

#include "core/planner/model/project.h"

// A new room after `row` (at the end for -1), with the core's defaults, a name no other room has,
// and the line of the room it follows.
planner::Project AddRoom(const planner::Project& project, int row);
// A copy of the room in `row` right after it, named apart.
planner::Project DuplicateRoom(const planner::Project& project, int row);
planner::Project DeleteRoom(const planner::Project& project, int row);
// Swaps the room in `row` with its neighbour `delta` rows away (−1 up, +1 down); unchanged at
// the ends.
planner::Project MoveRoom(const planner::Project& project, int row, int delta);

// A new line at the end with an id no other line has.
planner::Project AddLine(const planner::Project& project);
// The line goes and the rooms on it are left on no line.
planner::Project DeleteLine(const planner::Project& project, int row);

// "base", or "base (2)", "base (3)"… : the first that no room of the project is named.
std::string UniqueRoomName(const planner::Project& project, const std::string& base);
