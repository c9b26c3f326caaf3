/*
 * Draws one storey's rooms as outlines in a graphics scene and turns a double click on an outline
 * into the room's index in the project. A project change refills the list of floors and then
 * redraws, while a change of the underlay or of the chosen floor only redraws. Each redraw
 * rebuilds the scene from the document, so no item outlives it and the row stored on each outline
 * matches the project it was drawn from.
 */
#include "ui/planner/storey_overview.h"

#include <QComboBox>
#include <QEvent>
#include <QGraphicsPolygonItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <set>

#include "ui/planner/planner_document.h"
#include "ui/planner/underlay.h"
#include "ui/planner/underlay_item.h"

namespace {

constexpr double kUnitsPerMetre = 100;
constexpr int kRowKey = 1;

// The scene's Y axis points down, so Y is negated to keep the plan's upward direction: (2, 3) in
// metres becomes (200, -300).
QPointF SceneOf(const planner::PlanPoint& p) {
  return {p.X * kUnitsPerMetre, -p.Y * kUnitsPerMetre};
}

}  // namespace

StoreyOverview::StoreyOverview(const PlannerDocument& document, const PlanUnderlay& underlay,
                               QWidget* parent)
    : QWidget(parent), document_(document), underlay_(underlay) {
  setObjectName(QStringLiteral("StoreyOverview"));
  floors_ = new QComboBox(this);
  floors_->setObjectName(QStringLiteral("StoreyFloor"));
  floors_->setAccessibleName(QStringLiteral("Этаж"));
  auto* floorLabel = new QLabel(QStringLiteral("&Этаж:"), this);
  floorLabel->setBuddy(floors_);
  note_ = new QLabel(this);
  note_->setObjectName(QStringLiteral("StoreyNote"));
  scene_ = new QGraphicsScene(this);
  view_ = new QGraphicsView(scene_, this);
  view_->setObjectName(QStringLiteral("StoreyView"));
  view_->setAccessibleName(QStringLiteral("План этажа"));
  view_->setRenderHint(QPainter::Antialiasing);
  view_->setDragMode(QGraphicsView::ScrollHandDrag);
  // Mouse events of a graphics view arrive at its viewport, so the filter sits there and not on
  // the view.
  view_->viewport()->installEventFilter(this);

  auto* top = new QHBoxLayout;
  top->addWidget(floorLabel);
  top->addWidget(floors_);
  top->addWidget(note_, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(view_, 1);

  connect(&document_, &PlannerDocument::ProjectChanged, this, [this] {
    FillFloors();
    Redraw();
  });
  connect(&underlay_, &PlanUnderlay::Changed, this, &StoreyOverview::Redraw);
  connect(floors_, &QComboBox::currentIndexChanged, this, &StoreyOverview::Redraw);
  FillFloors();
  Redraw();
}

// The set merges rooms of the same floor and sorts the names. The choice is read before the list
// is cleared and restored by its data, falling back to the first floor when it is gone.
void StoreyOverview::FillFloors() {
  std::set<std::string> floors;
  for (const planner::Room& room : document_.Project().Rooms) {
    floors.insert(room.Floor);
  }
  const QString chosen = floors_->currentData().toString();
  // Clearing and refilling move the current index; unblocked, each move would redraw a half-filled
  // list.
  QSignalBlocker quiet(floors_);
  floors_->clear();
  for (const std::string& floor : floors) {
    const QString name = QString::fromStdString(floor);
    floors_->addItem(name.isEmpty() ? QStringLiteral("(без названия)") : name, name);
  }
  const int again = floors_->findData(chosen);
  floors_->setCurrentIndex(again >= 0 ? again : 0);
}

void StoreyOverview::Redraw() {
  scene_->clear();
  const planner::Underlay& underlay = underlay_.Geometry();
  if (!underlay.Empty()) {
    scene_->addItem(
        MakeUnderlayItem(underlay, SceneOf, kUnitsPerMetre, underlay.Low, underlay.High));
  }
  const std::string floor = floors_->currentData().toString().toStdString();
  QPen pen(QColor(0, 90, 200));
  pen.setCosmetic(true);
  pen.setWidthF(2);
  int unplaced = 0;
  const auto& rooms = document_.Project().Rooms;
  for (std::size_t i = 0; i < rooms.size(); ++i) {
    const planner::Room& room = rooms[i];
    if (room.Floor != floor) {
      continue;
    }
    if (!room.Origin) {
      // Counts only rooms of the chosen floor, since the others were skipped above.
      ++unplaced;
      continue;
    }
    planner::PlanPolygon corners = room.Outline;
    if (corners.empty()) {
      // A room without an outline is drawn as its rectangle: 6 by 4 m with its origin at (10, 5)
      // spans (10, 5) to (16, 9).
      corners = {{0, 0}, {room.LengthM, 0}, {room.LengthM, room.WidthM}, {0, room.WidthM}};
    }
    QPolygonF polygon;
    for (const planner::PlanPoint& corner : corners) {
      polygon << SceneOf({corner.X + room.Origin->X, corner.Y + room.Origin->Y});
    }
    auto* item = scene_->addPolygon(polygon, pen, QColor(0, 90, 200, 40));
    item->setData(kRowKey, static_cast<int>(i));
    item->setToolTip(QString::fromStdString(room.Name));
    auto* name = new QGraphicsSimpleTextItem(QString::fromStdString(room.Name), item);
    name->setFlag(QGraphicsItem::ItemIgnoresTransformations);
    const QRectF box = polygon.boundingRect();
    name->setPos(box.center() - QPointF(name->boundingRect().width() / 2, 0));
  }
  QString note;
  if (underlay.Empty()) {
    note = QStringLiteral("Подложки нет: Файл → Импорт плана (DXF)…");
  } else {
    note = QStringLiteral("Подложка: %1").arg(underlay_.File());
  }
  if (unplaced > 0) {
    note += QStringLiteral("; без места на этаже: %1").arg(unplaced);
  }
  note_->setText(note);
  const QRectF all = scene_->itemsBoundingRect();
  // Set explicitly because a scene's automatic rectangle grows but never shrinks; the margin is
  // 100 units, one metre.
  scene_->setSceneRect(all.adjusted(-100, -100, 100, 100));
  Fit();
}

void StoreyOverview::Fit() {
  if (!scene_->items().isEmpty()) {
    view_->fitInView(scene_->sceneRect(), Qt::KeepAspectRatio);
  }
}

// The fitted scale depends on the viewport's size, so it is worked out again after each resize and
// on showing.
void StoreyOverview::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Fit();
}

void StoreyOverview::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Fit();
}

bool StoreyOverview::eventFilter(QObject* watched, QEvent* event) {
  if (watched == view_->viewport() && event->type() == QEvent::MouseButtonDblClick) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // The name label carries no row, so a click on it passes on to the outline beneath.
    for (QGraphicsItem* item : view_->items(mouse->position().toPoint())) {
      if (item->data(kRowKey).isValid()) {
        emit RoomChosen(item->data(kRowKey).toInt());
        return true;
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}
