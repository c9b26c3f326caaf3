#include "core/planner/model/room_edits.h"

#include <gtest/gtest.h>

namespace {

using planner::Room;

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
  EXPECT_EQ(room.Speaker.Model, "QL-19");
  EXPECT_EQ(room.Speaker.PowerW, 10);
  EXPECT_EQ(room.Speaker.SensitivityDb, 90);
  EXPECT_EQ(room.Mount, MountType::Wall);
  // Another mounting type: the type's own defaults apply again.
  EXPECT_FALSE(room.MountHeightM || room.DirectivityDeg || room.VerticalDeg || room.TiltDeg);

  // A model of the room's own type keeps what the room has of its own.
  room = OwnCeilingRoom();
  ASSERT_TRUE(planner::PickRoomModel(room, "QL-17"));
  EXPECT_EQ(room.Speaker.PowerW, 15);
  EXPECT_EQ(room.Speaker.SensitivityDb, 98);
  EXPECT_EQ(room.Mount, MountType::Ceiling);
  EXPECT_EQ(room.MountHeightM, 2.8);
  EXPECT_EQ(room.DirectivityDeg, 60);
  EXPECT_EQ(room.TiltDeg, 10);
}

TEST(RoomEdits, ANameTheCatalogueDoesNotHoldChangesNothing) {
  for (const char* name : {"ПРОЧИЕ", "QL-99", ""}) {
    Room room = OwnCeilingRoom();
    EXPECT_FALSE(planner::PickRoomModel(room, name)) << name;
    EXPECT_EQ(room.Speaker.Model, Room{}.Speaker.Model) << name;
    EXPECT_EQ(room.Mount, MountType::Ceiling) << name;
    EXPECT_EQ(room.DirectivityDeg, 60) << name;
    EXPECT_FALSE(planner::CatalogueLoudspeaker(name)) << name;
    EXPECT_FALSE(planner::ModelMount(name)) << name;
  }
}

TEST(RoomEdits, ARoomTypeBringsItsNoiseLevel) {
  Room room;
  planner::PickRoomType(room, 3);
  EXPECT_EQ(room.RoomType, "ЦЕРКОВЬ");
  EXPECT_EQ(room.NoiseDb, 45);
}

}  // namespace
