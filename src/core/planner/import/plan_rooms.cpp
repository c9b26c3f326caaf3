#include "core/planner/import/plan_rooms.h"

#include "core/planner/model/project_edits.h"

namespace planner {

std::vector<Room> RoomsOfPlan(const Project& project, const PlanImport& plan, double ceilingM,
                              const std::string& floor) {
  Project grown = project;
  std::vector<Room> rooms;
  for (const PlanRoom& found : plan.Rooms) {
    Room room = NewRoom(grown, -1);
    room.Name = UniqueRoomName(grown, found.Name);
    room.Outline = found.Outline;
    room.Origin = found.Origin;
    room.Floor = floor;
    room.CeilingM = ceilingM;
    grown.Rooms.push_back(room);
    rooms.push_back(std::move(room));
  }
  return rooms;
}

}  // namespace planner
