// The plans of a room with an outline: the walls as the outline, a dimension on each, the zones
// and the map kept to the floor, in the SVG and the DXF alike.
#include <dl_creationadapter.h>
#include <dl_dxf.h>
#include <gtest/gtest.h>

#include <sstream>

#include "core/planner/evaluate/evaluate.h"
#include "core/planner/export/exporters.h"
#include "core/planner/export/room_plan.h"
#include "core/planner/model/resolved_room.h"
#include "core/planner/model/rule_sets.h"

namespace planner {
namespace {

// A 10 × 8 m hall with a 6 × 4 m notch, its corners given clockwise.
Room LHall() {
  Room room;
  room.Name = "Зал";
  room.Outline = {{0, 8}, {4, 8}, {4, 4}, {10, 4}, {10, 0}, {0, 0}};
  room.CeilingM = 3;
  room.NoiseDb = 55;
  return room;
}

struct Drawing : DL_CreationAdapter {
  std::vector<PlanPoint> OutlineCorners;
  std::vector<std::string> Dimensions;
  void addVertex(const DL_VertexData& d) override {
    if (getAttributes().getLayer() == "OUTLINE") {
      OutlineCorners.push_back({d.x, d.y});
    }
  }
  void addText(const DL_TextData& d) override {
    if (getAttributes().getLayer() == "DIMENSIONS") {
      Dimensions.push_back(d.text.substr(0, d.text.find(' ')));
    }
  }
};

TEST(OutlinePlan, EachWallHasItsDimensionOutsideTheFloor) {
  const Room room = LHall();
  const RoomResult result = EvaluateRoom(room, *FindRuleSet("sp3-2009"));
  const ResolvedRoom r = Resolve(room);
  const RoomPlan plan = MakeRoomPlan(r, result);
  EXPECT_EQ(plan.LengthM, 10);
  EXPECT_EQ(plan.WidthM, 8);
  // Counter-clockwise from the first corner given.
  ASSERT_EQ(plan.Outline, (PlanPolygon{{0, 8}, {0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 8}}));
  const char* lengths[] = {"8 м", "10 м", "4 м", "6 м", "4 м", "4 м"};
  ASSERT_EQ(plan.Walls.size(), 6u);
  for (std::size_t k = 0; k < 6; ++k) {
    const WallDimension& wall = plan.Walls[k];
    EXPECT_EQ(wall.Text, lengths[k]);
    const PlanPoint middle{(wall.From.X + wall.To.X) / 2, (wall.From.Y + wall.To.Y) / 2};
    EXPECT_FALSE(OnFloor(r, {middle.X + 0.1 * wall.OutX, middle.Y + 0.1 * wall.OutY})) << k;
    EXPECT_TRUE(OnFloor(r, {middle.X - 0.1 * wall.OutX, middle.Y - 0.1 * wall.OutY})) << k;
  }
  // The map counts the floor's points alone, the zones end at its walls.
  EXPECT_EQ(plan.MapPoints, 896);
  ASSERT_FALSE(plan.Zones.empty());
  for (const CoveredZone& zone : plan.Zones) {
    for (const PlanPoint& p : zone.Outline) {
      EXPECT_TRUE(OnFloor(r, p, 1e-6)) << p.X << ", " << p.Y;
    }
  }

  Drawing dxf;
  std::istringstream in(*RoomDxf(room, result));
  DL_Dxf reader;
  ASSERT_TRUE(reader.in(in, &dxf));
  EXPECT_EQ(dxf.OutlineCorners, plan.Outline);
  EXPECT_EQ(dxf.Dimensions, (std::vector<std::string>{"8", "10", "4", "6", "4", "4"}));

  const std::string svg = *RoomSvg(room, result);
  const std::size_t outline = svg.find("<path id=\"outline\"");
  ASSERT_NE(outline, std::string::npos);
  const std::string d = svg.substr(outline, svg.find("/>", outline) - outline);
  EXPECT_EQ(std::count(d.begin(), d.end(), 'L'), 5) << d;
  EXPECT_NE(svg.find("<g id=\"map\" fill-opacity=\"0.55\" clip-path=\"url(#floor)\">"),
            std::string::npos);
  for (const char* text : {">8 м<", ">10 м<", ">6 м<"}) {
    EXPECT_NE(svg.find(text), std::string::npos) << text;
  }
}

}  // namespace
}  // namespace planner

#include <nlohmann/json.hpp>

namespace planner {
namespace {

TEST(OutlinePlan, TheJsonGivesTheLoudspeakersInTheRoomsOwnCoordinates) {
  // A 20 × 8 m room turned on the plan so that its length runs along (0.8, 0.6).
  Project project;
  Room room;
  room.Name = "Зал";
  room.Outline = {{0, 0}, {16, 12}, {11.2, 18.4}, {-4.8, 6.4}};
  room.CeilingM = 3;
  room.Mount = MountType::Wall;
  room.Speaker = SpeakerFigures{10, 95};
  room.NoiseDb = 55;
  project.Rooms = {room};
  const ProjectResults results = Evaluate(project);
  const nlohmann::json json = nlohmann::json::parse(ExportJson(results));
  const nlohmann::json& speakers = json["rooms"][0]["layout"]["loudspeakers"];
  ASSERT_FALSE(speakers.empty());
  Room own = room;
  for (const nlohmann::json& s : speakers) {
    PlacedSpeaker placed{s["x"], s["y"], s["z"], s["aim_x"], s["aim_y"], s["aim_z"]};
    // On a wall of the turned outline, aimed square to it into the room: the walls of the long
    // sides run along (0.8, 0.6), so an aim across them is ±(−0.6, 0.8).
    EXPECT_NEAR(std::fabs(placed.AimX * 0.8 + placed.AimY * 0.6), 0, 1e-3);
    own.Speakers.push_back(placed);
  }
  // Given back as the room's own, they are the same loudspeakers: the same map.
  const RoomResult again = EvaluateRoom(own, *FindRuleSet("sp3-2009"));
  ASSERT_TRUE(again.Map && results.Rooms[0].Map);
  EXPECT_NEAR(again.Map->MinDb, results.Rooms[0].Map->MinDb, 0.01);
  EXPECT_NEAR(again.Map->MaxDb, results.Rooms[0].Map->MaxDb, 0.01);
}

}  // namespace
}  // namespace planner
