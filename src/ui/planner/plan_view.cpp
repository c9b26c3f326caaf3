#include "ui/planner/plan_view.h"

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
                     "весь план"));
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

void PlanView::mouseMoveEvent(QMouseEvent* event) {
  QGraphicsView::mouseMoveEvent(event);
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
