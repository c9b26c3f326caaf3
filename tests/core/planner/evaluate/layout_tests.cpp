#include "core/planner/evaluate/layout.h"

#include <gtest/gtest.h>

#include <random>

#include "core/planner/evaluate/room_calc.h"

namespace planner {
namespace {

TEST(Layout, TheCalculatedGridMinimisesTheLargerCellSide) {
  const struct {
    int Count;
    double Length, Width;
    int Rows, Columns;
  } cases[] = {
      {1, 6, 6, 1, 1},
      {4, 6, 6, 2, 2},
      {5, 6, 6, 2, 3},
      {3, 6, 4.5, 2, 2},
      {15, 42, 2.4, 1, 15},
      {11, 30, 2, 1, 11},
      {6, 20, 10, 2, 3},
      {7, 10, 10, 3, 3},
      // Equal larger sides: the smaller grid (1 × 3 of 3 cells, not 2 × 2 of 4).
      {3, 4, 2, 1, 3},
      // The room's width runs across the rows: a deep room gets more rows than columns.
      {6, 10, 20, 3, 2},
  };
  for (const auto& c : cases) {
    const GridShape shape = CalculatedGrid(c.Count, c.Length, c.Width);
    EXPECT_EQ(shape.Rows, c.Rows) << c.Count << " in " << c.Length << " × " << c.Width;
    EXPECT_EQ(shape.Columns, c.Columns) << c.Count << " in " << c.Length << " × " << c.Width;
  }
}

TEST(Layout, ASpacedGridTakesItsStepFromTheCoveredRadius) {
  // Radius 1.5 m in a 12 m × 6 m room: steps 3, 2.121 and 1.5 m.
  const struct {
    LayoutSpacing Spacing;
    int Rows, Columns;
  } cases[] = {
      {LayoutSpacing::EdgeToEdge, 2, 4},
      {LayoutSpacing::MinimumOverlap, 3, 6},
      {LayoutSpacing::CentreToCentre, 4, 8},
  };
  for (const auto& c : cases) {
    const GridShape shape = SpacedGrid(c.Spacing, 1.5, 12, 6);
    EXPECT_EQ(shape.Rows, c.Rows) << SpacingText(c.Spacing);
    EXPECT_EQ(shape.Columns, c.Columns) << SpacingText(c.Spacing);
  }
  // The radius at the check height: a 4 m mounting, 1.5 m check height and 90° give 2.5 m.
  Room room;
  room.LengthM = 10;
  room.WidthM = 5;
  room.CeilingM = 4;
  room.Spacing = LayoutSpacing::EdgeToEdge;
  const RoomLayout layout = LayOut(Resolve(room), 1, CoverageResult{});
  EXPECT_EQ(layout.Rows, 1);
  EXPECT_EQ(layout.Columns, 2);
}

TEST(Layout, CeilingLoudspeakersSitAtCellCentresUnderTheCeiling) {
  Room room;
  room.LengthM = 9;
  room.WidthM = 4;
  room.CeilingM = 3.2;
  const RoomLayout layout = LayOut(Resolve(room), 6, CoverageResult{});
  ASSERT_EQ(layout.Count, 6);
  EXPECT_EQ(layout.Rows, 2);
  EXPECT_EQ(layout.Columns, 3);
  ASSERT_EQ(layout.Speakers.size(), 6u);
  EXPECT_DOUBLE_EQ(layout.Speakers[0].X, 1.5);
  EXPECT_DOUBLE_EQ(layout.Speakers[0].Y, 1);
  EXPECT_DOUBLE_EQ(layout.Speakers[5].X, 7.5);
  EXPECT_DOUBLE_EQ(layout.Speakers[5].Y, 3);
  EXPECT_DOUBLE_EQ(layout.Speakers[5].Z, 3.2);
  EXPECT_EQ(layout.Speakers[5].AimZ, -1);
}

TEST(Layout, WallLoudspeakersUseOneWallOrBothStaggeredByTheReach) {
  Room room;
  room.Mount = MountType::Wall;
  room.LengthM = 20;
  room.CeilingM = 3;
  CoverageResult calculation;
  calculation.RangeM = 9;
  calculation.ReachM = 8;  // the rows are designed from the reach, not the effective range

  room.WidthM = 8;
  const RoomLayout one = LayOut(Resolve(room), 3, calculation);
  ASSERT_EQ(one.Count, 3);
  EXPECT_EQ(one.Rows, 1);
  for (const PlacedSpeaker& s : one.Speakers) {
    EXPECT_EQ(s.Y, 0);
    EXPECT_EQ(s.AimY, 1);
  }
  room.WidthM = 8.5;  // beyond the reach, within the effective range
  EXPECT_EQ(LayOut(Resolve(room), 3, calculation).Rows, 2);

  room.WidthM = 12;
  const RoomLayout two = LayOut(Resolve(room), 3, calculation);
  ASSERT_EQ(two.Count, 4);  // the same number on each wall
  EXPECT_EQ(two.Rows, 2);
  EXPECT_EQ(two.Columns, 2);
  // Half a pitch apart, and symmetric about the room's centre.
  EXPECT_DOUBLE_EQ(two.Speakers[0].X, 2.5);
  EXPECT_DOUBLE_EQ(two.Speakers[2].X, 7.5);
  for (int i = 0; i < 2; ++i) {
    const PlacedSpeaker& a = two.Speakers[static_cast<std::size_t>(i)];
    const PlacedSpeaker& b = two.Speakers[static_cast<std::size_t>(3 - i)];
    EXPECT_DOUBLE_EQ(a.X + b.X, room.LengthM);
    EXPECT_DOUBLE_EQ(a.Y + b.Y, room.WidthM);
    EXPECT_DOUBLE_EQ(a.AimY, -b.AimY);
  }
}

TEST(Layout, HornsStandOnAShortWallAimedDownTheRoomAtTheirTilt) {
  Room room;
  room.Mount = MountType::RoundHorn;
  room.LengthM = 30;
  room.WidthM = 12;
  room.CeilingM = 8;
  room.MountHeightM = 6;
  room.TiltDeg = 30;
  const RoomLayout layout = LayOut(Resolve(room), 3, CoverageResult{});
  ASSERT_EQ(layout.Count, 3);
  for (std::size_t j = 0; j < 3; ++j) {
    const PlacedSpeaker& s = layout.Speakers[j];
    EXPECT_EQ(s.X, 0);
    EXPECT_DOUBLE_EQ(s.Y, 2 + 4.0 * j);
    EXPECT_EQ(s.Z, 6);
    EXPECT_NEAR(s.AimX, std::sqrt(3) / 2, 1e-12);
    EXPECT_NEAR(s.AimZ, -0.5, 1e-12);
  }
}

// Every mounting type in random rooms: as many loudspeakers as the calculation asks for or more,
// every one inside the room at its height.
TEST(Layout, EveryLoudspeakerOfARandomRoomIsInsideIt) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> side(3, 60), ceiling(2.5, 10);
  const MountType mounts[] = {MountType::Ceiling, MountType::Wall, MountType::RoundHorn,
                              MountType::SquareHorn};
  const LayoutSpacing spacings[] = {LayoutSpacing::Calculated, LayoutSpacing::EdgeToEdge,
                                    LayoutSpacing::MinimumOverlap, LayoutSpacing::CentreToCentre};
  int laidOut = 0;
  for (int i = 0; i < 400; ++i) {
    Room room;
    room.Mount = mounts[i % 4];
    room.Spacing = spacings[(i / 4) % 4];
    room.Speaker = SpeakerFigures{30, 100};
    room.NoiseDb = 50;
    room.LengthM = std::round(side(random) * 10) / 10;
    room.WidthM = std::round(side(random) * 10) / 10;
    room.CeilingM = std::round(ceiling(random) * 10) / 10;
    const ResolvedRoom resolved = Resolve(room);
    const RoomCalculation calc = CalculateRoom(resolved);
    if (!calc.Figures) {
      continue;
    }
    const RoomLayout layout = LayOut(resolved, calc.Figures->Count, calc.Result);
    ++laidOut;
    // A density spacing sets its own count; every other layout holds the calculated one.
    if (room.Mount != MountType::Ceiling || room.Spacing == LayoutSpacing::Calculated) {
      EXPECT_GE(layout.Count, calc.Figures->Count) << i;
    }
    EXPECT_EQ(layout.Count, static_cast<int>(layout.Speakers.size())) << i;
    for (const PlacedSpeaker& s : layout.Speakers) {
      EXPECT_TRUE(s.X >= 0 && s.X <= room.LengthM && s.Y >= 0 && s.Y <= room.WidthM) << i;
      EXPECT_EQ(s.Z, resolved.MountHeightM) << i;
      EXPECT_NEAR(s.AimX * s.AimX + s.AimY * s.AimY + s.AimZ * s.AimZ, 1, 1e-12) << i;
    }
  }
  EXPECT_GT(laidOut, 200);
}

}  // namespace
}  // namespace planner
