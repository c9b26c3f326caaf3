// The window's plan drawn as the SVG and DXF plans draw it: y up from the room's corner, the
// zones cut at the walls so that the plan is the room's size, the threshold of the room's rule in
// the legend.
#include <gtest/gtest.h>

#include <QColor>
#include <QGraphicsItem>
#include <QGraphicsSimpleTextItem>
#include <QLineF>
#include <QPainterPath>
#include <QPolygonF>
#include <QRegularExpression>
#include <cmath>

#include "core/planner/evaluate/evaluate.h"
#include "core/planner/export/sti_bands.h"
#include "core/planner/model/rule_sets.h"
#include "ui/planner/plan_scene.h"
#include "ui/planner/planner_texts.h"

namespace {

planner::Room Lobby() {
  planner::Room lobby;
  lobby.Name = "Вестибюль";
  lobby.LengthM = 12;
  lobby.WidthM = 9;
  lobby.CeilingM = 3.6;
  lobby.Mount = MountType::Wall;
  lobby.MountHeightM = 2.6;
  lobby.Speaker = *planner::CatalogueModel::Named("QL-25");
  lobby.NoiseDb = 55;
  lobby.OverlapDb = 15;
  return lobby;
}

// The room drawn as the window hands it over.
void ShowWithMap(PlanScene& scene, const planner::Room& room, const planner::RoomResult& result,
                 const NumberLocale& locale = NumberLocale::Russian()) {
  scene.Show(MakePlanPicture(room, result, locale));
}

QStringList Texts(const PlanScene& scene) {
  QStringList texts;
  for (QGraphicsItem* item : scene.items()) {
    if (auto* text = dynamic_cast<QGraphicsSimpleTextItem*>(item)) {
      texts << text->text();
    }
  }
  return texts;
}

// One wall loudspeaker whose reach (89 m) is far beyond the 12 × 9 m lobby: the plan's rect is
// the room with its dimensions and legend (texts of 0.3 m), not the 89 m sector.
TEST(PlanScene, ALobbyIsDrawnAtItsOwnSize) {
  const planner::Room lobby = Lobby();
  const planner::RoomResult result =
      planner::EvaluateRoom(lobby, *planner::FindRuleSet("sp3-2009"));
  PlanScene scene(NumberLocale::Russian());
  ShowWithMap(scene, lobby, result);
  const QRectF rect = scene.PlanRect();
  const double u = PlanScene::kUnitsPerMetre;
  EXPECT_GT(rect.left(), -3 * u);
  EXPECT_GT(rect.top(), -3 * u);
  EXPECT_LT(rect.right(), 12 * u + 6 * u);  // the legend beside the room
  EXPECT_LT(rect.bottom(), 9 * u + 3 * u);
  // The lobby's 4.2 bound, noise 55 + 15, named with its clause.
  EXPECT_TRUE(Texts(scene).contains(QStringLiteral("п. 4.2: не ниже 70 дБ")));
}

// The loudspeaker at x = 1 m, y = 0.5 m sits near the bottom left corner of the plan, as in the
// SVG and the DXF; the scene's point of it gives those metres back.
TEST(PlanScene, TheLoudspeakerSitsAtTheSameCornerAsInTheDrawings) {
  planner::Room room;
  room.Name = "Класс";
  room.LengthM = 8;
  room.WidthM = 6;
  planner::RoomResult result = planner::EvaluateRoom(room, *planner::FindRuleSet("sp3-2009"));
  ASSERT_FALSE(result.Layout.Speakers.empty());
  result.Layout.Speakers[0].X = 1;
  result.Layout.Speakers[0].Y = 0.5;
  PlanScene scene(NumberLocale::Russian());
  ShowWithMap(scene, room, result);
  const double u = PlanScene::kUnitsPerMetre;
  bool found = false;
  for (QGraphicsItem* item : scene.items()) {
    if (item->data(PlanScene::kKindKey).toString() == QStringLiteral("speaker") &&
        item->data(PlanScene::kIndexKey).toInt() == 0) {
      found = true;
      EXPECT_DOUBLE_EQ(item->pos().x(), 1 * u);
      EXPECT_DOUBLE_EQ(item->pos().y(), (6 - 0.5) * u);  // the scene's y runs down
      EXPECT_EQ(scene.MetresOf(item->pos()), QPointF(1, 0.5));
    }
  }
  EXPECT_TRUE(found);
}

// Every figure of the plan in the user's separators: the dimensions, the subtitle's height and
// step, the bands' labels and the threshold, under a point locale as under the Russian one.
TEST(PlanScene, EveryFigureInTheUsersSeparators) {
  planner::Room corridor;
  corridor.Name = "Коридор";
  corridor.LengthM = 12.5;
  corridor.WidthM = 2.4;
  corridor.NoiseDb = 52.5;
  const planner::RoomResult result =
      planner::EvaluateRoom(corridor, *planner::FindRuleSet("sp3-2009"));
  ASSERT_GT(result.Layout.Count, 0);
  const QRegularExpression comma(QStringLiteral("\\d,\\d"));
  const QRegularExpression point(QStringLiteral("\\d\\.\\d"));
  for (const NumberLocale& locale : {NumberLocale::Point(), NumberLocale::Russian()}) {
    PlanScene scene(locale);
    ShowWithMap(scene, corridor, result, locale);
    const QStringList texts = Texts(scene);
    const bool russian = locale.DecimalSeparator == ",";
    EXPECT_TRUE(texts.contains(russian ? QStringLiteral("2,4 м") : QStringLiteral("2.4 м")));
    EXPECT_TRUE(texts.contains(russian ? QStringLiteral("п. 4.2: не ниже 67,5 дБ")
                                       : QStringLiteral("п. 4.2: не ниже 67.5 дБ")));
    int decimals = 0;
    for (const QString& text : texts) {
      // The clause's number "4.2" is a name, not a figure.
      const QString figures = QString(text).remove(QStringLiteral("п. 4.2"));
      EXPECT_FALSE(figures.contains(russian ? point : comma)) << text.toStdString();
      decimals += figures.contains(russian ? comma : point) ? 1 : 0;
    }
    EXPECT_GE(decimals, 3);  // the width, the subtitle, the threshold at least
  }
}

}  // namespace

// The core writes its explanations with the Russian comma; the window shows their figures with
// the user's separator, as its tables do, and leaves the commas of a list alone.
TEST(InUserSeparators, FiguresTakeTheUsersSeparator) {
  struct Case {
    const char* Core;
    const char* Point;
  };
  const Case cases[] = {
      {"наименьшее превышение сигнала над шумом 7,9 дБА < 15 дБА",
       "наименьшее превышение сигнала над шумом 7.9 дБА < 15 дБА"},
      {"верх громкоговорителя над полом 2,60 м ≥ 2,3 м",
       "верх громкоговорителя над полом 2.60 м ≥ 2.3 м"},
      {"не соответствует — п. 4.2, 4.3", "не соответствует — п. 4.2, 4.3"},
      {"STI среднее 0,52 ≥ 0,50; ≥ 0,45 в 93 % точек",
       "STI среднее 0.52 ≥ 0.50; ≥ 0.45 в 93 % точек"},
      {",5 и 5,", ",5 и 5,"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(InUserSeparators(c.Core, NumberLocale::Point()), QString::fromUtf8(c.Point));
    EXPECT_EQ(InUserSeparators(c.Core, NumberLocale::Russian()), QString::fromUtf8(c.Core));
  }
}

// The picture the worker makes of the map: each run of cells in its band's colour at its place,
// the far wall's row at the top, the STI map's as its own; and the line around the failing cells
// as long as the outline Qt's own union of those cells gives, so that no edge is missing or drawn
// twice.
TEST(PlanScene, TheMapsPictureAndItsFailingLineMatchTheCells) {
  planner::Room hall;
  hall.Name = "Зал";
  hall.LengthM = 20.1;  // neither side a whole number of steps
  hall.WidthM = 12.1;
  hall.NoiseDb = 60;
  hall.OverlapDb = 15;
  hall.Count = 2;
  const planner::RoomResult result = planner::EvaluateRoom(hall, *planner::FindRuleSet("sp3-2009"));
  const auto picture = MakePlanPicture(hall, result, NumberLocale::Russian());
  const planner::RoomPlan& plan = picture->Plan;
  ASSERT_GT(plan.FailingPoints, 0);
  ASSERT_LT(plan.FailingPoints, plan.MapPoints);

  const double step = picture->StepM;
  QPainterPath cells;
  for (const planner::BandRun& run : plan.Runs) {
    const int i = static_cast<int>(std::lround(run.X0 / step));
    const int j = static_cast<int>(std::lround(run.Y0 / step));
    // The band's colour, a little see-through (premultiplied: a unit of rounding per channel).
    const QColor band = QColor::fromRgb(static_cast<QRgb>(plan.Bands[run.Band].Rgb));
    const QColor pixel = picture->Map.pixelColor(i, picture->Map.height() - 1 - j);
    EXPECT_EQ(pixel.alpha(), 204);
    EXPECT_LE(std::abs(pixel.red() - band.red()) + std::abs(pixel.green() - band.green()) +
                  std::abs(pixel.blue() - band.blue()),
              3)
        << "run at " << run.X0 << ", " << run.Y0;
    if (plan.Bands[run.Band].Failing) {
      cells.addRect(QRectF(picture->SceneOf(run.X0, run.Y1), picture->SceneOf(run.X1, run.Y0)));
    }
  }
  // Within a unit of rounding per channel: the pixels are premultiplied.
  const auto near = [](const QColor& pixel, unsigned rgb) {
    const QColor band = QColor::fromRgb(static_cast<QRgb>(rgb));
    return std::abs(pixel.red() - band.red()) + std::abs(pixel.green() - band.green()) +
               std::abs(pixel.blue() - band.blue()) <=
           3;
  };
  planner::Room reverberant = hall;
  reverberant.Acoustics = planner::RoomAcousticsInput{{1.5}, std::nullopt, std::nullopt};
  const auto sti = MakePlanPicture(
      reverberant, planner::EvaluateRoom(reverberant, *planner::FindRuleSet("sp3-2009")),
      NumberLocale::Russian());
  ASSERT_TRUE(sti->Plan.Sti.has_value());
  ASSERT_FALSE(sti->StiMap.isNull());
  for (const planner::BandRun& run : sti->Plan.Sti->Runs) {
    const int i = static_cast<int>(std::lround(run.X0 / step));
    const int j = static_cast<int>(std::lround(run.Y0 / step));
    const QColor pixel = sti->StiMap.pixelColor(i, sti->StiMap.height() - 1 - j);
    EXPECT_TRUE(near(pixel, planner::StiBands()[static_cast<std::size_t>(run.Band)].Rgb))
        << "STI run at " << run.X0 << ", " << run.Y0;
  }
  const auto length = [](const QPolygonF& polygon, bool closed) {
    double sum = 0;
    for (int k = 1; k < polygon.size(); ++k) {
      sum += QLineF(polygon[k - 1], polygon[k]).length();
    }
    return closed && !polygon.isEmpty() ? sum + QLineF(polygon.back(), polygon.front()).length()
                                        : sum;
  };
  double expected = 0;
  for (const QPolygonF& outline : cells.simplified().toSubpathPolygons()) {
    expected += length(outline, !outline.isClosed());
  }
  double drawn = 0;
  for (const QPolygonF& segment : picture->Failing.toSubpathPolygons()) {
    drawn += length(segment, false);
  }
  EXPECT_NEAR(drawn, expected, 1e-6 * expected);
}
