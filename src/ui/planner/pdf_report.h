// The planner's report as pages: a title block (project, date, rule set), the rooms, lines,
// checks and bill tables, then one plan per room. The same pages go to a PDF file and a printer.
// The report of a big building runs to hundreds of pages: the painting reports how far it has got
// after every row and plan, so that its caller can show it and stop it.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QPagedPaintDevice>
#include <cstddef>
#include <functional>

#include "core/numbers/number_locale.h"
#include "core/planner/evaluate/results.h"
#include "core/planner/model/project.h"

// A4 portrait with margins of 15 mm, as the report is laid out for.
void SetReportPageLayout(QPagedPaintDevice& device);

// How far the painting has got. Every table row is measured, then drawn, and every room's plan
// drawn: `Done` of `Total` such steps.
struct ReportProgress {
  std::size_t Done = 0;
  std::size_t Total = 0;
  std::size_t Plans = 0;  // rooms whose plan is drawn
  std::size_t Rooms = 0;
  int Pages = 1;         // pages begun so far
  bool NewPage = false;  // a page has just been begun: the one before it is complete
};

// Called after every step; false stops the painting.
using ReportTick = std::function<bool(const ReportProgress&)>;

enum class ReportOutcome { Done, Stopped, DeviceFailed };

// Paints the report on `device`, whose pages the caller has set up. When `tick` stops it, a
// printer's job is aborted; what a PDF writer holds is incomplete and is for throwing away.
ReportOutcome PaintReport(QPagedPaintDevice& device, const planner::Project& project,
                          const planner::ProjectResults& results, const NumberLocale& locale,
                          const QDate& date, const ReportTick& tick = {});

// The report as the bytes of an A4 PDF file, in `pdf` when it is done.
ReportOutcome PdfReport(const planner::Project& project, const planner::ProjectResults& results,
                        const NumberLocale& locale, const QDate& date, QByteArray& pdf,
                        const ReportTick& tick = {});
