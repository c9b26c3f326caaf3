// The plan's level under the pointer, worked by hand for one loudspeaker.
#include <QGraphicsView>
#include <QLabel>
#include <QTest>

#include "planner_fixture.h"
#include "ui/planner/plan_scene.h"
#include "ui/planner/rooms_model.h"

namespace {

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
