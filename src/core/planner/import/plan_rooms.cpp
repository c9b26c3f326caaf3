#include "core/planner/import/plan_rooms.h"

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "core/planner/model/project_edits.h"

namespace planner {

std::vector<Room> RoomsOfPlan(const Project& project, const PlanImport& plan, double ceilingM,
                              const std::string& floor) {
  // The names taken so far and, per name, the next number to try: a plan of many rooms (or of
  // many rooms with one name) is named in linear time, as UniqueRoomName would name them one by
  // one.
  std::unordered_set<std::string> taken;
  for (const Room& room : project.Rooms) {
    taken.insert(room.Name);
  }
  std::unordered_map<std::string, std::size_t> next;
  const Room fresh = NewRoom(project, -1);
  std::vector<Room> rooms;
  rooms.reserve(plan.Rooms.size());
  for (const PlanRoom& found : plan.Rooms) {
    Room room = fresh;
    room.Name = found.Name;
    if (taken.contains(room.Name)) {
      std::size_t& n = next.try_emplace(found.Name, 2).first->second;
      do {
        room.Name = found.Name + " (" + std::to_string(n++) + ")";
      } while (taken.contains(room.Name));
    }
    taken.insert(room.Name);
    room.Outline = found.Outline;
    room.Origin = found.Origin;
    room.Floor = floor;
    room.CeilingM = ceilingM;
    rooms.push_back(std::move(room));
  }
  return rooms;
}

}  // namespace planner
