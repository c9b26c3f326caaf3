// The exports of the open project: the core's (CSV, workbook, SVG, DXF, JSON, text tables), the
// PDF report and printing. The results are always those of the project as it is: while a newer
// evaluation is still running in the background, the export waits for it. The report of a big
// project takes a while; it shows its progress, can be cancelled, and keeps the window answering
// meanwhile. The core's exports are made and written on a worker thread while the window answers.
// Every export works on a copy of the project taken when it starts, and no second export starts
// while one runs.
#pragma once

#include <QObject>
#include <QString>
#include <optional>

#include "core/numbers/number_locale.h"
#include "core/planner/evaluate/results.h"
#include "core/planner/export/export_list.h"
#include "core/planner/export/pdf_report.h"
#include "ui/planner/pdf_report.h"

class PlannerDocument;
class PlannerPrompts;
class QWidget;
class Recalculator;
class ReportProgressDialog;

using ExportKind = planner::ExportKind;

class PlannerExports : public QObject {
  Q_OBJECT
 public:
  // The report's progress dialog belongs to `window`.
  PlannerExports(PlannerDocument& document, const Recalculator& recalculator,
                 PlannerPrompts& prompts, const NumberLocale& locale, QWidget* window);

  // Asks for the file (or the folder, for the kinds of one file per table or room) and exports.
  bool Export(ExportKind kind);
  // Exports into `path` (a file, or an existing folder); a failure is shown and gives false, and
  // so does a cancelled report, which writes nothing.
  bool ExportTo(ExportKind kind, const QString& path);
  // The report through the system's print dialog.
  bool Print();
  // The report's sheets in a preview window, printed from there if the user asks; false when
  // laying the report out failed or was cancelled.
  bool Preview();
  // An export or printing is under way (the event loop runs meanwhile).
  bool Running() const { return running_; }

  static bool WritesFolder(ExportKind kind);

 signals:
  // What became of an export, for the status bar.
  void Written(const QString& text);

 private:
  planner::ProjectResults CurrentResults() const;
  bool ExportPdf(const QString& path);
  // The report laid out from the project as it is, with `progress` shown meanwhile; no pages when
  // the user cancelled (outcome Stopped) or the layout failed (outcome Failed, its error).
  std::optional<planner::ReportPages> LayReport(ReportProgressDialog& progress,
                                                PrintOutcome& outcome, planner::Error& error);
  bool Fail(const QString& path, const QString& reason);

  QWidget* window_;
  bool running_ = false;
  PlannerDocument& document_;
  const Recalculator& recalculator_;
  PlannerPrompts& prompts_;
  NumberLocale locale_;
};
