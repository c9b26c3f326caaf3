#include "core/planner/evaluate/evaluate.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <mutex>
#include <nlohmann/json.hpp>

#include "core/planner/export/exporters.h"
#include "core/planner/io/project_file.h"

namespace planner {
namespace {

Project Example() {
  std::ifstream in(PLANNER_EXAMPLE, std::ios::binary);
  auto read = ParseProject(std::string(std::istreambuf_iterator<char>(in), {}));
  EXPECT_TRUE(std::holds_alternative<Project>(read));
  return std::get<Project>(read);
}

TEST(Evaluate, EveryCoreGivesWhatOneCoreGivesAndReportsEachRoomOnce) {
  Project project = Example();
  // Enough rooms that the workers share them.
  const std::vector<Room> rooms = project.Rooms;
  for (int i = 0; i < 12; ++i) {
    for (Room room : rooms) {
      room.Name += ' ';
      room.Name += std::to_string(i);
      project.Rooms.push_back(room);
    }
  }
  EvaluateOptions one;
  one.Threads = 1;
  std::mutex mutex;
  std::vector<std::size_t> reports;
  EvaluateOptions all;
  all.Progress = [&](std::size_t done, std::size_t total) {
    std::lock_guard<std::mutex> lock(mutex);
    EXPECT_EQ(total, project.Rooms.size());
    reports.push_back(done);
  };
  const std::string sequential = ExportJson(Evaluate(project, one));
  EXPECT_EQ(ExportJson(Evaluate(project, all)), sequential);
  std::sort(reports.begin(), reports.end());
  ASSERT_EQ(reports.size(), project.Rooms.size());
  for (std::size_t i = 0; i < reports.size(); ++i) {
    EXPECT_EQ(reports[i], i + 1);
  }
}

TEST(Evaluate, LinesCarryTheirRoomsLayoutsAndTheBillCountsThem) {
  const Project project = Example();
  const ProjectResults results = Evaluate(project);
  ASSERT_EQ(results.Rooms.size(), project.Rooms.size());
  ASSERT_EQ(results.Lines.size(), 3u);
  for (std::size_t l = 0; l < project.Lines.size(); ++l) {
    int speakers = 0;
    double power = 0;
    for (std::size_t i = 0; i < project.Rooms.size(); ++i) {
      if (project.Rooms[i].Line == project.Lines[l].Id) {
        speakers += results.Rooms[i].Layout.Count;
        power += results.Rooms[i].Layout.Count * results.Rooms[i].LinePowerW;
      }
    }
    EXPECT_EQ(results.Lines[l].Speakers, speakers);
    EXPECT_DOUBLE_EQ(results.Lines[l].LoadW, power);
    EXPECT_DOUBLE_EQ(results.Lines[l].AmplifierMinW, power * 1.25);
  }
  // The staff room takes 3 W at the tap 1/2: 1.5 W on the line, 2 W in its level.
  EXPECT_EQ(results.Rooms[3].TappedPowerW, 2);
  EXPECT_DOUBLE_EQ(results.Rooms[3].LinePowerW, 1.5);
  EXPECT_TRUE(results.Rooms[3].Checks.empty());  // background: not checked

  double speakersBilled = 0;
  for (const BillItem& item : results.Bill) {
    speakersBilled += item.Unit == "шт" && item.Item.rfind("Усилитель", 0) != 0 ? item.Quantity : 0;
  }
  int laidOut = 0;
  for (const RoomResult& room : results.Rooms) {
    laidOut += room.Layout.Count;
  }
  EXPECT_EQ(speakersBilled, laidOut);
  EXPECT_EQ(results.Bill.back().Item, "Кабель 2×2,5 мм², Медь");
  EXPECT_EQ(results.Bill.back().Quantity, 90);
}

TEST(Evaluate, ARoomThatStopsIsReportedWithItsMessageAndTheOthersGoOn) {
  Project project = Example();
  project.Rooms[2].NoiseDb = 100;  // no loudspeaker of the list is loud enough
  project.Rooms[4].MountHeightM = 1.2;
  const ProjectResults results = Evaluate(project);
  EXPECT_EQ(results.Rooms[2].Stopped, "Выбранного динамика не достаточно для указанных параметров");
  EXPECT_EQ(results.Rooms[4].Stopped, "Слишком низкая высота потолков");
  for (const std::size_t i : {2u, 4u}) {
    EXPECT_FALSE(results.Rooms[i].Figures);
    EXPECT_EQ(results.Rooms[i].Layout.Count, 0);
    EXPECT_FALSE(results.Rooms[i].Map);
    EXPECT_FALSE(results.Rooms[i].ChecksOk());
  }
  EXPECT_TRUE(results.Rooms[0].ChecksOk());
  EXPECT_TRUE(results.Rooms[1].Map);
  EXPECT_FALSE(results.AllOk());

  const auto json = nlohmann::json::parse(ExportJson(results));
  const auto& stopped = json["rooms"][2];
  EXPECT_EQ(stopped["stopped"], "Выбранного динамика не достаточно для указанных параметров");
  for (const char* key : {"level_db", "range_m", "area_m2", "count", "layout", "map"}) {
    EXPECT_TRUE(stopped[key].is_null()) << key;
  }
}

// A room whose layout would need more loudspeakers than any room holds is refused, not hung on.
TEST(Evaluate, ALayoutBeyondAnyRoomIsRefusedWithAMessage) {
  Room room;
  room.Name = "Ангар";
  room.LengthM = 1000;
  room.WidthM = 1000;
  room.CeilingM = 3;
  room.Speaker = {"", 100, 110};
  room.NoiseDb = 40;
  const RoomResult result = EvaluateRoom(room, *FindRuleSet("sp3-2009"));
  ASSERT_TRUE(result.Stopped);
  EXPECT_NE(result.Stopped->find("Раскладка не построена"), std::string::npos) << *result.Stopped;
  EXPECT_TRUE(result.Figures);
  EXPECT_EQ(result.Layout.Count, 0);
}

TEST(Evaluate, TheJsonOutputKeepsTheAgreedKeysInSiUnits) {
  const ProjectResults results = Evaluate(Example());
  const auto json = nlohmann::json::parse(ExportJson(results));
  const auto& room = json["rooms"][0];
  EXPECT_EQ(room["name"], "Коридор 1 этажа");
  EXPECT_TRUE(room["stopped"].is_null());
  EXPECT_EQ(room["level_db"], 94);
  EXPECT_EQ(room["range_m"], 9);
  EXPECT_EQ(room["area_m2"], 8);
  EXPECT_EQ(room["count"], 15);
  EXPECT_EQ(room["layout"]["count"], 15);
  EXPECT_EQ(room["layout"]["rows"], 1);
  EXPECT_EQ(room["layout"]["columns"], 15);
  EXPECT_EQ(room["layout"]["loudspeakers"].size(), 15u);
  EXPECT_EQ(room["layout"]["loudspeakers"][0]["x"], 1.4);
  EXPECT_EQ(room["layout"]["loudspeakers"][0]["y"], 1.2);
  EXPECT_EQ(room["layout"]["loudspeakers"][0]["z"], 3);
  for (const char* key : {"height_m", "step_m", "min_db", "max_db", "mean_db", "share_ok"}) {
    EXPECT_TRUE(room["map"][key].is_number()) << key;
  }
  EXPECT_EQ(room["map"]["height_m"], 1.5);
  EXPECT_EQ(room["checks"][2]["clause"], "4.2");
  EXPECT_TRUE(room["checks"][2]["ok"].is_boolean());
  EXPECT_TRUE(room["checks"][2]["text"].is_string());
  const auto& line = json["lines"][0];
  for (const char* key :
       {"load_w", "amplifier_min_w", "loss_percent", "loss_db", "end_voltage_v"}) {
    EXPECT_TRUE(line[key].is_number()) << key;
  }
  EXPECT_EQ(line["id"], "L1");
  EXPECT_TRUE(line["ok"].is_boolean());
  EXPECT_EQ(json["bill"][0]["item"], "QL-12");
  EXPECT_EQ(json["bill"][0]["unit"], "шт");
}

}  // namespace
}  // namespace planner
