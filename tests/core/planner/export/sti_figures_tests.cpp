// A room's STI as the rows give it: which figure fails (only where the criteria check the room)
// and the bound the headers of the share name.
#include <gtest/gtest.h>

#include "core/planner/export/result_rows.h"

namespace planner {
namespace {

RoomResult WithSti(double mean, double share, std::optional<bool> checkOk) {
  RoomResult room;
  room.Map = MapSummary{};
  room.Map->Sti = StiSummary{100, mean - 0.05, mean, share, 0.45, 0.50, 0.90};
  if (checkOk) {
    room.Checks.push_back({"STI", *checkOk, "", mean, 0.50});
  }
  return room;
}

TEST(StiFigures, AFigureFailsOnlyBelowItsBoundInAFailedCheck) {
  const struct {
    const char* Name;
    double Mean;
    double Share;
    std::optional<bool> CheckOk;
    bool MeanFailing;
    bool ShareFailing;
  } cases[] = {
      {"both met", 0.55, 0.95, true, false, false},
      {"the mean alone low", 0.48, 0.95, false, true, false},
      {"the share alone low", 0.52, 0.80, false, false, true},
      {"both low", 0.40, 0.10, false, true, true},
      // Without criteria nothing is checked, however low the index.
      {"no criteria", 0.30, 0.0, std::nullopt, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const auto figures = StiFiguresOf(WithSti(c.Mean, c.Share, c.CheckOk));
    ASSERT_TRUE(figures);
    EXPECT_DOUBLE_EQ(figures->Mean, c.Mean);
    EXPECT_DOUBLE_EQ(figures->Min, c.Mean - 0.05);
    EXPECT_DOUBLE_EQ(figures->SharePercent, c.Share * 100);
    EXPECT_EQ(figures->MeanFailing, c.MeanFailing);
    EXPECT_EQ(figures->ShareFailing, c.ShareFailing);
  }
  RoomResult plain;
  plain.Map = MapSummary{};
  EXPECT_FALSE(StiFiguresOf(plain));
  EXPECT_FALSE(StiFiguresOf(RoomResult{}));
}

TEST(StiFigures, TheSharesHeaderNamesTheRoomsPointBound) {
  ProjectResults results;
  EXPECT_EQ(StiPointBoundText(results), "0,45");  // no room with acoustics: the criteria's
  results.Rooms.push_back(RoomResult{});
  results.Rooms.push_back(WithSti(0.5, 1, std::nullopt));
  results.Rooms.back().Map->Sti->PointBound = 0.6;
  EXPECT_EQ(StiPointBoundText(results), "0,60");
}

}  // namespace
}  // namespace planner
