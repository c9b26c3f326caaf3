// Файл → Импорт плана (DXF)…: the architect's drawing, its layers with what they hold, the names'
// layer, the units and the ceiling, and a preview of the rooms the choices give (their outlines
// on the plan, their names and areas, and what was left out) before anything changes. The rooms
// are added as one step of the undo history; the drawing stays as the underlay.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <utility>

#include "core/numbers/number_locale.h"
#include "core/planner/import/dxf_drawing.h"
#include "core/planner/import/plan_import.h"
#include "core/planner/import/plan_underlay.h"
#include "core/planner/model/result.h"

class PlannerDocument;
class PlannerPrompts;
class PlanUnderlay;
class QComboBox;
class QGraphicsScene;
class QGraphicsView;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

class ImportDialog : public QDialog {
  Q_OBJECT
 public:
  ImportDialog(planner::DxfDrawing drawing, const QString& fileName, const NumberLocale& locale,
               QWidget* parent = nullptr);

  // What the choices give now: the rooms and the report, or why the drawing cannot be taken.
  const planner::Result<planner::PlanImport>& Preview() const { return preview_; }
  // The ceiling typed, when it is a positive number.
  std::optional<double> CeilingM() const;
  std::string Floor() const;
  // The drawing in the storey's metres, at the units chosen; empty when they are unknown.
  planner::Underlay MakeUnderlay() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void Update();
  void DrawPreview();
  void FitPreview();

  planner::DxfDrawing drawing_;
  NumberLocale locale_;
  // The underlay at the units last asked for: a large drawing is not placed again for every
  // change of layer or ceiling.
  mutable std::optional<std::pair<planner::PlanUnit, planner::Underlay>> underlay_;
  planner::Result<planner::PlanImport> preview_;
  QComboBox* layer_;
  QComboBox* names_;
  QComboBox* units_;
  QLineEdit* ceiling_;
  QLineEdit* floor_;
  QTreeWidget* rooms_;
  QPlainTextEdit* report_;
  QLabel* status_;
  QGraphicsScene* scene_;
  QGraphicsView* view_;
  QPushButton* ok_;
};

// Adds the plan's rooms after the project's last as one step of the undo history; how many.
// A room the project cannot hold is left out, its name and why in `left`.
int AddImportedRooms(PlannerDocument& document, const planner::PlanImport& plan, double ceilingM,
                     const std::string& floor, QStringList* left = nullptr);

// The whole command: the file chosen, the drawing read (a message when it cannot be), the dialog,
// then the rooms added and the drawing kept as the underlay. The number of rooms added.
int RunPlanImport(QWidget* window, PlannerDocument& document, PlanUnderlay& underlay,
                  PlannerPrompts& prompts, const NumberLocale& locale);
