#include "ui/planner/trace_tool.h"

#include <QGraphicsPathItem>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainterPath>
#include <QPen>
#include <cmath>

#include "ui/planner/plan_scene.h"

namespace {

constexpr double kSnapPx = 6;

double PixelsBetween(const QPointF& a, const QPointF& b) {
  return std::hypot(a.x() - b.x(), a.y() - b.y());
}

}  // namespace

TraceTool::TraceTool(QGraphicsView* view, PlanScene* scene, SnapPoints snap, QObject* parent)
    : QObject(parent), view_(view), scene_(scene), snap_(std::move(snap)) {
  view_->installEventFilter(this);
  view_->viewport()->installEventFilter(this);
  // A plan drawn anew has dropped the preview with everything else; the corners stay.
  connect(scene_, &PlanScene::Drawn, this, [this] {
    preview_ = nullptr;
    if (active_) {
      targets_ = snap_ ? snap_() : QVector<QPointF>();
      Preview(nullptr);
    }
  });
}

void TraceTool::Start() {
  if (active_) {
    return;
  }
  active_ = true;
  corners_.clear();
  // Taken once: an architect's plan may hold many thousands of line ends.
  targets_ = snap_ ? snap_() : QVector<QPointF>();
  view_->viewport()->setCursor(Qt::CrossCursor);
  view_->setFocus();
  emit ActiveChanged(true);
  emit Hint(
      QStringLiteral("Щелкайте по углам помещения; первый угол или Enter замыкает контур, "
                     "Esc отменяет"));
}

void TraceTool::Cancel() {
  if (active_) {
    Stop();
    emit Hint(QStringLiteral("Обводка отменена"));
  }
}

void TraceTool::Stop() {
  active_ = false;
  corners_.clear();
  if (preview_ != nullptr) {
    scene_->removeItem(preview_);
    delete preview_;
    preview_ = nullptr;
  }
  view_->viewport()->unsetCursor();
  emit ActiveChanged(false);
}

void TraceTool::Finish() {
  if (corners_.size() < 3) {
    emit Hint(QStringLiteral("Для помещения нужно не меньше трех углов"));
    return;
  }
  const QVector<QPointF> corners = corners_;
  Stop();
  emit Traced(corners);
}

QPointF TraceTool::Snapped(const QPoint& viewPoint) const {
  QPointF best = view_->mapToScene(viewPoint);
  double nearest = kSnapPx;
  for (const QPointF& p : targets_) {
    const double d = PixelsBetween(view_->mapFromScene(p), viewPoint);
    if (d <= nearest) {
      nearest = d;
      best = p;
    }
  }
  return best;
}

bool TraceTool::OnFirst(const QPoint& viewPoint) const {
  return corners_.size() >= 3 &&
         PixelsBetween(view_->mapFromScene(corners_.front()), viewPoint) <= kSnapPx;
}

bool TraceTool::eventFilter(QObject* watched, QEvent* event) {
  if (!active_) {
    return false;
  }
  if (watched == view_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Escape) {
      Cancel();
      return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      Finish();
      return true;
    }
    if (key == Qt::Key_Backspace && !corners_.isEmpty()) {
      corners_.removeLast();
      Preview(nullptr);
      return true;
    }
    return false;
  }
  if (watched != view_->viewport()) {
    return false;
  }
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() != Qt::LeftButton) {
        return mouse->button() == Qt::RightButton;
      }
      const QPoint at = mouse->position().toPoint();
      if (OnFirst(at)) {
        Finish();
      } else {
        corners_.push_back(Snapped(at));
        Preview(nullptr);
      }
      return true;
    }
    case QEvent::MouseMove: {
      const QPointF pointer = Snapped(static_cast<QMouseEvent*>(event)->position().toPoint());
      Preview(&pointer);
      return false;  // the level under the pointer is still told
    }
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::ContextMenu:
      return true;  // no loudspeaker and no corner edit while tracing
    default:
      return false;
  }
}

// The corners clicked so far and, dashed, the wall to the pointer.
void TraceTool::Preview(const QPointF* pointer) {
  QPainterPath path;
  for (int i = 0; i < corners_.size(); ++i) {
    if (i == 0) {
      path.moveTo(corners_[i]);
    } else {
      path.lineTo(corners_[i]);
    }
  }
  if (pointer != nullptr && !corners_.isEmpty()) {
    path.lineTo(*pointer);
  }
  if (preview_ == nullptr) {
    QPen pen(QColor(200, 90, 0), 2, Qt::DashLine);
    pen.setCosmetic(true);
    preview_ = scene_->addPath(path, pen);
    preview_->setZValue(5);
  } else {
    preview_->setPath(path);
  }
}
