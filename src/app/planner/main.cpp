// The building planner: one resizable window over a project of many rooms. A project file named
// on the command line opens at start.
#include <QApplication>
#include <QCommandLineParser>
#include <QSettings>

#include "ui/common/app_setup.h"
#include "ui/planner/planner_files.h"
#include "ui/planner/planner_window.h"
#include "ui/planner/qt_planner_prompts.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("pa-calculator"));
  QApplication::setApplicationName(QStringLiteral("pa-planner"));
  QApplication::setApplicationDisplayName(QString::fromUtf8(PlannerWindow::kAppName));
  QApplication::setDesktopFileName(QStringLiteral("pa-planner"));
  InstallQtTranslations(app);

  QCommandLineParser parser;
  parser.setApplicationDescription(QString::fromUtf8(PlannerWindow::kAppName));
  parser.addHelpOption();
  parser.addPositionalArgument(QStringLiteral("project"),
                               QStringLiteral("Файл проекта, который открыть."));
  parser.process(app);

  QSettings settings;
  QtPlannerPrompts prompts;
  PlannerWindow window(prompts, settings, SystemNumberLocale());
  prompts.SetParent(&window);
  window.show();
  if (!parser.positionalArguments().isEmpty()) {
    window.Files().OpenPath(parser.positionalArguments().constFirst());
  }
  return QApplication::exec();
}
