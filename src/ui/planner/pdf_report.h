// The planner's report as pages: a title block (project, date, rule set), the rooms, lines,
// checks and bill tables, then one plan per room. The same pages go to a PDF file and a printer.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QPagedPaintDevice>

#include "core/numbers/number_locale.h"
#include "core/planner/project.h"
#include "core/planner/results.h"

// A4 portrait with margins of 15 mm, as the report is laid out for.
void SetReportPageLayout(QPagedPaintDevice& device);

// Paints the report on `device`, whose pages the caller has set up; false when the device cannot
// be painted on.
bool PaintReport(QPagedPaintDevice& device, const planner::Project& project,
                 const planner::ProjectResults& results, const NumberLocale& locale,
                 const QDate& date);

// The report as the bytes of an A4 PDF file.
QByteArray PdfReport(const planner::Project& project, const planner::ProjectResults& results,
                     const NumberLocale& locale, const QDate& date);
