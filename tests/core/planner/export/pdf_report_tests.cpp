// The PDF report read back as a reviewer and a viewer would: pdftotext finds every room with its
// inputs, every check's words, every line column and the title block; no text is set below 7 pt;
// the pages render; plans keep y up from the room's corner at a ratio of the series and number
// their loudspeakers only where the numbers fit.
#include <gtest/gtest.h>

#include <cairo.h>
#include <tbb/task_arena.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "command_output.h"
#include "core/numbers/numbers.h"
#include "core/planner/evaluate/evaluate.h"
#include "core/planner/export/check_rows.h"
#include "core/planner/export/pdf_plan.h"
#include "core/planner/export/pdf_report.h"
#include "core/planner/export/pdf_runs.h"
#include "core/planner/export/pdf_sheet.h"
#include "core/planner/export/shown_text.h"
#include "export_fixtures.h"
#include "support/temp_folder.h"

namespace planner {
namespace {

constexpr const char* kDate = "31.12.2026";

// The fixture with the figures of a known case: the school's L1, a spread load whose loop is
// 4.234 Ω while the loss is worked out with 2.170 Ω.
void UseSchoolLine(Project& project, ProjectResults& results) {
  LineResult& line = results.Lines[0];
  line.ResistanceOhm = 4.234;
  line.EffectiveResistanceOhm = 2.170;
  line.LossPercent = 5.55;
  line.LossDb = 0.25;
  line.EndVoltageV = 94.4;
  line.CurrentA = 2.56;
  line.CurrentNormA = 2;
  line.CurrentOk = false;
  Line cable;
  cable.Id = "L1";
  cable.Name = line.Name;
  cable.Material = "Медь";
  cable.SectionMm2 = 1.5;
  cable.LengthM = 180;
  cable.Load = LineLoadModel::Spread;
  project.Lines = {cable};
}

// Every run of blanks and line breaks as one space (std::regex trips GCC 12's
// -Wmaybe-uninitialized in the sanitizer build, so this is plain code).
std::string Collapsed(const std::string& text) {
  std::string out;
  bool blank = false;
  for (const char c : text) {
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v') {
      blank = true;
      continue;
    }
    if (blank) {
      out += ' ';
      blank = false;
    }
    out += c;
  }
  if (blank) {
    out += ' ';
  }
  return out;
}

std::string WritePdf(const TempFolder& folder, const Project& project,
                     const ProjectResults& results) {
  Result<std::string> pdf = PdfReport(project, results, kDate);
  EXPECT_TRUE(pdf) << pdf.Err().Text();
  folder.Write("report.pdf", pdf ? *pdf : std::string());
  return folder.File("report.pdf");
}

TEST(PdfReport, ItsTextHoldsEveryRoomCheckAndLineColumnAndTheTitleBlock) {
  Project project = testing::ExportProject();
  ProjectResults results = testing::ExportResults();
  project.Rooms[2].Tap = 2;
  UseSchoolLine(project, results);
  TempFolder folder;
  const std::string pdf = WritePdf(folder, project, results);
  // -raw keeps the order the texts are set in: cell by cell, a wrapped cell whole.
  const std::string text = Collapsed(testing::CommandOutput("pdftotext -raw " + pdf + " -"));

  for (const Room& room : project.Rooms) {
    // As every output shows a name: the hall's line break as its code.
    EXPECT_NE(text.find(Collapsed(ShownText(room.Name))), std::string::npos) << room.Name;
  }
  for (const CheckRow& check : CheckRows(results)) {
    EXPECT_NE(text.find(Collapsed(check.Text)), std::string::npos) << check.Text;
  }
  for (const char* expected :
       {// the inputs that decide a room
        "12 × 2,4 × 3", "Потолочный, 3", "Настенный, 2,5", "6 Вт, 90 дБ", "1/2", "60 + 15",
        "Эвакуация", "слушатель 1,5; проверка 1,5",
        // the verdicts with their reasons, a stopped room with its message
        "не соответствует — п. 4.2: превышение 6,2 дБА < 15 дБА", testing::kStopMessage,
        // every line column and the figures of L1
        "Кабель", "Мин. усилитель, Вт", "R шлейфа, Ом", "Потери, %", "Потери, дБ", "U в конце, В",
        "Ток, А", "Норма тока, А", "Медь 1,5 мм², 180 м", "4,234", "5,55", "0,25", "94,4", "2,56",
        "ток 2,56 А выше нормы сечения 2,0 А", "неизвестный материал «Серебро»",
        // the bill and the title block
        "Кабель Медь 1,5 мм²", "СП 3.13130.2009", kDate, "Лист", "1 из "}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected;
  }
  // The loop's own resistance, not the spread load's arithmetic.
  EXPECT_EQ(text.find("2,170"), std::string::npos);
}

TEST(PdfReport, NoTextIsSmallerThanSevenPointsAndEveryPageRenders) {
  Project project = testing::ExportProject();
  ProjectResults results = testing::ExportResults();
  // A hall so big that its plan is drawn at 1:2000, where a text that followed the drawing's
  // scale would shrink far below 7 pt.
  project.Rooms[0].LengthM = 300;
  project.Rooms[0].WidthM = 200;
  TempFolder folder;
  const std::string pdf = WritePdf(folder, project, results);
  const std::string sizes = testing::CommandOutput("python3 '" PDF_TEXT_SIZES "' " + pdf + " 2>&1");
  // "7.000 1951": the smallest size and the count, read without the C locale's separator.
  double smallest = 0;
  int texts = 0;
  const char* end = sizes.data() + sizes.size();
  const auto first = std::from_chars(sizes.data(), end, smallest);
  ASSERT_EQ(first.ec, std::errc()) << sizes;
  ASSERT_EQ(std::from_chars(first.ptr + 1, end, texts).ec, std::errc()) << sizes;
  EXPECT_GT(texts, 100);
  EXPECT_GE(smallest, 7 - 1e-6);

  const std::string pages = testing::CommandOutput("pdfinfo " + pdf + " | grep '^Pages:'");
  EXPECT_EQ(Collapsed(pages), "Pages: 4 ");  // the tables fit on one sheet, then three plans
  EXPECT_EQ(testing::CommandOutput("pdftoppm -r 20 -png " + pdf + " " + folder.File("page") +
                                   " && ls " + folder.Path() + " | grep -c '^page'"),
            "4\n");
}

struct Word {
  double X0, Y0, X1, Y1;
  std::string Text;
};

// A number attribute of a pdftotext -bbox tag, read without the C locale.
double Attribute(const std::string& tag, const std::string& name) {
  const std::string key = name + "=\"";
  const std::size_t at = tag.find(key);
  if (at == std::string::npos) {
    return 0;
  }
  const char* first = tag.data() + at + key.size();
  double value = 0;
  std::from_chars(first, tag.data() + tag.size(), value);
  return value;
}

bool AllDigits(const std::string& text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The words of one page as pdftotext places them: y grows down the page.
std::vector<Word> PageWords(const std::string& pdf, int page) {
  const std::string html = testing::CommandOutput("pdftotext -bbox -f " + std::to_string(page) +
                                                  " -l " + std::to_string(page) + " " + pdf + " -");
  std::vector<Word> words;
  const std::string open = "<word ";
  for (std::size_t at = html.find(open); at != std::string::npos; at = html.find(open, at + 1)) {
    const std::size_t tagEnd = html.find('>', at);
    const std::size_t textEnd = html.find('<', tagEnd);
    if (tagEnd == std::string::npos || textEnd == std::string::npos) {
      break;
    }
    const std::string tag = html.substr(at, tagEnd - at);
    Word w{Attribute(tag, "xMin"), Attribute(tag, "yMin"), Attribute(tag, "xMax"),
           Attribute(tag, "yMax"), html.substr(tagEnd + 1, textEnd - tagEnd - 1)};
    words.push_back(std::move(w));
  }
  return words;
}

const Word* Find(const std::vector<Word>& words, const std::string& text) {
  const auto found =
      std::find_if(words.begin(), words.end(), [&](const Word& w) { return w.Text == text; });
  return found == words.end() ? nullptr : &*found;
}

ProjectResults PlanResults(const std::vector<PlacedSpeaker>& speakers) {
  ProjectResults results;
  results.Name = "Планы";
  results.Rules = "sp3-2009";
  RoomResult room;
  room.Name = "Альфа";
  room.Figures =
      CoverageFigures{97, 3, 12, static_cast<int>(speakers.size()), std::nullopt, std::nullopt};
  room.Layout.Count = static_cast<int>(speakers.size());
  room.Layout.Rows = 1;
  room.Layout.Columns = room.Layout.Count;
  room.Layout.Speakers = speakers;
  results.Rooms = {room};
  return results;
}

Project PlanProject(double length, double width) {
  Project project;
  project.Name = "Планы";
  Room room;
  room.Name = "Альфа";
  room.LengthM = length;
  room.WidthM = width;
  room.CeilingM = 3;
  project.Rooms = {room};
  return project;
}

// Loudspeaker 1 near the room's corner at the origin, 2 near the opposite one: on paper 1 is to
// the left of 2 and below it, as the DXF draws them.
TEST(PdfReport, PlansPutXToTheRightAndYUpFromTheRoomsCorner) {
  TempFolder folder;
  const std::string pdf = WritePdf(folder, PlanProject(10, 5),
                                   PlanResults({{1, 0.5, 3, 0, 0, -1}, {9, 4.5, 3, 0, 0, -1}}));
  const std::vector<Word> words = PageWords(pdf, 2);
  const Word* first = Find(words, "1");
  const Word* second = Find(words, "2");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_LT(first->X0, second->X0);
  EXPECT_GT(first->Y0, second->Y0 + 100);    // lower on the page: y runs up
  EXPECT_NE(Find(words, "1:100"), nullptr);  // 10 × 5 m at 1:100 is 100 × 50 mm
}

// A room with acoustics has a second plan page, its STI map at the same scale and place, with the
// bands' legend and the map's figures; no text on it is below 7 pt.
TEST(PdfReport, ARoomWithAcousticsHasItsStiMapOnASecondPage) {
  Project project = PlanProject(10, 5);
  project.Rooms[0].Acoustics = RoomAcousticsInput{{1.2}, {}, {}};
  const ProjectResults results = Evaluate(project);
  ASSERT_TRUE(results.Rooms[0].Map && results.Rooms[0].Map->Sti);
  TempFolder folder;
  const std::string pdf = WritePdf(folder, project, results);
  EXPECT_EQ(Collapsed(testing::CommandOutput("pdfinfo " + pdf + " | grep '^Pages:'")), "Pages: 3 ");
  const std::string sti =
      Collapsed(testing::CommandOutput("pdftotext -raw -f 3 -l 3 " + pdf + " -"));
  for (const std::string& expected :
       {std::string("1. Альфа — разборчивость речи (STI)"), std::string("STI по IEC 60268-16"),
        "среднее " + FormatFixed(results.Rooms[0].Map->Sti->MeanSti, 2, NumberLocale::Russian()),
        std::string("A+ ≥ 0,76"), std::string("G 0,48–0,52"), std::string("U < 0,36"),
        std::string("1:100")}) {
    EXPECT_NE(sti.find(expected), std::string::npos) << expected << " in " << sti;
  }
  EXPECT_EQ(Collapsed(testing::CommandOutput("pdftotext -raw -f 2 -l 2 " + pdf + " -")).find("STI"),
            std::string::npos);
  // The loudspeakers' numbers where the level map has them (the leftmost "1": the legend, to the
  // right of the plan, may hold a 1 too).
  const auto numberOne = [&](int page) {
    std::optional<Word> leftmost;
    for (const Word& w : PageWords(pdf, page)) {
      if (w.Text == "1" && (!leftmost || w.X0 < leftmost->X0)) {
        leftmost = w;
      }
    }
    return leftmost;
  };
  const std::optional<Word> level = numberOne(2);
  const std::optional<Word> index = numberOne(3);
  ASSERT_TRUE(level && index);
  EXPECT_NEAR(level->X0, index->X0, 0.01);
  EXPECT_NEAR(level->Y0, index->Y0, 0.01);
  const std::string sizes = testing::CommandOutput("python3 '" PDF_TEXT_SIZES "' " + pdf + " 2>&1");
  double smallest = 0;
  ASSERT_EQ(std::from_chars(sizes.data(), sizes.data() + sizes.size(), smallest).ec, std::errc());
  EXPECT_GE(smallest, 7 - 1e-6);
}

// Hundreds of loudspeakers 0.5 m apart: each is a mark, numbered only where its number does not
// cover another, and nothing of it reaches the title.
TEST(PdfReport, ACrowdedPlanNumbersOnlyWhereTheNumbersFit) {
  std::vector<PlacedSpeaker> speakers;
  for (int i = 0; i < 20; ++i) {
    for (int j = 0; j < 20; ++j) {
      speakers.push_back({0.25 + 0.5 * i, 0.25 + 0.5 * j, 3, 0, 0, -1});
    }
  }
  TempFolder folder;
  const std::string pdf = WritePdf(folder, PlanProject(10, 10), PlanResults(speakers));
  const std::vector<Word> words = PageWords(pdf, 2);
  const Word* title = Find(words, "Альфа");
  ASSERT_NE(title, nullptr);
  std::vector<const Word*> numbers;
  for (const Word& word : words) {
    if (word.Y0 > title->Y1 && AllDigits(word.Text)) {
      numbers.push_back(&word);
    }
  }
  EXPECT_GT(numbers.size(), 10u);
  EXPECT_LT(numbers.size(), speakers.size());
  for (std::size_t a = 0; a < numbers.size(); ++a) {
    for (std::size_t b = a + 1; b < numbers.size(); ++b) {
      const bool apart = numbers[a]->X1 <= numbers[b]->X0 || numbers[b]->X1 <= numbers[a]->X0 ||
                         numbers[a]->Y1 <= numbers[b]->Y0 || numbers[b]->Y1 <= numbers[a]->Y0;
      EXPECT_TRUE(apart) << numbers[a]->Text << " and " << numbers[b]->Text;
    }
  }
  for (const Word& word : words) {
    if (&word != title && word.Y0 < title->Y1) {
      EXPECT_LE(word.Y1, title->Y1 + 1) << word.Text;
    }
  }
}

// The scale bar: the longest round length within its room on paper.
// A name of thousands of characters, line breaks and control characters among them: the tables
// hold it, and its plan's heading is cut so that the plan and its legend keep their sheet.
TEST(PdfReport, AHugeNameLeavesItsPlanOnTheSheet) {
  Project project = PlanProject(10, 5);
  std::string name = "Зал\x01\u202E";
  while (name.size() < 20000) {
    name += " очень длинное название\n";
  }
  project.Rooms[0].Name = name;
  ProjectResults results = PlanResults({{1, 0.5, 3, 0, 0, -1}});
  results.Rooms[0].Name = name;
  TempFolder folder;
  const std::string pdf = WritePdf(folder, project, results);
  // The last sheet is the room's plan, however many the tables took.
  std::string plan = testing::CommandOutput("pdftotext -raw " + pdf + " -");
  plan.erase(0, plan.rfind('\f', plan.size() - 2) + 1);
  EXPECT_NE(plan.find("Масштаб 1:100"), std::string::npos) << plan.substr(0, 400);
  EXPECT_NE(plan.find("10 м"), std::string::npos);
}

TEST(PdfPlan, TheScaleBarIsARoundLengthThatFits) {
  constexpr double kMm = 72 / 25.4;
  EXPECT_EQ(pdf::ScaleBarM(100, 51 * kMm), 5);
  EXPECT_EQ(pdf::ScaleBarM(250, 45 * kMm), 10);  // 11.25 m would fit, 20 would not
  EXPECT_EQ(pdf::ScaleBarM(2000, 54 * kMm), 100);
}

TEST(PdfReport, ATickThatSaysStopEndsItWithoutAFile) {
  int ticks = 0;
  const Result<std::string> stopped =
      PdfReport(testing::ExportProject(), testing::ExportResults(), kDate,
                [&](const ReportProgress&) { return ++ticks < 3; });
  ASSERT_FALSE(stopped);
  EXPECT_EQ(stopped.Err().Text(), kReportStopped);
  EXPECT_EQ(ticks, 3);
}

// Runs shrink towards the end, each a share (a half per worker) of the pages left and never
// under eight pages: 100 pages on two workers go 25 (100 / 4), 18 (75 / 4), 14, 10, then eight
// a run, the last taking the nine left.
TEST(PdfRuns, TheRunsCoverEveryPageInOrderAndShrinkTowardsTheEnd) {
  struct Case {
    int Pages;
    int Workers;
    std::vector<int> Sizes;
  };
  const std::vector<Case> cases{
      {0, 15, {0}},      {15, 15, {15}},  // too small to share out
      {1000, 1, {1000}},                  // one worker draws it all on one surface
      {16, 4, {8, 8}},   {23, 8, {8, 15}}, {100, 2, {25, 18, 14, 10, 8, 8, 8, 9}},
  };
  for (const Case& c : cases) {
    std::vector<int> sizes;
    int next = 0;
    for (const pdf::PageRun& run : pdf::PageRuns(c.Pages, c.Workers)) {
      EXPECT_EQ(run.First, next) << c.Pages << " pages on " << c.Workers;
      sizes.push_back(run.Last - run.First);
      next = run.Last;
    }
    EXPECT_EQ(next, c.Pages);
    EXPECT_EQ(sizes, c.Sizes) << c.Pages << " pages on " << c.Workers;
  }
}

// A project of `rooms` plain corridors named "Помещение 1", "Помещение 2", …
void ManyCorridors(Project& project, ProjectResults& results, int rooms) {
  const Room room = project.Rooms[0];
  const RoomResult result = results.Rooms[0];
  project.Rooms.clear();
  results.Rooms.clear();
  for (int i = 1; i <= rooms; ++i) {
    project.Rooms.push_back(room);
    project.Rooms.back().Name = "Помещение " + std::to_string(i);
    results.Rooms.push_back(result);
    results.Rooms.back().Name = project.Rooms.back().Name;
  }
}

// A report of several runs, drawn on four workers onto surfaces of their own, comes out as one
// file read by poppler: every page in its place (the sheet's number in the title block, the
// room's plan on its page), the document's title and creator, progress to the end.
TEST(PdfReport, RunsOnSeveralWorkersJoinIntoOneFileInPageOrder) {
  constexpr int kRooms = 40;
  Project project = testing::ExportProject();
  ProjectResults results = testing::ExportResults();
  ManyCorridors(project, results, kRooms);
  tbb::task_arena arena(4);
  std::optional<Result<ReportPages>> pages;
  arena.execute([&] { pages.emplace(ReportPages::Lay(project, results, kDate)); });
  ASSERT_TRUE(*pages);
  const ReportPages& laid = **pages;
  const int count = laid.Count();
  const int tables = count - kRooms;  // then one plan per room
  ASSERT_GT(pdf::PageRuns(count, 4).size(), 3u);

  std::vector<ReportProgress> seen;
  std::optional<Result<std::string>> bytes;
  arena.execute([&] {
    bytes.emplace(PdfReportBytes(laid, [&seen](const ReportProgress& progress) {
      seen.push_back(progress);
      return true;
    }));
  });
  ASSERT_TRUE(*bytes) << (*bytes).Err().Text();
  TempFolder folder;
  folder.Write("report.pdf", **bytes);
  const std::string pdf = folder.File("report.pdf");

  const std::string info = testing::CommandOutput("pdfinfo " + pdf);
  EXPECT_NE(info.find("Pages:           " + std::to_string(count) + "\n"), std::string::npos)
      << info;
  EXPECT_NE(info.find("Title:           Школа № 5\n"), std::string::npos) << info;
  EXPECT_NE(info.find("Creator:         pa-plan\n"), std::string::npos) << info;
  EXPECT_NE(info.find("Page size:       841.89 x 595.276 pts (A4)"), std::string::npos) << info;
  for (const int page : {1, tables + 1, count / 2, count / 2 + 1, count - 1, count}) {
    const std::string text =
        Collapsed(testing::CommandOutput("pdftotext -raw -f " + std::to_string(page) + " -l " +
                                         std::to_string(page) + " " + pdf + " -"));
    EXPECT_NE(text.find(" " + std::to_string(page) + " из " + std::to_string(count) + " "),
              std::string::npos)
        << "page " << page << ": " << text;
    if (page > tables) {
      const std::string room = std::to_string(page - tables);
      EXPECT_NE(text.find(room + ". Помещение " + room + " "), std::string::npos)
          << "page " << page << ": " << text;
    }
  }

  ASSERT_FALSE(seen.empty());
  for (std::size_t i = 1; i < seen.size(); ++i) {
    EXPECT_GE(seen[i].Pages, seen[i - 1].Pages);
    EXPECT_GE(seen[i].Done, seen[i - 1].Done);
  }
  EXPECT_EQ(seen.back().Pages, count);
  EXPECT_EQ(seen.back().Sheets, count);
  EXPECT_EQ(seen.back().Done, seen.back().Total);
}

// A stop said while the runs are drawn ends the report without bytes: the workers leave their
// runs at the next page, and the tick is not asked again.
TEST(PdfReport, AStopWhileTheRunsAreDrawnEndsItWithoutAFile) {
  Project project = testing::ExportProject();
  ProjectResults results = testing::ExportResults();
  ManyCorridors(project, results, 40);
  tbb::task_arena arena(4);
  int ticks = 0;
  int ticksAtStop = 0;
  int pagesAtStop = 0;
  int sheets = 0;
  std::optional<Result<std::string>> stopped;
  arena.execute([&] {
    stopped.emplace(PdfReport(project, results, kDate, [&](const ReportProgress& progress) {
      ++ticks;
      sheets = progress.Sheets;
      if (progress.Pages > 0) {
        ticksAtStop = ticks;
        pagesAtStop = progress.Pages;
        return false;
      }
      return true;
    }));
  });
  ASSERT_FALSE(*stopped);
  EXPECT_EQ((*stopped).Err().Text(), kReportStopped);
  EXPECT_GT(pagesAtStop, 0);
  EXPECT_LT(pagesAtStop, sheets);  // not after every page was drawn anyway
  EXPECT_EQ(ticks, ticksAtStop);
}

// A printer's page: the same sheet at its resolution, white paper with the report drawn on it.
TEST(PdfReport, APageRendersAtTheAskedResolution) {
  Result<ReportPages> pages =
      ReportPages::Lay(testing::ExportProject(), testing::ExportResults(), kDate);
  ASSERT_TRUE(pages);
  const Result<PageImage> image = RenderReportPage(*pages, 0, 144);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->Width, 1684);  // 297 mm at 144 dpi
  EXPECT_EQ(image->Height, 1191);
  std::size_t dark = 0;
  for (std::size_t i = 0; i + 3 < image->Pixels.size(); i += 4) {
    dark += image->Pixels[i] < 128 && image->Pixels[i + 1] < 128 && image->Pixels[i + 2] < 128;
  }
  EXPECT_GT(dark, 1000u);
  EXPECT_LT(dark, image->Pixels.size() / 4 / 5);  // mostly white paper
  EXPECT_FALSE(RenderReportPage(*pages, pages->Count(), 144));
  EXPECT_FALSE(RenderReportPage(*pages, 0, NAN));
}

// The map is one picture of its cells: y up from the room's corner as the vector drawing had it,
// and cut at a slanted wall. A triangle over 2 × 2 cells of 1 m keeps all of the corner cell
// (band 0) and half of each of its two neighbours (band 1): as much of band 1 as of band 0,
// where the uncut cells would give three times as much.
TEST(PdfPlan, TheMapsCellsArePaintedUpFromTheCornerAndCutAtTheWalls) {
  RoomPlan plan;
  plan.LengthM = 2;
  plan.WidthM = 2;
  plan.Outline = {{0, 0}, {2, 0}, {0, 2}};
  plan.Bands.resize(2);
  plan.Bands[0].Rgb = 0xFF0000;  // pale: 255, 141, 141
  plan.Bands[1].Rgb = 0x0000FF;  // pale: 141, 141, 255
  plan.Runs = {{0, 0, 1, 1, 0}, {1, 0, 2, 1, 1}, {0, 1, 2, 2, 1}};
  MapGrid grid;
  grid.StepM = 1;
  grid.PointsX = 2;
  grid.PointsY = 2;

  const int width = static_cast<int>(pdf::kSheetWidthPt);
  const int height = static_cast<int>(pdf::kSheetHeightPt);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  pdf::DrawPlanPage(cr, {"1. Треугольник", "Итог: соответствует", false, false}, plan, grid);
  cairo_destroy(cr);
  cairo_surface_flush(surface);

  struct Found {
    int Count = 0, X0 = 1 << 30, Y0 = 1 << 30, X1 = -1, Y1 = -1;
  };
  std::array<Found, 2> bands;
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  // Left of the legend, whose swatches have the same colours.
  const int planRight = static_cast<int>(pdf::kContentLeft + pdf::kContentWidth - 75 * pdf::kMm);
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    for (int x = 0; x < planRight; ++x) {
      const std::uint32_t rgb = row[x] & 0xFFFFFF;
      const int band = rgb == 0xFF8D8D ? 0 : (rgb == 0x8D8DFF ? 1 : -1);
      if (band >= 0) {
        Found& f = bands[static_cast<std::size_t>(band)];
        ++f.Count;
        f.X0 = std::min(f.X0, x);
        f.Y0 = std::min(f.Y0, y);
        f.X1 = std::max(f.X1, x);
        f.Y1 = std::max(f.Y1, y);
      }
    }
  }
  cairo_surface_destroy(surface);
  ASSERT_GT(bands[0].Count, 100);
  // The corner cell at the left and at the bottom of the page's picture.
  EXPECT_NEAR(bands[0].X0, bands[1].X0, 2);
  EXPECT_NEAR(bands[0].Y1, bands[1].Y1, 2);
  EXPECT_LT(bands[0].X1, bands[1].X1 - 20);
  EXPECT_GT(bands[0].Y0, bands[1].Y0 + 20);
  EXPECT_NEAR(static_cast<double>(bands[1].Count) / bands[0].Count, 1.0, 0.1);
}

// The report's maps go into the file as pictures drawn without smoothing, not as cells.
TEST(PdfReport, MapsAreCrispPictures) {
  const Result<std::string> pdf =
      PdfReport(testing::ExportProject(), testing::ExportResults(), kDate);
  ASSERT_TRUE(pdf);
  EXPECT_NE(pdf->find("/Subtype /Image"), std::string::npos);
  EXPECT_NE(pdf->find("/Interpolate false"), std::string::npos);
}

}  // namespace
}  // namespace planner
