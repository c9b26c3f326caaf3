#include "ui/planner/plan_scene.h"

#include <QBrush>
#include <QFont>
#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/planner/evaluate/level_map.h"
#include "core/planner/export/room_plan.h"
#include "ui/planner/planner_texts.h"

using planner::Room;
using planner::RoomResult;

namespace {

constexpr double kU = PlanScene::kUnitsPerMetre;
const QColor kFailLine(200, 0, 0);

QPen CosmeticPen(const QColor& color, double width, Qt::PenStyle style = Qt::SolidLine) {
  QPen pen(color, width, style);
  pen.setCosmetic(true);  // the same on screen at every zoom
  return pen;
}

template <typename Item>
Item* Tagged(Item* item, const char* kind) {
  item->setData(PlanScene::kKindKey, QString::fromLatin1(kind));
  return item;
}

// The height of the plan's texts in scene units: 0.3 m, more in a big room so that they stay
// readable when the whole plan shows. Gaps and marks are measured in it too.
double TextHeight(const planner::RoomPlan& plan) {
  return std::max(0.3, std::max(plan.LengthM, plan.WidthM) / 50) * kU;
}

QFont PlanFont(const planner::RoomPlan& plan, double scale = 1) {
  QFont font;
  font.setPixelSize(std::max(1, static_cast<int>(TextHeight(plan) * scale)));
  return font;
}

QColor BandColor(const planner::LevelBand& band) {
  return QColor::fromRgb(static_cast<QRgb>(band.Rgb));
}

}  // namespace

PlanScene::PlanScene(const NumberLocale& locale, QObject* parent)
    : QGraphicsScene(parent), locale_(locale) {}

void PlanScene::Clear() {
  ClearItems();
  emit Drawn();
}

void PlanScene::ClearItems() {
  clear();
  room_.reset();
  shown_.reset();
  layout_ = {};
  planRect_ = {};
  widthM_ = 0;
  setSceneRect(QRectF());
}

QPointF PlanScene::MetresOf(const QPointF& scenePoint) const {
  return {scenePoint.x() / kU, widthM_ - scenePoint.y() / kU};
}

QPointF PlanScene::SceneOf(double xM, double yM) const {
  return {xM * kU, (widthM_ - yM) * kU};
}

void PlanScene::Show(const Room& room, const RoomResult& result) {
  if (shown_ && shown_->first == room && shown_->second == result) {
    return;
  }
  ClearItems();
  room_ = planner::Resolve(room);
  shown_.emplace(room, result);
  layout_ = result.Layout;
  widthM_ = room_->BoxWidthM;  // an outline's enclosing rectangle, a rectangle's own width
  // What the plan shows is the core's, the same as the SVG and DXF plans draw.
  // Its figures in the user's separators, as every other figure of the window.
  const planner::RoomPlan plan = planner::MakeRoomPlan(*room_, result, locale_);
  DrawMap(plan);
  DrawOutline(plan);
  DrawSpeakers(plan);
  if (!plan.Bands.empty()) {
    DrawLegend(plan);
  }
  auto* subtitle = addSimpleText(QString::fromStdString(plan.Subtitle), PlanFont(plan));
  subtitle->setPos(0, plan.WidthM * kU + 3 * TextHeight(plan));
  if (result.Stopped || plan.Speakers.empty()) {
    subtitle->setBrush(kFailLine);
  }
  planRect_ = itemsBoundingRect().adjusted(-0.5 * kU, -0.5 * kU, 0.5 * kU, 0.5 * kU);
  setSceneRect(planRect_);
  emit Drawn();
}

void PlanScene::DrawMap(const planner::RoomPlan& plan) {
  if (plan.Runs.empty()) {
    return;
  }
  // One path per band of colour, and the outline of every failing cell together: the line where
  // the level falls below the threshold.
  std::vector<QPainterPath> bands(plan.Bands.size());
  QPainterPath failing;
  for (const auto& run : plan.Runs) {
    const QRectF cell(SceneOf(run.X0, run.Y1), SceneOf(run.X1, run.Y0));
    bands[static_cast<std::size_t>(run.Band)].addRect(cell);
    if (plan.Bands[static_cast<std::size_t>(run.Band)].Failing) {
      failing.addRect(cell);
    }
  }
  for (std::size_t i = 0; i < bands.size(); ++i) {
    if (bands[i].isEmpty()) {
      continue;
    }
    auto* item = Tagged(addPath(bands[i], Qt::NoPen, BandColor(plan.Bands[i])), "map");
    item->setZValue(-2);
    item->setOpacity(0.8);
  }
  if (!failing.isEmpty()) {
    auto* line = Tagged(addPath(failing.simplified(), CosmeticPen(kFailLine, 2.5)), "failing");
    line->setZValue(1);
  }
}

void PlanScene::DrawOutline(const planner::RoomPlan& plan) {
  if (!plan.Outline.empty()) {
    DrawWalls(plan);
    return;
  }
  const double length = plan.LengthM * kU;
  const double width = plan.WidthM * kU;
  Tagged(addRect(0, 0, length, width, CosmeticPen(Qt::black, 2)), "outline");

  // Dimension lines: the length below the room, the width to its left.
  const QPen thin = CosmeticPen(Qt::black, 1);
  const double off = 1.3 * TextHeight(plan);
  const double tick = 0.35 * TextHeight(plan);
  addLine(0, width + off, length, width + off, thin);
  addLine(0, width + off - tick, 0, width + off + tick, thin);
  addLine(length, width + off - tick, length, width + off + tick, thin);
  auto* lengthText =
      addSimpleText(QStringLiteral("%1 м").arg(NumberText(plan.LengthM, locale_)), PlanFont(plan));
  lengthText->setPos((length - lengthText->boundingRect().width()) / 2, width + off + tick);

  addLine(-off, 0, -off, width, thin);
  addLine(-off - tick, 0, -off + tick, 0, thin);
  addLine(-off - tick, width, -off + tick, width, thin);
  auto* widthText =
      addSimpleText(QStringLiteral("%1 м").arg(NumberText(plan.WidthM, locale_)), PlanFont(plan));
  widthText->setRotation(-90);
  widthText->setPos(-off - tick - widthText->boundingRect().height(),
                    (width + widthText->boundingRect().width()) / 2);

  auto* title = addSimpleText(QString::fromStdString(plan.Title), PlanFont(plan));
  title->setPos(0, -1.6 * TextHeight(plan));
}

// An outline with each wall's length beside it, outside the room and along the wall, as the
// drawings give it.
void PlanScene::DrawWalls(const planner::RoomPlan& plan) {
  QPolygonF floor;
  for (const planner::PlanPoint& p : plan.Outline) {
    floor << SceneOf(p.X, p.Y);
  }
  Tagged(addPolygon(floor, CosmeticPen(Qt::black, 2)), "outline");
  const double off = 0.8 * TextHeight(plan) / kU;
  for (const planner::WallDimension& wall : plan.Walls) {
    auto* text = addSimpleText(QString::fromStdString(wall.Text), PlanFont(plan));
    const QRectF box = text->boundingRect();
    // Along the wall (the scene's y runs down, so the room's angle turns the other way), and
    double angle =
        -std::atan2(wall.To.Y - wall.From.Y, wall.To.X - wall.From.X) * 180 / std::numbers::pi;
    // read from below or from the right, as the rectangle's width is
    if (angle > 89.999) {
      angle -= 180;
    } else if (angle < -90.001) {
      angle += 180;
    }
    const QPointF middle = SceneOf((wall.From.X + wall.To.X) / 2 + wall.OutX * off,
                                   (wall.From.Y + wall.To.Y) / 2 + wall.OutY * off);
    text->setTransformOriginPoint(box.center());
    text->setRotation(angle);
    text->setPos(middle - box.center());
  }
  auto* title = addSimpleText(QString::fromStdString(plan.Title), PlanFont(plan));
  title->setPos(0, -1.6 * TextHeight(plan) - 2 * off * kU);
}

void PlanScene::DrawSpeakers(const planner::RoomPlan& plan) {
  for (std::size_t i = 0; i < plan.Zones.size(); ++i) {
    // The zone's outline as the core cut it at the walls.
    QPolygonF outline;
    for (const planner::PlanPoint& p : plan.Zones[i].Outline) {
      outline << SceneOf(p.X, p.Y);
    }
    if (outline.isEmpty()) {
      continue;
    }
    QPainterPath path;
    path.addPolygon(outline);
    path.closeSubpath();
    auto* zone = Tagged(addPath(path, CosmeticPen(QColor(0, 0, 96), 1, Qt::DashLine)), "circle");
    zone->setData(kIndexKey, static_cast<int>(i));
  }
  const double mark = std::max(0.18 * kU, 0.6 * TextHeight(plan));
  int index = 0;
  for (const auto& speaker : plan.Speakers) {
    auto* body = Tagged(addEllipse(-mark, -mark, 2 * mark, 2 * mark, CosmeticPen(Qt::black, 1.5),
                                   QBrush(Qt::white)),
                        "speaker");
    body->setPos(SceneOf(speaker.X, speaker.Y));
    body->setData(kIndexKey, index);
    body->setZValue(2);
    body->setToolTip(QStringLiteral("Громкоговоритель %1: x %2 м, y %3 м, высота %4 м")
                         .arg(index + 1)
                         .arg(FixedText(speaker.X, 2, locale_), FixedText(speaker.Y, 2, locale_),
                              FixedText(speaker.Z, 2, locale_)));
    const double horizontal = std::hypot(speaker.AimX, speaker.AimY);
    if (horizontal > 1e-9) {
      // The scene's y runs down, the room's up.
      auto* aim = new QGraphicsLineItem(0, 0, speaker.AimX / horizontal * 2 * mark,
                                        -speaker.AimY / horizontal * 2 * mark, body);
      aim->setPen(CosmeticPen(Qt::black, 1.5));
    }
    auto* number = new QGraphicsSimpleTextItem(QString::number(index + 1), body);
    number->setFont(PlanFont(plan, 0.7));
    number->setPos(mark, -mark - number->boundingRect().height());
    ++index;
  }
}

void PlanScene::DrawLegend(const planner::RoomPlan& plan) {
  // The bands from the loudest down, a swatch and its range each, the failing ones marked.
  const double t = TextHeight(plan);
  // Right of everything drawn so far, the covered zones that reach out of the room included.
  const double left = std::max(plan.LengthM * kU, itemsBoundingRect().right()) + 2.7 * t;
  const double swatch = 1.2 * t;
  double y = 0;
  auto* heading = addSimpleText(QStringLiteral("Уровень, дБ"), PlanFont(plan));
  heading->setPos(left, y);
  y += 1.6 * t;
  for (auto band = plan.Bands.rbegin(); band != plan.Bands.rend(); ++band) {
    auto* box =
        Tagged(addRect(left, y, swatch, swatch,
                       band->Failing ? CosmeticPen(kFailLine, 2) : CosmeticPen(Qt::black, 1),
                       BandColor(*band)),
               "legend");
    box->setOpacity(0.9);
    auto* label = addSimpleText(QString::fromStdString(band->Label), PlanFont(plan));
    label->setPos(left + swatch + 0.5 * t, y + (swatch - label->boundingRect().height()) / 2);
    y += swatch + 0.3 * t;
  }
  // The bound the room's checks hold it to, the same words as the SVG and DXF legends.
  const QString rule =
      plan.ThresholdClause.empty()
          ? QStringLiteral("шум + перекрытие")
          : QStringLiteral("п. %1").arg(QString::fromStdString(plan.ThresholdClause));
  auto* need = addSimpleText(
      QStringLiteral("%1: не ниже %2 дБ").arg(rule, NumberText(plan.ThresholdDb, locale_)),
      PlanFont(plan));
  need->setBrush(kFailLine);
  need->setPos(left, y + 0.3 * t);
}

std::optional<double> PlanScene::LevelAt(const QPointF& scenePoint) const {
  if (!room_ || layout_.Speakers.empty()) {
    return std::nullopt;
  }
  const QPointF m = MetresOf(scenePoint);
  if (!planner::OnFloor(*room_, {m.x(), m.y()})) {
    return std::nullopt;
  }
  const double level = planner::LevelAt(planner::MapSourceOf(*room_), layout_, m.x(), m.y(),
                                        planner::CheckHeight(*room_));
  if (!std::isfinite(level)) {
    return std::nullopt;
  }
  return level;
}
