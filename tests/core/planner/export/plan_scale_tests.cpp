// The drawing scale a plan is laid out at: the smallest of the usual series at which the room
// fits the paper, worked out by hand for the rooms of the example.
#include "core/planner/export/plan_scale.h"

#include <gtest/gtest.h>

namespace planner {
namespace {

TEST(PlanScale, SmallestUsualScaleThatFitsTheSheet) {
  struct Case {
    double LengthM, WidthM, Scale;
  };
  const Case cases[] = {
      {12, 9, 50},     // 240 × 180 mm at 1:50; 480 mm at 1:25 is too long
      {30, 18, 100},   // 300 × 180 mm; 1:50 would need 600 mm
      {42, 2.4, 200},  // 210 mm; 1:100 needs 420 mm
      {6, 5.75, 25},   // 230 mm high exactly at 1:25
      {0.3, 0.2, 1},   // smaller than the paper at full size
      {3200, 10, 10000},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PlanScale(c.LengthM, c.WidthM), c.Scale) << c.LengthM << " × " << c.WidthM;
  }
  EXPECT_DOUBLE_EQ(PaperMm(2.5, 200), 0.5);
}

}  // namespace
}  // namespace planner
