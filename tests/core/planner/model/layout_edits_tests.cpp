#include "core/planner/model/layout_edits.h"

#include <gtest/gtest.h>

#include "core/planner/model/resolved_room.h"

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

TEST(LayoutEdits, AnOutlineRoomKeepsItsLoudspeakersInItsOwnCoordinatesOnItsFloor) {
  // A 10 × 8 m hall with a 6 × 4 m notch, drawn square to the plan: its frame is its own.
  Room hall;
  hall.Outline = {{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 8}, {0, 8}};
  hall.CeilingM = 3;
  const std::vector<PlacedSpeaker> shown = {{2, 2, 3, 0, 0, -1}, {8, 2, 3, 0, 0, -1}};
  // Dropped in the notch: onto its nearer wall, y = 4; beyond the end wall: onto it.
  const Room notch = WithSpeakerMoved(hall, shown, 0, 7, 5);
  EXPECT_EQ(notch.Speakers[0].X, 7);
  EXPECT_EQ(notch.Speakers[0].Y, 4);
  const Room added = WithSpeakerAdded(hall, shown, 11, 2);
  EXPECT_EQ(added.Speakers.at(2).X, 10);
  EXPECT_EQ(added.Speakers.at(2).Y, 2);

  // The same 20 × 8 m room turned along (0.8, 0.6): the plan shows it in its rectangle's frame,
  // the room holds (16, 12) for the frame's far corner on its first long side.
  Room turned;
  turned.Outline = {{0, 0}, {16, 12}, {11.2, 18.4}, {-4.8, 6.4}};
  turned.CeilingM = 3;
  const ResolvedRoom r = Resolve(turned);
  const PlanPoint corner = r.Frame.ToFrame({16, 12});
  const std::vector<PlacedSpeaker> frameShown = {{10, 4, 3, 0, 0, -1}};
  const Room moved = WithSpeakerMoved(turned, frameShown, 0, corner.X, corner.Y);
  EXPECT_NEAR(moved.Speakers[0].X, 16, 1e-9);
  EXPECT_NEAR(moved.Speakers[0].Y, 12, 1e-9);
  // What the room then resolves to is where the plan put it.
  const PlacedSpeaker back = Resolve(moved).Speakers[0];
  EXPECT_NEAR(back.X, corner.X, 1e-9);
  EXPECT_NEAR(back.Y, corner.Y, 1e-9);
}

}  // namespace
}  // namespace planner
