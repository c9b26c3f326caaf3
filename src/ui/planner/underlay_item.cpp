#include "ui/planner/underlay_item.h"

#include <QBrush>
#include <QFont>
#include <QFontMetricsF>
#include <QGraphicsPathItem>
#include <QGraphicsSimpleTextItem>
#include <QPainterPath>
#include <QPen>
#include <algorithm>
#include <cmath>

namespace {

const QColor kUnderlayColour(150, 150, 150);

bool Inside(const planner::PlanPoint& p, const planner::PlanPoint& low,
            const planner::PlanPoint& high) {
  return p.X >= low.X && p.X <= high.X && p.Y >= low.Y && p.Y <= high.Y;
}

}  // namespace

QGraphicsItem* MakeUnderlayItem(const planner::Underlay& underlay,
                                const std::function<QPointF(const planner::PlanPoint&)>& toScene,
                                double unitsPerMetre, planner::PlanPoint keepLow,
                                planner::PlanPoint keepHigh) {
  QPainterPath lines;
  for (const planner::PlanPolygon& path : underlay.Paths) {
    // A path is kept whole when any of its segments' ends is near; most plans' paths are short.
    if (std::none_of(path.begin(), path.end(),
                     [&](const planner::PlanPoint& p) { return Inside(p, keepLow, keepHigh); })) {
      continue;
    }
    lines.moveTo(toScene(path.front()));
    for (std::size_t i = 1; i < path.size(); ++i) {
      lines.lineTo(toScene(path[i]));
    }
  }
  auto* item = new QGraphicsPathItem(lines);
  QPen pen(kUnderlayColour);
  pen.setCosmetic(true);
  pen.setWidthF(1);
  item->setPen(pen);
  item->setZValue(kUnderlayZ);
  item->setData(0, QStringLiteral("underlay"));
  item->setAcceptedMouseButtons(Qt::NoButton);
  for (const planner::UnderlayText& text : underlay.Texts) {
    if (!Inside(text.At, keepLow, keepHigh) || !(text.HeightM > 0)) {
      continue;
    }
    auto* label = new QGraphicsSimpleTextItem(QString::fromStdString(text.Text), item);
    QFont font;
    font.setPixelSize(100);
    label->setFont(font);
    label->setBrush(kUnderlayColour);
    // The text's baseline starts at its point; its height is that of a capital.
    const double scale = text.HeightM * unitsPerMetre / 72.0;
    label->setScale(scale);
    label->setRotation(-text.AngleDeg);
    // The item's corner is its top left: the baseline's start moved up by the ascent, along the
    // text's own up (y runs down in the scene).
    const double rise = QFontMetricsF(font).ascent() * scale;
    const double turn = text.AngleDeg * M_PI / 180;
    label->setPos(toScene(text.At) + QPointF(-std::sin(turn) * rise, -std::cos(turn) * rise));
  }
  return item;
}
