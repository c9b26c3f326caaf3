// The report's pages as lists of what each shows: the tables' texts and rules placed row by row
// (a table's header again on every page it runs onto), and one page per room's plan. Laid out
// once, so that the number of sheets is known before the first is drawn.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "core/planner/export/pdf_report.h"
#include "core/planner/export/pdf_tables.h"
#include "core/planner/export/pdf_text.h"

namespace planner::pdf {

struct PageText {
  double X = 0, Y = 0, Width = 0;
  std::string Text;
  Font Style;
  unsigned Rgb = 0;
};

struct PageRule {
  double X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
  double Width = 0.4;
  unsigned Rgb = 0x808080;
};

struct Page {
  std::vector<PageRule> Rules;
  std::vector<PageText> Texts;
  int Room = -1;     // a plan page: the room's index
  bool Sti = false;  // the plan page of the room's STI map, after its level map's
};

// The title page's heading, the tables, then a page per room. False when `tick` stopped it.
bool LayPages(const std::string& projectName, bool allOk, const std::vector<ReportTable>& tables,
              std::size_t rooms, const ReportTick& tick, std::vector<Page>& pages);

void DrawListedPage(cairo_t* cr, const Page& page);

}  // namespace planner::pdf
