// Saves a picture of each tab of the planner window with a project open, for the README.
//   planner_shots PROJECT OUT_FOLDER [ROOM]
// ROOM (1-based, default 1) is the room whose plan the first tab shows. Run it under a display
// (docs/tools/make-screenshots runs it under Xvfb).
#include <QApplication>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include "ui/planner/planner_files.h"
#include "ui/planner/planner_prompts.h"
#include "ui/planner/planner_window.h"

namespace {

class SilentPrompts : public PlannerPrompts {
 public:
  void ShowError(const QString& text) override { qWarning("%s", qPrintable(text)); }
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

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setCursorFlashTime(0);
  if (argc < 3) {
    qWarning("usage: planner_shots PROJECT OUT_FOLDER [ROOM]");
    return 2;
  }
  const QString project = QString::fromLocal8Bit(argv[1]);
  const QString out = QString::fromLocal8Bit(argv[2]);
  const int room = argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() - 1 : 0;
  QTemporaryDir settingsDir;  // the pictures never depend on the user's settings
  QSettings settings(settingsDir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
  SilentPrompts prompts;
  PlannerWindow window(prompts, settings, NumberLocale::Russian());
  window.resize(1200, 760);
  window.show();
  if (!window.Files().OpenPath(project) || !window.Files().WaitForOpen()) {
    return 1;
  }
  window.SelectRoom(room);
  auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("Tabs"));
  const char* names[] = {"rooms", "lines", "bill", "checks"};
  QTimer::singleShot(500, [&] {
    for (int page = 0; page < tabs->count() && page < 4; ++page) {
      tabs->setCurrentIndex(page);
      QApplication::processEvents();
      window.grab().save(QStringLiteral("%1/planner-%2.png").arg(out, QLatin1String(names[page])));
    }
    QApplication::quit();
  });
  return QApplication::exec();
}
