// Rooms from architects' drawings that make_plans.py writes with ezdxf: every expected room,
// name, area and report line below is worked out from the drawing as that script draws it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "../export/command_output.h"
#include "core/planner/import/dxf_reader.h"
#include "core/planner/import/plan_import.h"
#include "core/planner/import/plan_layers.h"
#include "core/planner/import/plan_rooms.h"
#include "core/planner/import/plan_underlay.h"
#include "support/temp_folder.h"

namespace planner {
namespace {

class PlanImportTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = std::make_unique<TempFolder>();
    made_ = testing::CommandOutput("/usr/bin/python3 " MAKE_PLANS " " + folder_->Path());
  }
  static void TearDownTestSuite() { folder_.reset(); }

  static DxfDrawing Drawing(const std::string& name) {
    EXPECT_EQ(made_, "ok\n");
    Result<DxfDrawing> drawing = ReadDxfFile(folder_->File(name));
    EXPECT_TRUE(drawing.Ok()) << (drawing ? "" : drawing.Err().Text());
    return drawing ? *drawing : DxfDrawing{};
  }

  static PlanImport Import(const std::string& name, PlanImportOptions options) {
    Result<PlanImport> plan = ImportPlan(Drawing(name), options);
    EXPECT_TRUE(plan.Ok()) << (plan ? "" : plan.Err().Text());
    return plan ? *plan : PlanImport{};
  }

  static inline std::unique_ptr<TempFolder> folder_;
  static inline std::string made_;
};

double Area(const PlanPolygon& corners) {
  double twice = 0;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const PlanPoint& a = corners[i];
    const PlanPoint& b = corners[(i + 1) % corners.size()];
    twice += a.X * b.Y - b.X * a.Y;
  }
  return std::fabs(twice) / 2;
}

// The report's line that holds every piece, or an empty text.
std::string LineWith(const std::vector<std::string>& report,
                     const std::vector<std::string>& pieces) {
  for (const std::string& line : report) {
    if (std::all_of(pieces.begin(), pieces.end(), [&](const std::string& piece) {
          return line.find(piece) != std::string::npos;
        })) {
      return line;
    }
  }
  return {};
}

std::string Joined(const std::vector<std::string>& report) {
  std::string text;
  for (const std::string& line : report) {
    text += line + "\n";
  }
  return text;
}

TEST_F(PlanImportTest, MillimetreDrawingGivesItsRoomsNamesAndReport) {
  const PlanImport plan = Import("millimetres.dxf", {"ROOMS", "NAMES", std::nullopt});
  EXPECT_EQ(plan.Unit, PlanUnit::Millimetre);
  struct Expected {
    std::string Name;
    PlanPoint Origin;
    double Area;
    std::size_t Corners;
  };
  const std::vector<Expected> expected = {
      {"Класс 1", {0, 0}, 24, 4},
      {"Коридор", {6, 0}, 30, 6},
      {"Помещение 3", {0, 5}, 16, 4},  // its shaft leaves the area whole
      {"Тамбур", {0, 10}, 6, 4},       // the repeated first corner is dropped
  };
  ASSERT_EQ(plan.Rooms.size(), expected.size()) << Joined(plan.Report);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const PlanRoom& room = plan.Rooms[i];
    SCOPED_TRACE(room.Name);
    EXPECT_EQ(room.Name, expected[i].Name);
    EXPECT_DOUBLE_EQ(room.Origin.X, expected[i].Origin.X);
    EXPECT_DOUBLE_EQ(room.Origin.Y, expected[i].Origin.Y);
    EXPECT_EQ(room.Outline.size(), expected[i].Corners);
    EXPECT_NEAR(Area(room.Outline), expected[i].Area, 1e-9);
    EXPECT_NEAR(room.AreaM2, expected[i].Area, 1e-9);
    for (const PlanPoint& corner : room.Outline) {
      EXPECT_GE(corner.X, 0);
      EXPECT_GE(corner.Y, 0);
    }
  }
  // The L's corners from its origin, in the drawing's order.
  const std::vector<std::pair<double, double>> corridor = {{0, 0}, {6, 0}, {6, 6},
                                                           {3, 6}, {3, 4}, {0, 4}};
  for (std::size_t i = 0; i < corridor.size(); ++i) {
    EXPECT_DOUBLE_EQ(plan.Rooms[1].Outline[i].X, corridor[i].first);
    EXPECT_DOUBLE_EQ(plan.Rooms[1].Outline[i].Y, corridor[i].second);
  }

  const std::vector<std::vector<std::string>> lines = {
      {"«24 м²»", "не взят в название", "«Класс 1»"},
      {"не замкнута", "(13000; 0)"},
      {"пересекает сама себя в точке (21000; 1000)"},
      {"«Склад»", "(30000; 30000)", "не лежит ни в одном помещении"},
      {"(1000; 6000)", "внутри помещения «Помещение 3»", "колонна или шахта"},
  };
  EXPECT_EQ(plan.Report.size(), lines.size()) << Joined(plan.Report);
  for (const auto& pieces : lines) {
    EXPECT_NE(LineWith(plan.Report, pieces), "") << pieces.front() << "\n" << Joined(plan.Report);
  }
  // A text on another layer names nothing and is not reported.
  EXPECT_EQ(LineWith(plan.Report, {"Стена"}), "");
}

TEST_F(PlanImportTest, WithoutNamesLayerEveryRoomIsNumbered) {
  const PlanImport plan = Import("millimetres.dxf", {"ROOMS", "", std::nullopt});
  ASSERT_EQ(plan.Rooms.size(), 4u);
  EXPECT_EQ(plan.Rooms[0].Name, "Помещение 1");
  EXPECT_EQ(plan.Rooms[3].Name, "Помещение 4");
  EXPECT_EQ(LineWith(plan.Report, {"Склад"}), "");
}

TEST_F(PlanImportTest, ArcWallBecomesChordsWithinFiveCentimetres) {
  const PlanImport plan = Import("metres.dxf", {"ROOMS", "NAMES", std::nullopt});
  ASSERT_EQ(plan.Rooms.size(), 2u) << Joined(plan.Report);
  const PlanRoom& hall = plan.Rooms[0];
  EXPECT_EQ(hall.Name, "Зал");  // its text stands in the half circle, above the rectangle
  EXPECT_DOUBLE_EQ(hall.Origin.X, 0);
  EXPECT_DOUBLE_EQ(hall.Origin.Y, 0);
  // 6 × 4 m and half a circle of 3 m: 24 + 4.5·π = 38.137 m², a little less for the chords.
  const double exact = 24 + 4.5 * std::numbers::pi;
  EXPECT_LT(hall.AreaM2, exact);
  EXPECT_GT(hall.AreaM2, exact - 0.05 * 3 * std::numbers::pi);
  // Every corner of the wall is on the circle round (3; 4), and no chord strays more than 5 cm.
  PlanPolygon arc;
  for (const PlanPoint& corner : hall.Outline) {
    if (corner.Y > 4 + 1e-9) {
      arc.push_back(corner);
      EXPECT_NEAR(std::hypot(corner.X - 3, corner.Y - 4), 3, 1e-4);
    }
  }
  ASSERT_GE(arc.size(), 2u);
  EXPECT_NEAR(
      std::max_element(arc.begin(), arc.end(), [](auto& a, auto& b) { return a.Y < b.Y; })->Y, 7,
      0.05);
  for (std::size_t i = 0; i + 1 < arc.size(); ++i) {
    const double half = std::hypot(arc[i + 1].X - arc[i].X, arc[i + 1].Y - arc[i].Y) / 2;
    EXPECT_LE(3 - std::sqrt(9 - half * half), 0.05 + 1e-6);
  }
  const PlanRoom& panel = plan.Rooms[1];  // a heavy POLYLINE, 5 × 2 m
  EXPECT_EQ(panel.Name, "Щитовая");
  EXPECT_DOUBLE_EQ(panel.Origin.X, 10);
  EXPECT_NEAR(panel.AreaM2, 10, 1e-9);
}

TEST_F(PlanImportTest, UnitsComeFromTheDrawingOrTheUser) {
  const Result<PlanImport> none = ImportPlan(Drawing("no-units.dxf"), {"ROOMS", "", std::nullopt});
  ASSERT_FALSE(none.Ok());
  EXPECT_NE(none.Err().Message.find("$INSUNITS"), std::string::npos);
  const Result<PlanImport> inches = ImportPlan(Drawing("inches.dxf"), {"ROOMS", "", std::nullopt});
  ASSERT_FALSE(inches.Ok());
  EXPECT_NE(inches.Err().Message.find("дюймы"), std::string::npos);
  // 500 × 300 in centimetres given by the user: 5 × 3 m; the user's unit also wins over the
  // drawing's own.
  for (const char* name : {"no-units.dxf", "inches.dxf"}) {
    const PlanImport plan = Import(name, {"ROOMS", "", PlanUnit::Centimetre});
    ASSERT_EQ(plan.Rooms.size(), 1u);
    EXPECT_NEAR(plan.Rooms[0].AreaM2, 15, 1e-9);
  }
  const PlanImport millimetres = Import("millimetres.dxf", {"ROOMS", "", PlanUnit::Metre});
  EXPECT_NEAR(millimetres.Rooms[0].AreaM2, 24e6, 1);
}

TEST_F(PlanImportTest, MissingLayerIsRefused) {
  const Result<PlanImport> plan = ImportPlan(Drawing("metres.dxf"), {"КОМНАТЫ", "", std::nullopt});
  ASSERT_FALSE(plan.Ok());
  EXPECT_EQ(plan.Err().Message, "в чертеже нет слоя «КОМНАТЫ»");

  // A layer whose only polyline the reader left out (a bend that is no number, a corner past
  // the coordinates it reads) names what was left out.
  for (const char* bad : {"42\nnan\n", "10\n1e15\n20\n0\n"}) {
    const Result<DxfDrawing> drawing = ReadDxfDrawing(
        "0\nSECTION\n2\nHEADER\n9\n$INSUNITS\n70\n6\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n"
        "0\nLWPOLYLINE\n8\nROOMS\n90\n3\n70\n1\n10\n0\n20\n0\n" +
        std::string(bad) + "10\n5\n20\n0\n10\n5\n20\n5\n0\nENDSEC\n0\nEOF\n");
    ASSERT_TRUE(drawing.Ok()) << drawing.Err().Text();
    const Result<PlanImport> left = ImportPlan(*drawing, {"ROOMS", "", std::nullopt});
    ASSERT_FALSE(left.Ok()) << bad;
    EXPECT_NE(left.Err().Message.find("в чертеже нет слоя «ROOMS»; не прочитано: строка "),
              std::string::npos)
        << left.Err().Message;
    EXPECT_NE(left.Err().Message.find("LWPOLYLINE"), std::string::npos) << left.Err().Message;
  }
}

TEST_F(PlanImportTest, StoreyAsCadWritesItImportsItsRooms) {
  const DxfDrawing drawing = Drawing("storey.dxf");
  const std::vector<PlanLayer> layers = PlanLayers(drawing);
  const auto layer = [&layers](const std::string& name) {
    const auto found = std::find_if(layers.begin(), layers.end(),
                                    [&](const PlanLayer& l) { return l.Name == name; });
    return found == layers.end() ? PlanLayer{} : *found;
  };
  // The paper space's frame and title are not the storey's.
  EXPECT_EQ(layer("A-AREA").ClosedPolylines, 4u);
  EXPECT_EQ(layer("A-WALL").Lines, 7u);
  EXPECT_EQ(layer("A-DOOR").Lines, 6u);
  EXPECT_EQ(layer("A-TEXT").Texts, 7u);
  EXPECT_EQ(layer("A-FURN").ClosedPolylines, 0u);  // the desks are blocks
  EXPECT_NE(PlanLayersText(layers).find("  A-AREA: замкнутых полилиний 4"), std::string::npos);

  const Result<PlanImport> plan = ImportPlan(drawing, {"A-AREA", "A-TEXT", std::nullopt});
  ASSERT_TRUE(plan.Ok());
  ASSERT_EQ(plan->Rooms.size(), 4u) << Joined(plan->Report);
  const std::vector<std::pair<std::string, double>> rooms = {
      {"Класс 1", 27}, {"Класс 2", 27}, {"Класс 3", 27}, {"Рекреация", 36}};
  for (std::size_t i = 0; i < rooms.size(); ++i) {
    EXPECT_EQ(plan->Rooms[i].Name, rooms[i].first);
    EXPECT_NEAR(plan->Rooms[i].AreaM2, rooms[i].second, 1e-9);
  }
  EXPECT_DOUBLE_EQ(plan->Rooms[2].Origin.X, 12);
  EXPECT_DOUBLE_EQ(plan->Rooms[2].Origin.Y, 2);
  // Each classroom's area text stands below its name.
  EXPECT_EQ(plan->Report.size(), 3u) << Joined(plan->Report);
  EXPECT_NE(LineWith(plan->Report, {"«27,0 м²»", "«Класс 2»"}), "");
}

TEST_F(PlanImportTest, PlanOfWallLinesSaysItHasNoOutlines) {
  const DxfDrawing drawing = Drawing("storey-lines.dxf");
  const std::string text = PlanLayersText(PlanLayers(drawing));
  EXPECT_NE(text.find("A-WALL: замкнутых полилиний 0, незамкнутых 0, линий и дуг 7"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("стены плана начерчены отрезками"), std::string::npos) << text;
  EXPECT_NE(text.find("Импорт плана (DXF)"), std::string::npos);
}

bool HasPath(const Underlay& underlay, PlanPoint from, PlanPoint to) {
  const auto near = [](PlanPoint a, PlanPoint b) {
    return std::hypot(a.X - b.X, a.Y - b.Y) < 1e-6;
  };
  return std::any_of(underlay.Paths.begin(), underlay.Paths.end(), [&](const PlanPolygon& path) {
    return near(path.front(), from) && near(path.back(), to);
  });
}

TEST_F(PlanImportTest, UnderlayPutsBlocksInPlaceInMetres) {
  const DxfDrawing drawing = Drawing("storey.dxf");
  const Underlay underlay = MakeUnderlay(drawing, 0.01);
  // The first wall, 18 m along the bottom; the first desk's top side, closed back to its corner.
  EXPECT_TRUE(HasPath(underlay, {0, 0}, {18, 0}));
  EXPECT_TRUE(HasPath(underlay, {1, 3}, {1, 3}));
  // 7 walls, 3 doors of an arc and a line, the line with extended data, the 4 rooms' outlines;
  // 18 desks of a rectangle and a circle; the paper space's frame is not the storey's.
  EXPECT_EQ(underlay.Paths.size(), 7u + 6u + 1u + 4u + 36u);
  EXPECT_EQ(underlay.Texts.size(), 7u);
  EXPECT_DOUBLE_EQ(underlay.High.X, 18);
  // Texts keep their height in metres; a desk's chair, a circle of 20 cm round (1.6; 3.8), is
  // drawn in chords within 2 cm: at least 7 of them.
  const auto named = std::find_if(underlay.Texts.begin(), underlay.Texts.end(),
                                  [](const UnderlayText& text) { return text.Text == "Класс 1"; });
  ASSERT_NE(named, underlay.Texts.end());
  EXPECT_DOUBLE_EQ(named->HeightM, 0.25);
  const auto chair =
      std::find_if(underlay.Paths.begin(), underlay.Paths.end(), [](const PlanPolygon& path) {
        return std::hypot(path.front().X - 1.8, path.front().Y - 3.8) < 1e-6;
      });
  ASSERT_NE(chair, underlay.Paths.end());
  EXPECT_GE(chair->size(), 8u);
  for (const PlanPoint& point : *chair) {
    EXPECT_NEAR(std::hypot(point.X - 1.6, point.Y - 3.8), 0.2, 1e-9);
  }

  // A block of one line from its base (1; 0) to (2; 0), placed at (10; 0) twice as large and
  // turned a quarter: from (10; 0) to (10; 2).
  const std::string text =
      "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\nB\n10\n1\n20\n0\n0\nLINE\n8\n0\n10\n1\n20\n0\n"
      "11\n2\n21\n0\n0\nENDBLK\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n0\nINSERT\n8\n0\n2\nB\n"
      "10\n10\n20\n0\n41\n2\n42\n2\n50\n90\n0\nENDSEC\n0\nEOF\n";
  const Result<DxfDrawing> placed = ReadDxfDrawing(text);
  ASSERT_TRUE(placed.Ok());
  const Underlay turned = MakeUnderlay(*placed, 1);
  ASSERT_EQ(turned.Paths.size(), 1u);
  EXPECT_TRUE(HasPath(turned, {10, 0}, {10, 2}));
}

// Names made unique against the project and each other, the lowest free number first, however
// the drawing repeats them.
TEST(RoomsOfPlanTest, NamesAreMadeUniqueAgainstTheProjectAndEachOther) {
  Project project;
  project.Rooms.resize(2);
  project.Rooms[0].Name = "Зал";
  project.Rooms[1].Name = "Зал (3)";
  PlanImport plan;
  for (const char* name : {"Зал", "Зал", "Зал (2)", "Зал", "Холл", "Холл"}) {
    plan.Rooms.push_back(PlanRoom{name, "", {}, {}, 0});
  }
  std::vector<std::string> names;
  for (const Room& room : RoomsOfPlan(project, plan, 3)) {
    names.push_back(room.Name);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Зал (2)", "Зал (4)", "Зал (2) (2)", "Зал (5)", "Холл",
                                             "Холл (2)"}));
}

}  // namespace
}  // namespace planner
