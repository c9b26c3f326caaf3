// The view of a room's plan: the wheel zooms about the pointer, dragging pans, and the level at
// the pointer is told as it moves.
#pragma once

#include <QGraphicsView>
#include <QString>

#include "core/numbers/number_locale.h"

class PlanScene;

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

 protected:
  void wheelEvent(QWheelEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  PlanScene* plan_;
  NumberLocale locale_;
  bool fitted_ = true;  // follows the window's size until the user zooms
};
