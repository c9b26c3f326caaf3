#include "ui/planner/plan_view.h"

#include <QGraphicsItem>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <cmath>

#include "ui/planner/plan_scene.h"
#include "ui/planner/planner_texts.h"

PlanView::PlanView(PlanScene* scene, const NumberLocale& locale, QWidget* parent)
    : QGraphicsView(scene, parent), plan_(scene), locale_(locale) {
  setRenderHint(QPainter::Antialiasing);
  setDragMode(QGraphicsView::ScrollHandDrag);
  setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setAccessibleName(QStringLiteral("План помещения"));
  setAccessibleDescription(
      QStringLiteral("Колесо мыши или + и − масштабируют, перетаскивание сдвигает, 0 показывает "
                     "весь план; громкоговоритель перетаскивается мышью, двойной щелчок добавляет "
                     "громкоговоритель, Delete удаляет выбранный"));
  connect(scene, &QGraphicsScene::sceneRectChanged, this, [this] { FitPlan(); });
}

void PlanView::FitPlan() {
  fitted_ = true;
  if (!plan_->PlanRect().isEmpty()) {
    fitInView(plan_->PlanRect(), Qt::KeepAspectRatio);
  }
}

void PlanView::ZoomBy(double factor) {
  fitted_ = false;
  scale(factor, factor);
}

void PlanView::wheelEvent(QWheelEvent* event) {
  const double steps = event->angleDelta().y() / 120.0;
  if (steps != 0) {
    ZoomBy(std::pow(1.2, steps));
  }
  event->accept();
}

namespace {

// The loudspeaker's mark under a point of the view (its number and aim belong to it), if any.
QGraphicsItem* SpeakerAt(const QGraphicsView& view, const QPoint& point) {
  for (QGraphicsItem* item : view.items(point)) {
    for (QGraphicsItem* up = item; up != nullptr; up = up->parentItem()) {
      if (up->data(PlanScene::kKindKey).toString() == QStringLiteral("speaker")) {
        return up;
      }
    }
  }
  return nullptr;
}

}  // namespace

QGraphicsItem* PlanView::SpeakerItem(int index) const {
  for (QGraphicsItem* item : plan_->items()) {
    if (item->data(PlanScene::kKindKey).toString() == QStringLiteral("speaker") &&
        item->data(PlanScene::kIndexKey).toInt() == index) {
      return item;
    }
  }
  return nullptr;
}

void PlanView::mousePressEvent(QMouseEvent* event) {
  QGraphicsItem* speaker =
      event->button() == Qt::LeftButton ? SpeakerAt(*this, event->position().toPoint()) : nullptr;
  if (speaker == nullptr) {
    QGraphicsView::mousePressEvent(event);
    return;
  }
  dragged_ = speaker->data(PlanScene::kIndexKey).toInt();
  chosen_ = dragged_;
  pressedAt_ = event->position().toPoint();
  draggedFar_ = false;
  grabOffset_ = speaker->pos() - mapToScene(pressedAt_);
  event->accept();
}

void PlanView::mouseReleaseEvent(QMouseEvent* event) {
  if (dragged_ < 0 || event->button() != Qt::LeftButton) {
    QGraphicsView::mouseReleaseEvent(event);
    return;
  }
  const int index = dragged_;
  const QPointF place = mapToScene(event->position().toPoint()) + grabOffset_;
  const bool moved = draggedFar_;
  dragged_ = -1;
  event->accept();
  // A click alone chooses the loudspeaker and changes nothing.
  if (moved) {
    emit SpeakerMoved(index, plan_->MetresOf(place));
  }
}

void PlanView::mouseDoubleClickEvent(QMouseEvent* event) {
  const QPointF point = mapToScene(event->position().toPoint());
  if (event->button() == Qt::LeftButton &&
      SpeakerAt(*this, event->position().toPoint()) == nullptr && plan_->LevelAt(point)) {
    event->accept();
    emit SpeakerAdded(plan_->MetresOf(point));
    return;
  }
  QGraphicsView::mouseDoubleClickEvent(event);
}

void PlanView::mouseMoveEvent(QMouseEvent* event) {
  if (dragged_ >= 0) {
    // The mark follows the pointer; the room takes the new place when it is let go.
    const QPoint at = event->position().toPoint();
    draggedFar_ = draggedFar_ || (at - pressedAt_).manhattanLength() >= 3;
    if (QGraphicsItem* mark = SpeakerItem(dragged_); mark != nullptr && draggedFar_) {
      mark->setPos(mapToScene(at) + grabOffset_);
    }
    event->accept();
  } else {
    QGraphicsView::mouseMoveEvent(event);
  }
  const QPointF point = mapToScene(event->position().toPoint());
  const auto level = plan_->LevelAt(point);
  if (!level) {
    emit HoverText(QString());
    return;
  }
  const QPointF m = plan_->MetresOf(point);
  emit HoverText(QStringLiteral("x %1 м, y %2 м: %3 дБ")
                     .arg(FixedText(m.x(), 2, locale_), FixedText(m.y(), 2, locale_),
                          FixedText(*level, 1, locale_)));
}

void PlanView::leaveEvent(QEvent* event) {
  QGraphicsView::leaveEvent(event);
  emit HoverText(QString());
}

void PlanView::keyPressEvent(QKeyEvent* event) {
  // The keyboard zooms too: + and − about the centre, 0 back to the whole plan.
  const QGraphicsView::ViewportAnchor anchor = transformationAnchor();
  setTransformationAnchor(QGraphicsView::AnchorViewCenter);
  switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
      ZoomBy(1.2);
      break;
    case Qt::Key_Minus:
      ZoomBy(1 / 1.2);
      break;
    case Qt::Key_0:
      FitPlan();
      break;
    case Qt::Key_Delete:
      if (chosen_ >= 0) {
        const int index = chosen_;
        chosen_ = -1;
        emit SpeakerRemoved(index);
      }
      break;
    default:
      setTransformationAnchor(anchor);
      QGraphicsView::keyPressEvent(event);
      return;
  }
  setTransformationAnchor(anchor);
  event->accept();
}

void PlanView::resizeEvent(QResizeEvent* event) {
  QGraphicsView::resizeEvent(event);
  if (fitted_) {
    FitPlan();
  }
}
