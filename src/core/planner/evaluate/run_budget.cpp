// The count comes from the room's own calculation and layout, which cost microseconds; only the
// maps are the expensive part, and they are what is counted.
#include "core/planner/evaluate/run_budget.h"

#include <variant>

#include "core/planner/evaluate/layout.h"
#include "core/planner/evaluate/level_map.h"
#include "core/planner/evaluate/room_calc.h"
#include "core/planner/model/resolved_room.h"

namespace planner {

double MapPairs(const Project& project) {
  double pairs = 0;
  for (const Room& room : project.Rooms) {
    const ResolvedRoom r = Resolve(room);
    const RoomCalculation calc = CalculateRoom(r);
    if (!calc.Figures) {
      continue;
    }
    const auto layout = TryLayOut(r, calc.Figures->Count, calc.Result);
    if (const auto* laidOut = std::get_if<RoomLayout>(&layout)) {
      const MapGrid grid = MapGridOf(r);
      pairs += static_cast<double>(grid.PointsX) * grid.PointsY *
               static_cast<double>(laidOut->Speakers.size());
    }
  }
  return pairs;
}

}  // namespace planner
