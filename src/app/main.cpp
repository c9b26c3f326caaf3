// The calculator: one window, two pages.
#include <QApplication>

#include "core/report/report_file.h"
#include "ui/common/app_setup.h"
#include "ui/main_window.h"
#include "ui/qt_message_box.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  InstallQtTranslations(app);
  QtMessageBox messages;
  MainWindow window(messages, SystemNumberLocale(), CurrentFolder());
  messages.SetParent(&window);
  window.show();
  return QApplication::exec();
}
