#include "ui/planner/outline_editor.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGraphicsPathItem>
#include <QGraphicsRectItem>
#include <QGraphicsView>
#include <QMenu>
#include <QMouseEvent>
#include <QPainterPath>
#include <QPen>
#include <algorithm>
#include <cmath>

#include "ui/planner/plan_scene.h"

namespace {

constexpr double kHandlePx = 4;  // half a handle's side on screen
constexpr double kReachPx = 6;   // how near a wall a click counts as on it
constexpr int kDragStartPx = 3;

double DistanceToSegment(const QPointF& p, const QPointF& a, const QPointF& b, QPointF* foot) {
  const QPointF ab = b - a;
  const double length2 = QPointF::dotProduct(ab, ab);
  double t = length2 > 0 ? QPointF::dotProduct(p - a, ab) / length2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  *foot = a + t * ab;
  const QPointF d = p - *foot;
  return std::hypot(d.x(), d.y());
}

}  // namespace

OutlineEditor::OutlineEditor(QGraphicsView* view, PlanScene* scene, Corners corners, Check check,
                             QObject* parent)
    : QObject(parent),
      view_(view),
      scene_(scene),
      corners_(std::move(corners)),
      check_(std::move(check)) {
  view_->viewport()->installEventFilter(this);
  // A plan drawn anew has dropped the handles with everything else.
  connect(scene_, &PlanScene::Drawn, this, [this] {
    handles_.clear();
    preview_ = nullptr;
    dragged_ = -1;
    Refresh();
  });
}

void OutlineEditor::Refresh() {
  for (QGraphicsItem* handle : handles_) {
    scene_->removeItem(handle);
    delete handle;
  }
  handles_.clear();
  if (preview_ != nullptr) {
    scene_->removeItem(preview_);
    delete preview_;
    preview_ = nullptr;
  }
  shown_ = corners_();
  for (int i = 0; i < shown_.size(); ++i) {
    QPen pen(QColor(0, 90, 200), 1.5);
    pen.setCosmetic(true);
    auto* handle = scene_->addRect(-kHandlePx, -kHandlePx, 2 * kHandlePx, 2 * kHandlePx, pen,
                                   QBrush(Qt::white));
    // The same few pixels at every zoom.
    handle->setFlag(QGraphicsItem::ItemIgnoresTransformations);
    handle->setPos(shown_[i]);
    handle->setZValue(4);
    handle->setData(PlanScene::kKindKey, QStringLiteral("corner"));
    handle->setData(PlanScene::kIndexKey, i);
    handle->setToolTip(QStringLiteral("Угол %1").arg(i + 1));
    handles_.push_back(handle);
  }
}

int OutlineEditor::CornerAt(const QPoint& viewPoint) const {
  for (int i = 0; i < shown_.size(); ++i) {
    const QPointF d = QPointF(view_->mapFromScene(shown_[i])) - QPointF(viewPoint);
    if (std::abs(d.x()) <= kHandlePx + 1 && std::abs(d.y()) <= kHandlePx + 1) {
      return i;
    }
  }
  return -1;
}

int OutlineEditor::WallAt(const QPoint& viewPoint, QPointF* foot) const {
  int best = -1;
  double nearest = kReachPx;
  for (int i = 0; i < shown_.size(); ++i) {
    const QPointF a = view_->mapFromScene(shown_[i]);
    const QPointF b = view_->mapFromScene(shown_[(i + 1) % shown_.size()]);
    QPointF at;
    const double d = DistanceToSegment(QPointF(viewPoint), a, b, &at);
    if (d <= nearest) {
      nearest = d;
      best = i;
      *foot = view_->mapToScene(at.toPoint());
    }
  }
  if (best >= 0) {
    // The foot on the wall itself in scene units, not rounded to the pixel.
    const QPointF a = shown_[best];
    const QPointF b = shown_[(best + 1) % shown_.size()];
    DistanceToSegment(view_->mapToScene(viewPoint), a, b, foot);
  }
  return best;
}

QMenu* OutlineEditor::MenuAt(const QPoint& viewPoint, QWidget* parent) {
  auto* menu = new QMenu(parent);
  const int corner = CornerAt(viewPoint);
  QPointF foot;
  const int wall = corner < 0 ? WallAt(viewPoint, &foot) : -1;
  QAction* add = menu->addAction(QStringLiteral("Добавить угол"));
  add->setEnabled(wall >= 0);
  connect(add, &QAction::triggered, this, [this, wall, foot] { emit CornerAdded(wall, foot); });
  QAction* remove = menu->addAction(QStringLiteral("Удалить угол"));
  remove->setEnabled(corner >= 0);
  connect(remove, &QAction::triggered, this, [this, corner] { emit CornerRemoved(corner); });
  menu->addSeparator();
  if (shown_.isEmpty()) {
    connect(menu->addAction(QStringLiteral("Сделать контуром")), &QAction::triggered, this,
            &OutlineEditor::OutlineWanted);
  } else {
    connect(menu->addAction(QStringLiteral("Сделать прямоугольником")), &QAction::triggered, this,
            &OutlineEditor::RectangleWanted);
  }
  return menu;
}

bool OutlineEditor::eventFilter(QObject* watched, QEvent* event) {
  if (!enabled_ || watched != view_->viewport()) {
    return false;
  }
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      return Press(static_cast<QMouseEvent*>(event));
    case QEvent::MouseMove:
      return Move(static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonRelease:
      return Release(static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonDblClick:
      return DoubleClick(static_cast<QMouseEvent*>(event));
    case QEvent::ContextMenu: {
      auto* context = static_cast<QContextMenuEvent*>(event);
      QMenu* menu = MenuAt(context->pos(), view_);
      menu->setAttribute(Qt::WA_DeleteOnClose);
      menu->popup(context->globalPos());
      return true;
    }
    default:
      return false;
  }
}

bool OutlineEditor::Press(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    return false;
  }
  const int corner = CornerAt(event->position().toPoint());
  if (corner < 0) {
    return false;
  }
  dragged_ = corner;
  goodPlace_ = shown_[corner];
  pressedAt_ = event->position().toPoint();
  draggedFar_ = false;
  return true;
}

bool OutlineEditor::Move(QMouseEvent* event) {
  if (dragged_ < 0) {
    return false;
  }
  const QPoint at = event->position().toPoint();
  draggedFar_ = draggedFar_ || (at - pressedAt_).manhattanLength() >= kDragStartPx;
  if (!draggedFar_) {
    return true;
  }
  const QPointF place = view_->mapToScene(at);
  const QString why = check_(dragged_, place);
  if (why.isEmpty()) {
    goodPlace_ = place;
  } else {
    emit Refused(why);
  }
  handles_[dragged_]->setPos(goodPlace_);
  Preview();
  return true;
}

bool OutlineEditor::Release(QMouseEvent* event) {
  if (dragged_ < 0 || event->button() != Qt::LeftButton) {
    return false;
  }
  const int index = dragged_;
  dragged_ = -1;
  if (draggedFar_ && goodPlace_ != shown_[index]) {
    emit CornerMoved(index, goodPlace_);
  }
  // An edit taken draws the plan anew; one refused leaves the corners where they were.
  Refresh();
  return true;
}

bool OutlineEditor::DoubleClick(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    return false;
  }
  if (CornerAt(event->position().toPoint()) >= 0) {
    return true;  // on a corner: no loudspeaker either
  }
  QPointF foot;
  const int wall = WallAt(event->position().toPoint(), &foot);
  if (wall < 0) {
    return false;
  }
  emit CornerAdded(wall, foot);
  return true;
}

// The outline as the drag would leave it, dashed over the plan until the corner is let go.
void OutlineEditor::Preview() {
  QPainterPath path;
  for (int i = 0; i < shown_.size(); ++i) {
    const QPointF p = i == dragged_ ? goodPlace_ : shown_[i];
    if (i == 0) {
      path.moveTo(p);
    } else {
      path.lineTo(p);
    }
  }
  path.closeSubpath();
  if (preview_ == nullptr) {
    QPen pen(QColor(0, 90, 200), 1.5, Qt::DashLine);
    pen.setCosmetic(true);
    preview_ = scene_->addPath(path, pen);
    preview_->setZValue(3);
  } else {
    preview_->setPath(path);
  }
}
