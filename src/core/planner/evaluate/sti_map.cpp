#include "core/planner/evaluate/sti_map.h"

namespace planner {

std::optional<StiMap> ComputeStiMap(const ResolvedRoom& room, const RoomLayout& layout) {
  const std::optional<StiRoom> sti = StiRoomOf(room, layout);
  if (!sti) {
    return std::nullopt;
  }
  StiMap map;
  map.Grid = MapGridOf(room);
  const std::vector<double> direct = DirectLevelsDb(room, layout);
  map.Sti.reserve(direct.size());
  for (const double level : direct) {
    map.Sti.push_back(sti->PointSti(level));
  }
  return map;
}

}  // namespace planner
