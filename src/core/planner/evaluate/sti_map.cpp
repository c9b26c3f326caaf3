#include "core/planner/evaluate/sti_map.h"

#include <cmath>
#include <utility>

namespace planner {

std::optional<StiMap> ComputeStiMap(const ResolvedRoom& room, const RoomLayout& layout) {
  return ComputeStiMap(room, layout, MapGridOf(room));
}

std::optional<StiMap> ComputeStiMap(const ResolvedRoom& room, const RoomLayout& layout,
                                    MapGrid grid) {
  const std::optional<StiRoom> sti = StiRoomOf(room, layout);
  if (!sti) {
    return std::nullopt;
  }
  StiMap map;
  map.Sti = DirectLevelsDb(room, layout, grid);
  PointStis(*sti, map.Sti);
  map.Grid = std::move(grid);
  return map;
}

}  // namespace planner
