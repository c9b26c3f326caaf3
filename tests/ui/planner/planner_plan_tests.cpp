// The plan follows the edits of its room, their undo and the moves of its row; the level under the
// pointer, worked by hand for one loudspeaker.
#include <QGraphicsRectItem>
#include <QGraphicsView>
#include <QLabel>
#include <QTest>

#include "planner_fixture.h"
#include "ui/planner/plan_scene.h"
#include "ui/planner/rooms_model.h"

namespace {

// The length of the room the plan shows, from its outline; 0 for an empty plan.
double PlanLengthM(PlanScene& plan) {
  for (QGraphicsItem* item : plan.items()) {
    if (item->data(PlanScene::kKindKey).toString() == QStringLiteral("outline")) {
      return static_cast<QGraphicsRectItem*>(item)->rect().width() / PlanScene::kUnitsPerMetre;
    }
  }
  return 0;
}

TEST_F(PlannerWindowTest, ThePlanFollowsItsRoomThroughEditsUndoAndMoves) {
  OpenProject(SmallProject());
  Window().SelectRoom(1);
  EXPECT_DOUBLE_EQ(PlanLengthM(Window().Plan()), 18);
  RoomsModel& rooms = Window().Rooms();
  ASSERT_TRUE(
      rooms.setData(rooms.index(1, RoomsModel::kLength), QStringLiteral("24"), Qt::EditRole));
  EXPECT_DOUBLE_EQ(PlanLengthM(Window().Plan()), 24);
  Document().UndoStack()->undo();
  EXPECT_DOUBLE_EQ(PlanLengthM(Window().Plan()), 18);
  // The hall moves up a row and stays the chosen room, also when the corridor, now after it, is
  // deleted; undoing both takes it back to its row.
  ASSERT_TRUE(Document().MoveRoom(1, 0, QStringLiteral("move")));
  EXPECT_EQ(Window().CurrentRoom(), 0);
  EXPECT_DOUBLE_EQ(PlanLengthM(Window().Plan()), 18);
  ASSERT_TRUE(Document().RemoveRoom(1, QStringLiteral("delete")));
  EXPECT_EQ(Window().CurrentRoom(), 0);
  EXPECT_DOUBLE_EQ(PlanLengthM(Window().Plan()), 18);
  Document().UndoStack()->undo();
  Document().UndoStack()->undo();
  EXPECT_EQ(Window().CurrentRoom(), 1);
  EXPECT_DOUBLE_EQ(PlanLengthM(Window().Plan()), 18);
}

// A 2.5 × 2.5 m bedroom under a 3 m ceiling holds one QL-12 (3 W, 90 dB) at its centre. Straight
// below it, at the head height of 0.6 m, the level is 90 + 10·lg 3 − 20·lg 2.4 = 87.17 dB (at
// 1.5 m it would be 91.25 dB).
TEST_F(PlannerWindowTest, TheLevelUnderThePointerInABedroomIsAtHeadHeight) {
  planner::Project project = SmallProject();
  planner::Room bedroom;
  bedroom.Name = "Спальня";
  bedroom.LengthM = 2.5;
  bedroom.WidthM = 2.5;
  bedroom.CeilingM = 3;
  bedroom.Speaker = planner::CatalogueModel();
  bedroom.NoiseDb = 40;
  bedroom.Purpose = planner::RoomPurpose::Sleeping;
  bedroom.HeadHeightM = 0.6;
  project.Rooms = {bedroom};
  OpenProject(project);
  Window().SelectRoom(0);
  ASSERT_EQ(Window().Rooms().ResultOf(0)->Layout.Count, 1);

  Window().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window()));
  auto* view = Window().findChild<QGraphicsView*>(QStringLiteral("Plan"));
  auto* hover = Window().findChild<QLabel*>(QStringLiteral("HoverLevel"));
  QTest::mouseMove(view->viewport(), view->mapFromScene(QPointF(125, 125)));
  EXPECT_TRUE(hover->text().endsWith(QStringLiteral(": 87,2 дБ"))) << hover->text().toStdString();
}

}  // namespace
