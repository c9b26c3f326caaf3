#include "core/planner/model/project_edits.h"

#include <algorithm>
#include <cstddef>
#include <utility>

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

bool ValidLine(const Project& project, int row) {
  return row >= 0 && static_cast<std::size_t>(row) < project.Lines.size();
}

std::size_t At(int row) {
  return static_cast<std::size_t>(row);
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

Project AddRoom(const Project& project, int row) {
  Project edited = project;
  Room room;
  room.Name = UniqueRoomName(project, "Помещение " + std::to_string(project.Rooms.size() + 1));
  const bool after = ValidRoom(project, row);
  if (after) {
    room.Line = project.Rooms[At(row)].Line;
  } else if (!project.Lines.empty()) {
    room.Line = project.Lines.front().Id;
  }
  const auto at = after ? edited.Rooms.begin() + row + 1 : edited.Rooms.end();
  edited.Rooms.insert(at, std::move(room));
  return edited;
}

Project DuplicateRoom(const Project& project, int row) {
  if (!ValidRoom(project, row)) {
    return project;
  }
  Project edited = project;
  Room copy = project.Rooms[At(row)];
  copy.Name = UniqueRoomName(project, copy.Name);
  edited.Rooms.insert(edited.Rooms.begin() + row + 1, std::move(copy));
  return edited;
}

Project DeleteRoom(const Project& project, int row) {
  if (!ValidRoom(project, row)) {
    return project;
  }
  Project edited = project;
  edited.Rooms.erase(edited.Rooms.begin() + row);
  return edited;
}

Project MoveRoom(const Project& project, int row, int delta) {
  const int to = row + delta;
  if (!ValidRoom(project, row) || !ValidRoom(project, to)) {
    return project;
  }
  Project edited = project;
  std::swap(edited.Rooms[At(row)], edited.Rooms[At(to)]);
  return edited;
}

Project AddLine(const Project& project) {
  Project edited = project;
  std::size_t n = project.Lines.size() + 1;
  while (LineWithId(project, "L" + std::to_string(n))) {
    ++n;
  }
  Line line;
  line.Id = "L" + std::to_string(n);
  line.Name = "Линия " + std::to_string(n);
  line.LengthM = 50;
  edited.Lines.push_back(std::move(line));
  return edited;
}

Project RenameLine(const Project& project, int row, const std::string& id) {
  if (!ValidLine(project, row)) {
    return project;
  }
  Project edited = project;
  const std::string old = project.Lines[At(row)].Id;
  edited.Lines[At(row)].Id = id;
  for (Room& room : edited.Rooms) {
    if (room.Line == old) {
      room.Line = id;
    }
  }
  return edited;
}

Project DeleteLine(const Project& project, int row) {
  if (!ValidLine(project, row)) {
    return project;
  }
  Project edited = project;
  const std::string id = project.Lines[At(row)].Id;
  edited.Lines.erase(edited.Lines.begin() + row);
  for (Room& room : edited.Rooms) {
    if (room.Line == id) {
      room.Line.clear();
    }
  }
  return edited;
}

}  // namespace planner
