// The room plans as DXF, read back with dxflib's own reader (the map's hatches with a reader of
// ours): the layers, the outline, the loudspeakers and their zones where the layout puts them,
// the map's fills covering the room.
#include <dl_creationadapter.h>
#include <dl_dxf.h>
#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <numbers>
#include <set>
#include <sstream>

#include "command_output.h"
#include "core/planner/evaluate/evaluate.h"
#include "core/planner/evaluate/sti_map.h"
#include "core/planner/export/exporters.h"
#include "core/planner/export/room_plan.h"
#include "core/planner/export/sti_bands.h"
#include "core/planner/model/resolved_room.h"
#include "core/report/cp1251.h"
#include "export_fixtures.h"
#include "support/temp_folder.h"

namespace planner {
namespace {

struct Drawing : DL_CreationAdapter {
  std::set<std::string> Layers;
  std::map<std::string, std::vector<DL_CircleData>> Circles;
  std::map<std::string, std::vector<DL_ArcData>> Arcs;
  std::map<std::string, std::vector<DL_TextData>> Texts;
  std::map<std::string, std::vector<std::vector<DL_VertexData>>> Polylines;
  std::map<std::string, std::vector<DL_SolidData>> Solids;
  std::map<std::string, std::vector<int>> SolidColours;  // true colour, −1 without

  void addLayer(const DL_LayerData& data) override { Layers.insert(data.name); }
  void addCircle(const DL_CircleData& data) override { Circles[Layer()].push_back(data); }
  void addArc(const DL_ArcData& data) override { Arcs[Layer()].push_back(data); }
  void addText(const DL_TextData& data) override { Texts[Layer()].push_back(data); }
  void addSolid(const DL_SolidData& data) override {
    Solids[Layer()].push_back(data);
    SolidColours[Layer()].push_back(getAttributes().getColor24());
  }
  void addPolyline(const DL_PolylineData&) override { Polylines[Layer()].emplace_back(); }
  void addVertex(const DL_VertexData& data) override { Polylines[Layer()].back().push_back(data); }
  std::string Layer() { return getAttributes().getLayer(); }
};

Drawing Read(const std::string& bytes) {
  Drawing drawing;
  std::istringstream in(bytes);
  DL_Dxf dxf;
  EXPECT_TRUE(dxf.in(in, &drawing));
  return drawing;
}

// The drawing's solid hatches as written: layer, colours, and each boundary's corners (dxflib's
// reader takes hatches with edge boundaries only, these have polyline ones).
struct Hatch {
  std::string Layer;
  int Aci = 256;
  int Rgb = -1;
  std::vector<std::vector<std::pair<double, double>>> Loops;
};

// A real as the file holds it, whatever the C locale's decimal separator.
double Real(const std::string& text) {
  double value = 0;
  EXPECT_EQ(std::from_chars(text.data(), text.data() + text.size(), value).ec, std::errc()) << text;
  return value;
}

std::vector<Hatch> Hatches(const std::string& bytes) {
  std::vector<std::pair<int, std::string>> groups;
  std::istringstream in(bytes);
  std::string code, value;
  while (std::getline(in, code) && std::getline(in, value)) {
    groups.emplace_back(std::stoi(code), value);
  }
  std::vector<Hatch> hatches;
  for (std::size_t i = 0; i < groups.size(); ++i) {
    if (groups[i] != std::pair<int, std::string>{0, "HATCH"}) {
      continue;
    }
    Hatch& hatch = hatches.emplace_back();
    for (++i; i < groups.size() && groups[i].first != 0; ++i) {
      const auto& [gc, text] = groups[i];
      if (gc == 8) {
        hatch.Layer = text;
      } else if (gc == 62) {
        hatch.Aci = std::stoi(text);
      } else if (gc == 420) {
        hatch.Rgb = std::stoi(text);
      } else if (gc == 93) {
        auto& loop = hatch.Loops.emplace_back();
        for (int k = 0; k < std::stoi(text); ++k) {
          EXPECT_EQ(groups[i + 1].first, 10);
          EXPECT_EQ(groups[i + 2].first, 20);
          loop.emplace_back(Real(groups[i + 1].second), Real(groups[i + 2].second));
          i += 2;
        }
      }
    }
    --i;
  }
  return hatches;
}

// A boundary's rectangle (x0, y0, x1, y1) from its four corners counter-clockwise from the lowest
// left one, as a rectangle's boundary is written.
std::array<double, 4> Rectangle(const std::vector<std::pair<double, double>>& loop) {
  EXPECT_EQ(loop.size(), 4u);
  if (loop.size() != 4) {
    return {};
  }
  EXPECT_EQ(loop[1].second, loop[0].second);
  EXPECT_EQ(loop[2].first, loop[1].first);
  EXPECT_EQ(loop[3].second, loop[2].second);
  EXPECT_EQ(loop[3].first, loop[0].first);
  return {loop[0].first, loop[0].second, loop[2].first, loop[2].second};
}

bool HasText(const std::vector<DL_TextData>& texts, const std::string& text) {
  for (const auto& t : texts) {
    if (t.text == text) {
      return true;
    }
  }
  return false;
}

TEST(RoomDxf, LayersOutlineDimensionsAndMapReadBack) {
  const Project project = testing::ExportProject();
  const auto bytes = RoomDxf(project.Rooms[0], testing::ExportResults().Rooms[0]);
  ASSERT_TRUE(bytes) << testing::FailureOf(bytes);
  Drawing drawing = Read(*bytes);

  EXPECT_EQ(drawing.Layers, (std::set<std::string>{"0", "OUTLINE", "DIMENSIONS", "LOUDSPEAKERS",
                                                   "COVERAGE", "MAP", "FAILING", "LEGEND"}));
  ASSERT_EQ(drawing.Polylines["OUTLINE"].size(), 1u);
  const auto& outline = drawing.Polylines["OUTLINE"][0];
  ASSERT_EQ(outline.size(), 4u);
  EXPECT_DOUBLE_EQ(outline[2].x, 12);
  EXPECT_DOUBLE_EQ(outline[2].y, 2.4);

  // Texts in the drawing's code page, Windows-1251.
  EXPECT_TRUE(HasText(drawing.Texts["DIMENSIONS"], EncodeCp1251("12 м")));
  EXPECT_TRUE(HasText(drawing.Texts["DIMENSIONS"], EncodeCp1251("2,4 м")));
  // dxflib gives the rotation back in radians: the width's label stands upright.
  for (const auto& text : drawing.Texts["DIMENSIONS"]) {
    EXPECT_NEAR(text.angle, text.text == EncodeCp1251("2,4 м") ? std::numbers::pi / 2 : 0, 1e-9)
        << text.text;
  }

  // The map's fills, a solid hatch a band, cover the room exactly, each band in its colour.
  const RoomPlan plan = MakeRoomPlan(Resolve(project.Rooms[0]), testing::ExportResults().Rooms[0]);
  std::set<int> colours;
  for (const LevelBand& band : plan.Bands) {
    colours.insert(band.Aci);
  }
  double area = 0;
  std::set<int> hatched;
  for (const Hatch& hatch : Hatches(*bytes)) {
    ASSERT_EQ(hatch.Layer, "MAP");
    EXPECT_TRUE(hatched.insert(hatch.Aci).second) << "two hatches of colour " << hatch.Aci;
    for (const auto& loop : hatch.Loops) {
      const auto [x0, y0, x1, y1] = Rectangle(loop);
      area += (x1 - x0) * (y1 - y0);
    }
  }
  EXPECT_EQ(hatched, colours);
  EXPECT_NEAR(area, 12 * 2.4, 1e-9);
}

// In a corridor 4 m wide the 1.5 m circles around loudspeakers down its middle touch no wall and
// are drawn as circles; one moved to 1 m from a wall is cut at it and stays its outline.
TEST(RoomDxf, AZoneNoWallCutsIsACircle) {
  Room room = testing::ExportProject().Rooms[0];
  room.WidthM = 4;
  RoomResult result = testing::ExportResults().Rooms[0];
  for (auto& speaker : result.Layout.Speakers) {
    speaker.Y = 2;
  }
  result.Layout.Speakers[0].Y = 1;
  Drawing drawing = Read(*RoomDxf(room, result));
  ASSERT_EQ(drawing.Circles["COVERAGE"].size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    const DL_CircleData& circle = drawing.Circles["COVERAGE"][i];
    EXPECT_DOUBLE_EQ(circle.cx, result.Layout.Speakers[i + 1].X);
    EXPECT_DOUBLE_EQ(circle.cy, 2);
    EXPECT_NEAR(circle.radius, 1.5, 1e-9);  // (3 − 1.5) · tan 45°
  }
  ASSERT_EQ(drawing.Polylines["COVERAGE"].size(), 1u);
  for (const auto& v : drawing.Polylines["COVERAGE"][0]) {
    EXPECT_GE(v.y, 0);
  }

  const std::string svg = *RoomSvg(room, result);
  const std::size_t zones = svg.find("<g id=\"zones\"");
  const std::string group = svg.substr(zones, svg.find("</g>", zones) - zones);
  EXPECT_NE(group.find("<circle cx=\"" + std::to_string(70 + 6 * 75) + "\""), std::string::npos);
  EXPECT_NE(group.find(" r=\"112.5\""), std::string::npos);  // 1.5 m at 75 px/m
  std::size_t paths = 0;
  for (std::size_t at = group.find("<path"); at != std::string::npos;
       at = group.find("<path", at + 1)) {
    ++paths;
  }
  EXPECT_EQ(paths, 1u);
}

TEST(RoomDxf, LoudspeakersAndZonesWhereTheLayoutPutsThem) {
  const Project project = testing::ExportProject();
  ProjectResults results = testing::ExportResults();
  // Off the corridor's middle line, so that a plan mirrored in y shows.
  const double ys[] = {0.5, 1.2, 2.0};
  for (std::size_t i = 0; i < 3; ++i) {
    results.Rooms[0].Layout.Speakers[i].Y = ys[i];
  }

  Drawing ceiling = Read(*RoomDxf(project.Rooms[0], results.Rooms[0]));
  ASSERT_EQ(ceiling.Circles["LOUDSPEAKERS"].size(), 3u);
  ASSERT_EQ(ceiling.Polylines["COVERAGE"].size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_DOUBLE_EQ(ceiling.Circles["LOUDSPEAKERS"][i].cx, results.Rooms[0].Layout.Speakers[i].X);
    EXPECT_DOUBLE_EQ(ceiling.Circles["LOUDSPEAKERS"][i].cy, ys[i]);
    // (3 − 1.5) · tan 45° = 1.5 m around the loudspeaker, cut at the corridor's walls.
    double along = 0, below = 1e9, above = -1e9;
    for (const auto& v : ceiling.Polylines["COVERAGE"][i]) {
      along = std::max(along, std::abs(v.x - results.Rooms[0].Layout.Speakers[i].X));
      below = std::min(below, v.y);
      above = std::max(above, v.y);
      EXPECT_LE(std::hypot(v.x - results.Rooms[0].Layout.Speakers[i].X, v.y - ys[i]), 1.5 + 1e-9);
    }
    EXPECT_NEAR(along, 1.5, 1e-9);
    EXPECT_NEAR(below, std::max(0.0, ys[i] - 1.5), 1e-9);
    EXPECT_NEAR(above, std::min(2.4, ys[i] + 1.5), 1e-9);
  }

  // Wall loudspeakers at y = 0 aimed along +y with 120° and a reach of 5 m: sectors from 30° to
  // 150°, on the wall at y = 0 (not the one across the room), the one at x = 2 cut at x = 0.
  Drawing wall = Read(*RoomDxf(project.Rooms[2], results.Rooms[2]));
  ASSERT_EQ(wall.Polylines["COVERAGE"].size(), 2u);
  const double xs[] = {2, 6};
  for (std::size_t i = 0; i < 2; ++i) {
    double reach = 0, left = 1e9;
    for (const auto& v : wall.Polylines["COVERAGE"][i]) {
      EXPECT_GE(v.y, 0);
      const double r = std::hypot(v.x - xs[i], v.y);
      reach = std::max(reach, r);
      left = std::min(left, v.x);
      if (r > 1e-9) {
        const double angle = std::atan2(v.y, v.x - xs[i]) * 180 / std::numbers::pi;
        EXPECT_GE(angle, 30 - 1e-6);
        EXPECT_LE(angle, 150 + 1e-6);
      }
    }
    EXPECT_NEAR(reach, 5, 1e-9);
    EXPECT_NEAR(left, i == 0 ? 0 : 6 - 5 * std::cos(std::numbers::pi / 6), 1e-9);
  }
  EXPECT_TRUE(HasText(wall.Texts["LEGEND"], EncodeCp1251("Зал <А&Б>U+000A2")));
}

// A second, independent reader that audits the structure as CAD programs expect it: recover (the
// reader LibreCAD-like programs use on damaged files) and audit both make no fixes, and the texts
// are decoded by the drawing's code page, and \U+XXXX for what it lacks, as CAD programs show them.
constexpr const char* kAudit = R"(
import sys, ezdxf
from ezdxf import recover
for path in sys.argv[1:]:
    doc, auditor = recover.readfile(path)
    audit = doc.audit()
    texts = [t.dxf.text for t in doc.modelspace().query("TEXT[layer=='LEGEND']")]
    print(doc.dxfversion, len(auditor.fixes) + len(auditor.errors),
          len(audit.fixes) + len(audit.errors), texts[0])
    for t in doc.modelspace().query("TEXT[layer=='DIMENSIONS']"):
        print(t.dxf.text, round(t.dxf.rotation, 6), round(t.dxf.height, 6))
)";

TEST(RoomDxf, EzdxfRecoversAndAuditsThePlansWithoutFixes) {
  const Project project = testing::ExportProject();
  ProjectResults results = testing::ExportResults();
  results.Rooms[0].Name = "Зал № 2 «Большой» ²";
  TempFolder folder;
  folder.Write("audit.py", kAudit);
  folder.Write("a.dxf", *RoomDxf(project.Rooms[0], results.Rooms[0]));
  folder.Write("b.dxf", *RoomDxf(project.Rooms[2], results.Rooms[2]));
  // The width stands upright (90°, not 90 taken for radians); texts are 2.5 mm on paper at the
  // scale the room fits A3's 320 × 230 mm at: 12 m needs 1:50 (0.125 m), and so does 8 × 6 m,
  // whose 6 m are 240 mm at 1:25.
  EXPECT_EQ(testing::CommandOutput("/usr/bin/python3 " + folder.File("audit.py") + " " +
                                   folder.File("a.dxf") + " " + folder.File("b.dxf") + " 2>&1"),
            "AC1015 0 0 Зал № 2 «Большой» ²\n"
            "12 м 0.0 0.125\n"
            "2,4 м 90.0 0.125\n"
            "AC1015 0 0 Зал <А&Б>U+000A2\n"
            "8 м 0.0 0.125\n"
            "6 м 90.0 0.125\n");
}

// The corridor with 1.2 s of reverberation: its STI map on a layer of its own below the level map,
// every cell in the colour of its point's band, and a legend of every band.
TEST(RoomDxf, AnStiLayerForARoomWithAcoustics) {
  Room room = testing::ExportProject().Rooms[0];
  room.Acoustics = RoomAcousticsInput{{1.2}, {}, {}};
  RoomResult result = EvaluateRoom(room, *FindRuleSet("sp3-2009"));
  // Off both middle lines, so that a map mirrored either way shows.
  result.Layout.Speakers = {{1.5, 0.5, 3, 0, 0, -1}, {6, 1.2, 3, 0, 0, -1}, {9, 2, 3, 0, 0, -1}};
  const auto bytes = RoomDxf(room, result);
  ASSERT_TRUE(bytes) << testing::FailureOf(bytes);
  Drawing drawing = Read(*bytes);
  EXPECT_TRUE(drawing.Layers.contains("STI"));
  ASSERT_EQ(drawing.Polylines["STI"].size(), 1u);  // the room's outline, below the level map
  double dy = 0;
  for (const auto& v : drawing.Polylines["STI"][0]) {
    dy = std::min(dy, v.y);
  }
  ASSERT_LT(dy, -2.4);
  const auto map = ComputeStiMap(Resolve(room), result.Layout);
  ASSERT_TRUE(map);
  const auto bands = StiBands();
  double area = 0;
  for (const Hatch& hatch : Hatches(*bytes)) {
    if (hatch.Layer != "STI") {
      continue;
    }
    for (const auto& loop : hatch.Loops) {
      const auto [x0, y0, x1, y1] = Rectangle(loop);
      area += (x1 - x0) * (y1 - y0);
      // Every cell of the rectangle in the hatch's band.
      for (int i = static_cast<int>(std::lround(x0 / map->Grid.StepM));
           i < static_cast<int>(std::lround(x1 / map->Grid.StepM)) && i < map->Grid.PointsX; ++i) {
        for (int j = static_cast<int>(std::lround((y0 - dy) / map->Grid.StepM));
             j < static_cast<int>(std::lround((y1 - dy) / map->Grid.StepM)) &&
             j < map->Grid.PointsY;
             ++j) {
          EXPECT_EQ(
              hatch.Rgb,
              static_cast<int>(bands[static_cast<std::size_t>(StiBandIndexOf(map->At(i, j)))].Rgb))
              << i << ", " << j;
        }
      }
    }
  }
  EXPECT_NEAR(area, 12 * 2.4, 1e-9);
  // The legend's swatches.
  EXPECT_EQ(drawing.Solids["STI"].size(), 12u);
  for (const int colour : drawing.SolidColours["STI"]) {
    EXPECT_NE(colour, -1);
  }
  // "≥", which the drawing's code page lacks, as CAD programs escape it.
  for (const char* text : {"A+", "\\U+2265 0,76", "G", "0,48–0,52", "U", "< 0,36"}) {
    EXPECT_TRUE(HasText(drawing.Texts["STI"], EncodeCp1251(text))) << text;
  }

  // ezdxf recovers and audits it without a fix and takes the cells' true colours.
  TempFolder folder;
  folder.Write("sti.py", R"(
import sys, ezdxf
from ezdxf import recover
doc, auditor = recover.readfile(sys.argv[1])
audit = doc.audit()
cells = doc.modelspace().query("HATCH[layer=='STI']")
print(len(auditor.fixes) + len(auditor.errors), len(audit.fixes) + len(audit.errors),
      sum(len(h.paths) for h in cells) > 12, all(h.rgb is not None for h in cells))
)");
  folder.Write("sti.dxf", *bytes);
  EXPECT_EQ(testing::CommandOutput("/usr/bin/python3 " + folder.File("sti.py") + " " +
                                   folder.File("sti.dxf") + " 2>&1"),
            "0 0 True True\n");
}

TEST(ExportDxf, OnePlanPerRoomWithALayout) {
  const auto files = ExportDxf(testing::ExportProject(), testing::ExportResults());
  ASSERT_TRUE(files) << testing::FailureOf(files);
  ASSERT_EQ(files->size(), 2u);
  EXPECT_EQ(files->at(0).Name, "01-Коридор; 1 _Главный_.dxf");
  EXPECT_EQ(files->at(1).Name, "03-Зал _А&Б__2.dxf");
}

}  // namespace
}  // namespace planner
