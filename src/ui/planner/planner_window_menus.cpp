// The planner window's menus and the commands behind them. Every command has an access key, the
// common ones their standard shortcuts; the lists' commands also sit on the tabs' tool bars.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>

#include "core/planner/export/export_list.h"
#include "core/planner/model/project_edits.h"
#include "ui/planner/edit_checks.h"
#include "ui/planner/import_dialog.h"
#include "ui/planner/lines_model.h"
#include "ui/planner/plan_view.h"
#include "ui/planner/planner_document.h"
#include "ui/planner/planner_exports.h"
#include "ui/planner/planner_files.h"
#include "ui/planner/planner_guide.h"
#include "ui/planner/planner_window.h"
#include "ui/planner/rooms_model.h"
#include "ui/planner/table_clipboard.h"

namespace {

// The parent owns the action through Qt's object tree. The name becomes the object name, so it
// must stay plain Latin-1 and unique for findChild to get at it. The action is tied to no widget
// here: its shortcut works only once the caller has added it to a menu or a tool bar.
QAction* MakeAction(QObject* parent, const char* name, const QString& text,
                    const QKeySequence& shortcut = {}) {
  auto* action = new QAction(text, parent);
  action->setObjectName(QString::fromLatin1(name));
  if (!shortcut.isEmpty()) {
    action->setShortcut(shortcut);
  }
  return action;
}

}  // namespace

// The calls set the order on the menu bar: file, edit, view, help. The document, the file commands
// and the tabs' tool bars must exist by now, because the builders connect to them or add to them
// at once.
void PlannerWindow::BuildMenus() {
  BuildFileMenu();
  BuildEditMenu();
  BuildViewMenu();
  QMenu* help = menuBar()->addMenu(QStringLiteral("&Справка"));
  QAction* guide =
      MakeAction(this, "ActGuide", QStringLiteral("&Руководство"), QKeySequence::HelpContents);
  connect(guide, &QAction::triggered, this, [this] { ShowPlannerGuide(this); });
  help->addAction(guide);
  QAction* about = MakeAction(this, "ActAbout", QStringLiteral("&О программе"));
  connect(about, &QAction::triggered, this, [this] {
    // The name holds Cyrillic text in a plain char array, so it has to be read as UTF-8; the
    // Latin-1 conversion used for object names would garble it.
    QMessageBox::about(this, QString::fromUtf8(kAppName),
                       QStringLiteral("%1\n\nПроект озвучивания здания: помещения, линии 100 В, "
                                      "планы, проверки по нормам и спецификация.")
                           .arg(QString::fromUtf8(kAppName)));
  });
  help->addAction(about);
}

// The actions are made first and put into the menu in one block at the end, so that block alone
// decides the order the user sees. Most handlers read files_ or exports_ when triggered.
void PlannerWindow::BuildFileMenu() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("&Файл"));
  QAction* create = MakeAction(this, "ActNew", QStringLiteral("&Новый"), QKeySequence::New);
  connect(create, &QAction::triggered, this, [this] { files_->New(); });
  QAction* open = MakeAction(this, "ActOpen", QStringLiteral("&Открыть…"), QKeySequence::Open);
  connect(open, &QAction::triggered, this, [this] { files_->Open(); });
  recentMenu_ = new QMenu(QStringLiteral("&Последние файлы"), this);
  recentMenu_->setObjectName(QStringLiteral("RecentMenu"));
  // The signal tells only of later changes, which is why the method also fills the menu once
  // itself at its end. The submenu must exist before either happens.
  connect(files_, &PlannerFiles::RecentFilesChanged, this, &PlannerWindow::FillRecentMenu);
  QAction* save = MakeAction(this, "ActSave", QStringLiteral("&Сохранить"), QKeySequence::Save);
  connect(save, &QAction::triggered, this, [this] { files_->Save(); });
  QAction* saveAs = MakeAction(this, "ActSaveAs", QStringLiteral("Сохранить &как…"),
                               QKeySequence(QStringLiteral("Ctrl+Shift+S")));
  connect(saveAs, &QAction::triggered, this, [this] { files_->SaveAs(); });

  QAction* importPlan = MakeAction(this, "ActImportPlan", QStringLiteral("&Импорт плана (DXF)…"));
  connect(importPlan, &QAction::triggered, this, [this] {
    // Taken before the import, the count is the row that the first room appended by it will get:
    // with 5 rooms in rows 0 to 4, that is row 5. A result of 0 leaves the selection alone.
    const int first = static_cast<int>(document_->Project().Rooms.size());
    if (RunPlanImport(this, *document_, *underlay_, prompts_, locale_) > 0) {
      SelectRoom(first);
    }
  });

  QMenu* exportMenu = new QMenu(QStringLiteral("&Экспорт"), this);
  exportMenu->setObjectName(QStringLiteral("ExportMenu"));
  // The core's list: every export goes into the submenu but the PDF report, which stands beside
  // it in the file menu with printing.
  QAction* pdf = nullptr;
  for (const planner::ExportEntry& entry : planner::ExportList()) {
    // The key and the title are read by pointer and length, so neither needs a closing zero byte.
    const QString key =
        QString::fromUtf8(entry.Key.data(), static_cast<qsizetype>(entry.Key.size()));
    const QString title =
        QString::fromUtf8(entry.Title.data(), static_cast<qsizetype>(entry.Title.size())) +
        QStringLiteral("…");
    const bool report = entry.Kind == ExportKind::Pdf;
    // The key with its first letter raised ends the object name: a key "abc" gives "ActExportAbc",
    // or "ActAbc" for the PDF report. Renaming a key in the core's list therefore renames the
    // action too.
    const QString name = (report ? QStringLiteral("Act") : QStringLiteral("ActExport")) +
                         key.left(1).toUpper() + key.mid(1);
    QAction* action = MakeAction(this, name.toLatin1().constData(), title);
    // Each handler captures its own copy of the kind, since it runs long after the loop's entry
    // reference has gone out of scope.
    const ExportKind kind = entry.Kind;
    connect(action, &QAction::triggered, this, [this, kind] { exports_->Export(kind); });
    if (report) {
      pdf = action;
    } else {
      exportMenu->addAction(action);
    }
  }
  QAction* preview = MakeAction(this, "ActPreview", QStringLiteral("Пред&варительный просмотр…"),
                                QKeySequence(QStringLiteral("Ctrl+Shift+P")));
  connect(preview, &QAction::triggered, this, [this] { exports_->Preview(); });
  QAction* print = MakeAction(this, "ActPrint", QStringLiteral("&Печать…"), QKeySequence::Print);
  connect(print, &QAction::triggered, this, [this] { exports_->Print(); });
  QAction* quit = MakeAction(this, "ActQuit", QStringLiteral("В&ыход"), QKeySequence::Quit);
  // Quitting closes the window rather than the application, so it passes through closeEvent just
  // as the window's own close button does.
  connect(quit, &QAction::triggered, this, &QWidget::close);

  file->addAction(create);
  file->addAction(open);
  file->addMenu(recentMenu_);
  file->addAction(save);
  file->addAction(saveAs);
  file->addSeparator();
  file->addAction(importPlan);
  file->addMenu(exportMenu);
  // Still null when the core's list has no PDF entry; the menu then goes without it.
  if (pdf != nullptr) {
    file->addAction(pdf);
  }
  file->addAction(preview);
  file->addAction(print);
  file->addSeparator();
  file->addAction(quit);
  FillRecentMenu();
}

// Rebuilds the whole submenu from the current list. The entries belong to the submenu, so clear()
// deletes them along with their connections and repeated calls pile nothing up.
void PlannerWindow::FillRecentMenu() {
  recentMenu_->clear();
  const QStringList recent = files_->RecentFiles();
  int n = 1;
  for (const QString& path : recent) {
    // The number is the access key; a "&" in a file name must not become one.
    QString shown = QDir::toNativeSeparators(path);
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    // The path is filled in by the last arg(), so a "%1" in a file name is not taken for a place
    // marker. As the first entry, "a&b" becomes "&1 a&&b" and is displayed as "1 a&b".
    QAction* action = recentMenu_->addAction(QStringLiteral("&%1 %2").arg(n++).arg(shown));
    // The handler keeps the path as stored, not the shown text, whose separators and doubled "&"
    // are for display only.
    connect(action, &QAction::triggered, this, [this, path] {
      if (files_->MayLeave()) {
        files_->OpenPath(path);
      }
    });
  }
  recentMenu_->setEnabled(!recent.isEmpty());
}

void PlannerWindow::BuildEditMenu() {
  QMenu* edit = menuBar()->addMenu(QStringLiteral("&Правка"));
  // The undo stack keeps this action up to date: it is enabled only while there is something to
  // undo, and the name of that step follows the given prefix.
  QAction* undo = document_->UndoStack()->createUndoAction(this, QStringLiteral("&Отменить"));
  undo->setObjectName(QStringLiteral("ActUndo"));
  undo->setShortcut(QKeySequence::Undo);
  QAction* redo = document_->UndoStack()->createRedoAction(this, QStringLiteral("&Повторить"));
  redo->setObjectName(QStringLiteral("ActRedo"));
  redo->setShortcuts(
      {QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))});

  QAction* addRoom = MakeAction(this, "ActAddRoom", QStringLiteral("&Добавить помещение"),
                                QKeySequence(QStringLiteral("Ctrl+Ins")));
  connect(addRoom, &QAction::triggered, this, &PlannerWindow::AddRoom);
  QAction* duplicate =
      MakeAction(this, "ActDuplicateRoom", QStringLiteral("Д&ублировать помещение"),
                 QKeySequence(QStringLiteral("Ctrl+D")));
  connect(duplicate, &QAction::triggered, this, &PlannerWindow::DuplicateRoom);
  QAction* remove = MakeAction(this, "ActDeleteRoom", QStringLiteral("&Удалить помещение"),
                               QKeySequence(QStringLiteral("Ctrl+Del")));
  connect(remove, &QAction::triggered, this, &PlannerWindow::DeleteRoom);
  QAction* up = MakeAction(this, "ActRoomUp", QStringLiteral("Переместить &выше"),
                           QKeySequence(QStringLiteral("Alt+Up")));
  connect(up, &QAction::triggered, this, [this] { MoveRoom(-1); });
  QAction* down = MakeAction(this, "ActRoomDown", QStringLiteral("Переместить &ниже"),
                             QKeySequence(QStringLiteral("Alt+Down")));
  connect(down, &QAction::triggered, this, [this] { MoveRoom(1); });
  QAction* addLine = MakeAction(this, "ActAddLine", QStringLiteral("Добавить &линию"));
  connect(addLine, &QAction::triggered, this, &PlannerWindow::AddLine);
  QAction* removeLine = MakeAction(this, "ActDeleteLine", QStringLiteral("Удалить л&инию"));
  connect(removeLine, &QAction::triggered, this, &PlannerWindow::DeleteLine);

  QAction* copy = MakeAction(this, "ActCopy", QStringLiteral("&Копировать"), QKeySequence::Copy);
  connect(copy, &QAction::triggered, this, &PlannerWindow::CopyCells);
  QAction* paste =
      MakeAction(this, "ActPaste", QStringLiteral("Вст&авить помещения"), QKeySequence::Paste);
  connect(paste, &QAction::triggered, this, &PlannerWindow::PasteRooms);

  edit->addAction(undo);
  edit->addAction(redo);
  edit->addSeparator();
  edit->addAction(copy);
  edit->addAction(paste);
  edit->addSeparator();
  for (QAction* action : {addRoom, duplicate, remove, up, down}) {
    edit->addAction(action);
  }
  edit->addSeparator();
  edit->addAction(addLine);
  edit->addAction(removeLine);
  edit->addSeparator();
  QAction* settings = MakeAction(this, "ActSettings", QStringLiteral("Параметры про&екта…"));
  connect(settings, &QAction::triggered, this, &PlannerWindow::EditSettings);
  edit->addAction(settings);

  // Both tool bars are found by object name and used at once, so the pages that hold them must be
  // built, under these exact names, before this menu.
  auto* roomTools = findChild<QToolBar*>(QStringLiteral("RoomTools"));
  // These are the same action objects as in the menu, so a change of state or text shows in both
  // places.
  roomTools->addActions({addRoom, duplicate, remove, up, down});
  auto* lineTools = findChild<QToolBar*>(QStringLiteral("LineTools"));
  lineTools->addActions({addLine, removeLine});
  // Comes last, so the layout commands follow the others in the menu and on the tool bar. It
  // connects to the outline editor and the trace tool, which ConnectOutlineEdits must have created
  // before.
  BuildLayoutActions(edit, roomTools);
}

// The list edits take their new room or line from the edit rules, which say what a new or
// duplicated one is; the document's edit then changes that one alone.
void PlannerWindow::AddRoom() {
  const planner::Project& project = document_->Project();
  const int row = CurrentRoom();
  // A new room goes below the chosen one, or to the end when none is chosen: of 4 rooms, row 1
  // gives 2 and row -1 gives 4.
  const int at = row < 0 ? static_cast<int>(project.Rooms.size()) : row + 1;
  const planner::Room room = planner::NewRoom(project, row);
  // The check runs before the insertion, and the selection moves only after both succeed; a
  // refused room leaves the list and the selection as they were.
  if (Accepted(CheckRoomEdit(project, room)) &&
      document_->InsertRoom(at, room, QStringLiteral("Добавление помещения"))) {
    SelectRoom(at);
  }
}

// Unlike adding, this needs a chosen room to copy. The copy goes directly below its source and
// passes the same check as a new room.
void PlannerWindow::DuplicateRoom() {
  const planner::Project& project = document_->Project();
  const int row = CurrentRoom();
  if (row < 0) {
    return;
  }
  const planner::Room room = planner::CopyOfRoom(project, row);
  if (Accepted(CheckRoomEdit(project, room)) &&
      document_->InsertRoom(row + 1, room, QStringLiteral("Дублирование помещения"))) {
    SelectRoom(row + 1);
  }
}

void PlannerWindow::DeleteRoom() {
  const int row = CurrentRoom();
  if (row < 0) {
    return;
  }
  // The room after it is chosen (the one before, at the end) before the row goes, so that the
  // table does not pass through the room above on its way.
  SelectRoom(row + 1 < roomsModel_->rowCount() ? row + 1 : row - 1);
  // The row was read before the selection moved, so it still means the room to delete; asking
  // CurrentRoom() here would give its neighbour. For the last of 5 rooms, row 4, the selection has
  // gone to row 3; for a sole room it is -1, no room.
  document_->RemoveRoom(row, QStringLiteral("Удаление помещения"));
}

// The bounds are left to the document: the first room moved up asks for row -1, and with no room
// chosen the row itself is -1.
void PlannerWindow::MoveRoom(int delta) {
  const int row = CurrentRoom();
  document_->MoveRoom(row, row + delta, QStringLiteral("Перемещение помещения"));
}

// Takes the table found inside the open tab, so one command serves every tab that has one. Without
// a table or copied text the clipboard keeps what it held.
void PlannerWindow::CopyCells() {
  auto* view = tabs_->currentWidget()->findChild<QTableView*>();
  const QString text = view != nullptr ? CopiedCells(*view) : QString();
  if (!text.isEmpty()) {
    QGuiApplication::clipboard()->setText(text);
  }
}

// Rooms from a spreadsheet go in from the chosen cell on: over the rooms there, and as new rooms
// past the last one.
void PlannerWindow::PasteRooms() {
  // On another tab the paste would change a table the user is not looking at, so it is turned down
  // with a message shown for 8 seconds.
  if (tabs_->currentWidget()->findChild<QTableView*>() != roomsView_) {
    statusBar()->showMessage(
        QStringLiteral("Вставлять можно только помещения, на вкладке «Помещения»"), 8000);
    return;
  }
  const QList<QStringList> cells = PastedCells(QGuiApplication::clipboard()->text());
  if (cells.isEmpty()) {
    return;
  }
  const int row = CurrentRoom();
  // With no current cell the column is -1, which becomes 0.
  const int column = std::max(0, roomsView_->currentIndex().column());
  // With no room chosen, the paste starts past the last row in column 0, whatever cell is current:
  // of 6 rooms, at row 6. The count comes from the model itself, so rows hidden by the
  // failing-only filter are included.
  roomsModel_->PasteRooms(row < 0 ? roomsModel_->rowCount() : row, row < 0 ? 0 : column, cells);
}

void PlannerWindow::AddLine() {
  const planner::Project& project = document_->Project();
  const planner::Line line = planner::NewLine(project);
  // The line is not in the project yet, so the check gets -1 instead of a row. Once accepted, it
  // is appended, at the index equal to the present count.
  if (Accepted(CheckLineEdit(project, -1, line))) {
    document_->InsertLine(static_cast<int>(project.Lines.size()), line,
                          QStringLiteral("Добавление линии"));
  }
}

// The view's row is used directly as the index in the project's lines. This holds only while the
// table shows them in the project's order; a sorting or filtering model in between would need its
// row mapped back first.
void PlannerWindow::DeleteLine() {
  const QModelIndex current = linesView_->currentIndex();
  if (current.isValid()) {
    document_->RemoveLine(current.row(), QStringLiteral("Удаление линии"));
  }
}

void PlannerWindow::BuildViewMenu() {
  QMenu* view = menuBar()->addMenu(QStringLiteral("&Вид"));
  QAction* zoomIn = MakeAction(this, "ActZoomIn", QStringLiteral("&Крупнее"), QKeySequence::ZoomIn);
  connect(zoomIn, &QAction::triggered, this, [this] { planView_->ZoomBy(1.2); });
  QAction* zoomOut =
      MakeAction(this, "ActZoomOut", QStringLiteral("&Мельче"), QKeySequence::ZoomOut);
  // The reciprocal of the zoom-in factor, so that one step in and one step out cancel: 1.2 × (1 /
  // 1.2) = 1. Change both together.
  connect(zoomOut, &QAction::triggered, this, [this] { planView_->ZoomBy(1 / 1.2); });
  QAction* fit = MakeAction(this, "ActFitPlan", QStringLiteral("&Весь план"),
                            QKeySequence(QStringLiteral("Ctrl+0")));
  connect(fit, &QAction::triggered, this, [this] { planView_->FitPlan(); });
  QAction* plan =
      MakeAction(this, "ActFocusPlan", QStringLiteral("&План"), QKeySequence(QStringLiteral("F6")));
  connect(plan, &QAction::triggered, this, [this] { planView_->setFocus(); });
  view->addActions({zoomIn, zoomOut, fit, plan});
}
