// What the plans draw where: zones cut at the walls, so that a wall loudspeaker that reaches far
// beyond a lobby leaves its plan the lobby's size; a horn's zone the footprint the calculation
// takes between the near and far edge of its tilted beam; the same loudspeaker at the same corner
// of the SVG and the DXF.
#include <dl_creationadapter.h>
#include <dl_dxf.h>
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <sstream>

#include "core/planner/evaluate/evaluate.h"
#include "core/planner/export/exporters.h"
#include "core/planner/export/room_plan.h"
#include "core/planner/model/rule_sets.h"

namespace planner {
namespace {

// Every coordinate a drawing holds, by layer.
struct Extents : DL_CreationAdapter {
  struct Box {
    double X0 = 1e300, Y0 = 1e300, X1 = -1e300, Y1 = -1e300;
    void Add(double x, double y) {
      X0 = std::min(X0, x);
      Y0 = std::min(Y0, y);
      X1 = std::max(X1, x);
      Y1 = std::max(Y1, y);
    }
  };
  std::map<std::string, Box> Layers;
  std::vector<DL_CircleData> Speakers;
  void addVertex(const DL_VertexData& d) override { Layers[Layer()].Add(d.x, d.y); }
  void addLine(const DL_LineData& d) override {
    Layers[Layer()].Add(d.x1, d.y1);
    Layers[Layer()].Add(d.x2, d.y2);
  }
  void addCircle(const DL_CircleData& d) override {
    Layers[Layer()].Add(d.cx - d.radius, d.cy - d.radius);
    Layers[Layer()].Add(d.cx + d.radius, d.cy + d.radius);
    if (Layer() == "LOUDSPEAKERS") {
      Speakers.push_back(d);
    }
  }
  void addArc(const DL_ArcData& d) override {
    Layers[Layer()].Add(d.cx - d.radius, d.cy - d.radius);
    Layers[Layer()].Add(d.cx + d.radius, d.cy + d.radius);
  }
  void addText(const DL_TextData& d) override { Layers[Layer()].Add(d.ipx, d.ipy); }
  std::string Layer() { return getAttributes().getLayer(); }
};

Extents Read(const std::string& bytes) {
  Extents drawing;
  std::istringstream in(bytes);
  DL_Dxf dxf;
  EXPECT_TRUE(dxf.in(in, &drawing));
  return drawing;
}

// The school's lobby: one QL-25 on a wall at 2.6 m, noise 55 dB, overlap 15 dB.
Room Lobby() {
  Room lobby;
  lobby.Name = "Вестибюль";
  lobby.LengthM = 12;
  lobby.WidthM = 9;
  lobby.CeilingM = 3.6;
  lobby.Mount = MountType::Wall;
  lobby.MountHeightM = 2.6;
  lobby.Speaker = *CatalogueModel::Named("QL-25");
  lobby.NoiseDb = 55;
  lobby.OverlapDb = 15;
  return lobby;
}

TEST(PlanGeometry, ALobbyWithAFarReachingWallLoudspeakerIsDrawnAtItsOwnSize) {
  const Room lobby = Lobby();
  const RoomResult result = EvaluateRoom(lobby, *FindRuleSet("sp3-2009"));
  ASSERT_TRUE(result.Figures && result.Figures->ReachM);
  ASSERT_EQ(result.Layout.Count, 1);
  EXPECT_EQ(*result.Figures->ReachM, 89);  // far beyond the lobby's 12 × 9 m

  const RoomPlan plan = MakeRoomPlan(Resolve(lobby), result);
  ASSERT_EQ(plan.Zones.size(), 1u);
  for (const PlanPoint& p : plan.Zones[0].Outline) {
    EXPECT_GE(p.X, 0);
    EXPECT_LE(p.X, 12);
    EXPECT_GE(p.Y, 0);
    EXPECT_LE(p.Y, 9);
  }

  // The drawing's extents: the zone within the room, and nothing farther from it than the legend
  // beside it and the dimensions below (2.5 mm texts at 1:50 are 0.125 m).
  Extents drawing = Read(*RoomDxf(lobby, result));
  const Extents::Box& zone = drawing.Layers["COVERAGE"];
  EXPECT_GE(zone.X0, 0);
  EXPECT_LE(zone.X1, 12);
  EXPECT_GE(zone.Y0, 0);
  EXPECT_LE(zone.Y1, 9);
  Extents::Box all;
  for (const auto& [layer, box] : drawing.Layers) {
    all.Add(box.X0, box.Y0);
    all.Add(box.X1, box.Y1);
  }
  EXPECT_GT(all.X0, -2);
  EXPECT_GT(all.Y0, -2);
  EXPECT_LT(all.X1, 12 + 5);  // the legend's texts start 0.4 m right of the room
  EXPECT_LT(all.Y1, 9 + 2);
}

// A square horn 3 m up, its ear plane at 1.5 m (h = 1.5 m), 60° vertical beam tilted down by 45°:
// the lower edge at 75° meets the plane 1.5 / tan 75° = 0.40 m out, the upper one at 15°
// 1.5 / tan 15° = 5.60 m out; the zone runs between them, not from the horn to its full reach.
TEST(PlanGeometry, AHornsZoneIsTheFootprintBetweenItsBeamsEdges) {
  Room hall;
  hall.Name = "Цех";
  hall.LengthM = 40;
  hall.WidthM = 12;
  hall.CeilingM = 6;
  hall.Mount = MountType::SquareHorn;
  hall.MountHeightM = 3;
  hall.VerticalDeg = 60;
  hall.TiltDeg = 45;
  hall.DirectivityDeg = 60;
  hall.Speaker = SpeakerFigures{30, 100};
  hall.NoiseDb = 60;
  const RoomResult result = EvaluateRoom(hall, *FindRuleSet("sp3-2009"));
  ASSERT_FALSE(result.Stopped) << *result.Stopped;
  ASSERT_TRUE(result.Figures && result.Figures->Footprint);
  const RoomPlan plan = MakeRoomPlan(Resolve(hall), result);
  ASSERT_FALSE(plan.Zones.empty());
  const PlacedSpeaker& horn = result.Layout.Speakers[0];
  const double ax = horn.AimX / std::hypot(horn.AimX, horn.AimY);
  const double ay = horn.AimY / std::hypot(horn.AimX, horn.AimY);
  double nearest = 1e9, farthest = 0;
  for (const PlanPoint& p : plan.Zones[0].Outline) {
    const double along = (p.X - horn.X) * ax + (p.Y - horn.Y) * ay;
    nearest = std::min(nearest, along);
    farthest = std::max(farthest, along);
  }
  // The page's π of 3.1415 moves the edges by a few millimetres.
  EXPECT_NEAR(nearest, 1.5 / std::tan(75 * std::numbers::pi / 180), 0.01);
  EXPECT_NEAR(farthest, 1.5 / std::tan(15 * std::numbers::pi / 180), 0.01);
}

// Loudspeaker 1 at the same corner of the room in the SVG (y down the picture from the far wall)
// and the DXF (y up from the near one): both put it at x = 1 m, 0.5 m from the wall y = 0.
TEST(PlanGeometry, TheSameLoudspeakerAtTheSameCornerInTheSvgAndTheDxf) {
  Room room;
  room.Name = "Класс";
  room.LengthM = 8;
  room.WidthM = 6;
  RoomResult result = EvaluateRoom(room, *FindRuleSet("sp3-2009"));
  ASSERT_GE(result.Layout.Speakers.size(), 2u);
  result.Layout.Speakers[0].X = 1;
  result.Layout.Speakers[0].Y = 0.5;

  Extents drawing = Read(*RoomDxf(room, result));
  ASSERT_FALSE(drawing.Speakers.empty());
  EXPECT_DOUBLE_EQ(drawing.Speakers[0].cx, 1);
  EXPECT_DOUBLE_EQ(drawing.Speakers[0].cy, 0.5);

  const std::string svg = *RoomSvg(room, result);
  const std::string outline = svg.substr(svg.find("<rect id=\"outline\""));
  const auto number = [&](const std::string& text, const std::string& key) {
    const std::size_t at = text.find(" " + key + "=\"") + key.size() + 3;
    double value = 0;  // from_chars, not stod: the test also runs under a Russian C locale
    std::from_chars(text.data() + at, text.data() + text.size(), value);
    return value;
  };
  const double left = number(outline, "x"), top = number(outline, "y");
  const double scale = number(outline, "width") / 8;
  const std::string first = svg.substr(svg.find("<g id=\"loudspeakers\">"));
  EXPECT_NEAR(number(first, "cx"), left + 1 * scale, 0.01);
  EXPECT_NEAR(number(first, "cy"), top + (6 - 0.5) * scale, 0.01);  // near the bottom edge
}

}  // namespace
}  // namespace planner
