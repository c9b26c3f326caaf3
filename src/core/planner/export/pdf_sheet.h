// The report's sheet: A4 landscape in points, its margins and the title block along its foot,
// which every page carries (project, rule set, date, sheet number of sheets).
#pragma once

#include <cairo.h>

#include <string>

namespace planner::pdf {

constexpr double kMm = 72 / 25.4;
constexpr double kSheetWidthPt = 297 * kMm;
constexpr double kSheetHeightPt = 210 * kMm;
constexpr double kMarginPt = 12 * kMm;
constexpr double kTitleBlockPt = 12 * kMm;
// The part of the sheet a page's content may take, above the title block.
constexpr double kContentLeft = kMarginPt;
constexpr double kContentTop = kMarginPt;
constexpr double kContentWidth = kSheetWidthPt - 2 * kMarginPt;
constexpr double kContentBottom = kSheetHeightPt - kMarginPt - kTitleBlockPt - 3 * kMm;

struct TitleBlock {
  std::string Project;
  std::string Rules;
  std::string Date;
};

void SetColour(cairo_t* cr, unsigned rgb);

// The frame of the sheet and its title block: "Лист 3 из 12".
void DrawTitleBlock(cairo_t* cr, const TitleBlock& block, int sheet, int sheets);

}  // namespace planner::pdf
