// Ends the event loop right after a window's first paint, so that a start-up program measures
// exactly what it takes to put the window on the screen. Given a file, it saves a picture of the
// window as that paint left it, for startup_compare to check that two windows look the same.
#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

class QuitAtFirstPaint : public QObject {
 public:
  explicit QuitAtFirstPaint(QString picture = QString()) : picture_(std::move(picture)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      auto* window = qobject_cast<QWidget*>(watched);
      // Queued: the paint that runs now, with every child, finishes first.
      QMetaObject::invokeMethod(
          QCoreApplication::instance(),
          [this, window] {
            if (!picture_.isEmpty() && window != nullptr) {
              window->grab().save(picture_);
            }
            QCoreApplication::quit();
          },
          Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QString picture_;
  bool seen_ = false;
};

// The picture file a start-up program is asked for by `--picture FILE`, or none.
inline QString PictureArgument(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (QString::fromLatin1(argv[i]) == QStringLiteral("--picture")) {
      return QString::fromLocal8Bit(argv[i + 1]);
    }
  }
  return {};
}

// Shows the window and runs the event loop up to its first paint, saving its picture where
// `--picture FILE` asks for one, then prints how many widgets the window holds and ends the
// program: start-up ends at the first paint, and tearing the window down is no part of it.
[[noreturn]] inline void ShowUntilFirstPaint(QWidget& window, int argc, char** argv) {
  QuitAtFirstPaint quit(PictureArgument(argc, argv));
  window.installEventFilter(&quit);
  window.show();
  const int result = QApplication::exec();
  std::printf("%lld\n", static_cast<long long>(window.findChildren<QWidget*>().size()));
  std::fflush(stdout);
  std::_Exit(result);
}
