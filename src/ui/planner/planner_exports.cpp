#include "ui/planner/planner_exports.h"

#include <QCursor>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPrinter>
#include <QProgressDialog>
#include <optional>
#include <string>
#include <string_view>

#include "core/planner/export/output_files.h"
#include "core/planner/export/pdf_report.h"
#include "ui/planner/pdf_report.h"
#include "ui/planner/planner_document.h"
#include "ui/planner/planner_prompts.h"
#include "ui/planner/planner_texts.h"
#include "ui/planner/recalculator.h"
#include "ui/planner/report_progress.h"

namespace {

QString FromView(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString WhatOf(ExportKind kind) {
  return FromView(planner::ExportOf(kind).What);
}

// The busy cursor while an export runs; the window answers meanwhile, so the pointer stays.
class BusyCursor {
 public:
  explicit BusyCursor(Qt::CursorShape shape) { QGuiApplication::setOverrideCursor(QCursor(shape)); }
  ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

// Marks an export as running for as long as it lives.
class RunningFlag {
 public:
  explicit RunningFlag(bool& running) : running_(running) { running_ = true; }
  ~RunningFlag() { running_ = false; }
  RunningFlag(const RunningFlag&) = delete;
  RunningFlag& operator=(const RunningFlag&) = delete;

 private:
  bool& running_;
};

}  // namespace

PlannerExports::PlannerExports(PlannerDocument& document, const Recalculator& recalculator,
                               PlannerPrompts& prompts, const NumberLocale& locale, QWidget* window)
    : QObject(window),
      window_(window),
      document_(document),
      recalculator_(recalculator),
      prompts_(prompts),
      locale_(locale) {}

bool PlannerExports::WritesFolder(ExportKind kind) {
  return planner::ExportOf(kind).Folder;
}

planner::ProjectResults PlannerExports::CurrentResults() const {
  // The project as it is is being worked out in the background: wait for it with the event loop
  // running (user input held back, so that nothing changes the project meanwhile) rather than
  // work it out again on the window's thread, which held the window for 0.3 s at 1,000 rooms.
  if (recalculator_.Busy()) {
    QEventLoop loop;
    connect(&recalculator_, &Recalculator::BusyChanged, &loop, &QEventLoop::quit);
    while (recalculator_.Busy()) {
      loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
  }
  return recalculator_.Results();
}

bool PlannerExports::Export(ExportKind kind) {
  const QString folder =
      document_.Path().isEmpty() ? QDir::currentPath() : QFileInfo(document_.Path()).absolutePath();
  const planner::ExportEntry& entry = planner::ExportOf(kind);
  QString path;
  if (entry.Folder) {
    path = prompts_.ExportFolder(folder);
  } else {
    const QString base = document_.Path().isEmpty()
                             ? QStringLiteral("проект")
                             : QFileInfo(document_.Path()).completeBaseName();
    path = prompts_.ExportFileName(
        QDir(folder).filePath(base + QLatin1Char('.') + FromView(entry.Suffix)),
        FromView(entry.Filter));
  }
  return !path.isEmpty() && ExportTo(kind, path);
}

bool PlannerExports::ExportTo(ExportKind kind, const QString& path) {
  if (running_) {
    return false;
  }
  const RunningFlag running(running_);
  if (kind == ExportKind::Pdf) {
    return ExportPdf(path);
  }
  planner::Status written;
  {
    // The pointer stays usable: the window answers while the worker writes.
    const BusyCursor busy(Qt::BusyCursor);
    QProgressDialog progress(window_);
    progress.setObjectName(QStringLiteral("ExportProgress"));
    progress.setCancelButton(nullptr);
    progress.setRange(0, 0);
    progress.setLabelText(QStringLiteral("Экспорт: %1…").arg(WhatOf(kind)));
    SetUpProgress(progress, QStringLiteral("Экспорт"));
    // Copies of the project and its results: an edit made while the worker writes must not
    // change them under it.
    // The project's own file is never an export's target.
    written = RunAside(
        progress,
        [kind, target = PathBytes(path), project = document_.Project(), results = CurrentResults(),
         keep = document_.Path().isEmpty() ? std::string() : PathBytes(document_.Path())] {
          return planner::WriteExport(planner::ExportOf(kind), target, project, results, keep);
        });
  }
  if (!written) {
    return Fail(path, QString::fromStdString(written.Err().Text()));
  }
  emit Written(
      QStringLiteral("Записано: %1 — %2").arg(WhatOf(kind), QDir::toNativeSeparators(path)));
  return true;
}

bool PlannerExports::ExportPdf(const QString& path) {
  std::optional<BusyCursor> busy(std::in_place, Qt::BusyCursor);
  // Copies: the window goes on answering while the worker makes the report, and an edit
  // meanwhile must not change the project under it.
  planner::ProjectResults results = CurrentResults();
  ReportProgressDialog progress(window_, QStringLiteral("Отчёт PDF"));
  std::string pdf;
  const planner::Status made =
      progress.Run([&pdf, project = document_.Project(), results = std::move(results)](
                       const planner::ReportTick& tick) -> planner::Status {
        planner::Result<std::string> bytes =
            planner::PdfReport(project, results, planner::ReportDate(), tick);
        if (!bytes) {
          return bytes.Err();
        }
        pdf = std::move(bytes).Value();
        return {};
      });
  if (progress.Cancelled()) {
    busy.reset();
    emit Written(QStringLiteral("Отчёт PDF не записан: экспорт отменён"));
    return false;
  }
  if (!made) {
    busy.reset();
    return Fail(path, QString::fromStdString(made.Err().Text()));
  }
  const planner::Status written =
      progress.WriteAside([target = PathBytes(path), pdf = std::move(pdf)] {
        return planner::WriteOutputFile(target, pdf);
      });
  busy.reset();
  if (!written) {
    return Fail(path, QString::fromStdString(written.Err().Text()));
  }
  emit Written(QStringLiteral("Записано: %1 — %2")
                   .arg(WhatOf(ExportKind::Pdf), QDir::toNativeSeparators(path)));
  return true;
}

bool PlannerExports::Print() {
  if (running_) {
    return false;
  }
  const RunningFlag running(running_);
  QPrinter printer(QPrinter::HighResolution);
  SetReportPageLayout(printer);
  printer.setDocName(QString::fromStdString(document_.Project().Name));
  if (!prompts_.SetUpPrinter(printer)) {
    return false;
  }
  if (PrintsToPdfFile(printer)) {
    // Printed to a file: the report's own PDF, with its text, rather than pictures of its pages.
    if (!ExportPdf(printer.outputFileName())) {
      return false;
    }
    emit Written(QStringLiteral("Отчёт отправлен на печать"));
    return true;
  }
  PrintOutcome outcome = PrintOutcome::DeviceFailed;
  planner::Error error;
  {
    const BusyCursor busy(Qt::BusyCursor);
    ReportProgressDialog progress(window_, QStringLiteral("Печать отчёта"));
    std::optional<planner::ReportPages> pages = LayReport(progress, outcome, error);
    if (pages) {
      outcome = PrintReportPages(printer, *pages, progress, error);
    }
  }
  switch (outcome) {
    case PrintOutcome::Done:
      emit Written(QStringLiteral("Отчёт отправлен на печать"));
      return true;
    case PrintOutcome::Stopped:
      emit Written(QStringLiteral("Печать отменена"));
      return false;
    case PrintOutcome::Failed:
      prompts_.ShowError(
          QStringLiteral("Отчёт не напечатан: %1").arg(QString::fromStdString(error.Text())));
      return false;
    case PrintOutcome::DeviceFailed:
      break;
  }
  prompts_.ShowError(QStringLiteral("Отчёт не напечатан: принтер недоступен."));
  return false;
}

std::optional<planner::ReportPages> PlannerExports::LayReport(ReportProgressDialog& progress,
                                                              PrintOutcome& outcome,
                                                              planner::Error& error) {
  planner::ProjectResults results = CurrentResults();
  std::optional<planner::ReportPages> pages;
  const planner::Status laid =
      progress.Run([&pages, project = document_.Project(), results = std::move(results)](
                       const planner::ReportTick& tick) -> planner::Status {
        planner::Result<planner::ReportPages> made =
            planner::ReportPages::Lay(project, results, planner::ReportDate(), tick);
        if (!made) {
          return made.Err();
        }
        pages = std::move(made).Value();
        return {};
      });
  if (progress.Cancelled()) {
    outcome = PrintOutcome::Stopped;
    return std::nullopt;
  }
  if (!laid) {
    outcome = PrintOutcome::Failed;
    error = laid.Err();
    return std::nullopt;
  }
  return pages;
}

bool PlannerExports::Preview() {
  if (running_) {
    return false;
  }
  const RunningFlag running(running_);
  QPrinter printer(QPrinter::HighResolution);
  SetReportPageLayout(printer);
  printer.setDocName(QString::fromStdString(document_.Project().Name));
  PrintOutcome outcome = PrintOutcome::Done;
  planner::Error error;
  std::optional<planner::ReportPages> pages;
  {
    const BusyCursor busy(Qt::BusyCursor);
    ReportProgressDialog progress(window_, QStringLiteral("Подготовка просмотра"));
    pages = LayReport(progress, outcome, error);
  }
  if (!pages) {
    if (outcome == PrintOutcome::Failed) {
      prompts_.ShowError(
          QStringLiteral("Просмотр не показан: %1").arg(QString::fromStdString(error.Text())));
    }
    return false;
  }
  // The preview asks for the sheets again whenever its page set-up changes and when the user
  // prints from it: each time they are the same laid-out pages, drawn onto its printer.
  prompts_.ShowPreview(printer, [this, &pages](QPrinter& target) {
    ReportProgressDialog progress(window_, QStringLiteral("Печать отчёта"));
    planner::Error failure;
    const PrintOutcome painted = PrintReportPages(target, *pages, progress, failure);
    if (painted == PrintOutcome::Failed) {
      prompts_.ShowError(
          QStringLiteral("Отчёт не напечатан: %1").arg(QString::fromStdString(failure.Text())));
    }
  });
  return true;
}

bool PlannerExports::Fail(const QString& path, const QString& reason) {
  prompts_.ShowError(
      QStringLiteral("Экспорт не выполнен: %1\n\n%2").arg(QDir::toNativeSeparators(path), reason));
  return false;
}
