#include "ui/planner/pdf_report.h"

#include <QImage>
#include <QPageLayout>
#include <algorithm>
#include <optional>

#include "ui/planner/report_progress.h"

void SetReportPageLayout(QPrinter& printer) {
  printer.setFullPage(true);
  printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                    QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
}

bool PrintsToPdfFile(const QPrinter& printer) {
  return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
}

void PaintReportPage(QPainter& painter, const QRectF& target, const planner::PageImage& page) {
  // The pixels stay the page's: the image is only a view of them while it is drawn.
  const QImage image(page.Pixels.data(), page.Width, page.Height, page.Stride,
                     QImage::Format_ARGB32_Premultiplied);
  painter.save();
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(target, image);
  painter.restore();
}

PrintOutcome PrintReportPages(QPrinter& printer, const planner::ReportPages& pages,
                              ReportProgressDialog& progress, planner::Error& error) {
  QPainter painter;
  if (!painter.begin(&printer)) {
    return PrintOutcome::DeviceFailed;
  }
  const QRectF target = printer.pageLayout().fullRectPixels(printer.resolution());
  const double dpi = std::clamp(static_cast<double>(printer.resolution()), 72.0, kMostReportDpi);
  for (int i = 0; i < pages.Count(); ++i) {
    std::optional<planner::PageImage> image;
    const planner::Status rendered = progress.Run([&](const planner::ReportTick& tick) {
      planner::Result<planner::PageImage> made = planner::RenderReportPage(pages, i, dpi);
      if (!made) {
        return planner::Status(made.Err());
      }
      image = std::move(made).Value();
      planner::ReportProgress done;
      done.Done = static_cast<std::size_t>(i) + 1;
      done.Total = static_cast<std::size_t>(pages.Count());
      done.Pages = i + 1;
      done.Sheets = pages.Count();
      tick(done);
      return planner::Status();
    });
    if (progress.Cancelled()) {
      // Ending the painting would send what there is to the printer.
      printer.abort();
      painter.end();
      return PrintOutcome::Stopped;
    }
    if (!rendered) {
      error = rendered.Err();
      printer.abort();
      painter.end();
      return PrintOutcome::Failed;
    }
    if (i > 0 && !printer.newPage()) {
      painter.end();
      return PrintOutcome::DeviceFailed;
    }
    PaintReportPage(painter, target, *image);
  }
  return painter.end() ? PrintOutcome::Done : PrintOutcome::DeviceFailed;
}
