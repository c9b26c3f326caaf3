// The plan follows the edits of its room, their undo and the moves of its row; the level under the
// pointer, worked by hand for one loudspeaker; the loudspeakers dragged, added and deleted on it.
#include <QAction>
#include <QApplication>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QToolButton>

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

// The mark of a loudspeaker of the plan, by its number in the layout.
QGraphicsItem* SpeakerMark(PlanScene& plan, int index) {
  for (QGraphicsItem* item : plan.items()) {
    if (item->data(PlanScene::kKindKey).toString() == QStringLiteral("speaker") &&
        item->data(PlanScene::kIndexKey).toInt() == index) {
      return item;
    }
  }
  return nullptr;
}

// A 12 × 6 m room laid out 2 × 2 on the plan: a loudspeaker dragged, one added by a double click
// and one deleted by Delete, each one step of the undo stack that a save would keep.
TEST_F(PlannerWindowTest, ALoudspeakerIsDraggedAddedAndDeletedOnThePlanWithUndo) {
  planner::Project project = SmallProject();
  planner::Room room;
  room.Name = "Класс";
  room.LengthM = 12;
  room.WidthM = 6;
  room.CeilingM = 3;
  room.Count = 4;
  project.Rooms = {room};
  OpenProject(project);
  Window().SelectRoom(0);
  Window().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window()));
  auto* view = Window().findChild<QGraphicsView*>(QStringLiteral("Plan"));
  const auto layout = [this] { return Window().Rooms().ResultOf(0)->Layout; };
  const auto owned = [this] { return Document().Project().Rooms[0].Speakers; };
  ASSERT_EQ(layout().Count, 4);
  const planner::PlacedSpeaker first = layout().Speakers[0];  // (3, 1.5)

  // Dragged by a metre and a half along the length.
  QGraphicsItem* mark = SpeakerMark(Window().Plan(), 0);
  ASSERT_NE(mark, nullptr);
  const QPoint from = view->mapFromScene(mark->scenePos());
  const QPoint to = view->mapFromScene(mark->scenePos() + QPointF(150, 0));
  QTest::mousePress(view->viewport(), Qt::LeftButton, {}, from);
  QMouseEvent move(QEvent::MouseMove, QPointF(to), view->viewport()->mapToGlobal(QPointF(to)),
                   Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(view->viewport(), &move);
  QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, to);
  ASSERT_EQ(owned().size(), 4u);
  EXPECT_NEAR(owned()[0].X, first.X + 1.5, 0.1);
  EXPECT_NEAR(owned()[0].Y, first.Y, 0.1);
  EXPECT_FALSE(Document().Project().Rooms[0].Count);
  EXPECT_NEAR(layout().Speakers[0].X, first.X + 1.5, 0.1);  // mapped where it now hangs

  // A double click in the room adds one there.
  const QPoint empty = view->mapFromScene(QPointF(600, 300));
  QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, empty);
  ASSERT_EQ(layout().Count, 5);
  EXPECT_NEAR(owned()[4].X, 6, 0.1);
  EXPECT_NEAR(owned()[4].Y, 3, 0.1);
  EXPECT_EQ(owned()[4].Z, first.Z);

  // Pressed and deleted: the second one goes.
  const planner::PlacedSpeaker second = owned()[1];
  const QPoint at = view->mapFromScene(SpeakerMark(Window().Plan(), 1)->scenePos());
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
  EXPECT_EQ(layout().Count, 5);  // a click alone changes nothing
  view->setFocus();
  QTest::keyClick(view, Qt::Key_Delete);
  ASSERT_EQ(layout().Count, 4);
  EXPECT_NE(owned()[1], second);

  // Three steps back: the count of its own, and the plan as it was.
  Document().UndoStack()->undo();
  EXPECT_EQ(layout().Count, 5);
  Document().UndoStack()->undo();
  EXPECT_EQ(layout().Count, 4);
  Document().UndoStack()->undo();
  EXPECT_TRUE(owned().empty());
  EXPECT_EQ(Document().Project().Rooms[0].Count, 4);
  EXPECT_EQ(layout().Speakers[0], first);
}

// "Подобрать" hands the room to the search for the fewest; the count can be fixed as it stands.
TEST_F(PlannerWindowTest, TheLayoutIsFittedToTheChecksAndItsCountFixedAsOneStepEach) {
  planner::Project project = SmallProject();
  project.Rooms.resize(1);
  OpenProject(project);
  Window().SelectRoom(0);
  auto* fit = Window().findChild<QAction*>(QStringLiteral("ActFitLayout"));
  auto* fix = Window().findChild<QAction*>(QStringLiteral("ActFixCount"));
  ASSERT_TRUE(fit && fix);
  const int before = Window().Rooms().ResultOf(0)->Layout.Count;
  fit->trigger();
  EXPECT_EQ(Document().Project().Rooms[0].Spacing, planner::LayoutSpacing::Fewest);
  const int fewest = Window().Rooms().ResultOf(0)->Layout.Count;
  EXPECT_LE(fewest, before);
  fix->trigger();
  EXPECT_EQ(Document().Project().Rooms[0].Count, fewest);
  Document().UndoStack()->undo();
  EXPECT_FALSE(Document().Project().Rooms[0].Count);
  Document().UndoStack()->undo();
  EXPECT_EQ(Document().Project().Rooms[0].Spacing, planner::LayoutSpacing::Calculated);
}

}  // namespace

// A project the worker works out (every room off the window's thread here): the plan of an edited
// room comes with its results, and a room chosen without an edit gets its plan from a worker too;
// neither is drawn before it is in.
TEST_F(PlannerWindowTest, ABigProjectsPlanComesFromTheWorker) {
  Window().Recalculation().SetForegroundRooms(0);
  OpenProject(SmallProject());
  Window().SelectRoom(1);
  if (PlanLengthM(Window().Plan()) == 0) {
    QSignalSpy drawn(&Window().Recalculation(), &Recalculator::PlanReady);
    ASSERT_TRUE(drawn.wait(20000));
  }
  EXPECT_DOUBLE_EQ(PlanLengthM(Window().Plan()), 18);

  RoomsModel& rooms = Window().Rooms();
  ASSERT_TRUE(
      rooms.setData(rooms.index(1, RoomsModel::kLength), QStringLiteral("24"), Qt::EditRole));
  ASSERT_TRUE(Window().Recalculation().Busy());
  WaitForResults();
  EXPECT_DOUBLE_EQ(PlanLengthM(Window().Plan()), 24);

  Window().SelectRoom(0);
  EXPECT_DOUBLE_EQ(PlanLengthM(Window().Plan()), 0);  // not yet: its plan is being made
  QSignalSpy drawn(&Window().Recalculation(), &Recalculator::PlanReady);
  ASSERT_TRUE(drawn.wait(20000));
  EXPECT_DOUBLE_EQ(PlanLengthM(Window().Plan()), 30);
}

// The kinds of the plan's items, to tell which map it shows.
QStringList Kinds(PlanScene& plan) {
  QStringList kinds;
  for (QGraphicsItem* item : plan.items()) {
    kinds << item->data(PlanScene::kKindKey).toString();
  }
  return kinds;
}

QStringList Texts(PlanScene& plan) {
  QStringList texts;
  for (QGraphicsItem* item : plan.items()) {
    if (auto* text = dynamic_cast<QGraphicsSimpleTextItem*>(item)) {
      texts << text->text();
    }
  }
  return texts;
}

// The switch between the two maps: a room with acoustics shows its STI map in the bands of
// annex F with their letters and ranges; a room without has the STI button off, saying why, and
// shows its level map; the choice comes back with the next room that has acoustics.
TEST_F(PlannerWindowTest, ThePlanSwitchesBetweenTheLevelAndTheStiMap) {
  planner::Project project = SmallProject();
  project.Rooms[1].Acoustics = planner::RoomAcousticsInput{{2.0}, std::nullopt, std::nullopt};
  OpenProject(project);
  auto* level = Window().findChild<QToolButton*>(QStringLiteral("PlanLevelMap"));
  auto* sti = Window().findChild<QToolButton*>(QStringLiteral("PlanStiMap"));
  ASSERT_NE(level, nullptr);
  ASSERT_NE(sti, nullptr);
  PlanScene& plan = Window().Plan();

  Window().SelectRoom(1);
  EXPECT_TRUE(sti->isEnabled());
  EXPECT_TRUE(level->isChecked());
  EXPECT_TRUE(Kinds(plan).contains(QStringLiteral("map")));
  sti->click();
  EXPECT_TRUE(plan.ShowsSti());
  EXPECT_TRUE(Kinds(plan).contains(QStringLiteral("sti")));
  EXPECT_FALSE(Kinds(plan).contains(QStringLiteral("map")));
  EXPECT_FALSE(Kinds(plan).contains(QStringLiteral("failing")));
  const QStringList texts = Texts(plan);
  EXPECT_TRUE(texts.contains(QStringLiteral("STI по IEC 60268-16")));
  for (const char* shown : {"A+", "A", "J", "U", "≥ 0,76", "< 0,36"}) {
    EXPECT_TRUE(texts.contains(QString::fromUtf8(shown))) << shown;
  }

  Window().SelectRoom(0);  // no acoustics
  EXPECT_FALSE(sti->isEnabled());
  EXPECT_TRUE(sti->toolTip().contains(QStringLiteral("акустикой"))) << sti->toolTip().toStdString();
  EXPECT_TRUE(level->isChecked());
  EXPECT_TRUE(Kinds(plan).contains(QStringLiteral("map")));
  EXPECT_FALSE(Kinds(plan).contains(QStringLiteral("sti")));

  Window().SelectRoom(1);
  EXPECT_TRUE(sti->isChecked());
  EXPECT_TRUE(Kinds(plan).contains(QStringLiteral("sti")));
  level->click();
  EXPECT_TRUE(Kinds(plan).contains(QStringLiteral("map")));
}
