#include "core/planner/export/pdf_sheet.h"

#include <array>

#include "core/planner/export/pdf_text.h"

namespace planner::pdf {

void SetColour(cairo_t* cr, unsigned rgb) {
  cairo_set_source_rgb(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0,
                       (rgb & 0xFF) / 255.0);
}

void DrawTitleBlock(cairo_t* cr, const TitleBlock& block, int sheet, int sheets) {
  const double top = kSheetHeightPt - kMarginPt - kTitleBlockPt;
  const double left = kMarginPt;
  const double width = kContentWidth;
  // Widths of the cells: the project takes what the others leave.
  const std::array<double, 4> widths{width - (50 + 28 + 34.5) * kMm, 50 * kMm, 28 * kMm,
                                     34.5 * kMm};
  const std::array<std::string, 4> captions{"Проект", "Нормы", "Дата", "Лист"};
  const std::array<std::string, 4> texts{block.Project, block.Rules, block.Date,
                                         std::to_string(sheet) + " из " + std::to_string(sheets)};
  cairo_save(cr);
  SetColour(cr, 0x000000);
  cairo_set_line_width(cr, 0.8);
  cairo_rectangle(cr, left, top, width, kTitleBlockPt);
  cairo_stroke(cr);
  double x = left;
  cairo_set_line_width(cr, 0.5);
  for (std::size_t i = 0; i < widths.size(); ++i) {
    if (i > 0) {
      cairo_move_to(cr, x, top);
      cairo_line_to(cr, x, top + kTitleBlockPt);
      cairo_stroke(cr);
    }
    DrawText(cr, captions[i], {kSmallestTextPt, false}, x + 2 * kMm, top + 1.2 * kMm, 0);
    // One line: a long project name is cut at its cell's edge, never run into the next one.
    cairo_save(cr);
    cairo_rectangle(cr, x, top, widths[i], kTitleBlockPt);
    cairo_clip(cr);
    DrawText(cr, texts[i], {10, true}, x + 2 * kMm, top + 5 * kMm, 0);
    cairo_restore(cr);
    x += widths[i];
  }
  cairo_restore(cr);
}

}  // namespace planner::pdf
