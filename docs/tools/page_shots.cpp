// Saves a picture of each page of the real window, as it stands after start-up, for the README.
//   page_shots OUT_FOLDER
// Run it under a display (docs/tools/make-screenshots runs it under Xvfb), or on the offscreen
// platform to compare the window's looks before and after a change.
#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTimer>

#include "ui/main_window.h"

namespace {

class SilentMessageBox : public MessageBox {
 public:
  int ShowMessage(const std::string&, const std::string&, MsgButtons, MsgIcon) override {
    return MsgOk;
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // A steady text cursor: the same window gives the same picture on every run, so that two runs
  // can be compared byte for byte.
  QApplication::setCursorFlashTime(0);
  const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
  SilentMessageBox messages;
  MainWindow window(messages, NumberLocale::Russian(), QDir::tempPath().toStdString());
  window.show();
  auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("SSTab1"));
  QTimer::singleShot(500, [&] {
    for (int page = 0; page < tabs->count(); ++page) {
      tabs->setCurrentIndex(page);
      QApplication::processEvents();
      window.grab().save(QStringLiteral("%1/page%2.png").arg(out).arg(page + 1));
    }
    QApplication::quit();
  });
  return QApplication::exec();
}
