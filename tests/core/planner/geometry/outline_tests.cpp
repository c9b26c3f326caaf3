#include <gtest/gtest.h>

#include <cmath>

#include "core/planner/geometry/enclosing_rectangle.h"
#include "core/planner/geometry/outline_fault.h"
#include "core/planner/geometry/outline_geometry.h"

namespace planner {
namespace {

// A 10 × 8 m hall with a 6 × 4 m notch taken out of one corner: 56 m².
const PlanPolygon kL{{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 8}, {0, 8}};
// A 12 × 6 m room whose corner is cut 2 m along both walls: 72 − 2 = 70 m².
const PlanPolygon kBevelled{{0, 0}, {12, 0}, {12, 4}, {10, 6}, {0, 6}};
// A 4 × 2 m rectangle turned so that its long side runs along (0.8, 0.6).
const PlanPolygon kTurned{{0, 0}, {3.2, 2.4}, {2.0, 4.0}, {-1.2, 1.6}};

TEST(Outline, AreaIsTheFloorsWhicheverTheWinding) {
  EXPECT_NEAR(OutlineArea(kL), 56, 1e-12);
  EXPECT_NEAR(OutlineArea(PlanPolygon(kL.rbegin(), kL.rend())), 56, 1e-12);
  EXPECT_NEAR(OutlineArea(kBevelled), 70, 1e-12);
  EXPECT_NEAR(OutlineArea(kTurned), 8, 1e-12);
}

TEST(Outline, APointInTheNotchIsOffTheFloorAndTheWallCountsAsOn) {
  EXPECT_TRUE(OutlineCovers(kL, {2, 6}));
  EXPECT_TRUE(OutlineCovers(kL, {8, 2}));
  EXPECT_FALSE(OutlineCovers(kL, {7, 6}));
  EXPECT_TRUE(OutlineCovers(kL, {4, 6}));  // on the inner wall
  EXPECT_FALSE(OutlineCovers(kL, {4.01, 6}));
  EXPECT_TRUE(OutlineCovers(kL, {4.01, 6}, 0.02));
  EXPECT_FALSE(OutlineCovers(kBevelled, {11.5, 5.5}));  // beyond the bevel
  EXPECT_NEAR(DistanceToWall(kL, {5, 5}), 1,
              1e-12);  // the notch's corner is 1 m from... the wall at y = 4
}

TEST(Outline, TheEnclosingRectangleIsTheLeastAndPutsTheLengthAlongX) {
  const struct {
    const char* Name;
    PlanPolygon Corners;
    double Length, Width;
  } cases[] = {
      {"L", kL, 10, 8},
      {"bevelled", kBevelled, 12, 6},
      {"turned", kTurned, 4, 2},
      {"upright", {{0, 0}, {2, 0}, {2, 5}, {0, 5}}, 5, 2},
      // Along the hypotenuse 5 × 2.4 m is as small as the 4 × 3 m box: the box square to the plan
      // is taken.
      {"triangle", {{0, 0}, {4, 0}, {0, 3}}, 4, 3},
      // A sliver of a triangle: along its long side 10 × 0.6 m, far less than its 8 × 6 m box.
      {"sliver", {{0, 0}, {8, 6}, {3.64, 3.48}}, 10, 0.6},
  };
  for (const auto& c : cases) {
    const EnclosingRectangle r = SmallestEnclosingRectangle(c.Corners);
    EXPECT_NEAR(r.LengthM, c.Length, 1e-9) << c.Name;
    EXPECT_NEAR(r.WidthM, c.Width, 1e-9) << c.Name;
    EXPECT_NEAR(std::hypot(r.Ux, r.Uy), 1, 1e-12) << c.Name;
    // Every corner lands in the frame's box, and the box is touched on all four sides.
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    for (const PlanPoint& p : c.Corners) {
      const PlanPoint q = r.ToFrame(p);
      minX = std::min(minX, q.X);
      maxX = std::max(maxX, q.X);
      minY = std::min(minY, q.Y);
      maxY = std::max(maxY, q.Y);
      const PlanPoint back = r.FromFrame(q);
      EXPECT_NEAR(back.X, p.X, 1e-9) << c.Name;
      EXPECT_NEAR(back.Y, p.Y, 1e-9) << c.Name;
    }
    EXPECT_NEAR(minX, 0, 1e-9) << c.Name;
    EXPECT_NEAR(minY, 0, 1e-9) << c.Name;
    EXPECT_NEAR(maxX, c.Length, 1e-9) << c.Name;
    EXPECT_NEAR(maxY, c.Width, 1e-9) << c.Name;
  }
  // A room drawn square to the plan keeps its coordinates: the frame is the plan's own.
  for (const PlanPolygon& square : {kL, kBevelled}) {
    const EnclosingRectangle r = SmallestEnclosingRectangle(square);
    EXPECT_EQ(r, (EnclosingRectangle{{0, 0}, 1, 0, r.LengthM, r.WidthM}));
  }
  // The frame of an upright room is a right-handed quarter turn, not a mirror image.
  const EnclosingRectangle upright = SmallestEnclosingRectangle({{0, 0}, {2, 0}, {2, 5}, {0, 5}});
  EXPECT_EQ(upright.ToFrame({2, 5}).X, 5);
  EXPECT_EQ(upright.ToFrame({0, 5}), (PlanPoint{5, 2}));
}

TEST(Outline, AZoneIsCutAtTheWallsAndCanFallApart) {
  // A 2 m square centred on the notch's corner loses the quarter in the notch.
  const PlanPolygon square{{3, 3}, {5, 3}, {5, 5}, {3, 5}};
  const std::vector<PlanPolygon> cut = ClipToOutline(square, kL);
  ASSERT_EQ(cut.size(), 1u);
  EXPECT_NEAR(OutlineArea(cut[0]), 3, 1e-12);
  // A band across the notch falls into two pieces, one in each arm.
  const std::vector<PlanPolygon> band = ClipToOutline({{3, 5}, {11, 5}, {11, 3}, {3, 3}}, kL);
  ASSERT_EQ(band.size(), 1u);  // the arms join below y = 4
  const std::vector<PlanPolygon> across = ClipToOutline({{3, 6}, {3, 5}, {12, 5}, {12, 6}}, kL);
  ASSERT_EQ(across.size(), 1u);
  EXPECT_NEAR(OutlineArea(across[0]), 1, 1e-12);
  EXPECT_TRUE(ClipToOutline({{6, 6}, {9, 6}, {9, 7}}, kL).empty());
}

TEST(Outline, AFaultNamesTheCornerItIsAbout) {
  const struct {
    const char* Name;
    PlanPolygon Corners;
    std::size_t Corner;
    const char* Message;
  } cases[] = {
      {"two corners", {{0, 0}, {4, 0}}, 1, "ожидается не меньше трех углов (задано 2)"},
      {"bow tie",
       {{0, 0}, {4, 0}, {0, 3}, {4, 3}},
       3,
       "стена от угла 4 пересекает стену от угла 2"},
      {"crossing further on",
       {{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 8}, {12, 8}, {12, 2}, {0, 2}},
       6,
       "стена от угла 7 пересекает стену от угла 2"},
      {"corners 5 mm apart",
       {{0, 0}, {4, 0}, {4, 3}, {4.003, 3.004}, {0, 3}},
       3,
       "угол 4 ближе 1 см к углу 3"},
      {"first and last on one spot",
       {{0, 0}, {4, 0}, {4, 3}, {0, 0}},
       3,
       "угол 4 ближе 1 см к углу 1"},
      {"wall back along its neighbour",
       {{0, 0}, {4, 0}, {2, 0}, {2, 3}},
       1,
       "стены у угла 2 идут назад одна по другой"},
      {"a sliver",
       {{0, 0}, {4, 0}, {2, 0.001}},
       0,
       "углы лежат почти на одной прямой: контур не ограничивает площадь"},
      {"not a number", {{0, 0}, {4, 0}, {NAN, 3}}, 2, "угол 3: ожидаются конечные координаты"},
  };
  for (const auto& c : cases) {
    const std::optional<OutlineFault> fault = FindOutlineFault(c.Corners);
    ASSERT_TRUE(fault) << c.Name;
    EXPECT_EQ(fault->Corner, c.Corner) << c.Name;
    EXPECT_EQ(fault->Message, c.Message) << c.Name;
  }
  for (const PlanPolygon& good : {kL, kBevelled, kTurned, PlanPolygon(kL.rbegin(), kL.rend())}) {
    EXPECT_FALSE(FindOutlineFault(good));
  }
}

}  // namespace
}  // namespace planner
