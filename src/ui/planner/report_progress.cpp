#include "ui/planner/report_progress.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <QtConcurrent/QtConcurrentRun>
#include <utility>

namespace {

// A report done sooner than this never shows the dialog (the example's takes a fraction of it).
constexpr int kShowAfterMs = 400;
// How often the dialog learns what the worker has done.
constexpr int kRefreshMs = 50;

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
      dialog_.fontMetrics().horizontalAdvance(QStringLiteral("Готово листов: 00000 из 00000")) * 3 /
      2);
  // The user's cancel is kept until the report is given up or done.
  SetUpProgress(dialog_, title);
  QObject::connect(&dialog_, &QProgressDialog::canceled, &dialog_,
                   [this] { cancelled_.store(true); });
}

planner::Status ReportProgressDialog::Run(
    std::function<planner::Status(const planner::ReportTick&)> work) {
  QTimer refresh;
  refresh.setInterval(kRefreshMs);
  QObject::connect(&refresh, &QTimer::timeout, &dialog_, [this] { Show(); });
  refresh.start();
  planner::Status outcome = RunAside(dialog_, [this, work = std::move(work)] {
    const planner::ReportTick tick = [this](const planner::ReportProgress& progress) {
      done_.store(progress.Done);
      total_.store(progress.Total);
      pages_.store(progress.Pages);
      sheets_.store(progress.Sheets);
      return !cancelled_.load();
    };
    return work(tick);
  });
  Show();
  return outcome;
}

void ReportProgressDialog::Show() {
  const auto total = static_cast<int>(std::min<std::size_t>(total_.load(), 1u << 30));
  const auto done = static_cast<int>(std::min<std::size_t>(done_.load(), 1u << 30));
  dialog_.setMaximum(std::max(total, 1));
  dialog_.setValue(std::min(done, std::max(total, 1)));
  const int sheets = sheets_.load();
  dialog_.setLabelText(
      sheets == 0 ? QStringLiteral("Таблицы отчёта")
                  : QStringLiteral("Готово листов: %1 из %2").arg(pages_.load()).arg(sheets));
}

planner::Status ReportProgressDialog::WriteAside(std::function<planner::Status()> write) {
  if (auto* cancel = dialog_.findChild<QPushButton*>()) {
    cancel->setEnabled(false);
  }
  dialog_.setLabelText(QStringLiteral("Запись файла…"));
  return RunAside(dialog_, std::move(write));
}
