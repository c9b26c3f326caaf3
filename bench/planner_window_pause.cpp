// How long the planner window stops answering with a generated project of 1,000 rooms: when the
// project's file is opened and when the length of the room on show, its biggest (most map points
// × loudspeakers), is typed into its cell through the rooms table as a user does. A 1 ms timer
// ticks on the window's thread and the longest gap between two ticks is the longest pause of its
// event loop, counted until the results are in and the plan drawn with them has been painted.
// Each case runs seven times; the table gives the median and the worst of them, with the time
// until the plan was painted. The same with the evaluation forced onto the window's thread shows
// what the worker saves. Then what the undo history grows by per edit, and last the same pause
// while the window exports that project's SVG and DXF plans, its workbook and its PDF report,
// three times each.
#include <malloc.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QGraphicsRectItem>
#include <QGraphicsView>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "core/planner/io/project_file.h"
#include "ui/planner/plan_scene.h"
#include "ui/planner/planner_files.h"

#include "ui/planner/planner_document.h"
#include "ui/planner/planner_exports.h"
#include "ui/planner/planner_prompts.h"
#include "ui/planner/planner_texts.h"
#include "ui/planner/planner_window.h"
#include "ui/planner/recalculator.h"
#include "ui/planner/rooms_model.h"

namespace {

class SilentPrompts : public PlannerPrompts {
 public:
  void ShowError(const QString&) override {}
  SaveAnswer AskSaveChanges(const QString&) override { return SaveAnswer::Discard; }
  QString OpenFileName(const QString&) override { return {}; }
  QString SaveFileName(const QString&) override { return {}; }
  QString ExportFileName(const QString&, const QString&) override { return {}; }
  QString ExportFolder(const QString&) override { return {}; }
  bool EditSettings(SettingsTexts&) override { return false; }
  bool SetUpPrinter(QPrinter&) override { return false; }
  void ShowPreview(QPrinter&, const std::function<void(QPrinter&)>&) override {}
  bool AskLongRun(const QString&) override { return false; }
};

// 1,000 rooms of 3 to 60 m, ceiling and wall loudspeakers, on four lines; the same every run.
planner::Project GeneratedProject() {
  planner::Project project;
  project.Name = "1000 помещений";
  for (int l = 1; l <= 4; ++l) {
    planner::Line line;
    line.Id = "L" + std::to_string(l);
    line.Name = "Линия " + std::to_string(l);
    line.LengthM = 100.0 * l;
    line.SectionMm2 = 2.5;
    project.Lines.push_back(line);
  }
  unsigned seed = 12345;
  auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) & 0x7fff;
  };
  for (int i = 0; i < 1000; ++i) {
    planner::Room room;
    room.Name = "Помещение " + std::to_string(i + 1);
    room.LengthM = 3 + next() % 5800 / 100.0;
    room.WidthM = 3 + next() % std::max(1, static_cast<int>((room.LengthM - 3) * 100)) / 100.0;
    room.CeilingM = 2.7 + next() % 30 / 10.0;
    const bool wall = next() % 4 == 0;
    room.Mount = wall ? MountType::Wall : MountType::Ceiling;
    room.Speaker = *planner::CatalogueModel::Named(wall ? "QL-19" : "QL-12");
    room.NoiseDb = 50 + next() % 15;
    room.Line = project.Lines[static_cast<std::size_t>(i % 4)].Id;
    project.Rooms.push_back(room);
  }
  return project;
}

struct Pause {
  double LongestMs = 0;
  double TotalMs = 0;
};

// Starts `change` from the event loop and runs the loop until `finished` says it is done.
template <typename Change, typename Finished>
Pause MeasureUntil(Change change, Finished finished) {
  QElapsedTimer clock;
  QElapsedTimer sinceTick;
  double longest = 0;
  QTimer ticker;
  ticker.setTimerType(Qt::PreciseTimer);
  ticker.setInterval(1);
  QObject::connect(&ticker, &QTimer::timeout, [&] {
    longest = std::max(longest, sinceTick.nsecsElapsed() / 1e6);
    sinceTick.restart();
  });
  ticker.start();
  clock.start();
  sinceTick.start();
  QTimer::singleShot(0, [&] {
    sinceTick.restart();
    change();
  });
  while (!finished()) {
    QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  // The gap the last, finishing slot caused counts too.
  longest = std::max(longest, sinceTick.nsecsElapsed() / 1e6);
  return {longest, clock.nsecsElapsed() / 1e6};
}

// Counts the paints of the plan's view.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget* viewport) { viewport->installEventFilter(this); }
  int Paints() const { return paints_; }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    paints_ += event->type() == QEvent::Paint ? 1 : 0;
    return false;
  }

 private:
  int paints_ = 0;
};

// Starts `change`, then runs the event loop until the newest results are in and the plan has been
// painted after them.
template <typename Change>
Pause Measure(PlannerWindow& window, const PaintCounter& paints, Change change) {
  int paintsAtResults = -1;
  const auto connection = QObject::connect(&window.Recalculation(), &Recalculator::ResultsReady,
                                           [&] { paintsAtResults = paints.Paints(); });
  const Pause pause = MeasureUntil(
      change, [&] { return paintsAtResults >= 0 && paints.Paints() > paintsAtResults; });
  QObject::disconnect(connection);
  return pause;
}

// The room whose map takes the most work: map points × loudspeakers.
int BiggestRoom(const planner::ProjectResults& results) {
  int biggest = 0;
  double most = -1;
  for (std::size_t i = 0; i < results.Rooms.size(); ++i) {
    const planner::RoomResult& room = results.Rooms[i];
    if (!room.Map) {
      continue;
    }
    const double work = static_cast<double>(room.Map->PointsX) * room.Map->PointsY *
                        static_cast<double>(room.Layout.Speakers.size());
    if (work > most) {
      most = work;
      biggest = static_cast<int>(i);
    }
  }
  return biggest;
}

// The length of the room the plan shows; 0 while none is drawn.
double PlanLengthM(PlanScene& plan) {
  for (QGraphicsItem* item : plan.items()) {
    if (item->data(PlanScene::kKindKey).toString() == QStringLiteral("outline")) {
      return static_cast<QGraphicsRectItem*>(item)->rect().width() / PlanScene::kUnitsPerMetre;
    }
  }
  return 0;
}

double AllocatedMb() {
  return static_cast<double>(mallinfo2().uordblks) / 1e6;
}

void Report(const char* what, std::vector<Pause> runs) {
  std::sort(runs.begin(), runs.end(),
            [](const Pause& a, const Pause& b) { return a.LongestMs < b.LongestMs; });
  const Pause& median = runs[runs.size() / 2];
  double slowest = 0;
  for (const Pause& run : runs) {
    slowest = std::max(slowest, run.TotalMs);
  }
  std::printf("%-44s %10.1f %10.1f %12.1f\n", what, median.LongestMs, runs.back().LongestMs,
              slowest);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication app(argc, argv);
  QTemporaryDir settingsDir;
  QSettings settings(settingsDir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
  SilentPrompts prompts;
  PlannerWindow window(prompts, settings, NumberLocale::Russian());
  window.show();

  const planner::Project project = GeneratedProject();
  QTemporaryDir out;
  const QString file = out.filePath(QStringLiteral("building.paproj"));
  if (!planner::SaveProjectFile(PathBytes(file), project)) {
    std::printf("the project could not be written\n");
    return 1;
  }
  auto* plan = window.findChild<QGraphicsView*>(QStringLiteral("Plan"));
  const PaintCounter paints(plan->viewport());
  QAbstractItemModel* table = window.RoomsView()->model();

  std::printf("1,000 rooms, offscreen; longest event-loop pause, ms\n");
  std::printf("%-44s %10s %10s %12s\n", "", "median", "worst", "painted, ms");
  int shown = 0;
  for (bool background : {true, false}) {
    window.Recalculation().SetForegroundRooms(background ? Recalculator::kDefaultForegroundRooms
                                                         : project.Rooms.size());
    window.Recalculation().SetForegroundPoints(background ? Recalculator::kDefaultForegroundPoints
                                                          : std::numeric_limits<long long>::max());
    std::vector<Pause> opens;
    std::vector<Pause> edits;
    for (int run = 0; run < 7; ++run) {
      window.Files().New();
      opens.push_back(Measure(window, paints, [&] { window.Files().OpenPath(file); }));
      shown = BiggestRoom(window.Recalculation().Results());
      MeasureUntil([&] { window.SelectRoom(shown); },
                   [&] {
                     return std::abs(PlanLengthM(window.Plan()) -
                                     project.Rooms[static_cast<std::size_t>(shown)].LengthM) < 1e-6;
                   });
      QApplication::processEvents();
      for (int edit = 0; edit < 3; ++edit) {
        // The biggest room's length typed into its cell, a centimetre more each time.
        const double length =
            project.Rooms[static_cast<std::size_t>(shown)].LengthM + 0.01 * (edit + 1);
        const QModelIndex cell =
            window.RoomsView()->currentIndex().siblingAtColumn(RoomsModel::kLength);
        edits.push_back(Measure(window, paints, [&] {
          table->setData(cell, NumberText(length, NumberLocale::Russian()), Qt::EditRole);
        }));
      }
    }
    Report(background ? "open, worker thread" : "open, window's thread", opens);
    Report(background ? "one edit, worker thread" : "one edit, window's thread", edits);
  }
  {
    const planner::Room& room = project.Rooms[static_cast<std::size_t>(shown)];
    std::printf("(the room on show: %s, %.2f × %.2f m, %zu loudspeakers)\n", room.Name.c_str(),
                room.LengthM, room.WidthM,
                window.Recalculation()
                    .Results()
                    .Rooms[static_cast<std::size_t>(shown)]
                    .Layout.Speakers.size());
  }

  // What the undo history grows by: a hundred edits of one room, the heap before and after.
  window.Recalculation().SetForegroundRooms(Recalculator::kDefaultForegroundRooms);
  window.Recalculation().SetForegroundPoints(Recalculator::kDefaultForegroundPoints);
  {
    const double before = AllocatedMb();
    for (int edit = 0; edit < 100; ++edit) {
      const QModelIndex cell = table->index(edit, RoomsModel::kCeiling);
      table->setData(cell, NumberText(3.5 + 0.01 * edit, NumberLocale::Russian()), Qt::EditRole);
    }
    while (window.Recalculation().Busy()) {
      QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    std::printf("undo history: %.3f MB per edit (%d steps)\n", (AllocatedMb() - before) / 100,
                window.Document().UndoStack()->count());
  }

  window.Document().Reset(project, QString());
  while (window.Recalculation().Busy()) {
    QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  const struct {
    ExportKind Kind;
    const char* Target;  // a file, or a folder for the kinds of one file per table or room
    const char* Row;
  } exports[] = {
      {ExportKind::Svg, "svg", "SVG plans"},
      {ExportKind::Dxf, "dxf", "DXF plans"},
      {ExportKind::Workbook, "plan.xlsx", "workbook"},
      {ExportKind::Pdf, "report.pdf", "PDF report"},
  };
  for (const auto& entry : exports) {
    const QString target = out.filePath(QString::fromLatin1(entry.Target));
    if (PlannerExports::WritesFolder(entry.Kind)) {
      QDir().mkpath(target);
    }
    std::vector<Pause> runs;
    for (int run = 0; run < 3; ++run) {
      bool done = false;
      runs.push_back(MeasureUntil(
          [&] {
            if (!window.Exports().ExportTo(entry.Kind, target)) {
              std::printf("%s: not written\n", entry.Row);
            }
            done = true;
          },
          [&] { return done; }));
    }
    Report(entry.Row, runs);
  }
  return 0;
}
