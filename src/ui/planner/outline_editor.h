// The corners of a room's outline on its plan: each a handle that can be dragged, a double click
// on a wall adds a corner there, and the context menu adds or removes one or turns the room into
// an outline and back. The editor only tells the window what was asked; the core's edit rules
// decide, and a drag the outline could not take stops where it last could (the handle snaps
// back) with the reason.
#pragma once

#include <QObject>
#include <QPointF>
#include <QString>
#include <QVector>
#include <functional>

class PlanScene;
class QEvent;
class QGraphicsItem;
class QGraphicsPathItem;
class QGraphicsView;
class QMenu;
class QMouseEvent;
class QPoint;
class QWidget;

class OutlineEditor : public QObject {
  Q_OBJECT
 public:
  // The corners of the shown room's outline in scene coordinates, empty for a room without one;
  // and whether the room has an outline at all (a rectangle shows no handles).
  using Corners = std::function<QVector<QPointF>()>;
  // Why the corner `index` cannot be at a scene point; empty when it can.
  using Check = std::function<QString(int index, const QPointF& scenePoint)>;

  OutlineEditor(QGraphicsView* view, PlanScene* scene, Corners corners, Check check,
                QObject* parent = nullptr);

  // Puts the handles where the corners are now: after the plan was drawn or an edit refused.
  void Refresh();

  // The plan's context menu at a point of the view, its actions connected to the signals below;
  // the caller shows it and owns it.
  QMenu* MenuAt(const QPoint& viewPoint, QWidget* parent);

  // Whether the editor takes mouse events; off while a room is being traced.
  void SetEnabled(bool enabled) { enabled_ = enabled; }

 signals:
  void CornerMoved(int index, const QPointF& scenePoint);
  // A corner on the wall from corner `wall` to the next one, at the foot of the point on it.
  void CornerAdded(int wall, const QPointF& scenePoint);
  void CornerRemoved(int index);
  void OutlineWanted();
  void RectangleWanted();
  // A drag the outline could not take, and why: for the status bar.
  void Refused(const QString& why);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int CornerAt(const QPoint& viewPoint) const;
  // The wall within a few pixels of the point, and the point's foot on it; -1 for none.
  int WallAt(const QPoint& viewPoint, QPointF* foot) const;
  bool Press(QMouseEvent* event);
  bool Move(QMouseEvent* event);
  bool Release(QMouseEvent* event);
  bool DoubleClick(QMouseEvent* event);
  void Preview();

  QGraphicsView* view_;
  PlanScene* scene_;
  Corners corners_;
  Check check_;
  bool enabled_ = true;
  QVector<QPointF> shown_;  // the corners the handles stand for
  QVector<QGraphicsItem*> handles_;
  QGraphicsPathItem* preview_ = nullptr;
  int dragged_ = -1;
  QPointF goodPlace_;  // where the dragged corner last could be
  bool draggedFar_ = false;
  QPoint pressedAt_;
};
