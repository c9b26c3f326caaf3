// Keeps the window answering while the core makes the report: the work runs on a worker thread
// (the core's report touches no Qt object) and tells a window-modal progress dialog how far it
// has got; «Отмена» stops it at its next row or page. The core's other exports run whole on a
// worker thread behind a busy dialog of the same look (RunAside).
#pragma once

#include <QProgressDialog>
#include <atomic>
#include <functional>

#include "core/planner/export/pdf_report.h"
#include "core/planner/model/result.h"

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

  // Runs `work` on a worker thread, handing it a tick that reports to the dialog (from any
  // thread) and says false once the user has cancelled. Gives what `work` gives.
  planner::Status Run(std::function<planner::Status(const planner::ReportTick&)> work);

  // The user pressed «Отмена» at some time before now: nothing of the report is to be kept.
  bool Cancelled() const { return dialog_.wasCanceled(); }

  // Writes the finished report by `write`, which touches no Qt object, on a worker thread while
  // the event loop goes on; from here on the report can no longer be cancelled.
  planner::Status WriteAside(std::function<planner::Status()> write);

 private:
  void Show();

  QProgressDialog dialog_;
  std::atomic<std::size_t> done_{0};
  std::atomic<std::size_t> total_{0};
  std::atomic<int> pages_{0};
  std::atomic<int> sheets_{0};
  std::atomic<bool> cancelled_{false};
};
