#include "core/planner/export/pdf_report.h"
#include "core/planner/export/shown_text.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <tbb/task_arena.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ctime>
#include <optional>

#include "core/planner/export/in_order.h"
#include "core/planner/export/pdf_layout.h"
#include "core/planner/export/pdf_plan.h"
#include "core/planner/export/pdf_sheet.h"
#include "core/planner/export/pdf_tables.h"
#include "core/planner/export/room_plan.h"
#include "core/planner/export/verdicts.h"
#include "core/planner/model/resolved_room.h"
#include "core/planner/model/rule_sets.h"

namespace planner {

struct ReportPages::Content {
  Project Source;
  ProjectResults Results;
  pdf::TitleBlock Block;
  std::vector<pdf::Page> Pages;
  std::size_t Rows = 0;  // table rows: the steps done before the first plan
};

namespace {

Error CairoError(cairo_status_t status) {
  return Error{std::string("Отчёт PDF не удалось составить: ") + cairo_status_to_string(status),
               ""};
}

// A plan page's drawing and the lattice of its map: the room's map is worked out again for it,
// the costly part of a page.
struct PagePlan {
  RoomPlan Plan;
  MapGrid Grid;
};

PagePlan MakePagePlan(const ReportPages::Content& content, std::size_t room) {
  const RoomResult& result = content.Results.Rooms[room];
  const ResolvedRoom resolved = Resolve(content.Source.Rooms[room]);
  PagePlan page{MakeRoomPlan(resolved, result), MapGridOf(resolved)};
  if (result.Stopped) {
    page.Plan.Subtitle.clear();  // the verdict gives the calculation's message already
  }
  return page;
}

// Whether the room's plan has an STI map: acoustics and loudspeakers to map.
bool HasStiMap(const Room& room, const RoomResult& result) {
  return room.Acoustics && !result.Stopped && !result.Layout.Speakers.empty();
}

// `plan` is the page's plan when it was made beforehand, on another thread.
void DrawPage(cairo_t* cr, const ReportPages::Content& content, int index,
              const PagePlan* plan = nullptr) {
  const pdf::Page& page = content.Pages[static_cast<std::size_t>(index)];
  if (page.Room >= 0) {
    const auto room = static_cast<std::size_t>(page.Room);
    const Verdict verdict = RoomVerdict(content.Results.Rooms[room]);
    std::optional<PagePlan> made;
    if (plan == nullptr) {
      plan = &made.emplace(MakePagePlan(content, room));
    }
    std::string title =
        std::to_string(room + 1) + ". " + ShownText(content.Source.Rooms[room].Name);
    if (page.Sti) {
      title += " — разборчивость речи (STI)";
    }
    pdf::DrawPlanPage(cr, {title, "Итог: " + verdict.Text(), verdict.Failing(), page.Sti},
                      plan->Plan, plan->Grid);
  } else {
    pdf::DrawListedPage(cr, page);
  }
  pdf::DrawTitleBlock(cr, content.Block, index + 1, static_cast<int>(content.Pages.size()));
}

cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

ReportPages::ReportPages(std::shared_ptr<const Content> content) : content_(std::move(content)) {}

Result<ReportPages> ReportPages::Lay(const Project& project, const ProjectResults& results,
                                     const std::string& date, const ReportTick& tick) {
  auto content = std::make_shared<Content>();
  content->Source = project;
  content->Results = results;
  // Every room has a result and every result a room, whatever the caller handed in.
  const std::size_t rooms = std::min(project.Rooms.size(), results.Rooms.size());
  content->Source.Rooms.resize(rooms);
  content->Results.Rooms.resize(rooms);
  const RuleSet* rules = FindRuleSet(project.Rules);
  content->Block = {ShownText(project.Name),
                    rules != nullptr ? std::string(rules->Title) : project.Rules, date};
  const std::vector<pdf::ReportTable> tables = pdf::ReportTables(content->Source, content->Results);
  for (const pdf::ReportTable& table : tables) {
    content->Rows += table.Rows.size();
  }
  if (!pdf::LayPages(ShownText(project.Name), content->Results.AllOk(), tables, rooms, tick,
                     content->Pages)) {
    return Error{kReportStopped, ""};
  }
  // A room with acoustics has its STI map on a page of its own after its level map's, at the
  // same scale, so that neither map is drawn smaller for the other.
  for (std::size_t i = content->Pages.size(); i-- > 0;) {
    const int room = content->Pages[i].Room;
    if (room >= 0 && HasStiMap(content->Source.Rooms[static_cast<std::size_t>(room)],
                               content->Results.Rooms[static_cast<std::size_t>(room)])) {
      pdf::Page sti;
      sti.Room = room;
      sti.Sti = true;
      content->Pages.insert(content->Pages.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                            std::move(sti));
    }
  }
  return ReportPages(std::move(content));
}

int ReportPages::Count() const {
  return static_cast<int>(content_->Pages.size());
}

double ReportPages::WidthPt() const {
  return pdf::kSheetWidthPt;
}

double ReportPages::HeightPt() const {
  return pdf::kSheetHeightPt;
}

Result<std::string> PdfReportBytes(const ReportPages& pages, const ReportTick& tick) {
  const ReportPages::Content& content = *pages.content_;
  std::string bytes;
  cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(
      &AppendBytes, &bytes, pdf::kSheetWidthPt, pdf::kSheetHeightPt);
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, content.Block.Project.c_str());
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "pa-plan");
  cairo_t* cr = cairo_create(surface);
  ReportProgress progress;
  progress.Done = content.Rows;
  progress.Total = content.Rows + content.Results.Rooms.size();
  progress.Sheets = pages.Count();
  // The plans are made on every core a batch ahead of the drawing; the pages are drawn in order
  // on this thread, so that the surface and its fonts stay with one thread.
  const std::size_t ahead =
      4 * static_cast<std::size_t>(std::max(1, tbb::this_task_arena::max_concurrency()));
  const bool stopped = !MakeInOrder<std::optional<PagePlan>>(
      static_cast<std::size_t>(pages.Count()), ahead,
      [&content](std::size_t i) -> std::optional<PagePlan> {
        const int room = content.Pages[i].Room;
        if (room < 0) {
          return std::nullopt;
        }
        return MakePagePlan(content, static_cast<std::size_t>(room));
      },
      [&](std::size_t i, std::optional<PagePlan>&& plan) {
        DrawPage(cr, content, static_cast<int>(i), plan ? &*plan : nullptr);
        cairo_show_page(cr);
        progress.Pages = static_cast<int>(i) + 1;
        // A room's STI page is the second drawing of a plan already counted.
        if (plan && !content.Pages[i].Sti) {
          ++progress.Done;
        }
        return !tick || tick(progress);
      });
  cairo_status_t status = cairo_status(cr);
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  if (status == CAIRO_STATUS_SUCCESS) {
    status = cairo_surface_status(surface);
  }
  cairo_surface_destroy(surface);
  if (stopped) {
    return Error{kReportStopped, ""};
  }
  if (status != CAIRO_STATUS_SUCCESS) {
    return CairoError(status);
  }
  return bytes;
}

Result<PageImage> RenderReportPage(const ReportPages& pages, int page, double dpi) {
  if (page < 0 || page >= pages.Count() || !std::isfinite(dpi) || dpi < 10 || dpi > 1200) {
    return Error{"Нет такой страницы отчёта.", ""};
  }
  const double zoom = dpi / 72;
  PageImage image;
  image.Width = static_cast<int>(std::ceil(pdf::kSheetWidthPt * zoom));
  image.Height = static_cast<int>(std::ceil(pdf::kSheetHeightPt * zoom));
  image.Stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, image.Width);
  image.Pixels.assign(
      static_cast<std::size_t>(image.Stride) * static_cast<std::size_t>(image.Height), 0);
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      image.Pixels.data(), CAIRO_FORMAT_ARGB32, image.Width, image.Height, image.Stride);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_scale(cr, zoom, zoom);
  DrawPage(cr, *pages.content_, page);
  cairo_status_t status = cairo_status(cr);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  if (status == CAIRO_STATUS_SUCCESS) {
    status = cairo_surface_status(surface);
  }
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    return CairoError(status);
  }
  return image;
}

Result<std::string> PdfReport(const Project& project, const ProjectResults& results,
                              const std::string& date, const ReportTick& tick) {
  Result<ReportPages> pages = ReportPages::Lay(project, results, date, tick);
  if (!pages) {
    return pages.Err();
  }
  return PdfReportBytes(*pages, tick);
}

std::string ReportDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (localtime_r(&now, &local) == nullptr) {
    return {};
  }
  char text[16] = {};
  std::strftime(text, sizeof text, "%d.%m.%Y", &local);
  return text;
}

}  // namespace planner
