// The yardstick for the calculator's start-up: a bare window with a two-page tab widget, filled
// up to the given total of widgets with plain ones, shown, up to its first paint.
#include <QApplication>
#include <QMainWindow>
#include <QTabWidget>
#include <cstdlib>

#include "bench/first_paint.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const long long total = argc > 1 ? std::atoll(argv[1]) : 0;

  QMainWindow window;
  auto* tabs = new QTabWidget(&window);
  QWidget* pages[] = {new QWidget, new QWidget};
  tabs->addTab(pages[0], QStringLiteral("Первая"));
  tabs->addTab(pages[1], QStringLiteral("Вторая"));
  window.setCentralWidget(tabs);
  window.resize(699, 559);
  for (long long i = window.findChildren<QWidget*>().size(); i < total; ++i) {
    auto* plain = new QWidget(pages[i % 2]);
    plain->setGeometry(static_cast<int>(i % 10) * 60, static_cast<int>(i / 10 % 10) * 50, 50, 40);
  }

  QuitAtFirstPaint quit;
  window.installEventFilter(&quit);
  window.show();
  // As for the calculator, the run ends at the first paint, without tearing the window down.
  std::_Exit(QApplication::exec());
}
