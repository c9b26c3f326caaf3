#include "core/planner/export/pdf_text.h"

#include <pango/pangocairo.h>

#include <algorithm>

#include "core/planner/export/utf8_text.h"

namespace planner::pdf {
namespace {

constexpr const char* kFamily = "DejaVu Sans";

PangoFontDescription* Description(Font font) {
  PangoFontDescription* description = pango_font_description_new();
  pango_font_description_set_family(description, kFamily);
  // Absolute: in the page's units, points, whatever resolution pango assumes.
  pango_font_description_set_absolute_size(description,
                                           std::max(font.SizePt, kSmallestTextPt) * PANGO_SCALE);
  pango_font_description_set_weight(description,
                                    font.Bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  return description;
}

// Hinted metrics would round each glyph's advance to the device's pixels, so a text measured for
// the PDF would wrap differently on a printer's page.
void Unhinted(PangoContext* context) {
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  pango_cairo_context_set_font_options(context, options);
  cairo_font_options_destroy(options);
}

void SetUp(PangoLayout* layout, std::string_view text, Font font, double widthPt) {
  const std::string printable = PrintableText(text);
  pango_layout_set_text(layout, printable.data(), static_cast<int>(printable.size()));
  PangoFontDescription* description = Description(font);
  pango_layout_set_font_description(layout, description);
  pango_font_description_free(description);
  if (widthPt > 0) {
    pango_layout_set_width(layout, static_cast<int>(widthPt * PANGO_SCALE));
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
  }
}

// The thread's pango context for drawing, matched to `cr`'s transformation and surface: a
// context made for every text made a report's hundreds of thousands of texts slow. Pango's
// objects are not to be shared between threads, so each thread has its own, on the thread's own
// default font map, as pango_cairo_create_layout would use.
PangoContext* ContextFor(cairo_t* cr) {
  struct Owned {
    PangoContext* Context = nullptr;
    ~Owned() {
      if (Context != nullptr) {
        g_object_unref(Context);
      }
    }
  };
  thread_local Owned owned;
  if (owned.Context == nullptr) {
    owned.Context = pango_cairo_create_context(cr);
    Unhinted(owned.Context);
  }
  pango_cairo_update_context(cr, owned.Context);
  return owned.Context;
}

}  // namespace

std::string PrintableText(std::string_view text) {
  std::string printable;
  printable.reserve(text.size());
  while (!text.empty()) {
    const Utf8Char c = DecodeUtf8(text);
    if (c.Length == 0) {
      printable += "\uFFFD";
      text.remove_prefix(1);
      continue;
    }
    if (c.Code == '\n') {
      printable += '\n';
    } else if (c.Code < 0x20 || (c.Code >= 0x7F && c.Code < 0xA0) ||
               (c.Code >= 0x202A && c.Code <= 0x202E) || (c.Code >= 0x2066 && c.Code <= 0x2069)) {
      printable += ' ';  // control and direction characters
    } else {
      printable.append(text.substr(0, c.Length));
    }
    text.remove_prefix(c.Length);
  }
  return printable;
}

struct TextMeasure::Impl {
  PangoFontMap* FontMap = nullptr;
  PangoContext* Context = nullptr;
  PangoLayout* Layout = nullptr;
};

TextMeasure::TextMeasure() : impl_(new Impl) {
  impl_->FontMap = pango_cairo_font_map_new();
  impl_->Context = pango_font_map_create_context(impl_->FontMap);
  Unhinted(impl_->Context);
  impl_->Layout = pango_layout_new(impl_->Context);
}

TextMeasure::~TextMeasure() {
  g_object_unref(impl_->Layout);
  g_object_unref(impl_->Context);
  g_object_unref(impl_->FontMap);
  delete impl_;
}

double TextMeasure::Height(std::string_view text, Font font, double widthPt) const {
  SetUp(impl_->Layout, text, font, widthPt);
  pango_layout_set_width(impl_->Layout, widthPt > 0 ? static_cast<int>(widthPt * PANGO_SCALE) : -1);
  PangoRectangle logical;
  pango_layout_get_extents(impl_->Layout, nullptr, &logical);
  return static_cast<double>(logical.height) / PANGO_SCALE;
}

double TextMeasure::Width(std::string_view text, Font font) const {
  SetUp(impl_->Layout, text, font, 0);
  pango_layout_set_width(impl_->Layout, -1);
  PangoRectangle logical;
  pango_layout_get_extents(impl_->Layout, nullptr, &logical);
  return static_cast<double>(logical.width) / PANGO_SCALE;
}

double DrawText(cairo_t* cr, std::string_view text, Font font, double x, double y, double widthPt,
                Align align, int maxLines) {
  PangoLayout* layout = pango_layout_new(ContextFor(cr));
  SetUp(layout, text, font, widthPt);
  if (maxLines > 0 && widthPt > 0) {
    pango_layout_set_height(layout, -maxLines);
    pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
  }
  if (widthPt > 0) {
    pango_layout_set_alignment(layout, align == Align::Centre  ? PANGO_ALIGN_CENTER
                                       : align == Align::Right ? PANGO_ALIGN_RIGHT
                                                               : PANGO_ALIGN_LEFT);
  } else if (align != Align::Left) {
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    const double width = static_cast<double>(logical.width) / PANGO_SCALE;
    x -= align == Align::Centre ? width / 2 : width;
  }
  PangoRectangle logical;
  pango_layout_get_extents(layout, nullptr, &logical);
  cairo_move_to(cr, x, y);
  pango_cairo_show_layout(cr, layout);
  cairo_new_path(cr);  // no current point left for the next line or arc to start from
  g_object_unref(layout);
  return static_cast<double>(logical.height) / PANGO_SCALE;
}

}  // namespace planner::pdf
