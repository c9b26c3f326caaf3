// The core's report on Qt's devices: the page set-up printing asks for, and the pages painted
// onto a printer (or any paint device) as pictures at its resolution. A printer that writes a PDF
// file gets the core's PDF itself, so that a printed file holds the same text as an exported one.
#pragma once

#include <QPainter>
#include <QPrinter>

#include "core/planner/export/pdf_report.h"
#include "core/planner/model/result.h"

class ReportProgressDialog;

// A4 landscape with no margins of the device's own: the core's sheets carry theirs.
void SetReportPageLayout(QPrinter& printer);

// The printer writes a PDF file rather than to a printer.
bool PrintsToPdfFile(const QPrinter& printer);

// The finest a page is rendered at: an A4 sheet at 300 dpi is 35 MB of pixels.
constexpr double kMostReportDpi = 300;

// Draws one rendered page over `target` (in the painter's device pixels).
void PaintReportPage(QPainter& painter, const QRectF& target, const planner::PageImage& page);

enum class PrintOutcome { Done, Stopped, DeviceFailed, Failed };

// Renders each page on a worker thread and paints it onto `printer`, page after page, with the
// progress shown in `progress`; «Отмена» aborts the job. `error` tells why a page failed.
PrintOutcome PrintReportPages(QPrinter& printer, const planner::ReportPages& pages,
                              ReportProgressDialog& progress, planner::Error& error);
