// How long the planner window stops answering while a generated project of 1,000 rooms is worked
// out, when it is opened and when one room's length is typed into its cell: a 1 ms timer ticks on
// the window's thread and the longest gap between two ticks is the longest pause of its event
// loop. Each case runs five times; the table gives the median and the worst of them, with the time
// until the results were in. The same with the evaluation forced onto the window's thread shows
// what the worker saves. Last, the same pause while the window exports that project's SVG and DXF
// plans, its workbook and its PDF report, three times each.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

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

// Starts `change`, then runs the event loop until the newest results are in.
template <typename Change>
Pause Measure(PlannerWindow& window, Change change) {
  bool done = false;
  const auto connection =
      QObject::connect(&window.Recalculation(), &Recalculator::ResultsReady, [&] { done = true; });
  const Pause pause = MeasureUntil(change, [&] { return done; });
  QObject::disconnect(connection);
  return pause;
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
  // One room's length typed into its cell, as a user edits it.
  const QString editedLength = NumberText(project.Rooms[500].LengthM + 1, NumberLocale::Russian());

  std::printf("Recalculating 1,000 rooms, offscreen; longest event-loop pause, ms\n");
  std::printf("%-44s %10s %10s %12s\n", "", "median", "worst", "results, ms");
  for (bool background : {true, false}) {
    window.Recalculation().SetForegroundRooms(background ? Recalculator::kDefaultForegroundRooms
                                                         : project.Rooms.size());
    std::vector<Pause> opens;
    std::vector<Pause> edits;
    for (int run = 0; run < 5; ++run) {
      opens.push_back(Measure(window, [&] { window.Document().Reset(project, QString()); }));
      edits.push_back(Measure(window, [&] {
        window.Rooms().setData(window.Rooms().index(500, RoomsModel::kLength), editedLength,
                               Qt::EditRole);
      }));
    }
    Report(background ? "open, worker thread" : "open, window's thread", opens);
    Report(background ? "one edit, worker thread" : "one edit, window's thread", edits);
  }

  window.Recalculation().SetForegroundRooms(Recalculator::kDefaultForegroundRooms);
  Measure(window, [&] { window.Document().Reset(project, QString()); });
  QTemporaryDir out;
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
