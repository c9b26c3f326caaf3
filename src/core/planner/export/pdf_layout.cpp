#include "core/planner/export/pdf_layout.h"

#include <tbb/blocked_range.h>
#include <tbb/enumerable_thread_specific.h>
#include <tbb/parallel_for.h>

#include <algorithm>
#include <numeric>
#include <string_view>

#include "core/planner/export/pdf_sheet.h"

namespace planner::pdf {
namespace {

constexpr Font kBody{kSmallestTextPt, false};
constexpr Font kHeader{kSmallestTextPt, true};
constexpr double kPad = 1.2 * kMm;
constexpr unsigned kFailingRgb = 0xB00000;

class PageLayout {
 public:
  PageLayout(std::vector<Page>& pages, const ReportTick& tick, std::size_t total)
      : pages_(pages), tick_(tick) {
    progress_.Total = total;
    pages_.emplace_back();
  }

  bool Stopped() const { return stopped_; }

  void Heading(const std::string& text, Font font, unsigned rgb = 0) {
    const double h = measure_.Height(text, font, kContentWidth);
    Need(h);
    Current().Texts.push_back({kContentLeft, y_, kContentWidth, text, font, rgb});
    y_ += h;
  }

  void Space(double pt) { y_ += pt; }

  void Table(const ReportTable& table) {
    const std::vector<double> widths = ColumnWidths(table);
    const double headingH = measure_.Height(table.Title, {11, true}, kContentWidth) + 1 * kMm;
    const double headerH = RowHeight(table.Header, widths, kHeader);
    const std::vector<double> heights = RowHeights(table, widths);
    bool headed = false;
    for (std::size_t r = 0; r < table.Rows.size(); ++r) {
      const ReportRow& row = table.Rows[r];
      const double h = heights[r];
      if (!headed) {
        Need(headingH + headerH + std::min(h, 40.0));
        Heading(table.Title, {11, true});
        Space(1 * kMm);
        Row(table.Header, widths, kHeader, headerH, 0, true);
        headed = true;
      } else if (y_ + h > kContentBottom) {
        NewPage();
        Heading(table.Title + " (продолжение)", {9, true});
        Row(table.Header, widths, kHeader, headerH, 0, true);
      }
      Row(row.Cells, widths, kBody, h, row.Failing ? kFailingRgb : 0, false);
      if (!Tick()) {
        return;
      }
    }
    if (!headed) {
      Need(headingH + headerH);
      Heading(table.Title, {11, true});
      Space(1 * kMm);
      Row(table.Header, widths, kHeader, headerH, 0, true);
      Heading("нет", kBody);
    }
    Space(5 * kMm);
  }

  void PlanPage(int room) {
    pages_.emplace_back();
    pages_.back().Room = room;
  }

  void NewPage() {
    pages_.emplace_back();
    y_ = kContentTop;
  }

  bool Tick() {
    ++progress_.Done;
    if (tick_ && !tick_(progress_)) {
      stopped_ = true;
    }
    return !stopped_;
  }

 private:
  Page& Current() { return pages_.back(); }

  void Need(double h) {
    if (y_ > kContentTop && y_ + h > kContentBottom) {
      NewPage();
    }
  }

  // Each column at least as wide as its longest word (so that no word breaks where the page
  // has room), the rest of the width shared by the weights; when the words alone need more than
  // the page, every column gives up its share.
  std::vector<double> ColumnWidths(const ReportTable& table) const {
    const std::size_t columns = table.Weights.size();
    std::vector<double> need(columns, 0);
    std::vector<std::string> longest(columns);
    std::vector<std::size_t> longestChars(columns, 0);
    for (const ReportRow& row : table.Rows) {
      for (std::size_t c = 0; c < columns && c < row.Cells.size(); ++c) {
        ForWords(row.Cells[c], [&](std::string_view word) {
          const std::size_t chars = Characters(word);
          if (chars > longestChars[c]) {
            longestChars[c] = chars;
            longest[c] = word;
          }
        });
      }
    }
    for (std::size_t c = 0; c < columns; ++c) {
      double widest = measure_.Width(longest[c], kBody);
      if (c < table.Header.size()) {
        ForWords(table.Header[c], [&](std::string_view word) {
          widest = std::max(widest, measure_.Width(word, kHeader));
        });
      }
      need[c] = std::min(widest + 2 * kPad + 0.5, kContentWidth / 4);
    }
    const double needed = std::accumulate(need.begin(), need.end(), 0.0);
    const double weights = std::accumulate(table.Weights.begin(), table.Weights.end(), 0.0);
    std::vector<double> widths(columns);
    for (std::size_t c = 0; c < columns; ++c) {
      widths[c] = needed >= kContentWidth
                      ? need[c] * kContentWidth / needed
                      : need[c] + (kContentWidth - needed) * table.Weights[c] / weights;
    }
    return widths;
  }

  template <typename F>
  static void ForWords(std::string_view text, F&& f) {
    std::size_t start = 0;
    while (start < text.size()) {
      const std::size_t end = text.find_first_of(" \n", start);
      const std::size_t stop = end == std::string_view::npos ? text.size() : end;
      if (stop > start) {
        f(text.substr(start, stop - start));
      }
      start = stop + 1;
    }
  }

  static std::size_t Characters(std::string_view text) {
    std::size_t count = 0;
    for (char c : text) {
      count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return count;
  }

  double RowHeight(const std::vector<std::string>& cells, const std::vector<double>& widths,
                   Font font) const {
    return RowHeight(measure_, cells, widths, font);
  }

  static double RowHeight(const TextMeasure& measure, const std::vector<std::string>& cells,
                          const std::vector<double>& widths, Font font) {
    double h = 0;
    for (std::size_t c = 0; c < widths.size() && c < cells.size(); ++c) {
      h = std::max(h, measure.Height(cells[c], font, widths[c] - 2 * kPad));
    }
    // A cell taller than a page is cut at the page's foot rather than run over the title block.
    return std::min(h + 2 * kPad, kContentBottom - kContentTop - 30);
  }

  // Every body row's height, measured on every core (a measure for each thread: pango's layouts
  // are not to be shared between threads): the rows of a big building's tables took most of the
  // time before the first page was drawn.
  static std::vector<double> RowHeights(const ReportTable& table,
                                        const std::vector<double>& widths) {
    std::vector<double> heights(table.Rows.size());
    tbb::enumerable_thread_specific<TextMeasure> measures;
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, table.Rows.size(), 32),
                      [&](const tbb::blocked_range<std::size_t>& range) {
                        const TextMeasure& measure = measures.local();
                        for (std::size_t r = range.begin(); r != range.end(); ++r) {
                          heights[r] = RowHeight(measure, table.Rows[r].Cells, widths, kBody);
                        }
                      });
    return heights;
  }

  void Row(const std::vector<std::string>& cells, const std::vector<double>& widths, Font font,
           double h, unsigned rgb, bool header) {
    Page& page = Current();
    double x = kContentLeft;
    for (std::size_t c = 0; c < widths.size(); ++c) {
      if (c < cells.size()) {
        // The verdict is the last column: only it is coloured for a failing row.
        const unsigned colour = c + 1 == widths.size() ? rgb : 0;
        page.Texts.push_back({x + kPad, y_ + kPad, widths[c] - 2 * kPad, cells[c], font, colour});
      }
      x += widths[c];
    }
    const double bottom = y_ + h;
    if (header) {
      page.Rules.push_back({kContentLeft, y_, kContentLeft + kContentWidth, y_, 0.8, 0});
    }
    page.Rules.push_back({kContentLeft, bottom, kContentLeft + kContentWidth, bottom,
                          header ? 0.8 : 0.3, header ? 0u : 0x909090u});
    y_ = bottom;
  }

  std::vector<Page>& pages_;
  const ReportTick& tick_;
  ReportProgress progress_;
  TextMeasure measure_;
  double y_ = kContentTop;
  bool stopped_ = false;
};

}  // namespace

bool LayPages(const std::string& projectName, bool allOk, const std::vector<ReportTable>& tables,
              std::size_t rooms, const ReportTick& tick, std::vector<Page>& pages) {
  std::size_t rows = 0;
  for (const ReportTable& table : tables) {
    rows += table.Rows.size();
  }
  PageLayout layout(pages, tick, rows + rooms);
  layout.Heading(projectName, {16, true});
  layout.Heading("Проект системы оповещения на линиях 100 В", {10, false});
  layout.Heading(allOk ? "Все проверки выполнены." : "Есть невыполненные проверки.", {10, true},
                 allOk ? 0u : kFailingRgb);
  layout.Space(5 * kMm);
  for (const ReportTable& table : tables) {
    layout.Table(table);
    if (layout.Stopped()) {
      return false;
    }
  }
  for (std::size_t i = 0; i < rooms; ++i) {
    layout.PlanPage(static_cast<int>(i));
  }
  return true;
}

void DrawListedPage(cairo_t* cr, const Page& page) {
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, kSheetWidthPt, kContentBottom + 1 * kMm);
  cairo_clip(cr);
  for (const PageRule& rule : page.Rules) {
    SetColour(cr, rule.Rgb);
    cairo_set_line_width(cr, rule.Width);
    cairo_move_to(cr, rule.X0, rule.Y0);
    cairo_line_to(cr, rule.X1, rule.Y1);
    cairo_stroke(cr);
  }
  for (const PageText& text : page.Texts) {
    SetColour(cr, text.Rgb);
    DrawText(cr, text.Text, text.Style, text.X, text.Y, text.Width);
  }
  cairo_restore(cr);
}

}  // namespace planner::pdf
