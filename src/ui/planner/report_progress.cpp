#include "ui/planner/report_progress.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QPushButton>
#include <QWidget>
#include <QtConcurrent/QtConcurrentRun>
#include <cstddef>
#include <utility>

namespace {

// The longest the painting holds the event loop between two pages.
constexpr qint64 kSliceMs = 15;
// A report done sooner than this never shows the dialog (the example's takes a fraction of it).
constexpr int kShowAfterMs = 400;
// A plan takes about as long to draw as a hundred table rows to measure and draw: the bar moves
// with the time, not with the count of steps.
constexpr std::size_t kRowsPerPlan = 100;

}  // namespace

void SetUpProgress(QProgressDialog& dialog, const QString& title) {
  dialog.setWindowTitle(title);
  dialog.setAccessibleName(title);
  dialog.setWindowModality(Qt::WindowModal);
  dialog.setMinimumDuration(kShowAfterMs);
  // The dialog stays up until the work is given up or done.
  dialog.setAutoReset(false);
  dialog.setAutoClose(false);
  dialog.setValue(0);
}

planner::Status RunAside(const QProgressDialog& dialog, std::function<planner::Status()> work) {
  QFutureWatcher<planner::Status> watcher;
  watcher.setFuture(QtConcurrent::run(std::move(work)));
  // At least one round, so that what was queued before is served whatever the worker's pace.
  do {
    QCoreApplication::processEvents(
        (dialog.isVisible() ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents) |
        QEventLoop::WaitForMoreEvents);
  } while (!watcher.isFinished());
  return watcher.result();
}

ReportProgressDialog::ReportProgressDialog(QWidget* window, const QString& title)
    : dialog_(window) {
  dialog_.setObjectName(QStringLiteral("ReportProgress"));
  dialog_.setCancelButtonText(QStringLiteral("Отмена"));
  dialog_.setLabelText(QStringLiteral("Таблицы отчёта"));
  // Wide enough for the longest label, so that the dialog does not grow while it counts.
  dialog_.setMinimumWidth(
      dialog_.fontMetrics().horizontalAdvance(QStringLiteral("Планы помещений: 00000 из 00000")) *
      3 / 2);
  // The user's cancel is kept until the report is given up or done.
  SetUpProgress(dialog_, title);
  sinceEvents_.start();
}

bool ReportProgressDialog::Tick(const ReportProgress& progress) {
  if (!progress.NewPage && sinceEvents_.elapsed() < kSliceMs) {
    return !dialog_.wasCanceled();
  }
  const std::size_t rows = progress.Total - progress.Rooms;
  const std::size_t rowsDone = progress.Done - progress.Plans;
  dialog_.setMaximum(static_cast<int>(rows + kRowsPerPlan * progress.Rooms));
  dialog_.setValue(static_cast<int>(rowsDone + kRowsPerPlan * progress.Plans));
  const QString pages = QStringLiteral("Готово страниц: %1").arg(progress.Pages - 1);
  dialog_.setLabelText(rowsDone >= rows ? QStringLiteral("Планы помещений: %1 из %2\n%3")
                                              .arg(progress.Plans)
                                              .arg(progress.Rooms)
                                              .arg(pages)
                                        : QStringLiteral("Таблицы отчёта\n%1").arg(pages));
  // Until the dialog shows, the window is not blocked by it: its input waits, so that nothing
  // starts another command while this one runs. Repaints and timers are served all the time.
  QCoreApplication::processEvents(dialog_.isVisible() ? QEventLoop::AllEvents
                                                      : QEventLoop::ExcludeUserInputEvents);
  sinceEvents_.restart();
  return !dialog_.wasCanceled();
}

planner::Status ReportProgressDialog::WriteAside(std::function<planner::Status()> write) {
  if (auto* cancel = dialog_.findChild<QPushButton*>()) {
    cancel->setEnabled(false);
  }
  dialog_.setLabelText(QStringLiteral("Запись файла…"));
  return RunAside(dialog_, std::move(write));
}
