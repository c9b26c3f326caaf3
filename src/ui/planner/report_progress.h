// Keeps the window answering while the report is painted on its thread: the event loop runs at
// every page break and whenever a page has held the thread for longer than a frame or two. A
// window-modal progress dialog shows the plans and pages done and stops the report on «Отмена».
// The painting stays on the window's thread because the plans are drawn by a QGraphicsScene,
// which may not be used from another thread. The core's exports, which touch no Qt object, run
// whole on a worker thread instead (RunAside).
#pragma once

#include <QElapsedTimer>
#include <QProgressDialog>
#include <functional>

#include "core/planner/model/result.h"
#include "ui/planner/pdf_report.h"

class QWidget;

// The look every export's progress dialog shares: window-modal, titled `title`, and shown only
// when the work outlasts 400 ms (the example's exports never flash it).
void SetUpProgress(QProgressDialog& dialog, const QString& title);

// Runs `work`, which touches no Qt object, on a worker thread while the event loop goes on, and
// gives what `work` gives. Until `dialog` is on screen (and its modality blocks the window) user
// input waits, so that nothing starts another command meanwhile; repaints and timers are served
// all the time.
planner::Status RunAside(const QProgressDialog& dialog, std::function<planner::Status()> work);

class ReportProgressDialog {
 public:
  ReportProgressDialog(QWidget* window, const QString& title);

  // For PaintReport: false once the user has cancelled.
  bool Tick(const ReportProgress& progress);
  ReportTick AsTick() {
    return [this](const ReportProgress& progress) { return Tick(progress); };
  }

  // Writes the finished report by `write`, which touches no Qt object, on a worker thread while
  // the event loop goes on (the 28 MB of 1,000 rooms take about 0.1 s); from here on the report
  // can no longer be cancelled. Gives what `write` gives.
  planner::Status WriteAside(std::function<planner::Status()> write);

 private:
  QProgressDialog dialog_;
  QElapsedTimer sinceEvents_;
};
