// The planner's report, which a reviewer can sign on its own: on every sheet a title block
// (project, rule set, date, sheet of sheets); the rooms with every input that decides their
// result, every check with its figure, bound and words, the lines with cable, loss, loop
// resistance, end voltage, current and norm, the bill, and one plan per room. Laid out once and
// drawn by cairo and pango, as a PDF file or page by page as pictures for a printer, so the file
// and the printed report are the same pages.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/planner/evaluate/results.h"
#include "core/planner/model/project.h"
#include "core/planner/model/result.h"

namespace planner {

struct ReportProgress {
  std::size_t Done = 0;   // table rows laid out and plan pages drawn
  std::size_t Total = 0;  // of them
  int Pages = 0;          // pages drawn so far
  int Sheets = 0;         // pages of the report; 0 while the tables are laid out
};

// Called often while the report is made, from the thread that makes it; false stops it.
using ReportTick = std::function<bool(const ReportProgress&)>;

// The message of a report that its tick stopped.
inline constexpr const char* kReportStopped = "Отчёт прерван.";

struct PageImage;

class ReportPages {
 public:
  // Lays the report out from copies of the project and its results; `date` as the title block
  // shows it ("31.12.2026").
  static Result<ReportPages> Lay(const Project& project, const ProjectResults& results,
                                 const std::string& date, const ReportTick& tick = {});

  int Count() const;
  double WidthPt() const;  // of every sheet: A4 landscape
  double HeightPt() const;

  struct Content;

 private:
  explicit ReportPages(std::shared_ptr<const Content> content);
  std::shared_ptr<const Content> content_;
  friend Result<std::string> PdfReportBytes(const ReportPages&, const ReportTick&);
  friend Result<PageImage> RenderReportPage(const ReportPages&, int, double);
};

// The whole report as the bytes of a PDF file.
Result<std::string> PdfReportBytes(const ReportPages& pages, const ReportTick& tick = {});

// One page as a picture `dpi` dots per inch: 32-bit pixels, premultiplied alpha, native byte
// order (0xAARRGGBB in a 32-bit word), rows `Stride` bytes apart.
struct PageImage {
  int Width = 0;
  int Height = 0;
  int Stride = 0;
  std::vector<unsigned char> Pixels;
};
Result<PageImage> RenderReportPage(const ReportPages& pages, int page, double dpi);

// Lays out and writes at once: what `pa-plan --pdf` and the export list make.
Result<std::string> PdfReport(const Project& project, const ProjectResults& results,
                              const std::string& date, const ReportTick& tick = {});

// Today's date on this machine as the title block writes it: "31.12.2026".
std::string ReportDate();

}  // namespace planner
