// The planner's main window: the rooms table with the plan of the chosen room, the lines, bill and
// checks tabs, the menus and the status bar. It assembles the parts and passes their signals on;
// the document, the recalculation, the file commands and the exports do the work.
#pragma once

#include <QMainWindow>
#include <QPointF>
#include <QSettings>
#include <QVector>

#include <optional>

#include "core/numbers/number_locale.h"
#include "core/planner/evaluate/results.h"
#include "core/planner/io/project_file.h"
#include "core/planner/model/project.h"

class FailingFilter;
class LinesModel;
class OutlineEditor;
class PlanScene;
class PlanUnderlay;
class PlanView;
class PlannerDocument;
class PlannerExports;
class PlannerFiles;
class PlannerPrompts;
class QLabel;
class QAbstractItemModel;
class QMenu;
class QProgressBar;
class RoomDetails;
class StoreyOverview;
class QSplitter;
class QTabWidget;
class QTableView;
class QToolBar;
class QToolButton;
class Recalculator;
class RoomsModel;
class TextTableModel;
class TraceTool;

class PlannerWindow : public QMainWindow {
  Q_OBJECT
 public:
  static const char* const kAppName;  // "Планировщик озвучивания"

  PlannerWindow(PlannerPrompts& prompts, QSettings& settings, const NumberLocale& locale,
                QWidget* parent = nullptr);
  ~PlannerWindow() override;

  PlannerDocument& Document() { return *document_; }
  Recalculator& Recalculation() { return *recalculator_; }
  PlannerFiles& Files() { return *files_; }
  PlannerExports& Exports() { return *exports_; }
  RoomsModel& Rooms() { return *roomsModel_; }
  LinesModel& Lines() { return *linesModel_; }
  PlanScene& Plan() { return *planScene_; }
  PlanUnderlay& Underlay() { return *underlay_; }
  StoreyOverview& Overview() { return *overview_; }
  OutlineEditor& Outlines() { return *outlineEditor_; }
  TraceTool& Tracing() { return *traceTool_; }
  QTableView* RoomsView() const { return roomsView_; }
  // The "only what fails" views of the rooms and the checks.
  FailingFilter& RoomsFilter() { return *roomsFilter_; }
  FailingFilter& ChecksFilter() { return *checksFilter_; }

  // The room whose plan is shown; -1 for none.
  int CurrentRoom() const;
  void SelectRoom(int row);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QWidget* BuildRoomsPage();
  QWidget* BuildLinesPage();
  QWidget* BuildTablePage(QTableView*& view, QAbstractItemModel* model, const char* name,
                          const QString& accessibleName);
  QWidget* BuildChecksPage();
  void BuildMenus();
  void BuildFileMenu();
  void BuildEditMenu();
  void BuildViewMenu();
  void FillRecentMenu();
  void BuildStatusBar();

  void ProjectChanged();
  void ResultsReady();
  void ShowSummary();
  void ShowPlan();
  void ShowDetails();
  void FitColumns();
  void UpdateTitle();
  // The rooms list's commands; each is one step of the undo stack.
  void AddRoom();
  void DuplicateRoom();
  void DeleteRoom();
  void MoveRoom(int delta);
  void AddLine();
  void DeleteLine();
  // The selected cells of the tab's table to the clipboard; rooms from it into the rooms table.
  void CopyCells();
  void PasteRooms();
  // The plan's edits of the chosen room's layout (planner_window_plan.cpp).
  void ConnectPlanEdits();
  // The plan's view under its switch between the level map and the STI map.
  void BuildPlanPane(QWidget* parent);
  void UpdateMapSwitch();
  void BuildLayoutActions(QMenu* edit, QToolBar* tools);
  const planner::RoomResult* ShownResult() const;
  void EditLayout(const planner::Room& edited, const QString& what);
  void FixCount();
  void FitLayout();
  // The outline's edits on the plan and tracing a new room (planner_window_plan.cpp).
  void ConnectOutlineEdits();
  QVector<QPointF> OutlineCorners() const;
  QVector<QPointF> UnderlayEnds() const;
  QPointF OwnMetresOf(const QPointF& scenePoint) const;
  void EditOutline(const planner::Result<planner::Room>& edited, const QString& what);
  void AddTracedRoom(const QVector<QPointF>& corners);
  // Tells a fault the core found in an edit of the lists or the settings; true when none.
  bool Accepted(const planner::Status& checked);
  void ShowRefusal(const QString& message);
  // The project's name, rule set, amplifier headroom and loss bound, through their dialog.
  void EditSettings();

  PlannerPrompts& prompts_;
  QSettings& settings_;
  NumberLocale locale_;
  PlannerDocument* document_ = nullptr;
  Recalculator* recalculator_ = nullptr;
  PlannerFiles* files_ = nullptr;
  PlannerExports* exports_ = nullptr;
  RoomsModel* roomsModel_ = nullptr;
  LinesModel* linesModel_ = nullptr;
  TextTableModel* checksModel_ = nullptr;
  TextTableModel* billModel_ = nullptr;
  FailingFilter* roomsFilter_ = nullptr;
  FailingFilter* checksFilter_ = nullptr;

  QTabWidget* tabs_ = nullptr;
  QSplitter* roomsSplitter_ = nullptr;
  QTableView* roomsView_ = nullptr;
  QTableView* linesView_ = nullptr;
  QTableView* checksView_ = nullptr;
  QTableView* billView_ = nullptr;
  PlanUnderlay* underlay_ = nullptr;
  StoreyOverview* overview_ = nullptr;
  PlanScene* planScene_ = nullptr;
  PlanView* planView_ = nullptr;
  QToolButton* levelMap_ = nullptr;
  QToolButton* stiMap_ = nullptr;
  OutlineEditor* outlineEditor_ = nullptr;
  TraceTool* traceTool_ = nullptr;
  RoomDetails* details_ = nullptr;
  QMenu* recentMenu_ = nullptr;
  QLabel* summary_ = nullptr;
  QLabel* hover_ = nullptr;
  QProgressBar* progress_ = nullptr;
  bool fitColumns_ = true;  // a project of its own came in: its tables take their texts' widths
};
