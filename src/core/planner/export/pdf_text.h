// Text on the report's pages, set by pango in one family (DejaVu Sans, which fonts-dejavu-core
// brings to every machine, Cyrillic included) at sizes in points, the pages' own unit. Measuring
// and drawing use the same unhinted metrics, so a text laid out once fits wherever it is drawn,
// in the PDF as on a printer's page at any resolution.
#pragma once

#include <cairo.h>

#include <string>
#include <string_view>

namespace planner::pdf {

// Nothing on a page is set smaller: the plans' texts keep this size at every scale.
constexpr double kSmallestTextPt = 7;

struct Font {
  double SizePt = 8;
  bool Bold = false;
};

enum class Align { Left, Centre, Right };

// Whole, valid UTF-8 without control characters (a line break stays): a name pango takes as it
// is, whatever the project file held.
std::string PrintableText(std::string_view text);

// Measures texts without a page. Each holds its own font map, so that reports on several threads
// do not share one.
class TextMeasure {
 public:
  TextMeasure();
  ~TextMeasure();
  TextMeasure(const TextMeasure&) = delete;
  TextMeasure& operator=(const TextMeasure&) = delete;

  // The height of the text wrapped at `widthPt` (words first, then characters).
  double Height(std::string_view text, Font font, double widthPt) const;
  // The width of the text on one line.
  double Width(std::string_view text, Font font) const;

 private:
  struct Impl;
  Impl* impl_;
};

// Draws the text with its top left corner (or top centre, top right) at (x, y); a width of 0 or
// less draws it on one line. With `maxLines`, a longer text ends in "…" on its last line. Gives
// the height it took.
double DrawText(cairo_t* cr, std::string_view text, Font font, double x, double y, double widthPt,
                Align align = Align::Left, int maxLines = 0);

}  // namespace planner::pdf
