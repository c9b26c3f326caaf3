#include "support/widget_test_main.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QProgressDialog>
#include <QTimer>
#include <QWidget>

namespace {
int allowModal = 0;
}

ScopedAllowModal::ScopedAllowModal() {
  ++allowModal;
}
ScopedAllowModal::~ScopedAllowModal() {
  --allowModal;
}

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);

  QTimer watchdog;
  watchdog.setInterval(50);
  QObject::connect(&watchdog, &QTimer::timeout, [] {
    QWidget* modal = QApplication::activeModalWidget();
    // A progress dialog waits for no answer: it comes up whenever an export or the report takes
    // longer than its delay, which on a loaded machine any of them may.
    if (modal != nullptr && allowModal == 0 && qobject_cast<QProgressDialog*>(modal) == nullptr) {
      ADD_FAILURE() << "A modal dialog opened during the test: "
                    << modal->windowTitle().toStdString();
      modal->close();
    }
  });
  watchdog.start();
  return RUN_ALL_TESTS();
}
