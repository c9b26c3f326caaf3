#include "core/planner/model/project_edits.h"

#include <algorithm>
#include <cstddef>

namespace planner {

namespace {

bool RoomNamed(const Project& project, const std::string& name) {
  return std::any_of(project.Rooms.begin(), project.Rooms.end(),
                     [&](const Room& room) { return room.Name == name; });
}

bool LineWithId(const Project& project, const std::string& id) {
  return std::any_of(project.Lines.begin(), project.Lines.end(),
                     [&](const Line& line) { return line.Id == id; });
}

bool ValidRoom(const Project& project, int row) {
  return row >= 0 && static_cast<std::size_t>(row) < project.Rooms.size();
}

}  // namespace

std::string UniqueRoomName(const Project& project, const std::string& base) {
  if (!RoomNamed(project, base)) {
    return base;
  }
  for (std::size_t n = 2;; ++n) {
    std::string name = base + " (" + std::to_string(n) + ")";
    if (!RoomNamed(project, name)) {
      return name;
    }
  }
}

Room NewRoom(const Project& project, int row) {
  Room room;
  room.Name = UniqueRoomName(project, "Помещение " + std::to_string(project.Rooms.size() + 1));
  // A room the user adds is laid out with the fewest loudspeakers that pass its checks.
  room.Spacing = LayoutSpacing::Fewest;
  if (ValidRoom(project, row)) {
    room.Line = project.Rooms[static_cast<std::size_t>(row)].Line;
  } else if (!project.Lines.empty()) {
    room.Line = project.Lines.front().Id;
  }
  return room;
}

Room CopyOfRoom(const Project& project, int row) {
  if (!ValidRoom(project, row)) {
    return NewRoom(project, -1);
  }
  Room copy = project.Rooms[static_cast<std::size_t>(row)];
  copy.Name = UniqueRoomName(project, copy.Name);
  return copy;
}

Line NewLine(const Project& project) {
  std::size_t n = project.Lines.size() + 1;
  while (LineWithId(project, "L" + std::to_string(n))) {
    ++n;
  }
  Line line;
  line.Id = "L" + std::to_string(n);
  line.Name = "Линия " + std::to_string(n);
  line.LengthM = 50;
  return line;
}

std::vector<int> RoomsOnLine(const Project& project, const std::string& id) {
  std::vector<int> rooms;
  for (std::size_t i = 0; i < project.Rooms.size(); ++i) {
    if (project.Rooms[i].Line == id) {
      rooms.push_back(static_cast<int>(i));
    }
  }
  return rooms;
}

}  // namespace planner
