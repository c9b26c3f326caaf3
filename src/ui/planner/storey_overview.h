// The storey at a glance: every room placed on the storey (by its origin) drawn where it lies,
// named, over the architect's plan in grey, so that the rooms can be seen against the drawing and
// the ones still to trace found. A double click on a room chooses it in the rooms' table.
#pragma once

#include <QWidget>

class PlannerDocument;
class PlanUnderlay;
class QComboBox;
class QGraphicsScene;
class QGraphicsView;
class QLabel;

class StoreyOverview : public QWidget {
  Q_OBJECT
 public:
  StoreyOverview(const PlannerDocument& document, const PlanUnderlay& underlay,
                 QWidget* parent = nullptr);

  QGraphicsScene* Scene() const { return scene_; }
  // Draws the chosen storey again; the storeys' list follows the project.
  void Redraw();

 signals:
  void RoomChosen(int row);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void FillFloors();
  // The whole storey in view.
  void Fit();

  const PlannerDocument& document_;
  const PlanUnderlay& underlay_;
  QComboBox* floors_;
  QLabel* note_;
  QGraphicsScene* scene_;
  QGraphicsView* view_;
};
