#include "ui/planner/project_edits.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {

bool RoomNamed(const planner::Project& project, const std::string& name) {
  return std::any_of(project.Rooms.begin(), project.Rooms.end(),
                     [&](const planner::Room& room) { return room.Name == name; });
}

bool LineWithId(const planner::Project& project, const std::string& id) {
  return std::any_of(project.Lines.begin(), project.Lines.end(),
                     [&](const planner::Line& line) { return line.Id == id; });
}

bool ValidRow(const planner::Project& project, int row) {
  return row >= 0 && static_cast<std::size_t>(row) < project.Rooms.size();
}

}  // namespace

std::string UniqueRoomName(const planner::Project& project, const std::string& base) {
  if (!RoomNamed(project, base)) {
    return base;
  }
  for (int n = 2;; ++n) {
    const std::string name = base + " (" + std::to_string(n) + ")";
    if (!RoomNamed(project, name)) {
      return name;
    }
  }
}

planner::Project AddRoom(const planner::Project& project, int row) {
  planner::Project edited = project;
  planner::Room room;
  room.Name = UniqueRoomName(project, "Помещение " + std::to_string(project.Rooms.size() + 1));
  const bool after = ValidRow(project, row);
  if (after) {
    room.Line = project.Rooms[static_cast<std::size_t>(row)].Line;
  } else if (!project.Lines.empty()) {
    room.Line = project.Lines.front().Id;
  }
  const auto at = after ? edited.Rooms.begin() + row + 1 : edited.Rooms.end();
  edited.Rooms.insert(at, std::move(room));
  return edited;
}

planner::Project DuplicateRoom(const planner::Project& project, int row) {
  if (!ValidRow(project, row)) {
    return project;
  }
  planner::Project edited = project;
  planner::Room copy = project.Rooms[static_cast<std::size_t>(row)];
  copy.Name = UniqueRoomName(project, copy.Name);
  edited.Rooms.insert(edited.Rooms.begin() + row + 1, std::move(copy));
  return edited;
}

planner::Project DeleteRoom(const planner::Project& project, int row) {
  if (!ValidRow(project, row)) {
    return project;
  }
  planner::Project edited = project;
  edited.Rooms.erase(edited.Rooms.begin() + row);
  return edited;
}

planner::Project MoveRoom(const planner::Project& project, int row, int delta) {
  const int to = row + delta;
  if (!ValidRow(project, row) || !ValidRow(project, to)) {
    return project;
  }
  planner::Project edited = project;
  std::swap(edited.Rooms[static_cast<std::size_t>(row)],
            edited.Rooms[static_cast<std::size_t>(to)]);
  return edited;
}

planner::Project AddLine(const planner::Project& project) {
  planner::Project edited = project;
  planner::Line line;
  int n = static_cast<int>(project.Lines.size()) + 1;
  while (LineWithId(project, "L" + std::to_string(n))) {
    ++n;
  }
  line.Id = "L" + std::to_string(n);
  line.Name = "Линия " + std::to_string(n);
  line.LengthM = 50;
  edited.Lines.push_back(std::move(line));
  return edited;
}

planner::Project DeleteLine(const planner::Project& project, int row) {
  if (row < 0 || static_cast<std::size_t>(row) >= project.Lines.size()) {
    return project;
  }
  planner::Project edited = project;
  const std::string id = project.Lines[static_cast<std::size_t>(row)].Id;
  edited.Lines.erase(edited.Lines.begin() + row);
  for (auto& room : edited.Rooms) {
    if (room.Line == id) {
      room.Line.clear();
    }
  }
  return edited;
}
