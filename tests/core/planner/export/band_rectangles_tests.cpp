// The map's runs stacked into rectangles for the drawings: a rectangle only where runs of one
// band with the same ends lie right on top of one another, the failing cells as stretches.
#include <gtest/gtest.h>

#include "core/planner/export/band_rectangles.h"

namespace planner {
namespace {

bool operator==(const BandRun& a, const BandRun& b) {
  return a.X0 == b.X0 && a.Y0 == b.Y0 && a.X1 == b.X1 && a.Y1 == b.Y1 && a.Band == b.Band;
}

TEST(StackedRuns, OnlyRunsOfOneBandAndTheSameEndsRightOnTopOfOneAnother) {
  const std::vector<BandRun> runs = {
      {0, 0, 2, 1, 0},
      {2, 0, 3, 1, 1},  // row 0
      {0, 1, 2, 2, 0},
      {2, 1, 3, 2, 2},  // row 1: the band changes on the right
      {0, 2, 1, 3, 0},
      {1, 2, 3, 3, 2},                // row 2: the ends move
      {0, 4, 1, 5, 0},                // row 4: row 3 lies outside the room
      {0, 5, 1, 0.1 + 0.2 + 5.6, 0},  // row 5, its top worked out in a sum
      {0, 5.9, 1, 7, 0},              // row 6 starts where row 5 ends, near enough
  };
  const std::vector<BandRun> expected = {
      {0, 0, 2, 2, 0}, {2, 0, 3, 1, 1}, {2, 1, 3, 2, 2},
      {0, 2, 1, 3, 0}, {1, 2, 3, 3, 2}, {0, 4, 1, 7, 0},
  };
  const std::vector<BandRun> stacked = StackedRuns(runs);
  ASSERT_EQ(stacked.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_TRUE(stacked[i] == expected[i]) << i << ": " << stacked[i].X0 << " " << stacked[i].Y0
                                           << " " << stacked[i].X1 << " " << stacked[i].Y1;
  }
  EXPECT_TRUE(StackedRuns({}).empty());
}

TEST(FailingRectangles, FailingBandsSideBySideAreOneStretch) {
  RoomPlan plan;
  plan.Bands.resize(3);
  plan.Bands[0].Failing = true;
  plan.Bands[1].Failing = true;
  plan.Runs = {{0, 0, 1, 1, 0},   {1, 0, 2, 1, 1}, {2, 0, 3, 1, 2}, {0, 1, 1.5, 2, 1},
               {1.5, 1, 2, 2, 0}, {2, 1, 3, 2, 2}, {0, 2, 1, 3, 2}, {1, 2, 2, 3, 0}};
  const std::vector<BandRun> failing = FailingRectangles(plan);
  ASSERT_EQ(failing.size(), 2u);
  EXPECT_TRUE(failing[0] == (BandRun{0, 0, 2, 2, 0}));
  EXPECT_TRUE(failing[1] == (BandRun{1, 2, 2, 3, 0}));
}

}  // namespace
}  // namespace planner
