// The exports of the open project: the core's (CSV, workbook, SVG, DXF, JSON, text tables), the
// PDF report and printing. The results are always those of the project as it is: while a newer
// evaluation is still running, the export works them out itself.
#pragma once

#include <QObject>
#include <QString>

#include "core/numbers/number_locale.h"
#include "core/planner/results.h"

class PlannerDocument;
class PlannerPrompts;
class Recalculator;

enum class ExportKind { Csv, Workbook, Svg, Dxf, Json, Text, Pdf };

class PlannerExports : public QObject {
  Q_OBJECT
 public:
  PlannerExports(PlannerDocument& document, const Recalculator& recalculator,
                 PlannerPrompts& prompts, const NumberLocale& locale, QObject* parent = nullptr);

  // Asks for the file (or the folder, for the kinds of one file per table or room) and exports.
  bool Export(ExportKind kind);
  // Exports into `path` (a file, or an existing folder); a failure is shown and gives false.
  bool ExportTo(ExportKind kind, const QString& path);
  // The report through the system's print dialog.
  bool Print();

  static bool WritesFolder(ExportKind kind);

 signals:
  // What was written, for the status bar.
  void Written(const QString& text);

 private:
  planner::ProjectResults CurrentResults() const;
  bool Fail(const QString& path, const QString& reason);

  PlannerDocument& document_;
  const Recalculator& recalculator_;
  PlannerPrompts& prompts_;
  NumberLocale locale_;
};
