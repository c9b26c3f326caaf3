// The outline on the plan: a corner dragged, added by a double click on a wall and removed from
// the context menu, each one undo step; a drag the outline cannot take snaps back with its reason
// in the status bar; a rectangle made an outline and back; a new room traced corner by corner.
#include <QAction>
#include <QApplication>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QMenu>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTest>

#include "core/planner/model/resolved_room.h"
#include "planner_fixture.h"
#include "ui/planner/outline_editor.h"
#include "ui/planner/plan_scene.h"
#include "ui/planner/rooms_model.h"
#include "ui/planner/trace_tool.h"
#include "ui/planner/underlay.h"

namespace {

// A 12 × 6 m room drawn as an outline, on "Этаж 1" at (10, 5).
planner::Project OutlineProject() {
  planner::Project project = SmallProject();
  planner::Room room;
  room.Name = "Холл";
  room.Outline = {{0, 0}, {12, 0}, {12, 6}, {0, 6}};
  room.Floor = "Этаж 1";
  room.Origin = planner::PlanPoint{10, 5};
  room.CeilingM = 3;
  room.Count = 4;
  room.Line = "L1";
  project.Rooms = {room};
  return project;
}

class OutlineTest : public PlannerWindowTest {
 protected:
  void Open(const planner::Project& project) {
    OpenProject(project);
    Window().SelectRoom(0);
    Window().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window()));
    view_ = Window().findChild<QGraphicsView*>(QStringLiteral("Plan"));
  }

  const planner::Room& Room() const { return window_->Document().Project().Rooms[0]; }

  // Where a point of the room's own metres shows in the view.
  QPoint At(double x, double y) {
    const planner::PlanPoint frame = planner::Resolve(Room()).Frame.ToFrame({x, y});
    return view_->mapFromScene(Window().Plan().SceneOf(frame.X, frame.Y));
  }

  void Drag(const QPoint& from, const QPoint& to) {
    QTest::mousePress(view_->viewport(), Qt::LeftButton, {}, from);
    QMouseEvent move(QEvent::MouseMove, QPointF(to), view_->viewport()->mapToGlobal(QPointF(to)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view_->viewport(), &move);
    QTest::mouseRelease(view_->viewport(), Qt::LeftButton, {}, to);
    WaitForResults();
  }

  void Click(const QPoint& at) { QTest::mouseClick(view_->viewport(), Qt::LeftButton, {}, at); }

  // How near two places are, in metres: a pointer lands on a pixel, a corner on the millimetre.
  static double Apart(const planner::PlanPoint& a, double x, double y) {
    return std::hypot(a.X - x, a.Y - y);
  }

  QGraphicsView* view_ = nullptr;
};

TEST_F(OutlineTest, ACornerIsDraggedAddedAndRemovedEachOneUndoStep) {
  Open(OutlineProject());
  const planner::PlanPolygon start = Room().Outline;
  const int steps = Document().UndoStack()->count();

  // The far corner dragged 2 m in along the far wall.
  Drag(At(12, 6), At(10, 6));
  ASSERT_EQ(Room().Outline.size(), 4u);
  EXPECT_LT(Apart(Room().Outline[2], 10, 6), 0.03);
  EXPECT_EQ(Room().Outline[0], start[0]);
  EXPECT_EQ(Document().UndoStack()->count(), steps + 1);

  // A double click on the near wall at 5 m puts a corner there, after the first.
  QTest::mouseDClick(view_->viewport(), Qt::LeftButton, {}, At(5, 0));
  WaitForResults();
  ASSERT_EQ(Room().Outline.size(), 5u);
  EXPECT_LT(Apart(Room().Outline[1], 5, 0), 0.03);
  EXPECT_EQ(Document().UndoStack()->count(), steps + 2);

  // The context menu at that corner removes it.
  std::unique_ptr<QMenu> menu(Window().Outlines().MenuAt(At(5, 0), view_));
  QAction* remove = nullptr;
  for (QAction* action : menu->actions()) {
    if (action->text() == QStringLiteral("Удалить угол")) {
      remove = action;
    }
  }
  ASSERT_NE(remove, nullptr);
  ASSERT_TRUE(remove->isEnabled());
  remove->trigger();
  WaitForResults();
  EXPECT_EQ(Room().Outline.size(), 4u);
  EXPECT_EQ(Document().UndoStack()->count(), steps + 3);

  Document().UndoStack()->undo();
  EXPECT_EQ(Room().Outline.size(), 5u);
  Document().UndoStack()->undo();
  Document().UndoStack()->undo();
  EXPECT_EQ(Room().Outline, start);
}

TEST_F(OutlineTest, ADragTheOutlineCannotTakeSnapsBackAndSaysWhy) {
  Open(OutlineProject());
  const planner::PlanPolygon start = Room().Outline;
  const int steps = Document().UndoStack()->count();
  // The corner at (12, 0) past the far left wall: the wall from it crosses the one at x = 0.
  Drag(At(12, 0), At(-3, 3));
  EXPECT_EQ(Room().Outline, start);
  EXPECT_EQ(Document().UndoStack()->count(), steps);
  EXPECT_NE(Window().statusBar()->currentMessage().indexOf(QStringLiteral("пересекает")), -1)
      << Window().statusBar()->currentMessage().toStdString();
  EXPECT_TRUE(prompts_.Errors.isEmpty());  // the drag stopped short: nothing to refuse
  // Its handle is back on the corner.
  bool onCorner = false;
  for (QGraphicsItem* item : Window().Plan().items()) {
    if (item->data(PlanScene::kKindKey).toString() == QStringLiteral("corner") &&
        item->data(PlanScene::kIndexKey).toInt() == 1) {
      onCorner = (view_->mapFromScene(item->pos()) - At(12, 0)).manhattanLength() <= 1;
    }
  }
  EXPECT_TRUE(onCorner);

  // A triangle keeps its three corners: removing one is refused with a message.
  planner::Project triangle = OutlineProject();
  triangle.Rooms[0].Outline = {{0, 0}, {12, 0}, {0, 6}};
  Open(triangle);
  std::unique_ptr<QMenu> menu(Window().Outlines().MenuAt(At(12, 0), view_));
  for (QAction* action : menu->actions()) {
    if (action->text() == QStringLiteral("Удалить угол")) {
      action->trigger();
    }
  }
  EXPECT_EQ(Room().Outline.size(), 3u);
  ASSERT_FALSE(prompts_.Errors.isEmpty());
  EXPECT_NE(prompts_.Errors.back().indexOf(QStringLiteral("не меньше трех углов")), -1);
}

TEST_F(OutlineTest, ARectangleBecomesAnOutlineAndBack) {
  planner::Project project = OutlineProject();
  project.Rooms[0].Outline.clear();
  project.Rooms[0].LengthM = 8;
  project.Rooms[0].WidthM = 5;
  Open(project);
  const planner::Room rectangle = Room();
  Window().findChild<QAction*>(QStringLiteral("ActMakeOutline"))->trigger();
  WaitForResults();
  EXPECT_EQ(Room().Outline, (planner::PlanPolygon{{0, 0}, {8, 0}, {8, 5}, {0, 5}}));
  Window().findChild<QAction*>(QStringLiteral("ActMakeRectangle"))->trigger();
  WaitForResults();
  EXPECT_EQ(Room(), rectangle);
  EXPECT_EQ(Document().UndoStack()->undoText(), QStringLiteral("Преобразование в прямоугольник"));

  // An L is no rectangle: refused, the outline kept.
  project.Rooms[0].Outline = {{0, 0}, {8, 0}, {8, 2}, {4, 2}, {4, 5}, {0, 5}};
  Open(project);
  // Its length and width are the corners' (8 m, 28 m² / 8 m), to the centimetre and not typed.
  const QModelIndex width = Window().Rooms().index(0, RoomsModel::kWidth);
  EXPECT_EQ(Window().Rooms().index(0, RoomsModel::kLength).data().toString(),
            QStringLiteral("8,00"));
  EXPECT_EQ(width.data().toString(), QStringLiteral("3,50"));
  EXPECT_FALSE(Window().Rooms().flags(width) & Qt::ItemIsEditable);
  // The plan draws the L: no level in the corner it leaves out, one on its floor.
  EXPECT_FALSE(Window().Plan().LevelAt(view_->mapToScene(At(6, 4))));
  EXPECT_TRUE(Window().Plan().LevelAt(view_->mapToScene(At(2, 4))));
  Window().findChild<QAction*>(QStringLiteral("ActMakeRectangle"))->trigger();
  EXPECT_EQ(Room().Outline.size(), 6u);
  ASSERT_FALSE(prompts_.Errors.isEmpty());
  EXPECT_NE(prompts_.Errors.back().indexOf(QStringLiteral("не прямоугольник")), -1);
}

// Beside the hall: its corners at 12 m caught by the clicks, two more 4 m on, and a click on the
// first corner closes the outline. The new room is on the hall's storey, in the storey's
// coordinates, with a new room's defaults; one undo step takes it out again.
TEST_F(OutlineTest, ARoomIsTracedByItsCornersBesideTheShownOne) {
  Open(OutlineProject());
  QAction* trace = Window().findChild<QAction*>(QStringLiteral("ActTraceRoom"));
  trace->trigger();
  ASSERT_TRUE(Window().Tracing().Active());
  // Off the corner by two pixels: caught by it.
  Click(At(12, 0) + QPoint(2, -1));
  Click(At(16, 0));
  Click(At(16, 6));
  Click(At(12, 6) + QPoint(-1, 2));
  Click(At(12, 0) + QPoint(1, 1));
  WaitForResults();
  EXPECT_FALSE(Window().Tracing().Active());
  EXPECT_FALSE(trace->isChecked());
  const auto& rooms = Document().Project().Rooms;
  ASSERT_EQ(rooms.size(), 2u);
  const planner::Room& traced = rooms[1];
  EXPECT_EQ(traced.Name, "Помещение 2");
  EXPECT_EQ(traced.Floor, "Этаж 1");
  EXPECT_EQ(traced.Spacing, planner::LayoutSpacing::Fewest);
  ASSERT_TRUE(traced.Origin);
  EXPECT_EQ(*traced.Origin, (planner::PlanPoint{22, 5}));  // the caught corner, exactly
  ASSERT_EQ(traced.Outline.size(), 4u);
  EXPECT_EQ(traced.Outline[0], (planner::PlanPoint{0, 0}));
  EXPECT_LT(Apart(traced.Outline[2], 4, 6), 0.03);
  EXPECT_EQ(traced.Outline[3], (planner::PlanPoint{0, 6}));
  EXPECT_EQ(Window().CurrentRoom(), 1);
  Document().UndoStack()->undo();
  EXPECT_EQ(Document().Project().Rooms.size(), 1u);

  // Esc gives a tracing up; Enter closes one with three corners or more.
  Window().SelectRoom(0);
  trace->trigger();
  Click(At(12, 0));
  Click(At(16, 0));
  QTest::keyClick(view_, Qt::Key_Escape);
  EXPECT_FALSE(Window().Tracing().Active());
  EXPECT_EQ(Document().Project().Rooms.size(), 1u);
  trace->trigger();
  Click(At(12, 0));
  Click(At(16, 0));
  Click(At(16, 6));
  QTest::keyClick(view_, Qt::Key_Return);
  WaitForResults();
  ASSERT_EQ(Document().Project().Rooms.size(), 2u);
  EXPECT_EQ(Document().Project().Rooms[1].Outline.size(), 3u);
}

}  // namespace

namespace {

// The architect's line under the hall from (18, 5) to (18, 9) of the storey, (8, 0) to (8, 4) of
// the hall's own: a click near its end takes the end exactly.
TEST_F(OutlineTest, TracingCatchesTheEndsOfTheArchitectsLines) {
  Open(OutlineProject());
  planner::Underlay plan;
  plan.Paths = {{{18, 5}, {18, 9}}};
  plan.Low = {18, 5};
  plan.High = {18, 9};
  Window().Underlay().Set(plan, QStringLiteral("plan.dxf"));
  Window().findChild<QAction*>(QStringLiteral("ActTraceRoom"))->trigger();
  Click(At(12, 0));
  Click(At(8, 4) + QPoint(2, 2));
  Click(At(12, 6));
  QTest::keyClick(view_, Qt::Key_Return);
  WaitForResults();
  ASSERT_EQ(Document().Project().Rooms.size(), 2u);
  EXPECT_EQ(Document().Project().Rooms[1].Outline, (planner::PlanPolygon{{0, 0}, {-4, 4}, {0, 6}}));
}

}  // namespace
