// The outline's edits: corners moved, added and removed with the refusals that keep an outline a
// floor, rectangles to outlines and back without anything moving in the storey, and a traced room.
#include "core/planner/model/outline_edits.h"

#include <gtest/gtest.h>

namespace planner {
namespace {

// An L: 6 × 4 m with the corner 3 × 2 m taken out at the top right.
Room LRoom() {
  Room room;
  room.Name = "Зал";
  room.Outline = {{0, 0}, {6, 0}, {6, 2}, {3, 2}, {3, 4}, {0, 4}};
  return room;
}

TEST(OutlineEdits, CornersMoveAddAndGoToTheMillimetre) {
  const auto moved = WithCornerMoved(LRoom(), 3, {4.00049, 2.5});
  ASSERT_TRUE(moved) << moved.Err().Text();
  EXPECT_EQ(moved->Outline[3], (PlanPoint{4, 2.5}));
  EXPECT_EQ(moved->Outline.size(), 6u);

  // On the bottom wall, between the first corner and the second.
  const auto added = WithCornerAdded(LRoom(), 0, {2.5, 0});
  ASSERT_TRUE(added) << added.Err().Text();
  EXPECT_EQ(added->Outline,
            (PlanPolygon{{0, 0}, {2.5, 0}, {6, 0}, {6, 2}, {3, 2}, {3, 4}, {0, 4}}));

  const auto removed = WithCornerRemoved(LRoom(), 2);
  ASSERT_TRUE(removed) << removed.Err().Text();
  EXPECT_EQ(removed->Outline, (PlanPolygon{{0, 0}, {6, 0}, {3, 2}, {3, 4}, {0, 4}}));
}

TEST(OutlineEdits, EditsThatWouldLeaveNoFloorAreRefused) {
  Room triangle;
  triangle.Outline = {{0, 0}, {4, 0}, {0, 3}};
  const struct {
    const char* What;
    Result<Room> Edit;
    const char* Words;
  } cases[] = {
      // The inner corner dragged out past the left wall: walls cross.
      {"crossing", WithCornerMoved(LRoom(), 3, {-1, 2}), "пересекает"},
      {"within 1 cm", WithCornerMoved(LRoom(), 3, {5.995, 2.005}), "ближе 1 см"},
      {"on a corner", WithCornerAdded(LRoom(), 0, {6, 0.004}), "ближе 1 см"},
      {"three corners", WithCornerRemoved(triangle, 1), "не меньше трех углов"},
      {"no corner", WithCornerRemoved(LRoom(), 6), "нет угла 7"},
      {"no wall", WithCornerAdded(LRoom(), -1, {1, 1}), "нет угла 0"},
  };
  for (const auto& c : cases) {
    ASSERT_FALSE(c.Edit) << c.What;
    EXPECT_NE(c.Edit.Err().Text().find(c.Words), std::string::npos)
        << c.What << ": " << c.Edit.Err().Text();
  }
  // A spike's foot removed: the wall that closes it runs across the spike.
  Room spike;
  spike.Outline = {{0, 0}, {10, 0}, {10, 10}, {5, 1}, {0, 10}};
  const auto crossed = WithCornerRemoved(spike, 1);
  ASSERT_FALSE(crossed);
  EXPECT_NE(crossed.Err().Text().find("пересекает"), std::string::npos) << crossed.Err().Text();
}

TEST(OutlineEdits, ARectangleBecomesAnOutlineAndBackWithoutMovingInTheStorey) {
  Room room;
  room.LengthM = 8;
  room.WidthM = 5;
  room.Origin = PlanPoint{10, 20};
  room.Speakers = {{2, 1, 3, 0, 0, -1}};
  const Room outline = AsOutline(room);
  EXPECT_EQ(outline.Outline, (PlanPolygon{{0, 0}, {8, 0}, {8, 5}, {0, 5}}));
  EXPECT_EQ(outline.Speakers, room.Speakers);
  const auto back = AsRectangle(outline);
  ASSERT_TRUE(back) << back.Err().Text();
  EXPECT_EQ(*back, room);

  // Drawn clockwise from another corner and away from its own (0, 0): the rectangle starts at
  // its lowest corner, and the origin and the loudspeakers move the other way.
  Room shifted = room;
  shifted.Outline = {{1, 7}, {9, 7}, {9, 2}, {1, 2}};
  shifted.Speakers = {{3, 3, 3, 0, 0, -1}};
  const auto rectangle = AsRectangle(shifted);
  ASSERT_TRUE(rectangle) << rectangle.Err().Text();
  EXPECT_TRUE(rectangle->Outline.empty());
  EXPECT_DOUBLE_EQ(rectangle->LengthM, 8);
  EXPECT_DOUBLE_EQ(rectangle->WidthM, 5);
  EXPECT_EQ(rectangle->Origin, (PlanPoint{11, 22}));
  EXPECT_EQ(rectangle->Speakers[0].X, 2);
  EXPECT_EQ(rectangle->Speakers[0].Y, 1);

  // Not a rectangle square to the axes: refused, nothing given up.
  Room turned;
  turned.Outline = {{0, 0}, {4, 4}, {2, 6}, {-2, 2}};
  for (const Room& r : {LRoom(), turned}) {
    const auto refused = AsRectangle(r);
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.Err().Text().find("не прямоугольник"), std::string::npos);
  }
}

TEST(OutlineEdits, ATracedRoomHasTheDefaultsItsStoreyAndItsOriginAtTheFirstCorner) {
  Project project;
  project.Rooms.resize(2);
  project.Rooms[0].Name = "Помещение 3";
  project.Rooms[1].Name = "Кабинет";
  const auto traced =
      TracedRoom(project, 1, {{18, 7.5}, {12.0004, 7.5}, {12.0004, 3}, {18, 3}}, "Этаж 2");
  ASSERT_TRUE(traced) << traced.Err().Text();
  EXPECT_EQ(traced->Name, "Помещение 3 (2)");
  EXPECT_EQ(traced->Spacing, LayoutSpacing::Fewest);
  EXPECT_EQ(traced->Floor, "Этаж 2");
  EXPECT_EQ(traced->Origin, (PlanPoint{18, 7.5}));
  EXPECT_EQ(traced->Outline, (PlanPolygon{{0, 0}, {-6, 0}, {-6, -4.5}, {0, -4.5}}));

  const auto line = TracedRoom(project, 1, {{0, 0}, {5, 0}, {10, 0}}, "");
  ASSERT_FALSE(line);
  EXPECT_NE(line.Err().Text().find("контур не принят"), std::string::npos);
}

}  // namespace
}  // namespace planner
