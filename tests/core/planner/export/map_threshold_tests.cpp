// One threshold in every output: a classroom under 4.2 whose quietest point is 11.7 dB over its
// noise of 68 dB (below 15, above its overlap of 10) and a bedroom under 4.3 whose quietest point
// is 67.4 dB (above 35 + 15, below 70 dBA). Held to noise + overlap (78 and 45 dB) both plans were
// all green while their checks failed; now the JSON, the tables, the SVG and the DXF plans all
// count and draw against 83 and 70 dB.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/planner/evaluate/evaluate.h"
#include "core/planner/export/exporters.h"
#include "core/planner/export/room_plan.h"
#include "core/report/cp1251.h"

namespace planner {
namespace {

Project TwoRooms() {
  Project project;
  project.Name = "Пороги";
  Room classroom;
  classroom.Name = "Класс";
  classroom.LengthM = 8;
  classroom.WidthM = 6;
  classroom.CeilingM = 3;
  classroom.NoiseDb = 68;
  classroom.OverlapDb = 10;
  classroom.Purpose = RoomPurpose::Evacuation;
  Room bedroom;
  bedroom.Name = "Спальня";
  bedroom.LengthM = 6;
  bedroom.WidthM = 5;
  bedroom.CeilingM = 2.8;
  bedroom.Speaker = SpeakerFigures{1, 78};
  bedroom.NoiseDb = 35;
  bedroom.OverlapDb = 10;
  bedroom.Purpose = RoomPurpose::Sleeping;
  project.Rooms = {classroom, bedroom};
  return project;
}

const CheckResult* Check(const RoomResult& room, const std::string& clause, double bound) {
  for (const CheckResult& check : room.Checks) {
    if (check.Clause == clause && check.Bound == bound) {
      return &check;
    }
  }
  return nullptr;
}

TEST(MapThreshold, EveryOutputCountsAndDrawsAgainstTheRulesBound) {
  const Project project = TwoRooms();
  const ProjectResults results = Evaluate(project);
  ASSERT_EQ(results.Rooms.size(), 2u);
  struct Expected {
    const char* Clause;
    double Bound;        // the failing check's
    double ThresholdDb;  // what the map is held to
    const char* Legend;
  };
  const Expected expected[] = {{"4.2", 15, 83, "п. 4.2: не ниже 83 дБ"},
                               {"4.3", 70, 70, "п. 4.3: не ниже 70 дБ"}};

  const nlohmann::json json = nlohmann::json::parse(ExportJson(results));
  for (std::size_t i = 0; i < 2; ++i) {
    const RoomResult& room = results.Rooms[i];
    ASSERT_TRUE(room.Map) << room.Name << ": " << room.Stopped.value_or("");
    const CheckResult* check = Check(room, expected[i].Clause, expected[i].Bound);
    ASSERT_NE(check, nullptr) << room.Name;
    EXPECT_FALSE(check->Ok) << check->Text;
    // Under the old threshold no point failed; the quietest lies between it and the rule's.
    EXPECT_GT(room.Map->MinDb, project.Rooms[i].NoiseDb + project.Rooms[i].OverlapDb);
    EXPECT_LT(room.Map->MinDb, expected[i].ThresholdDb);

    EXPECT_EQ(room.Map->ThresholdDb, expected[i].ThresholdDb);
    EXPECT_GT(room.Map->FailingPoints, 0) << room.Name;
    EXPECT_LT(room.Map->ShareOk, 1) << room.Name;
    const auto& map = json["rooms"][i]["map"];
    EXPECT_EQ(map["threshold_db"], expected[i].ThresholdDb);
    EXPECT_EQ(map["threshold_clause"], expected[i].Clause);
    EXPECT_EQ(map["failing_points"], room.Map->FailingPoints);

    const RoomPlan plan = MakeRoomPlan(Resolve(project.Rooms[i]), room);
    EXPECT_EQ(plan.ThresholdDb, expected[i].ThresholdDb);
    EXPECT_EQ(plan.ThresholdText, expected[i].Legend);
    // The plan's failing points are the summary's: one count, one bound.
    EXPECT_EQ(plan.FailingPoints, room.Map->FailingPoints);
    EXPECT_TRUE(plan.Bands.front().Failing);

    const std::string svg = *RoomSvg(project.Rooms[i], room);
    EXPECT_NE(svg.find(std::string(">") + expected[i].Legend + "</text>"), std::string::npos);
    EXPECT_NE(svg.find("ниже порога: " + std::to_string(room.Map->FailingPoints) + " из"),
              std::string::npos);
    const std::string dxf = *RoomDxf(project.Rooms[i], room);
    EXPECT_NE(dxf.find("\n" + EncodeCp1251(expected[i].Legend) + "\n"), std::string::npos);
  }

  // The tables: the threshold beside the share that reaches it.
  const std::string text = ExportText(results);
  EXPECT_NE(text.find("Порог, дБ"), std::string::npos);
  EXPECT_NE(text.find("     83,0 "), std::string::npos) << text;
  EXPECT_NE(text.find("     70,0 "), std::string::npos) << text;
  const std::vector<ExportFile> csv = ExportCsv(results);
  ASSERT_FALSE(csv.empty());
  EXPECT_EQ(csv[0].Name, "rooms.csv");
  EXPECT_NE(csv[0].Bytes.find("Порог, дБ"), std::string::npos);
  EXPECT_NE(csv[0].Bytes.find(";83,0;"), std::string::npos) << csv[0].Bytes;
  EXPECT_NE(csv[0].Bytes.find(";70,0;"), std::string::npos) << csv[0].Bytes;
}

}  // namespace
}  // namespace planner
