#include "core/planner/export/pdf_report.h"
#include "core/planner/export/shown_text.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <tbb/task_arena.h>
#include <tbb/task_group.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <ctime>
#include <exception>
#include <mutex>
#include <optional>

#include "core/planner/export/in_order.h"
#include "core/planner/export/pdf_layout.h"
#include "core/planner/export/pdf_merge.h"
#include "core/planner/export/pdf_part.h"
#include "core/planner/export/pdf_plan.h"
#include "core/planner/export/pdf_runs.h"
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
  if (status == CAIRO_STATUS_WRITE_ERROR) {  // only a run's temporary file refuses bytes
    return Error{"Отчёт PDF не удалось составить: временный файл не записан (нет места на диске?).",
                 ""};
  }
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
  // Nothing may be thrown back through cairo's C.
  try {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  } catch (const std::exception&) {
    return CAIRO_STATUS_NO_MEMORY;
  }
  return CAIRO_STATUS_SUCCESS;
}

cairo_status_t AppendToPart(void* closure, const unsigned char* data, unsigned int length) {
  return static_cast<pdf::PdfPart*>(closure)->Append(data, length) ? CAIRO_STATUS_SUCCESS
                                                                   : CAIRO_STATUS_WRITE_ERROR;
}

// A PDF surface of the report's sheets handing its bytes to `write`, under the report's title.
cairo_surface_t* ReportSurface(const ReportPages::Content& content, cairo_write_func_t write,
                               void* closure) {
  cairo_surface_t* surface =
      cairo_pdf_surface_create_for_stream(write, closure, pdf::kSheetWidthPt, pdf::kSheetHeightPt);
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, content.Block.Project.c_str());
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "pa-plan");
  return surface;
}

// Ends the file (its fonts, its page tree) and gives the first failure on the way.
cairo_status_t Finish(cairo_t* cr, cairo_surface_t* surface) {
  cairo_status_t status = cairo_status(cr);
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  if (status == CAIRO_STATUS_SUCCESS) {
    status = cairo_surface_status(surface);
  }
  cairo_surface_destroy(surface);
  return status;
}

ReportProgress StartingProgress(const ReportPages::Content& content) {
  ReportProgress progress;
  progress.Done = content.Rows;
  progress.Total = content.Rows + content.Results.Rooms.size();
  progress.Sheets = static_cast<int>(content.Pages.size());
  return progress;
}

// A room's STI page is the second drawing of a plan already counted.
bool CountsARoom(const ReportPages::Content& content, std::size_t page) {
  return content.Pages[page].Room >= 0 && !content.Pages[page].Sti;
}

// One surface on this thread, every page in order, the plans made on every core a batch ahead:
// a report too small to share out.
Result<std::string> DrawInOrder(const ReportPages::Content& content, const ReportTick& tick) {
  std::string bytes;
  cairo_surface_t* surface = ReportSurface(content, &AppendBytes, &bytes);
  cairo_t* cr = cairo_create(surface);
  ReportProgress progress = StartingProgress(content);
  const std::size_t ahead =
      4 * static_cast<std::size_t>(std::max(1, tbb::this_task_arena::max_concurrency()));
  const bool stopped = !MakeInOrder<std::optional<PagePlan>>(
      content.Pages.size(), ahead,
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
        if (CountsARoom(content, i)) {
          ++progress.Done;
        }
        return !tick || tick(progress);
      });
  const cairo_status_t status = Finish(cr, surface);
  if (stopped) {
    return Error{kReportStopped, ""};
  }
  if (status != CAIRO_STATUS_SUCCESS) {
    return CairoError(status);
  }
  return bytes;
}

// What the workers drawing runs of pages share with the thread that asked for the report.
struct RunsDrawn {
  std::atomic<std::size_t> Next{0};  // the next run to take
  std::atomic<int> Pages{0};
  std::atomic<std::size_t> Rooms{0};
  std::atomic<bool> Stop{false};
  std::mutex Lock;
  std::condition_variable Settled;
  std::size_t SettledRuns = 0;   // drawn, failed or given up; under Lock
  std::exception_ptr Exception;  // the first thrown; under Lock
};

// The pages of `run` onto a PDF of their own, each plan made here; stops between pages once
// `shared.Stop` is set. `drawn()` after every page.
template <class Drawn>
cairo_status_t DrawRun(const ReportPages::Content& content, pdf::PageRun run, pdf::PdfPart& part,
                       RunsDrawn& shared, const Drawn& drawn) {
  cairo_surface_t* surface = ReportSurface(content, &AppendToPart, &part);
  cairo_t* cr = cairo_create(surface);
  for (int i = run.First; i < run.Last && !shared.Stop.load(std::memory_order_relaxed); ++i) {
    DrawPage(cr, content, i);
    cairo_show_page(cr);
    shared.Pages.fetch_add(1, std::memory_order_relaxed);
    if (CountsARoom(content, static_cast<std::size_t>(i))) {
      shared.Rooms.fetch_add(1, std::memory_order_relaxed);
    }
    drawn();
  }
  return Finish(cr, surface);
}

// Every run on a surface of its own, on every core, joined in order into one file. The runs are
// taken in turn by the workers and by this thread, which alone calls `tick`: after each page it
// draws, and every few hundredths of a second once every run is taken.
Result<std::string> DrawInRuns(const ReportPages::Content& content,
                               const std::vector<pdf::PageRun>& runs, int workers,
                               const ReportTick& tick) {
  std::vector<pdf::PdfPart> parts(runs.size());
  std::vector<cairo_status_t> statuses(runs.size(), CAIRO_STATUS_SUCCESS);
  RunsDrawn shared;
  ReportProgress progress = StartingProgress(content);
  const auto report = [&] {
    if (shared.Stop) {
      return;  // the tick said stop once, or a run failed: nothing more to tell
    }
    progress.Pages = shared.Pages.load(std::memory_order_relaxed);
    progress.Done = content.Rows + shared.Rooms.load(std::memory_order_relaxed);
    if (tick && !tick(progress)) {
      shared.Stop = true;
    }
  };
  // A tick that throws stops the runs like a failed run; it is thrown again once every worker
  // has left the runs this frame holds.
  const auto keep = [&shared] {
    shared.Stop = true;
    const std::lock_guard<std::mutex> guard(shared.Lock);
    if (!shared.Exception) {
      shared.Exception = std::current_exception();
    }
  };
  const auto take = [&](bool asking) {
    for (;;) {
      const std::size_t r = shared.Next.fetch_add(1);
      if (r >= runs.size()) {
        return;
      }
      try {
        if (!shared.Stop.load()) {
          statuses[r] = DrawRun(content, runs[r], parts[r], shared, [&] {
            if (asking) {
              report();
            }
          });
          if (statuses[r] != CAIRO_STATUS_SUCCESS) {
            shared.Stop = true;
          }
        }
      } catch (...) {
        keep();
      }
      {
        const std::lock_guard<std::mutex> guard(shared.Lock);
        ++shared.SettledRuns;
      }
      shared.Settled.notify_all();
    }
  };
  // A worker that starts only after every run is taken finds nothing to do: no run waits for a
  // worker, so this thread never waits for one that is busy elsewhere.
  tbb::task_group helpers;
  const std::size_t helping = std::min(runs.size(), static_cast<std::size_t>(workers)) - 1;
  for (std::size_t i = 0; i < helping; ++i) {
    helpers.run([&take] { take(false); });
  }
  take(true);
  for (;;) {
    {
      std::unique_lock<std::mutex> lock(shared.Lock);
      if (shared.Settled.wait_for(lock, std::chrono::milliseconds(40),
                                  [&] { return shared.SettledRuns == runs.size(); })) {
        break;
      }
    }
    try {
      report();
    } catch (...) {
      keep();
    }
  }
  helpers.wait();
  if (shared.Exception) {
    std::rethrow_exception(shared.Exception);
  }
  for (const cairo_status_t status : statuses) {
    if (status != CAIRO_STATUS_SUCCESS) {
      return CairoError(status);
    }
  }
  report();  // every page drawn
  if (shared.Stop) {
    return Error{kReportStopped, ""};
  }
  return pdf::MergePdfs(parts);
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
  const int workers = std::max(1, tbb::this_task_arena::max_concurrency());
  const std::vector<pdf::PageRun> runs = pdf::PageRuns(pages.Count(), workers);
  if (runs.size() == 1) {
    return DrawInOrder(content, tick);
  }
  return DrawInRuns(content, runs, workers, tick);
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
