// The view of a room's plan: the wheel zooms about the pointer, dragging pans, and the level at
// the pointer is told as it moves. A loudspeaker can be dragged to another place, a double click
// adds one there, and Delete removes the one last pressed; the view only tells, the window edits.
#pragma once

#include <QGraphicsView>
#include <QPoint>
#include <QPointF>
#include <QString>

#include "core/numbers/number_locale.h"

class PlanScene;
class QGraphicsItem;

class PlanView : public QGraphicsView {
  Q_OBJECT
 public:
  PlanView(PlanScene* scene, const NumberLocale& locale, QWidget* parent = nullptr);

  // Shows the whole plan.
  void FitPlan();
  void ZoomBy(double factor);

 signals:
  // The place and level under the pointer, or an empty text when it leaves the room.
  void HoverText(const QString& text);
  // Places in metres along the room's length and width; `index` is the loudspeaker's in the
  // layout.
  void SpeakerMoved(int index, const QPointF& metres);
  void SpeakerAdded(const QPointF& metres);
  void SpeakerRemoved(int index);

 protected:
  void wheelEvent(QWheelEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  PlanScene* plan_;
  NumberLocale locale_;
  bool fitted_ = true;  // follows the window's size until the user zooms
  // The mark of the loudspeaker `index`, looked up anew: the plan may be drawn again meanwhile.
  QGraphicsItem* SpeakerItem(int index) const;

  // The loudspeaker being dragged, where the press was, and the one last pressed (for Delete).
  int dragged_ = -1;
  QPoint pressedAt_;
  QPointF grabOffset_;
  bool draggedFar_ = false;
  int chosen_ = -1;
};
