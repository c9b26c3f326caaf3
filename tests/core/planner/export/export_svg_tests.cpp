// The room plans as SVG: well-formed for xmllint whatever a room is called, the loudspeakers and
// their zones where the layout puts them, the map cut into bands that hold their cells' levels.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>

#include "command_output.h"
#include "core/numbers/numbers.h"
#include "core/planner/evaluate/evaluate.h"
#include "core/planner/evaluate/level_map.h"
#include "core/planner/export/exporters.h"
#include "core/planner/export/room_plan.h"
#include "export_fixtures.h"
#include "support/temp_folder.h"

namespace planner {
namespace {

// xmllint's verdict on the document and its messages: "0" alone when it is well-formed.
std::string XmlLint(const std::string& svg) {
  TempFolder folder;
  folder.Write("plan.svg", svg);
  return testing::CommandOutput("xmllint --noout " + folder.File("plan.svg") + " 2>&1; echo $?");
}

std::string Group(const std::string& svg, const std::string& id) {
  const std::size_t start = svg.find("<g id=\"" + id + "\"");
  if (start == std::string::npos) {
    return {};
  }
  return svg.substr(start, svg.find("</g>", start) - start);
}

// Every value of the attribute in the text, in order (a plain scan: std::regex trips a false
// warning of GCC 12 in the sanitizer build).
std::vector<double> Attributes(const std::string& text, const std::string& name) {
  std::vector<double> values;
  const std::string key = " " + name + "=\"";
  for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1)) {
    const char* first = text.data() + at + key.size();
    double value = 0;
    if (std::from_chars(first, text.data() + text.size(), value).ec == std::errc()) {
      values.push_back(value);
    }
  }
  return values;
}

// The map's cells: every "Mx,yhWvHh-Wz" rectangle of the paths in the text.
struct Cell {
  double X = 0, Y = 0, W = 0, H = 0;
};
std::vector<Cell> Cells(const std::string& text) {
  std::vector<Cell> cells;
  for (std::size_t at = text.find('M'); at != std::string::npos; at = text.find('M', at + 1)) {
    const char* p = text.data() + at + 1;
    const char* last = text.data() + text.size();
    Cell cell;
    double back = 0;
    for (auto [value, next] :
         {std::pair{&cell.X, ','}, {&cell.Y, 'h'}, {&cell.W, 'v'}, {&cell.H, 'h'}, {&back, 'z'}}) {
      const auto read = std::from_chars(p, last, *value);
      if (read.ec != std::errc() || read.ptr == last || *read.ptr != next) {
        ADD_FAILURE() << "not a cell: " << text.substr(at, 40);
        return cells;
      }
      p = read.ptr + 1;
    }
    EXPECT_EQ(back, -cell.W) << text.substr(at, 40);
    cells.push_back(cell);
  }
  return cells;
}

double Area(const std::vector<Cell>& cells) {
  double area = 0;
  for (const Cell& cell : cells) {
    area += cell.W * cell.H;
  }
  return area;
}

// The points of every path's "M x,y L x,y … Z" in the text.
std::vector<std::vector<std::pair<double, double>>> Paths(const std::string& text) {
  std::vector<std::vector<std::pair<double, double>>> paths;
  const std::string key = " d=\"";
  for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1)) {
    const std::size_t end = text.find('"', at + key.size());
    paths.emplace_back();
    const char* p = text.data() + at + key.size();
    const char* last = text.data() + end;
    while (p < last) {
      if (*p == 'M' || *p == 'L' || *p == ' ') {
        ++p;
        continue;
      }
      if (*p == 'Z') {
        break;
      }
      double x = 0, y = 0;
      const auto rx = std::from_chars(p, last, x);
      const auto ry = std::from_chars(rx.ptr + 1, last, y);
      if (rx.ec != std::errc() || ry.ec != std::errc()) {
        break;
      }
      paths.back().emplace_back(x, y);
      p = ry.ptr;
    }
  }
  return paths;
}

std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t count = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
    ++count;
  }
  return count;
}

TEST(RoomSvg, WellFormedAndEscapedWhateverTheRoomIsCalled) {
  const Project project = testing::ExportProject();
  RoomResult result = testing::ExportResults().Rooms[2];
  for (const std::string& name : {std::string(testing::kHallName), std::string("<script>'\"&"),
                                  std::string("bad \x01 \xFF\xFE bytes ]]> end")}) {
    result.Name = name;
    const std::string svg = *RoomSvg(project.Rooms[2], result);
    EXPECT_EQ(XmlLint(svg), "0\n") << name;
  }
  result.Name = testing::kHallName;
  EXPECT_NE(RoomSvg(project.Rooms[2], result)->find("<title>Зал &lt;А&amp;Б&gt;U+000A2</title>"),
            std::string::npos);
  // A stopped room has no layout to draw but still a well-formed plan with its message.
  const std::string stopped = *RoomSvg(project.Rooms[1], testing::ExportResults().Rooms[1]);
  EXPECT_EQ(XmlLint(stopped), "0\n");
  EXPECT_NE(stopped.find(testing::kStopMessage), std::string::npos);
}

TEST(RoomSvg, LoudspeakersAndTheirCirclesWhereTheLayoutPutsThem) {
  const Project project = testing::ExportProject();
  const RoomResult result = testing::ExportResults().Rooms[0];
  const std::string svg = *RoomSvg(project.Rooms[0], result);

  const std::string outline = svg.substr(svg.find("<rect id=\"outline\""));
  ASSERT_NE(outline.find("<rect id=\"outline\""), std::string::npos);
  const double x0 = Attributes(outline, "x")[0];
  const double y0 = Attributes(outline, "y")[0];
  const double scale = Attributes(outline, "width")[0] / 12;
  EXPECT_NEAR(Attributes(outline, "height")[0], 2.4 * scale, 0.01);

  const std::string speakers = Group(svg, "loudspeakers");
  const auto cx = Attributes(speakers, "cx");
  const auto cy = Attributes(speakers, "cy");
  ASSERT_EQ(cx.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(cx[i], x0 + result.Layout.Speakers[i].X * scale, 0.01);
    EXPECT_NEAR(cy[i], y0 + (2.4 - result.Layout.Speakers[i].Y) * scale, 0.01);
  }
  // Ceiling 3 m, check height 1.5 m, 90°: a circle of 1.5 m around each loudspeaker, cut at the
  // corridor's walls 1.2 m away across it.
  const auto zones = Paths(Group(svg, "zones"));
  ASSERT_EQ(zones.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    double along = 0;
    for (const auto& [x, y] : zones[i]) {
      along = std::max(along, std::abs(x - cx[i]));
      EXPECT_GE(y, y0 - 0.01);
      EXPECT_LE(y, y0 + 2.4 * scale + 0.01);
    }
    EXPECT_NEAR(along, 1.5 * scale, 0.01);
  }
  EXPECT_NE(svg.find(">12 м</text>"), std::string::npos);
  EXPECT_NE(svg.find(">2,4 м</text>"), std::string::npos);
}

// A 60 × 2 m corridor takes the smaller of the two scales, 900 px / 60 m = 15 px/m (not
// 600 px / 2 m, clamped to 80): 900 px of plan, the picture 70 + 900 + 30 + 280 = 1,280 px wide.
TEST(RoomSvg, ALongCorridorFitsTheDrawingByItsLength) {
  Room room = testing::ExportProject().Rooms[0];
  room.LengthM = 60;
  room.WidthM = 2;
  RoomResult result = testing::ExportResults().Rooms[0];
  for (auto& speaker : result.Layout.Speakers) {
    speaker.Y = 1;
  }
  const std::string svg = *RoomSvg(room, result);
  const std::string head = svg.substr(0, svg.find('>', svg.find("<svg")));
  EXPECT_EQ(Attributes(head, "width"), std::vector<double>{1280});
  const std::string outline = svg.substr(svg.find("<rect id=\"outline\""));
  EXPECT_EQ(Attributes(outline, "width")[0], 900);
  EXPECT_EQ(Attributes(outline, "height")[0], 30);
}

TEST(RoomSvg, FailingPointsAreHatchedAndCounted) {
  // The plan holds the map to the threshold the evaluation worked out, whatever the noise.
  const Room room = testing::ExportProject().Rooms[0];
  RoomResult heardResult = testing::ExportResults().Rooms[0];
  heardResult.Map->ThresholdDb = 0;
  RoomResult unheardResult = heardResult;
  unheardResult.Map->ThresholdDb = 150;

  const MapGrid grid = MapGridOf(Resolve(room));
  const std::string points = std::to_string(grid.PointsX * grid.PointsY);

  const std::string heard = *RoomSvg(room, heardResult);
  EXPECT_TRUE(Cells(Group(heard, "failing")).empty());
  EXPECT_NE(heard.find("ниже порога: 0 из " + points + " точек"), std::string::npos);

  // Every cell fails: the hatch covers the whole map, the 12 × 2.4 m corridor at 75 px per metre.
  const std::string unheard = *RoomSvg(room, unheardResult);
  const std::vector<Cell> map = Cells(Group(unheard, "map"));
  const std::vector<Cell> hatched = Cells(Group(unheard, "failing"));
  ASSERT_FALSE(hatched.empty());
  EXPECT_NEAR(Area(map), 12 * 2.4 * 75 * 75, 12 * 2.4 * 75 * 75 * 1e-3);
  EXPECT_NEAR(Area(hatched), Area(map), 1e-6);
  // Bands side by side under one hatch: a row's failing cells are one stretch.
  EXPECT_LT(hatched.size(), map.size());
  EXPECT_NE(unheard.find("ниже порога: " + points + " из " + points + " точек"), std::string::npos);
}

// The bands' runs cover the room exactly once, and every cell lies in a run of its own band.
TEST(RoomPlan, BandRunsTileTheRoomAndHoldTheirCellsLevels) {
  Project project = testing::ExportProject();
  ProjectResults results = testing::ExportResults();
  // A length that is no whole number of map steps: the last cells are cut at the wall.
  project.Rooms.push_back(project.Rooms[0]);
  project.Rooms.back().LengthM = 11.9;
  results.Rooms.push_back(results.Rooms[0]);
  for (std::size_t index : {0, 2, 3}) {
    const Room& room = project.Rooms[index];
    const RoomResult& result = results.Rooms[index];
    const RoomPlan plan = MakeRoomPlan(Resolve(room), result);
    const LevelMap map = ComputeLevelMap(Resolve(room), result.Layout);
    ASSERT_FALSE(plan.Bands.empty());

    double area = 0;
    for (const auto& run : plan.Runs) {
      area += (run.X1 - run.X0) * (run.Y1 - run.Y0);
    }
    EXPECT_NEAR(area, room.LengthM * room.WidthM, 1e-9);

    int failing = 0;
    for (int j = 0; j < map.Grid.PointsY; ++j) {
      for (int i = 0; i < map.Grid.PointsX; ++i) {
        const double x = map.Grid.X(i);
        const double y = map.Grid.Y(j);
        // To a hundredth of a decibel, as the checks compare.
        const double level = std::round(map.At(i, j) * 100) / 100;
        failing += level < plan.ThresholdDb ? 1 : 0;
        int found = 0;
        for (const auto& run : plan.Runs) {
          if (x > run.X0 && x < run.X1 && y > run.Y0 && y < run.Y1) {
            const LevelBand& band = plan.Bands[static_cast<std::size_t>(run.Band)];
            EXPECT_TRUE(band.OpenBelow || level >= band.FromDb) << level << " " << band.Label;
            EXPECT_TRUE(band.OpenAbove || level < band.ToDb) << level << " " << band.Label;
            EXPECT_EQ(band.Failing, level < plan.ThresholdDb) << level << " " << band.Label;
            ++found;
          }
        }
        EXPECT_EQ(found, 1) << x << " " << y;
      }
    }
    EXPECT_EQ(plan.FailingPoints, failing);
    EXPECT_EQ(plan.MapPoints, map.Grid.PointsX * map.Grid.PointsY);
  }
}

// A room with acoustics gets its STI drawing below the level drawing in the same file: a cell per
// run in its band's colour, the summary's figures, and every band in the legend; a room without
// acoustics has none.
TEST(RoomSvg, TheStiDrawingOfARoomWithAcoustics) {
  Room room = testing::ExportProject().Rooms[0];
  room.Acoustics = RoomAcousticsInput{{1.2}, {}, {}};
  const RoomResult result = EvaluateRoom(room, *FindRuleSet("sp3-2009"));
  ASSERT_TRUE(result.Map && result.Map->Sti);
  const std::string svg = *RoomSvg(room, result);
  EXPECT_EQ(XmlLint(svg), "0\n");
  const RoomPlan plan = MakeRoomPlan(Resolve(room), result);
  ASSERT_TRUE(plan.Sti);
  const std::string cells = Group(svg, "sti-map");
  // One path a band, the cells covering the corridor once.
  EXPECT_LE(Count(cells, "<path"), 12u);
  EXPECT_NEAR(Area(Cells(cells)), 12 * 2.4 * 75 * 75, 12 * 2.4 * 75 * 75 * 1e-3);
  for (const BandRun& run : plan.Sti->Runs) {
    EXPECT_GE(run.Band, 0);
    EXPECT_LT(run.Band, 12);
  }
  // Below the level drawing: every cell lower on the page than the level map's outline.
  const std::vector<double> outlineY =
      Attributes(svg.substr(svg.find("<rect id=\"outline\"")), "y");
  ASSERT_FALSE(outlineY.empty());
  for (const Cell& cell : Cells(cells)) {
    EXPECT_GT(cell.Y, outlineY.front() + 2.4 * 10);
  }
  const std::string mean = "среднее " + FormatFixed(result.Map->Sti->MeanSti, 2, PlanNumbers());
  EXPECT_NE(Group(svg, "sti").find(mean), std::string::npos) << mean;
  const std::string legend = Group(svg, "sti-legend");
  EXPECT_EQ(Count(legend, "<rect"), 12u);
  for (const char* text : {">A+<", ">≥ 0,76<", ">0,72–0,76<", ">U<", ">&lt; 0,36<"}) {
    EXPECT_NE(legend.find(text), std::string::npos) << text;
  }

  // A mean just short of the bound is not written as the bound.
  RoomResult shortOf = result;
  shortOf.Map->Sti->MeanSti = 0.4996;
  shortOf.Map->Sti->ShareOk = 0.8996;
  const std::string subtitle = MakeRoomPlan(Resolve(room), shortOf).Sti->Subtitle;
  EXPECT_NE(subtitle.find("среднее 0,4996,"), std::string::npos) << subtitle;
  EXPECT_NE(subtitle.find(" в 89,96 % точек"), std::string::npos) << subtitle;

  const Project plain = testing::ExportProject();
  EXPECT_EQ(RoomSvg(plain.Rooms[0], testing::ExportResults().Rooms[0])->find("id=\"sti"),
            std::string::npos);
}

TEST(ExportSvg, OnePlanPerRoomWithALayoutNamedSafely) {
  const auto made = ExportSvg(testing::ExportProject(), testing::ExportResults());
  ASSERT_TRUE(made);
  const std::vector<ExportFile>& files = *made;
  ASSERT_EQ(files.size(), 2u);
  EXPECT_EQ(files[0].Name, "01-Коридор; 1 _Главный_.svg");
  EXPECT_EQ(files[1].Name, "03-Зал _А&Б__2.svg");
}

}  // namespace
}  // namespace planner
