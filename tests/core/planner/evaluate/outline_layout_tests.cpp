// Rooms with an outline: the layouts keep to the floor and cover it, the map counts only the
// points on it, and a room turned on the plan evaluates as the same room drawn square.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "core/planner/evaluate/evaluate.h"
#include "core/planner/evaluate/layout.h"
#include "core/planner/evaluate/level_map.h"
#include "core/planner/evaluate/room_acoustics_figures.h"
#include "core/planner/geometry/outline_geometry.h"
#include "core/planner/model/resolved_room.h"

namespace planner {
namespace {

// A 10 × 8 m hall with a 6 × 4 m notch: 56 m².
const PlanPolygon kL{{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 8}, {0, 8}};
// A 12 × 6 m room with one corner cut 2 m along both walls: 70 m².
const PlanPolygon kBevelled{{0, 0}, {12, 0}, {12, 4}, {10, 6}, {0, 6}};
// A 12 × 6 m L whose arm is 1.2 m wide, narrower than the cells of a coarse grid.
const PlanPolygon kNarrowArm{{0, 0}, {12, 0}, {12, 1.2}, {1.2, 1.2}, {1.2, 6}, {0, 6}};

ResolvedRoom OutlineRoom(const PlanPolygon& outline, MountType mount = MountType::Ceiling) {
  Room room;
  room.Name = "Зал";
  room.Outline = outline;
  room.CeilingM = 3;
  room.Mount = mount;
  if (mount != MountType::Ceiling) {
    room.Speaker = SpeakerFigures{10, 95};
  }
  return Resolve(room);
}

// The farthest any point of the floor (on a 5 cm lattice) lies from its nearest loudspeaker.
double FarthestFromALoudspeaker(const ResolvedRoom& room, const RoomLayout& layout) {
  double farthest = 0;
  for (double x = 0.025; x < room.BoxLengthM; x += 0.05) {
    for (double y = 0.025; y < room.BoxWidthM; y += 0.05) {
      if (!OnFloor(room, {x, y})) {
        continue;
      }
      double nearest = std::numeric_limits<double>::infinity();
      for (const PlacedSpeaker& s : layout.Speakers) {
        nearest = std::min(nearest, std::hypot(s.X - x, s.Y - y));
      }
      farthest = std::max(farthest, nearest);
    }
  }
  return farthest;
}

TEST(OutlineLayout, ACeilingGridKeepsToTheFloorAndLeavesNoPartFartherThanItsCells) {
  const struct {
    const char* Name;
    PlanPolygon Outline;
    GridShape Shape;
  } cases[] = {
      {"L", kL, {4, 5}},
      {"bevelled", kBevelled, {3, 6}},
      // Cells 3 × 2 m: the arm's cells have their centres beyond its wall, x = 1.5 > 1.2.
      {"narrow arm", kNarrowArm, {3, 4}},
  };
  for (const auto& c : cases) {
    const ResolvedRoom room = OutlineRoom(c.Outline);
    const RoomLayout layout = GridLayout(room, c.Shape);
    ASSERT_FALSE(layout.Speakers.empty()) << c.Name;
    EXPECT_EQ(layout.Count, static_cast<int>(layout.Speakers.size())) << c.Name;
    for (const PlacedSpeaker& s : layout.Speakers) {
      EXPECT_TRUE(OnFloor(room, {s.X, s.Y})) << c.Name << ": " << s.X << ", " << s.Y;
    }
    const double halfDiagonal =
        std::hypot(room.BoxLengthM / c.Shape.Columns, room.BoxWidthM / c.Shape.Rows) / 2;
    EXPECT_LE(FarthestFromALoudspeaker(room, layout), halfDiagonal + 0.05) << c.Name;
  }
  // The narrow arm's two cells above the bar have their centres beyond its wall: each gets a
  // loudspeaker of its own beside the bar's four.
  const RoomLayout arm = GridLayout(OutlineRoom(kNarrowArm), {3, 4});
  EXPECT_EQ(arm.Count, 6);
}

TEST(OutlineLayout, TheCalculatedAndTheFewestLayoutsHaveEveryLoudspeakerOnTheFloor) {
  for (const MountType mount :
       {MountType::Ceiling, MountType::Wall, MountType::RoundHorn, MountType::SquareHorn}) {
    for (const PlanPolygon& outline : {kL, kBevelled, kNarrowArm}) {
      for (const LayoutSpacing spacing : {LayoutSpacing::Calculated, LayoutSpacing::Fewest}) {
        Room room;
        room.Name = "Зал";
        room.Outline = outline;
        room.CeilingM = 4;
        room.Mount = mount;
        room.NoiseDb = 50;
        room.Spacing = spacing;
        if (mount != MountType::Ceiling) {
          room.Speaker = SpeakerFigures{10, 95};
        }
        const RoomResult result = EvaluateRoom(room, *FindRuleSet("sp3-2009"));
        ASSERT_FALSE(result.Stopped) << *result.Stopped;
        const ResolvedRoom r = Resolve(room);
        ASSERT_FALSE(result.Layout.Speakers.empty());
        for (const PlacedSpeaker& s : result.Layout.Speakers) {
          EXPECT_TRUE(OnFloor(r, {s.X, s.Y}, 1e-6))
              << MountText(mount) << ": " << s.X << ", " << s.Y;
        }
        ASSERT_TRUE(result.Map);
        EXPECT_EQ(result.Map->Points, MapGridOf(r).InsidePoints());
        EXPECT_FALSE(result.Checks.empty());
        if (spacing == LayoutSpacing::Fewest) {
          // A quiet room: the search finds a layout whose every check passes on the floor's points.
          EXPECT_TRUE(result.ChecksOk()) << MountText(mount);
        }
      }
    }
  }
}

TEST(OutlineLayout, WallLoudspeakersHangOnTheWallsAimedAlongTheirInwardNormal) {
  const ResolvedRoom bevelled = OutlineRoom(kBevelled, MountType::Wall);
  const double c = std::cos(bevelled.TiltDeg * std::numbers::pi / 180);
  // Three on each long side, staggered: x = 1, 5, 9 on y = 0, and x = 3, 7, 11 facing them, the
  // last on the bevel (x + y = 16) aimed square to it.
  const RoomLayout layout = WallLayout(bevelled, 3, 3);
  ASSERT_EQ(layout.Speakers.size(), 6u);
  const double r = std::numbers::sqrt2 / 2;
  const struct {
    double X, Y, AimX, AimY;
  } expected[] = {{1, 0, 0, 1},  {5, 0, 0, 1},  {9, 0, 0, 1},
                  {3, 6, 0, -1}, {7, 6, 0, -1}, {11, 5, -r, -r}};
  for (std::size_t k = 0; k < 6; ++k) {
    const PlacedSpeaker& s = layout.Speakers[k];
    EXPECT_NEAR(s.X, expected[k].X, 1e-9) << k;
    EXPECT_NEAR(s.Y, expected[k].Y, 1e-9) << k;
    EXPECT_NEAR(s.AimX, expected[k].AimX * c, 1e-9) << k;
    EXPECT_NEAR(s.AimY, expected[k].AimY * c, 1e-9) << k;
  }
  // In the L the far wall is the notch's (y = 4) beyond x = 4 and the arm's end (y = 8) before.
  const RoomLayout l = WallLayout(OutlineRoom(kL, MountType::Wall), 2, 2);
  ASSERT_EQ(l.Speakers.size(), 4u);
  EXPECT_NEAR(l.Speakers[2].X, 3.75, 1e-9);
  EXPECT_NEAR(l.Speakers[2].Y, 8, 1e-9);
  EXPECT_NEAR(l.Speakers[3].X, 8.75, 1e-9);
  EXPECT_NEAR(l.Speakers[3].Y, 4, 1e-9);
}

TEST(OutlineLayout, HornRowsSpreadOverTheFloorEachRowCrosses) {
  const ResolvedRoom room = OutlineRoom(kL, MountType::SquareHorn);
  // The near wall x = 0 is 8 m long, the row at x = 5 crosses only the 4 m of the lower arm.
  const RoomLayout layout = HornRowsLayout(room, 2, 3);
  ASSERT_EQ(layout.Speakers.size(), 6u);
  const double ys[] = {8.0 / 6, 4, 40.0 / 6, 4.0 / 6, 2, 20.0 / 6};
  for (std::size_t k = 0; k < 6; ++k) {
    EXPECT_NEAR(layout.Speakers[k].X, k < 3 ? 0 : 5, 1e-9) << k;
    EXPECT_NEAR(layout.Speakers[k].Y, ys[k], 1e-6) << k;
    EXPECT_GT(layout.Speakers[k].AimX, 0) << k;
    EXPECT_EQ(layout.Speakers[k].AimY, 0) << k;
  }
}

TEST(OutlineLayout, TheMapCountsOnlyThePointsOnTheFloor) {
  // 0.25 m cells: the L's 56 m² are 896 of the 40 × 32 points; the bevel takes 1 + 2 + … + 7 =
  // 28 of the 48 × 24, the points on the bevel itself staying.
  const struct {
    PlanPolygon Outline;
    int X, Y, Inside;
  } cases[] = {{kL, 40, 32, 896}, {kBevelled, 48, 24, 1124}};
  for (const auto& c : cases) {
    const MapGrid grid = MapGridOf(OutlineRoom(c.Outline));
    EXPECT_EQ(grid.PointsX, c.X);
    EXPECT_EQ(grid.PointsY, c.Y);
    EXPECT_EQ(grid.InsidePoints(), c.Inside);
  }
  const MapGrid l = MapGridOf(OutlineRoom(kL));
  EXPECT_FALSE(l.IsInside(30, 20));  // (7.625, 5.125), in the notch
  EXPECT_TRUE(l.IsInside(10, 20));
  EXPECT_TRUE(l.IsInside(30, 10));
}

TEST(OutlineLayout, TheAcousticsTakeTheOutlinesAreaAndWalls) {
  Room room;
  room.Outline = kL;
  room.CeilingM = 3;
  room.Acoustics = RoomAcousticsInput{{1.2}, {}, {}};
  const auto figures = RoomAcousticsOf(Resolve(room));
  ASSERT_TRUE(figures);
  // 56 m² under 3 m; the walls run 10 + 4 + 6 + 4 + 4 + 8 = 36 m: 2 × 56 + 36 × 3 m².
  EXPECT_DOUBLE_EQ(figures->VolumeM3, 168);
  EXPECT_DOUBLE_EQ(figures->SurfaceM2, 220);
}

TEST(OutlineLayout, ARoomTurnedOnThePlanEvaluatesAsTheSameRoomDrawnSquare) {
  Room square;
  square.Name = "Зал";
  square.LengthM = 20;
  square.WidthM = 8;
  square.CeilingM = 3.5;
  square.NoiseDb = 55;
  Room turned = square;
  // The same 20 × 8 m turned so that its length runs along (0.8, 0.6).
  turned.Outline = {{0, 0}, {16, 12}, {11.2, 18.4}, {-4.8, 6.4}};
  const RuleSet& rules = *FindRuleSet("sp3-2009");
  for (const MountType mount : {MountType::Ceiling, MountType::Wall}) {
    square.Mount = turned.Mount = mount;
    square.Speaker = turned.Speaker =
        mount == MountType::Ceiling ? Loudspeaker{} : Loudspeaker{SpeakerFigures{10, 95}};
    const RoomResult a = EvaluateRoom(square, rules);
    const RoomResult b = EvaluateRoom(turned, rules);
    ASSERT_TRUE(a.Map && b.Map);
    EXPECT_EQ(a.Layout.Count, b.Layout.Count) << MountText(mount);
    EXPECT_EQ(a.Map->Points, 32 * 80);
    EXPECT_EQ(b.Map->Points, a.Map->Points) << MountText(mount);
    EXPECT_NEAR(b.Map->MinDb, a.Map->MinDb, 1e-6) << MountText(mount);
    EXPECT_NEAR(b.Map->MaxDb, a.Map->MaxDb, 1e-6) << MountText(mount);
    EXPECT_EQ(b.Checks.size(), a.Checks.size());
  }
}

}  // namespace
}  // namespace planner
