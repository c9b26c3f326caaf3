#include "core/planner/model/room_edits.h"

#include <gtest/gtest.h>

namespace {

using planner::CatalogueModel;
using planner::FiguresOf;
using planner::ModelOf;
using planner::Room;
using planner::SpeakerFigures;

// A ceiling room with a mounting height and angles of its own.
Room OwnCeilingRoom() {
  Room room;
  room.Mount = MountType::Ceiling;
  room.MountHeightM = 2.8;
  room.DirectivityDeg = 60;
  room.VerticalDeg = 60;
  room.TiltDeg = 10;
  return room;
}

TEST(RoomEdits, AModelBringsItsFiguresAndItsMountingType) {
  Room room = OwnCeilingRoom();
  ASSERT_TRUE(planner::PickRoomModel(room, "QL-19"));
  ASSERT_NE(ModelOf(room.Speaker), nullptr);
  EXPECT_EQ(ModelOf(room.Speaker)->Name(), "QL-19");
  EXPECT_EQ(FiguresOf(room.Speaker), (SpeakerFigures{10, 90}));
  EXPECT_EQ(room.Mount, MountType::Wall);
  // Another mounting type: the type's own defaults apply again.
  EXPECT_FALSE(room.MountHeightM || room.DirectivityDeg || room.VerticalDeg || room.TiltDeg);

  // A model of the room's own type keeps what the room has of its own.
  room = OwnCeilingRoom();
  ASSERT_TRUE(planner::PickRoomModel(room, "QL-17"));
  EXPECT_EQ(FiguresOf(room.Speaker), (SpeakerFigures{15, 98}));
  EXPECT_EQ(room.Mount, MountType::Ceiling);
  EXPECT_EQ(room.MountHeightM, 2.8);
  EXPECT_EQ(room.DirectivityDeg, 60);
  EXPECT_EQ(room.TiltDeg, 10);
}

TEST(RoomEdits, ANameTheCatalogueDoesNotHoldChangesNothing) {
  for (const char* name : {"ПРОЧИЕ", "QL-99", "ql-12", ""}) {
    Room room = OwnCeilingRoom();
    EXPECT_FALSE(planner::PickRoomModel(room, name)) << name;
    EXPECT_EQ(room, OwnCeilingRoom()) << name;
    EXPECT_FALSE(CatalogueModel::Named(name)) << name;
  }
  Room room = OwnCeilingRoom();
  const planner::Status refused = planner::PickRoomSpeaker(room, "QL-99");
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.Err().Message, "неизвестная модель громкоговорителя «QL-99»");
  EXPECT_EQ(room, OwnCeilingRoom());
}

TEST(RoomEdits, ANewRoomHasTheCataloguesFirstModel) {
  const Room room;
  ASSERT_NE(ModelOf(room.Speaker), nullptr);
  EXPECT_EQ(ModelOf(room.Speaker)->Name(), "QL-12");
  EXPECT_EQ(FiguresOf(room.Speaker), (SpeakerFigures{3, 90}));
  EXPECT_EQ(room.Mount, ModelOf(room.Speaker)->Mount());
}

TEST(RoomEdits, TypedFiguresOrTheOtherPickMakeTheLoudspeakerOneOfItsOwn) {
  Room room;
  ASSERT_TRUE(planner::PickRoomModel(room, "QL-14"));
  ASSERT_TRUE(planner::PickRoomSpeaker(room, "ПРОЧИЕ"));
  EXPECT_EQ(ModelOf(room.Speaker), nullptr);
  EXPECT_EQ(FiguresOf(room.Speaker), (SpeakerFigures{10, 92}));  // the model's, now its own

  ASSERT_TRUE(planner::PickRoomModel(room, "QL-14"));
  planner::SetRoomNumber(room, planner::RoomNumber::SpeakerSensitivityDb, 95);
  EXPECT_EQ(ModelOf(room.Speaker), nullptr);
  EXPECT_EQ(FiguresOf(room.Speaker), (SpeakerFigures{10, 95}));
  planner::SetRoomNumber(room, planner::RoomNumber::SpeakerPowerW, 6);
  EXPECT_EQ(planner::Resolve(room).Speaker, (SpeakerFigures{6, 95}));
}

TEST(RoomEdits, ARoomTypeBringsItsNoiseLevelAndATypedNoiseDropsTheType) {
  Room room;
  planner::PickRoomType(room, 3);
  EXPECT_EQ(room.RoomType, "ЦЕРКОВЬ");
  EXPECT_EQ(room.NoiseDb, 45);
  EXPECT_EQ(planner::Resolve(room).NoiseDb, 45);

  planner::SetRoomNumber(room, planner::RoomNumber::NoiseDb, 52);
  EXPECT_FALSE(room.RoomType);
  EXPECT_EQ(planner::Resolve(room).NoiseDb, 52);
}

TEST(RoomEdits, TheMountingHeightAndTheHeadHeightAreEditableOnlyWhereTheyCount) {
  using planner::RoomNumber;
  Room room;
  EXPECT_FALSE(planner::IsEditable(room, RoomNumber::MountHeightM));
  EXPECT_FALSE(planner::IsEditable(room, RoomNumber::HeadHeightM));
  EXPECT_TRUE(planner::IsEditable(room, RoomNumber::CeilingM));
  planner::SetRoomMount(room, MountType::Wall);
  room.Purpose = planner::RoomPurpose::Sleeping;
  EXPECT_TRUE(planner::IsEditable(room, RoomNumber::MountHeightM));
  EXPECT_TRUE(planner::IsEditable(room, RoomNumber::HeadHeightM));
}

}  // namespace
