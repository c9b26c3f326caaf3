#include "core/planner/model/project_edits.h"

#include <gtest/gtest.h>

namespace {

using planner::Project;

Project TwoLinesThreeRooms() {
  Project project;
  project.Lines.resize(2);
  project.Lines[0].Id = "L1";
  project.Lines[1].Id = "L3";
  project.Rooms.resize(3);
  project.Rooms[0].Name = "Помещение 4";  // the name a fourth room would get
  project.Rooms[0].Line = "L3";
  project.Rooms[1].Name = "Зал";
  project.Rooms[1].Line = "L1";
  project.Rooms[2].Name = "Зал (2)";
  project.Rooms[2].Line = "L3";
  return project;
}

TEST(ProjectEdits, ANewRoomIsNamedApartAndHangsOnTheLineOfTheRoomItFollows) {
  const Project project = TwoLinesThreeRooms();
  const struct {
    int Row;
    std::string Line;
  } cases[] = {{0, "L3"}, {1, "L1"}, {-1, "L1"}, {3, "L1"}};
  for (const auto& c : cases) {
    const planner::Room room = planner::NewRoom(project, c.Row);
    EXPECT_EQ(room.Name, "Помещение 4 (2)") << c.Row;
    EXPECT_EQ(room.Line, c.Line) << c.Row;
    EXPECT_EQ(room.Speaker, planner::Loudspeaker(planner::CatalogueModel())) << c.Row;
  }
  EXPECT_EQ(planner::NewRoom(Project{}, -1).Line, "");
}

TEST(ProjectEdits, ACopyIsTheRoomUnderTheFirstFreeName) {
  const Project project = TwoLinesThreeRooms();
  planner::Room copy = planner::CopyOfRoom(project, 1);
  EXPECT_EQ(copy.Name, "Зал (3)");
  copy.Name = project.Rooms[1].Name;
  EXPECT_EQ(copy, project.Rooms[1]);
}

TEST(ProjectEdits, ANewLineTakesTheFirstFreeIdFromItsNumber) {
  Project project = TwoLinesThreeRooms();
  EXPECT_EQ(planner::NewLine(project).Id, "L4");  // L3 is taken
  project.Lines[1].Id = "L2";
  const planner::Line line = planner::NewLine(project);
  EXPECT_EQ(line.Id, "L3");
  EXPECT_EQ(line.Name, "Линия 3");
  EXPECT_EQ(line.LengthM, 50);
}

TEST(ProjectEdits, TheRoomsOnALineAreThoseThatNameIt) {
  const Project project = TwoLinesThreeRooms();
  EXPECT_EQ(planner::RoomsOnLine(project, "L3"), (std::vector<int>{0, 2}));
  EXPECT_TRUE(planner::RoomsOnLine(project, "L2").empty());
}

}  // namespace
