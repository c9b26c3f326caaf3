// The calculator's start-up as the user sees it: the application, the window with both pages
// loaded, shown, up to its first paint, where it ends. Prints the number of widgets, for the bare
// window to match.
#include <QApplication>

#include "bench/first_paint.h"
#include "bench/null_message_box.h"
#include "core/report/report_file.h"
#include "ui/common/app_setup.h"
#include "ui/main_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  InstallQtTranslations(app);
  NullMessageBox messages;
  MainWindow window(messages, SystemNumberLocale(), CurrentFolder());
  ShowUntilFirstPaint(window, argc, argv);
}
