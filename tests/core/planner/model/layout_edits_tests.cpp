#include "core/planner/model/layout_edits.h"

#include <gtest/gtest.h>

namespace planner {
namespace {

Room TenBySix() {
  Room room;
  room.LengthM = 10;
  room.WidthM = 6;
  room.CeilingM = 3;
  room.Count = 2;
  return room;
}

// What the room's results show: two loudspeakers, the line feeding the first at 81 %.
const std::vector<PlacedSpeaker> kShown = {{2.5, 3, 3, 0, 0, -1, 0.81}, {7.5, 3, 3, 0, 0, -1, 1}};

TEST(LayoutEdits, APlanEditMakesTheShownLoudspeakersTheRoomsOwn) {
  const Room moved = WithSpeakerMoved(TenBySix(), kShown, 0, 4, 1);
  EXPECT_FALSE(moved.Count);
  ASSERT_EQ(moved.Speakers.size(), 2u);
  // Where it hangs, not what its line delivers.
  EXPECT_EQ(moved.Speakers[0], (PlacedSpeaker{4, 1, 3, 0, 0, -1, 1}));
  EXPECT_EQ(moved.Speakers[1], kShown[1]);
  // Beyond the walls: at the nearest edge.
  const Room outside = WithSpeakerMoved(TenBySix(), kShown, 1, 12, -1);
  EXPECT_EQ(outside.Speakers[1].X, 10);
  EXPECT_EQ(outside.Speakers[1].Y, 0);
  EXPECT_EQ(WithSpeakerMoved(TenBySix(), kShown, 2, 1, 1), TenBySix());

  const Room added = WithSpeakerAdded(TenBySix(), kShown, 5, 5);
  ASSERT_EQ(added.Speakers.size(), 3u);
  EXPECT_EQ(added.Speakers[2], (PlacedSpeaker{5, 5, 3, 0, 0, -1, 1}));
  // A room with none shown: the mounting height, straight down.
  Room low = TenBySix();
  low.MountHeightM = 2.8;
  EXPECT_EQ(WithSpeakerAdded(low, {}, 1, 1).Speakers.at(0), (PlacedSpeaker{1, 1, 2.8, 0, 0, -1}));

  const Room removed = WithSpeakerRemoved(TenBySix(), kShown, 0);
  ASSERT_EQ(removed.Speakers.size(), 1u);
  EXPECT_EQ(removed.Speakers[0], kShown[1]);
  // The last one stays.
  EXPECT_EQ(WithSpeakerRemoved(removed, removed.Speakers, 0), removed);
}

TEST(LayoutEdits, FixingTheCountAndFittingToTheChecksDropTheOtherLayout) {
  const Room owned = WithSpeakerMoved(TenBySix(), kShown, 0, 4, 1);
  const Room fixed = WithCountFixed(owned, 3);
  EXPECT_EQ(fixed.Count, 3);
  EXPECT_TRUE(fixed.Speakers.empty());
  EXPECT_EQ(WithCountFixed(owned, 0).Count, 1);
  const Room fitted = FittedToChecks(owned);
  EXPECT_EQ(fitted.Spacing, LayoutSpacing::Fewest);
  EXPECT_FALSE(fitted.Count);
  EXPECT_TRUE(fitted.Speakers.empty());
}

}  // namespace
}  // namespace planner
