#include "ui/planner/planner_window.h"
#include "ui/planner/storey_overview.h"
#include "ui/planner/underlay.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/planner/edit_checks.h"
#include "ui/planner/failing_filter.h"
#include "ui/planner/lines_model.h"
#include "ui/planner/outline_editor.h"
#include "ui/planner/plan_scene.h"
#include "ui/planner/plan_view.h"
#include "ui/planner/planner_document.h"
#include "ui/planner/planner_exports.h"
#include "ui/planner/planner_files.h"
#include "ui/planner/planner_prompts.h"
#include "ui/planner/planner_texts.h"
#include "ui/planner/project_item_delegate.h"
#include "ui/planner/recalculator.h"
#include "ui/planner/results_tables.h"
#include "ui/planner/room_details.h"
#include "ui/planner/rooms_model.h"
#include "ui/planner/trace_tool.h"

const char* const PlannerWindow::kAppName = "Планировщик озвучивания";

// The icons are compiled into a static library, whose automatic resource registration the linker
// may drop; registering them here keeps them.
static void RegisterPlannerIcons() {
  Q_INIT_RESOURCE(planner_icons);
}

namespace {

const QString kGeometryKey = QStringLiteral("window/geometry");
const QString kStateKey = QStringLiteral("window/state");
const QString kSplitterKey = QStringLiteral("window/roomsSplitter");

void SetUpTable(QTableView* view) {
  view->setSelectionBehavior(QAbstractItemView::SelectItems);
  view->setSelectionMode(QAbstractItemView::ExtendedSelection);  // cells to copy
  view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                        QAbstractItemView::AnyKeyPressed);
  view->setAlternatingRowColors(true);
  view->setTabKeyNavigation(false);  // Tab leaves the table; the arrows move inside it
  view->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  view->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // Columns take the width of the texts on the screen and of a hundred rows more, not of every
  // row of a big project.
  view->horizontalHeader()->setResizeContentsPrecision(100);
  // Rows of one line each and of the font's height: measuring every row of a project of
  // thousands of rooms after each change would stall the window.
  view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
  view->setWordWrap(false);
}

// The box that turns a table's "only what fails" view on and off.
QCheckBox* FailingOnlyBox(FailingFilter* filter, const char* name, QWidget* parent) {
  auto* box = new QCheckBox(QStringLiteral("Только &несоответствия"), parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setChecked(filter->OnlyFailing());
  QObject::connect(box, &QCheckBox::toggled, filter, &FailingFilter::SetOnlyFailing);
  return box;
}

}  // namespace

PlannerWindow::PlannerWindow(PlannerPrompts& prompts, QSettings& settings,
                             const NumberLocale& locale, QWidget* parent)
    : QMainWindow(parent), prompts_(prompts), settings_(settings), locale_(locale) {
  setObjectName(QStringLiteral("PlannerWindow"));
  RegisterPlannerIcons();
  QIcon icon;
  icon.addFile(QStringLiteral(":/planner/pa-planner-32.png"), QSize(32, 32));
  icon.addFile(QStringLiteral(":/planner/pa-planner-64.png"), QSize(64, 64));
  setWindowIcon(icon);

  document_ = new PlannerDocument(this);
  recalculator_ = new Recalculator(this);
  recalculator_->SetPlanNumbers(locale_);
  files_ = new PlannerFiles(*document_, prompts_, settings_, this);
  exports_ = new PlannerExports(*document_, *recalculator_, prompts_, locale_, this);
  roomsModel_ = new RoomsModel(*document_, *recalculator_, locale_, this);
  linesModel_ = new LinesModel(*document_, *recalculator_, locale_, this);
  checksModel_ = new TextTableModel(CheckHeaders(), CheckNumberColumns(), this);
  billModel_ = new TextTableModel(BillHeaders(), BillNumberColumns(), this);
  roomsFilter_ = new FailingFilter(this);
  roomsFilter_->setObjectName(QStringLiteral("RoomsFilter"));
  roomsFilter_->setSourceModel(roomsModel_);
  checksFilter_ = new FailingFilter(this);
  checksFilter_->setObjectName(QStringLiteral("ChecksFilter"));
  checksFilter_->setSourceModel(checksModel_);

  // The architect's plan, under the rooms' plans and the storey's overview once imported.
  underlay_ = new PlanUnderlay(this);
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName(QStringLiteral("Tabs"));
  tabs_->setAccessibleName(QStringLiteral("Разделы проекта"));
  tabs_->tabBar()->setAccessibleName(QStringLiteral("Разделы проекта"));
  tabs_->addTab(BuildRoomsPage(), QStringLiteral("&Помещения"));
  tabs_->addTab(BuildLinesPage(), QStringLiteral("&Линии"));
  tabs_->addTab(BuildTablePage(billView_, billModel_, "Bill", QStringLiteral("Спецификация")),
                QStringLiteral("&Спецификация"));
  tabs_->addTab(BuildChecksPage(), QStringLiteral("Про&верки"));
  // The storey with every room on it over the architect's plan kept since its import.
  overview_ = new StoreyOverview(*document_, *underlay_, tabs_);
  tabs_->addTab(overview_, QStringLiteral("&Этаж"));
  connect(overview_, &StoreyOverview::RoomChosen, this, [this](int row) {
    SelectRoom(row);
    tabs_->setCurrentIndex(0);
  });
  setCentralWidget(tabs_);
  BuildMenus();
  BuildStatusBar();

  connect(document_, &PlannerDocument::ProjectChanged, this, &PlannerWindow::ProjectChanged);
  connect(document_, &PlannerDocument::PathChanged, this, &PlannerWindow::UpdateTitle);
  connect(document_, &PlannerDocument::Replaced, this, [this] {
    fitColumns_ = true;
    recalculator_->Forget();
  });
  connect(document_, &PlannerDocument::ModifiedChanged, this, &PlannerWindow::UpdateTitle);
  connect(recalculator_, &Recalculator::ResultsReady, this, &PlannerWindow::ResultsReady);
  connect(recalculator_, &Recalculator::PlanReady, this, &PlannerWindow::ShowPlan);
  connect(recalculator_, &Recalculator::BusyChanged, this, [this](bool busy) {
    progress_->setVisible(busy);
    if (busy) {
      summary_->setText(QStringLiteral("Пересчёт…"));
    }
  });
  connect(recalculator_, &Recalculator::Progress, this,
          [this](std::size_t done, std::size_t total) {
            progress_->setRange(0, static_cast<int>(total));
            progress_->setValue(static_cast<int>(done));
          });
  connect(files_, &PlannerFiles::OpeningChanged, this, [this](bool opening) {
    if (opening) {
      summary_->setText(QStringLiteral("Открытие файла…"));
      progress_->setRange(0, 0);  // no count to show: the bar only moves
    }
    progress_->setVisible(opening || recalculator_->Busy());
    if (!opening && !recalculator_->Busy()) {
      ShowSummary();  // the file was not taken: the open project's figures again
    }
  });
  connect(exports_, &PlannerExports::Written, this,
          [this](const QString& text) { statusBar()->showMessage(text, 8000); });
  // A refused edit is told once the editor has closed, not from inside its commit.
  connect(roomsModel_, &ProjectTableModel::EditRefused, this, &PlannerWindow::ShowRefusal,
          Qt::QueuedConnection);
  connect(linesModel_, &ProjectTableModel::EditRefused, this, &PlannerWindow::ShowRefusal,
          Qt::QueuedConnection);

  // A first start takes a roomy size, but no more than the screen has room for (at a scale of
  // 1.5, 1200 × 780 is wider than a 1280 pixel screen).
  resize(QSize(1200, 780).boundedTo(screen()->availableGeometry().size() * 0.9));
  restoreGeometry(settings_.value(kGeometryKey).toByteArray());
  restoreState(settings_.value(kStateKey).toByteArray());
  roomsSplitter_->restoreState(settings_.value(kSplitterKey).toByteArray());

  document_->Reset(NewProject(), QString());
  UpdateTitle();
}

PlannerWindow::~PlannerWindow() {
  // The plan's tools watch its view's events and go first: the view's last events, sent while it
  // is half destroyed, would find them asking it for its viewport.
  delete outlineEditor_;
  delete traceTool_;
}

QWidget* PlannerWindow::BuildRoomsPage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(4, 4, 4, 4);

  auto* top = new QHBoxLayout;
  auto* tools = new QToolBar(page);
  tools->setObjectName(QStringLiteral("RoomTools"));
  tools->setAccessibleName(QStringLiteral("Помещения: команды"));
  tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
  top->addWidget(tools, 1);
  top->addWidget(FailingOnlyBox(roomsFilter_, "RoomsFailingOnly", page));
  layout->addLayout(top);

  roomsSplitter_ = new QSplitter(Qt::Vertical, page);
  roomsSplitter_->setObjectName(QStringLiteral("RoomsSplitter"));
  roomsView_ = new QTableView(roomsSplitter_);
  roomsView_->setObjectName(QStringLiteral("Rooms"));
  roomsView_->setAccessibleName(QStringLiteral("Таблица помещений"));
  roomsView_->setModel(roomsFilter_);
  roomsView_->setItemDelegate(new ProjectItemDelegate(roomsView_));
  SetUpTable(roomsView_);
  roomsView_->horizontalHeader()->setStretchLastSection(true);

  // The plan of the chosen room, and beside it what its checks came to in full.
  auto* below = new QSplitter(Qt::Horizontal, roomsSplitter_);
  below->setObjectName(QStringLiteral("PlanSplitter"));
  BuildPlanPane(below);
  details_ = new RoomDetails(below);
  below->setStretchFactor(0, 3);
  below->setStretchFactor(1, 1);
  below->setSizes({720, 280});
  roomsSplitter_->setStretchFactor(0, 2);
  roomsSplitter_->setStretchFactor(1, 3);
  roomsSplitter_->setSizes({280, 420});
  layout->addWidget(roomsSplitter_, 1);

  connect(roomsView_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
    ShowPlan();
    ShowDetails();
  });
  connect(planView_, &PlanView::HoverText, this,
          [this](const QString& text) { hover_->setText(text); });
  ConnectPlanEdits();
  return page;
}

QWidget* PlannerWindow::BuildLinesPage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(4, 4, 4, 4);
  auto* tools = new QToolBar(page);
  tools->setObjectName(QStringLiteral("LineTools"));
  tools->setAccessibleName(QStringLiteral("Линии: команды"));
  tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
  layout->addWidget(tools);
  linesView_ = new QTableView(page);
  linesView_->setObjectName(QStringLiteral("Lines"));
  linesView_->setAccessibleName(QStringLiteral("Таблица линий"));
  linesView_->setModel(linesModel_);
  linesView_->setItemDelegate(new ProjectItemDelegate(linesView_));
  SetUpTable(linesView_);
  linesView_->horizontalHeader()->setStretchLastSection(true);
  layout->addWidget(linesView_, 1);
  return page;
}

QWidget* PlannerWindow::BuildChecksPage() {
  QWidget* page = BuildTablePage(checksView_, checksFilter_, "Checks", QStringLiteral("Проверки"));
  auto* layout = static_cast<QVBoxLayout*>(page->layout());
  layout->insertWidget(0, FailingOnlyBox(checksFilter_, "ChecksFailingOnly", page), 0,
                       Qt::AlignRight);
  return page;
}

QWidget* PlannerWindow::BuildTablePage(QTableView*& view, QAbstractItemModel* model,
                                       const char* name, const QString& accessibleName) {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(4, 4, 4, 4);
  view = new QTableView(page);
  view->setObjectName(QString::fromLatin1(name));
  view->setAccessibleName(accessibleName);
  view->setModel(model);
  SetUpTable(view);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->horizontalHeader()->setStretchLastSection(true);
  layout->addWidget(view);
  return page;
}

void PlannerWindow::BuildStatusBar() {
  summary_ = new QLabel(this);
  summary_->setObjectName(QStringLiteral("Summary"));
  summary_->setAccessibleName(QStringLiteral("Итог проверок"));
  hover_ = new QLabel(this);
  hover_->setObjectName(QStringLiteral("HoverLevel"));
  hover_->setAccessibleName(QStringLiteral("Уровень под указателем"));
  progress_ = new QProgressBar(this);
  progress_->setObjectName(QStringLiteral("Progress"));
  progress_->setAccessibleName(QStringLiteral("Ход пересчёта"));
  progress_->setMaximumWidth(220);
  progress_->setFormat(QStringLiteral("%v из %m"));
  progress_->setVisible(false);
  statusBar()->addWidget(summary_, 1);
  statusBar()->addPermanentWidget(hover_);
  statusBar()->addPermanentWidget(progress_);
}

int PlannerWindow::CurrentRoom() const {
  const QModelIndex current = roomsFilter_->mapToSource(roomsView_->currentIndex());
  return current.isValid() ? current.row() : -1;
}

void PlannerWindow::SelectRoom(int row) {
  if (row < 0 || row >= roomsModel_->rowCount()) {
    return;
  }
  const int column = std::max(0, roomsView_->currentIndex().column());
  QModelIndex shown = roomsFilter_->mapFromSource(roomsModel_->index(row, column));
  if (!shown.isValid()) {
    // A room the filter hides is chosen (a new one, say): every room is shown again.
    findChild<QCheckBox*>(QStringLiteral("RoomsFailingOnly"))->setChecked(false);
    shown = roomsFilter_->mapFromSource(roomsModel_->index(row, column));
  }
  roomsView_->setCurrentIndex(shown);
}

bool PlannerWindow::Accepted(const planner::Status& checked) {
  if (!checked) {
    ShowRefusal(QString::fromStdString(checked.Err().Text()));
  }
  return static_cast<bool>(checked);
}

void PlannerWindow::ShowRefusal(const QString& message) {
  prompts_.ShowError(QStringLiteral("Значение не принято.\n\n%1").arg(message));
}

void PlannerWindow::EditSettings() {
  const planner::Project& project = document_->Project();
  PlannerPrompts::SettingsTexts texts{
      QString::fromStdString(project.Name), QString::fromStdString(project.Rules),
      NumberText(project.AmplifierHeadroom, locale_), NumberText(project.MaxLossPercent, locale_),
      QString::fromStdString(project.Intelligibility)};
  if (!prompts_.EditSettings(texts)) {
    return;
  }
  const auto headroom = ReadNumber(texts.Headroom, locale_);
  const auto loss = ReadNumber(texts.MaxLossPercent, locale_);
  if (!headroom || !loss) {
    ShowRefusal(QStringLiteral("%1: ожидается число")
                    .arg(!headroom ? QStringLiteral("Запас мощности усилителя")
                                   : QStringLiteral("Допустимые потери, %")));
    return;
  }
  const ProjectSettings edited{texts.Name.toStdString(), texts.Rules.toStdString(), *headroom,
                               *loss, texts.Intelligibility.toStdString()};
  if (Accepted(CheckSettingsEdit(project, edited))) {
    document_->EditSettings(edited, QStringLiteral("Параметры проекта"));
  }
}

void PlannerWindow::ProjectChanged() {
  // A project of its own, or rooms again after the last was deleted: the first room is chosen.
  // Otherwise the table's current room follows its row through the edit by itself. Either way
  // its plan comes with the results.
  const bool chooseFirst = !roomsView_->currentIndex().isValid() && roomsFilter_->rowCount() > 0;
  const int first = chooseFirst ? roomsFilter_->mapToSource(roomsFilter_->index(0, 0)).row() : -1;
  recalculator_->Request(document_->Project(), chooseFirst ? first : CurrentRoom());
  if (chooseFirst) {
    SelectRoom(first);
  }
  ShowPlan();
  ShowDetails();
}

void PlannerWindow::ResultsReady() {
  checksModel_->SetRows(recalculator_->CheckTable());
  billModel_->SetRows(recalculator_->BillTable());
  ShowSummary();
  if (fitColumns_) {
    fitColumns_ = false;
    FitColumns();
  }
  ShowPlan();
  ShowDetails();
}

void PlannerWindow::ShowSummary() {
  const planner::ProjectResults& results = recalculator_->Results();
  int failingRooms = 0;
  for (const auto& room : results.Rooms) {
    failingRooms += room.Stopped || !room.ChecksOk() ? 1 : 0;
  }
  int failingLines = 0;
  for (const auto& line : results.Lines) {
    failingLines += line.Ok() ? 0 : 1;
  }
  summary_->setText(
      QStringLiteral("Помещений: %1, не соответствуют: %2; линий: %3, с замечаниями: %4")
          .arg(results.Rooms.size())
          .arg(failingRooms)
          .arg(results.Lines.size())
          .arg(failingLines));
}

void PlannerWindow::FitColumns() {
  for (QTableView* view : {roomsView_, linesView_, checksView_, billView_}) {
    view->resizeColumnsToContents();
    QHeaderView* header = view->horizontalHeader();
    for (int column = 0; column < header->count(); ++column) {
      header->resizeSection(column, std::min(header->sectionSize(column), 480));
    }
  }
}

void PlannerWindow::ShowPlan() {
  if (recalculator_->Busy()) {
    return;  // the plan follows when the results for it are in
  }
  const int row = CurrentRoom();
  const auto& rooms = document_->Project().Rooms;
  const planner::RoomResult* result = roomsModel_->ResultOf(row);
  // While an edit that moves rows is taken in, the results are still those of the rows before.
  if (row < 0 || static_cast<std::size_t>(row) >= rooms.size() || result == nullptr ||
      result->Name != rooms[static_cast<std::size_t>(row)].Name) {
    planScene_->Clear();
    UpdateMapSwitch();
    return;
  }
  const planner::Room& room = rooms[static_cast<std::size_t>(row)];
  if (auto plan = recalculator_->PlanOf(room, *result)) {
    planScene_->Show(plan);
    UpdateMapSwitch();
    return;
  }
  // The plan is made off the window's thread; it is drawn when it is in (PlanReady).
  planScene_->Clear();
  UpdateMapSwitch();
  recalculator_->RequestPlan(room, *result);
}

void PlannerWindow::ShowDetails() {
  const int row = CurrentRoom();
  const auto& rooms = document_->Project().Rooms;
  const planner::RoomResult* result = roomsModel_->ResultOf(row);
  if (recalculator_->Busy() || row < 0 || static_cast<std::size_t>(row) >= rooms.size() ||
      result == nullptr || result->Name != rooms[static_cast<std::size_t>(row)].Name) {
    details_->Clear();
    return;
  }
  details_->Show(QString::fromStdString(result->Name), roomsModel_->VerdictLines(row),
                 roomsModel_->index(row, 0).data(kFailingRole).toBool());
}

void PlannerWindow::UpdateTitle() {
  setWindowTitle(
      QStringLiteral("%1[*] — %2").arg(files_->DisplayName(), QString::fromUtf8(kAppName)));
  setWindowModified(document_->IsModified());
}

void PlannerWindow::closeEvent(QCloseEvent* event) {
  // While a report is painted the window stays: the report's dialog cancels it.
  if (exports_->Running() || !files_->MayLeave()) {
    event->ignore();
    return;
  }
  settings_.setValue(kGeometryKey, saveGeometry());
  settings_.setValue(kStateKey, saveState());
  settings_.setValue(kSplitterKey, roomsSplitter_->saveState());
  event->accept();
}
