// Tracing a room on the plan: each click puts a corner (caught by a corner or line end nearby
// within a few pixels), a click on the first corner or Enter closes the outline, Esc gives it up.
// The tool only hands the corners over; the window makes the room of them.
#pragma once

#include <QObject>
#include <QPointF>
#include <QVector>
#include <functional>

class PlanScene;
class QEvent;
class QGraphicsPathItem;
class QGraphicsView;

class TraceTool : public QObject {
  Q_OBJECT
 public:
  // The points a click near them is caught by, in scene coordinates; asked when tracing starts and
  // whenever the plan is drawn anew.
  using SnapPoints = std::function<QVector<QPointF>()>;

  TraceTool(QGraphicsView* view, PlanScene* scene, SnapPoints snap, QObject* parent = nullptr);

  void Start();
  void Cancel();
  bool Active() const { return active_; }
  const QVector<QPointF>& Corners() const { return corners_; }

 signals:
  // The closed outline's corners in scene coordinates, in the order clicked.
  void Traced(const QVector<QPointF>& corners);
  void ActiveChanged(bool active);
  void Hint(const QString& text);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointF Snapped(const QPoint& viewPoint) const;
  bool OnFirst(const QPoint& viewPoint) const;
  void Finish();
  void Stop();
  void Preview(const QPointF* pointer);

  QGraphicsView* view_;
  PlanScene* scene_;
  SnapPoints snap_;
  bool active_ = false;
  QVector<QPointF> corners_;
  QVector<QPointF> targets_;  // what clicks are caught by, while tracing
  QGraphicsPathItem* preview_ = nullptr;
};
