#include "ui/planner/plan_scene.h"

#include <QBrush>
#include <QFont>
#include <QFontMetricsF>
#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QStaticText>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/planner/evaluate/level_map.h"
#include "core/planner/export/room_plan.h"
#include "core/planner/export/sti_bands.h"
#include "ui/planner/planner_texts.h"
#include "ui/planner/underlay.h"
#include "ui/planner/underlay_item.h"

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

// A path item that takes its bounds from the path's points: Qt's own strokes the whole path with
// the pen to find them, which for a map of thousands of cells or a dashed outline holds the
// window's thread for milliseconds per item.
class PlanPathItem : public QGraphicsPathItem {
 public:
  PlanPathItem(const QPainterPath& path, const QPen& pen, const QBrush& brush) {
    setPath(path);
    setPen(pen);
    setBrush(brush);
    // A cosmetic pen's pixels lie outside the path by half its width at any zoom; a few
    // centimetres cover it at every zoom the view allows.
    bounds_ = path.controlPointRect().adjusted(-5, -5, 5, 5);
  }
  QRectF boundingRect() const override { return bounds_; }
  QPainterPath shape() const override { return path(); }

 private:
  QRectF bounds_;
};

// The map's cells, one pixel of the picture each, stretched to the cells' places: all but the last
// column and row a step wide, those to the walls.
class MapItem : public QGraphicsItem {
 public:
  MapItem(const PlanPicture& picture, const QImage& image)
      : image_(image),
        stepM_(picture.StepM),
        lengthM_(picture.Plan.LengthM),
        widthM_(picture.Plan.WidthM) {}
  QRectF boundingRect() const override { return {0, 0, lengthM_ * kU, widthM_ * kU}; }
  void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override {
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    const int columns = image_.width();
    const int rows = image_.height();
    // Along each side: the cells but the last, and the last one.
    const double xs[] = {0, (columns - 1) * stepM_ * kU, lengthM_ * kU};
    const int is[] = {0, columns - 1, columns};
    // The image's rows run from the far wall; the scene's y too.
    const double ys[] = {0, (widthM_ - (rows - 1) * stepM_) * kU, widthM_ * kU};
    const int js[] = {0, 1, rows};
    for (int a = 0; a < 2; ++a) {
      for (int b = 0; b < 2; ++b) {
        const QRectF target(QPointF(xs[a], ys[b]), QPointF(xs[a + 1], ys[b + 1]));
        const QRectF source(QPointF(is[a], js[b]), QPointF(is[a + 1], js[b + 1]));
        if (!target.isEmpty() && !source.isEmpty()) {
          painter->drawImage(target, image_, source);
        }
      }
    }
  }

 private:
  QImage image_;
  double stepM_;
  double lengthM_;
  double widthM_;
};

// A loudspeaker's mark: a circle, a stroke towards its aim and its number, painted as one item
// (three items each and the number's layout made anew at every paint held the window's thread
// for milliseconds in a hall of hundreds). Dragging moves the whole mark.
class SpeakerMark : public QGraphicsItem {
 public:
  SpeakerMark(double radius, const QPointF& aim, const QString& number, const QFont& font,
              const QFontMetricsF& metrics)
      : radius_(radius), aim_(aim), number_(number), font_(font) {
    number_.setTextFormat(Qt::PlainText);
    number_.setPerformanceHint(QStaticText::AggressiveCaching);
    numberAt_ = QPointF(radius, -radius - metrics.height());
    const QRectF text(numberAt_, QSizeF(metrics.horizontalAdvance(number), metrics.height()));
    bounds_ = QRectF(-radius, -radius, 2 * radius, 2 * radius)
                  .united(QRectF(QPointF(), aim).normalized())
                  .united(text)
                  .adjusted(-3, -3, 3, 3);
  }
  QRectF boundingRect() const override { return bounds_; }
  void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override {
    painter->setPen(CosmeticPen(Qt::black, 1.5));
    painter->setBrush(Qt::white);
    painter->drawEllipse(QPointF(), radius_, radius_);
    if (!aim_.isNull()) {
      painter->drawLine(QPointF(), aim_);
    }
    painter->setFont(font_);
    painter->drawStaticText(numberAt_, number_);
  }

 private:
  double radius_;
  QPointF aim_;  // the stroke's end; none for a loudspeaker aimed straight down
  QStaticText number_;
  QFont font_;
  QPointF numberAt_;
  QRectF bounds_;
};

}  // namespace

PlanScene::PlanScene(const NumberLocale& locale, QObject* parent)
    : QGraphicsScene(parent), locale_(locale) {
  // The plan is drawn anew whole, and its few thousand items are looked up only under the
  // pointer: an index would be built for every drawing and used for next to nothing.
  setItemIndexMethod(QGraphicsScene::NoIndex);
}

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
  bounds_ = {};
  widthM_ = 0;
  setSceneRect(QRectF());
}

QPointF PlanScene::MetresOf(const QPointF& scenePoint) const {
  return {scenePoint.x() / kU, widthM_ - scenePoint.y() / kU};
}

QPointF PlanScene::SceneOf(double xM, double yM) const {
  return {xM * kU, (widthM_ - yM) * kU};
}

void PlanScene::Bound(const QGraphicsItem* item) {
  bounds_ = bounds_.united(item->sceneBoundingRect());
}

void PlanScene::Show(const std::shared_ptr<const PlanPicture>& picture) {
  if (picture == shown_) {
    return;
  }
  ClearItems();
  if (picture == nullptr) {
    emit Drawn();
    return;
  }
  shown_ = picture;
  room_ = planner::Resolve(picture->Room);
  layout_ = picture->Result.Layout;
  widthM_ = room_->BoxWidthM;  // an outline's enclosing rectangle, a rectangle's own width
  // What the plan shows is the core's, the same as the SVG and DXF plans draw, its figures in the
  // user's separators as every other figure of the window.
  const planner::RoomPlan& plan = picture->Plan;
  const bool sti = ShowsSti();
  DrawMap(*picture, sti);
  DrawOutline(plan);
  DrawSpeakers(*picture, sti);
  if (sti) {
    DrawStiLegend(plan);
  } else if (!plan.Bands.empty()) {
    DrawLegend(plan);
  }
  auto* subtitle = addSimpleText(QString::fromStdString(sti ? plan.Sti->Subtitle : plan.Subtitle),
                                 PlanFont(plan));
  subtitle->setPos(0, plan.WidthM * kU + 3 * TextHeight(plan));
  if (picture->Result.Stopped || plan.Speakers.empty()) {
    subtitle->setBrush(kFailLine);
  }
  Bound(subtitle);
  planRect_ = bounds_.adjusted(-0.5 * kU, -0.5 * kU, 0.5 * kU, 0.5 * kU);
  setSceneRect(planRect_);
  // The architect's plan under a room placed on the storey, 3 m round it, in the room's frame.
  if (underlay_ != nullptr && !underlay_->Empty() && picture->Room.Origin) {
    const planner::PlanPoint origin = *picture->Room.Origin;
    const planner::EnclosingRectangle frame = room_->Frame;
    planner::PlanPoint low{origin.X - 3, origin.Y - 3};
    planner::PlanPoint high = low;
    for (const planner::PlanPoint& corner : planner::FloorOutline(*room_)) {
      const planner::PlanPoint own = frame.FromFrame(corner);
      low = {std::min(low.X, origin.X + own.X - 3), std::min(low.Y, origin.Y + own.Y - 3)};
      high = {std::max(high.X, origin.X + own.X + 3), std::max(high.Y, origin.Y + own.Y + 3)};
    }
    addItem(MakeUnderlayItem(
        underlay_->Geometry(),
        [this, origin, frame](const planner::PlanPoint& storey) {
          const planner::PlanPoint at = frame.ToFrame({storey.X - origin.X, storey.Y - origin.Y});
          return SceneOf(at.X, at.Y);
        },
        kU, low, high));
  }
  emit Drawn();
}

void PlanScene::SetUnderlay(const PlanUnderlay* underlay) {
  underlay_ = underlay;
  if (underlay_ != nullptr) {
    connect(underlay_, &PlanUnderlay::Changed, this, [this] {
      if (shown_) {
        const std::shared_ptr<const PlanPicture> again = shown_;
        shown_.reset();
        Show(again);
      }
    });
  }
}

bool PlanScene::HasSti() const {
  return shown_ != nullptr && shown_->Plan.Sti && !shown_->StiMap.isNull();
}

void PlanScene::ShowMap(PlanMap map) {
  if (map == map_) {
    return;
  }
  map_ = map;
  if (std::shared_ptr<const PlanPicture> picture = shown_) {
    shown_.reset();
    Show(picture);
  }
}

void PlanScene::DrawMap(const PlanPicture& picture, bool sti) {
  if (sti) {
    auto* map = Tagged(new MapItem(picture, picture.StiMap), "sti");
    map->setZValue(-2);
    addItem(map);
    return;  // the bands are the message: no threshold's line over them
  }
  if (!picture.Map.isNull()) {
    auto* map = Tagged(new MapItem(picture, picture.Map), "map");
    map->setZValue(-2);
    addItem(map);
  }
  // The line where the level falls below the threshold.
  if (!picture.Failing.isEmpty()) {
    auto* line = Tagged(new PlanPathItem(picture.Failing, CosmeticPen(kFailLine, 2.5), Qt::NoBrush),
                        "failing");
    line->setZValue(1);
    addItem(line);
  }
}

void PlanScene::DrawOutline(const planner::RoomPlan& plan) {
  if (!plan.Outline.empty()) {
    DrawWalls(plan);
    return;
  }
  const double length = plan.LengthM * kU;
  const double width = plan.WidthM * kU;
  Bound(Tagged(addRect(0, 0, length, width, CosmeticPen(Qt::black, 2)), "outline"));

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
  Bound(lengthText);

  addLine(-off, 0, -off, width, thin);
  addLine(-off - tick, 0, -off + tick, 0, thin);
  addLine(-off - tick, width, -off + tick, width, thin);
  auto* widthText =
      addSimpleText(QStringLiteral("%1 м").arg(NumberText(plan.WidthM, locale_)), PlanFont(plan));
  widthText->setRotation(-90);
  widthText->setPos(-off - tick - widthText->boundingRect().height(),
                    (width + widthText->boundingRect().width()) / 2);
  Bound(widthText);

  auto* title = addSimpleText(QString::fromStdString(plan.Title), PlanFont(plan));
  title->setPos(0, -1.6 * TextHeight(plan));
  Bound(title);
}

// An outline with each wall's length beside it, outside the room and along the wall, as the
// drawings give it.
void PlanScene::DrawWalls(const planner::RoomPlan& plan) {
  QPolygonF floor;
  for (const planner::PlanPoint& p : plan.Outline) {
    floor << SceneOf(p.X, p.Y);
  }
  Bound(Tagged(addPolygon(floor, CosmeticPen(Qt::black, 2)), "outline"));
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
    Bound(text);
  }
  auto* title = addSimpleText(QString::fromStdString(plan.Title), PlanFont(plan));
  title->setPos(0, -1.6 * TextHeight(plan) - 2 * off * kU);
  Bound(title);
}

void PlanScene::DrawSpeakers(const PlanPicture& picture, bool sti) {
  const planner::RoomPlan& plan = picture.Plan;
  // The zones' outlines as the core cut them at the walls; not over the STI's bands.
  if (!sti && !picture.Zones.isEmpty()) {
    addItem(Tagged(new PlanPathItem(picture.Zones, CosmeticPen(QColor(0, 0, 96), 1, Qt::DashLine),
                                    Qt::NoBrush),
                   "circle"));
  }
  const double mark = std::max(0.18 * kU, 0.6 * TextHeight(plan));
  const QFont font = PlanFont(plan, 0.7);
  const QFontMetricsF metrics(font);
  int index = 0;
  for (const auto& speaker : plan.Speakers) {
    const double horizontal = std::hypot(speaker.AimX, speaker.AimY);
    // The scene's y runs down, the room's up.
    const QPointF aim = horizontal > 1e-9 ? QPointF(speaker.AimX / horizontal * 2 * mark,
                                                    -speaker.AimY / horizontal * 2 * mark)
                                          : QPointF();
    auto* body =
        Tagged(new SpeakerMark(mark, aim, QString::number(index + 1), font, metrics), "speaker");
    body->setPos(SceneOf(speaker.X, speaker.Y));
    body->setData(kIndexKey, index);
    body->setZValue(2);
    body->setToolTip(QStringLiteral("Громкоговоритель %1: x %2 м, y %3 м, высота %4 м")
                         .arg(index + 1)
                         .arg(FixedText(speaker.X, 2, locale_), FixedText(speaker.Y, 2, locale_),
                              FixedText(speaker.Z, 2, locale_)));
    addItem(body);
    Bound(body);
    ++index;
  }
}

void PlanScene::DrawLegend(const planner::RoomPlan& plan) {
  // The bands from the loudest down, a swatch and its range each, the failing ones marked.
  const double t = TextHeight(plan);
  // Right of the room and its dimensions (the zones are cut at its walls).
  const double left = std::max(plan.LengthM * kU, bounds_.right()) + 2.7 * t;
  const double swatch = 1.2 * t;
  double y = 0;
  auto* heading = addSimpleText(QStringLiteral("Уровень, дБ"), PlanFont(plan));
  heading->setPos(left, y);
  Bound(heading);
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
    Bound(box);
    Bound(label);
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
  Bound(need);
}

void PlanScene::DrawStiLegend(const planner::RoomPlan& plan) {
  // The qualification bands from A+ down, a swatch, the letter and its range each, as the SVG
  // and PDF legends give them.
  const double t = TextHeight(plan);
  const double left = std::max(plan.LengthM * kU, bounds_.right()) + 2.7 * t;
  const double swatch = 1.2 * t;
  double y = 0;
  auto* heading = addSimpleText(QStringLiteral("STI по IEC 60268-16"), PlanFont(plan));
  heading->setPos(left, y);
  Bound(heading);
  y += 1.6 * t;
  const auto bands = planner::StiBands();
  for (auto band = bands.rbegin(); band != bands.rend(); ++band) {
    auto* box = Tagged(addRect(left, y, swatch, swatch, CosmeticPen(QColor(128, 128, 128), 1),
                               QColor::fromRgb(static_cast<QRgb>(band->Rgb))),
                       "legend");
    box->setOpacity(0.85);
    QFont bold = PlanFont(plan);
    bold.setBold(true);
    auto* letter = addSimpleText(
        QString::fromUtf8(band->Letter.data(), static_cast<qsizetype>(band->Letter.size())), bold);
    letter->setPos(left + swatch + 0.5 * t, y + (swatch - letter->boundingRect().height()) / 2);
    auto* range = addSimpleText(QString::fromStdString(planner::StiBandRange(*band, locale_)),
                                PlanFont(plan));
    range->setPos(left + swatch + 2.6 * t, y + (swatch - range->boundingRect().height()) / 2);
    Bound(box);
    Bound(range);
    y += swatch + 0.3 * t;
  }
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
