// The rules of the edits of a project's lists: what a new or duplicated room is, what a new line
// is, and which rooms go with a line when it is renamed or deleted. The window's commands insert,
// change or remove what these give.
#pragma once

#include <string>
#include <vector>

#include "core/planner/model/project.h"

namespace planner {

// The room that goes after `row` (at the end for −1 or any row out of range): the core's defaults
// (a QL-12 under the ceiling) laid out with the fewest loudspeakers that pass, a name no other room
// has, and the line of the room it follows (the
// first line at the end).
Room NewRoom(const Project& project, int row);

// A copy of the room in `row`, named apart, to go right after it; a row out of range gives a new
// room as NewRoom does at the end.
Room CopyOfRoom(const Project& project, int row);

// A new line of 50 m with an id no other line has.
Line NewLine(const Project& project);

// The rooms on the line `id`, by their rows: they follow the line when it is renamed, and are left
// on no line when it is deleted.
std::vector<int> RoomsOnLine(const Project& project, const std::string& id);

// "base", or "base (2)", "base (3)"… : the first that no room of the project is named.
std::string UniqueRoomName(const Project& project, const std::string& base);

}  // namespace planner
