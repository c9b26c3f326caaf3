// The STI map of a room: the worked case of one loudspeaker at a known point, and the same index
// at every point as the room's summary counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/planner/evaluate/level_map.h"
#include "core/planner/evaluate/sti_map.h"
#include "core/planner/model/resolved_room.h"

namespace planner {
namespace {

// 10 × 10 × 3 m, T = 1.2 s in every band, 45 dBA of pink noise, one loudspeaker of 10 W, 90 dB,
// 90° × 90° (Q = 6) on the wall at the listening height, aimed along the length through the row
// of cell centres at y = 5.125 m.
Room WorkedRoom() {
  Room room;
  room.LengthM = 10;
  room.WidthM = 10;
  room.CeilingM = 3;
  room.Mount = MountType::Wall;
  room.Speaker = SpeakerFigures{10, 90};
  room.DirectivityDeg = 90;
  room.VerticalDeg = 90;
  room.NoiseDb = 45;
  room.Speakers = {{0.125, 5.125, 1.5, 1, 0, 0}};
  room.Acoustics = RoomAcousticsInput{{1.2}, {}, {}};
  return room;
}

RoomLayout LayoutOf(const ResolvedRoom& room) {
  RoomLayout layout;
  layout.Count = static_cast<int>(room.Speakers.size());
  layout.Speakers = room.Speakers;
  return layout;
}

TEST(StiMap, ThreeMetresOnTheAxisIsTheWorkedCase) {
  const ResolvedRoom room = Resolve(WorkedRoom());
  const auto map = ComputeStiMap(room, LayoutOf(room));
  ASSERT_TRUE(map);
  ASSERT_EQ(map->Grid.StepM, 0.25);
  // The cell centre (3.125, 5.125) is 3 m in front of the loudspeaker: direct level 90.46 dB.
  EXPECT_NEAR(map->At(12, 20), 0.566, 0.005);
  // Nearer is clearer, and every figure is an index.
  EXPECT_GT(map->At(4, 20), map->At(12, 20));
  EXPECT_TRUE(std::all_of(map->Sti.begin(), map->Sti.end(),
                          [](double sti) { return sti >= 0 && sti <= 1; }));
}

// Two loudspeakers, a reverberation that differs by band, and a grid that leaves a corner out (as
// a room with an outline does): the map's points outside are no figure, and those inside are the
// summary's.
TEST(StiMap, EveryPointIsTheOneTheSummaryCounts) {
  Room plain = WorkedRoom();
  plain.Mount = MountType::Ceiling;
  plain.Speakers = {{2.5, 2.5, 3, 0, 0, -1}, {7.5, 7.5, 3, 0, 0, -1}};
  plain.Acoustics = RoomAcousticsInput{{0.8, 1.0, 1.3, 1.6, 1.5, 1.2, 0.9}, {}, {}};
  const ResolvedRoom room = Resolve(plain);
  const RoomLayout layout = LayoutOf(room);
  MapGrid grid = MapGridOf(room);
  grid.Inside.assign(static_cast<std::size_t>(grid.PointsX) * grid.PointsY, 1);
  for (int j = 0; j < grid.PointsY / 2; ++j) {
    for (int i = 0; i < grid.PointsX / 3; ++i) {
      grid.Inside[static_cast<std::size_t>(j) * grid.PointsX + i] = 0;
    }
  }
  const auto map = ComputeStiMap(room, layout, grid);
  const MapSummary summary = SummariseLevelMap(room, layout, 60, grid);
  ASSERT_TRUE(map);
  ASSERT_TRUE(summary.Sti);
  ASSERT_EQ(map->Sti.size(), grid.Inside.size());
  ASSERT_EQ(grid.InsidePoints(), summary.Sti->Points);
  double sum = 0, least = 1;
  int ok = 0, inside = 0;
  for (int j = 0; j < grid.PointsY; ++j) {
    for (int i = 0; i < grid.PointsX; ++i) {
      const double sti = map->At(i, j);
      if (!grid.IsInside(i, j)) {
        EXPECT_TRUE(std::isnan(sti)) << i << ", " << j;
        continue;
      }
      ++inside;
      sum += sti;
      least = std::min(least, sti);
      ok += sti >= summary.Sti->PointBound ? 1 : 0;
    }
  }
  ASSERT_EQ(inside, summary.Sti->Points);
  EXPECT_DOUBLE_EQ(least, summary.Sti->MinSti);
  EXPECT_NEAR(sum / inside, summary.Sti->MeanSti, 1e-12);
  EXPECT_DOUBLE_EQ(static_cast<double>(ok) / inside, summary.Sti->ShareOk);
}

TEST(StiMap, NoneWithoutAcousticsOrLoudspeakers) {
  Room dry = WorkedRoom();
  dry.Acoustics.reset();
  const ResolvedRoom plain = Resolve(dry);
  EXPECT_FALSE(ComputeStiMap(plain, LayoutOf(plain)));
  const ResolvedRoom live = Resolve(WorkedRoom());
  EXPECT_FALSE(ComputeStiMap(live, RoomLayout{}));
}

}  // namespace
}  // namespace planner
