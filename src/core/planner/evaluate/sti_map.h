// The speech transmission index at every point of a room's map, for drawing it beside the level
// map: the same grid, each point's direct field turned into its index as the room's summary does.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "core/planner/evaluate/level_map.h"
#include "core/planner/evaluate/results.h"
#include "core/planner/model/resolved_room.h"

namespace planner {

struct StiMap {
  MapGrid Grid;
  // Sti[j * PointsX + i] at (X(i), Y(j)), 0…1 as the summary counts it; not a number at a point
  // outside the room.
  std::vector<double> Sti;
  double At(int i, int j) const { return Sti[static_cast<std::size_t>(j * Grid.PointsX + i)]; }
};

// None for a room without acoustics or without loudspeakers.
std::optional<StiMap> ComputeStiMap(const ResolvedRoom& room, const RoomLayout& layout);
// The same on a grid the caller already has (MapGridOf of the same room).
std::optional<StiMap> ComputeStiMap(const ResolvedRoom& room, const RoomLayout& layout,
                                    MapGrid grid);

}  // namespace planner
