#include "core/planner/evaluate/evaluate.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <nlohmann/json.hpp>

#include "core/planner/evaluate/room_results_cache.h"
#include "core/planner/export/exporters.h"
#include "core/planner/io/project_file.h"

namespace planner {
namespace {

Project Example() {
  std::ifstream in(PLANNER_EXAMPLE, std::ios::binary);
  auto read = ParseProject(std::string(std::istreambuf_iterator<char>(in), {}));
  EXPECT_TRUE(read.Ok());
  return read.Ok() ? *read : Project{};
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

// Three small rooms (2 × 2 m), each with one 100 W loudspeaker at the tap 1/3, on three lines of
// copper 1.5 mm² that leave the voltage and temperature to the file's defaults (100 V, 20 °C) or
// give 70 V. Worked by hand: 33.33 W on each line; the loop of 200 m is 2 · 0.0175 · 200 / 1.5 · (1
// + 0.004 · 2) = 4.704 Ω, of 900 m 21.168 Ω; Z = U² / P is 300 Ω at 100 V and 147 Ω at 70 V; the
// loss 100 · R / (R + Z), and 20 · lg((R + Z) / Z) in dB: the level the loudspeaker loses at
// the end voltage U · Z / (R + Z).
constexpr const char* kThreeLines = R"({"format": "pa-project", "version": 1,
  "lines": [{"id": "L1", "length_m": 200},
            {"id": "L2", "length_m": 200, "voltage_v": 70},
            {"id": "L3", "length_m": 900, "voltage_v": 70}],
  "rooms": [
    {"name": "A", "length_m": 2, "width_m": 2, "ceiling_m": 3, "tap": "1/3",
     "loudspeaker": {"power_w": 100, "sensitivity_db": 90}, "line": "L1"},
    {"name": "B", "length_m": 2, "width_m": 2, "ceiling_m": 3, "tap": "1/3",
     "loudspeaker": {"power_w": 100, "sensitivity_db": 90}, "line": "L2"},
    {"name": "C", "length_m": 2, "width_m": 2, "ceiling_m": 3, "tap": "1/3",
     "loudspeaker": {"power_w": 100, "sensitivity_db": 90}, "line": "L3"}]})";

TEST(Evaluate, ALinesFiguresFromItsRoomsAndTheFilesDefaults) {
  auto read = ParseProject(kThreeLines);
  ASSERT_TRUE(read.Ok()) << read.Err().Text();
  const ProjectResults results = Evaluate(*read);
  for (const RoomResult& room : results.Rooms) {
    ASSERT_EQ(room.Layout.Count, 1) << room.Name;
    EXPECT_EQ(room.TappedPowerW, 33) << room.Name;  // the level takes whole watts
  }
  const struct {
    double Resistance, Impedance, Loss, LossDb, EndVoltage, Current;
    bool LossOk;  // against the default bound of 10 %
  } expected[] = {
      {4.704, 300, 1.543793, 0.135138, 98.45621, 0.3281874, true},
      {4.704, 147, 3.100775, 0.273594, 67.82946, 0.4614249, true},
      {21.168, 147, 12.587413, 1.168520, 61.18881, 0.4162504, false},
  };
  ASSERT_EQ(results.Lines.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    const LineResult& line = results.Lines[i];
    const auto& e = expected[i];
    EXPECT_EQ(line.Speakers, 1) << line.Id;
    EXPECT_NEAR(line.LoadW, 33.3333, 1e-4) << line.Id;
    EXPECT_NEAR(line.AmplifierMinW, 41.6667, 1e-4) << line.Id;
    EXPECT_NEAR(line.ResistanceOhm, e.Resistance, 1e-9) << line.Id;
    EXPECT_NEAR(line.LoadImpedanceOhm, e.Impedance, 1e-9) << line.Id;
    EXPECT_NEAR(line.LossPercent, e.Loss, 1e-5) << line.Id;
    EXPECT_NEAR(line.LossDb, e.LossDb, 1e-5) << line.Id;
    EXPECT_NEAR(line.EndVoltageV, e.EndVoltage, 1e-4) << line.Id;
    EXPECT_NEAR(line.CurrentA, e.Current, 1e-6) << line.Id;
    EXPECT_EQ(line.LossOk, e.LossOk) << line.Id;
    // The room's map and its 4.1 figure lose the line's drop, against the room at full voltage.
    const RoomResult& fed = results.Rooms[i];
    const RoomResult full = EvaluateRoom(read->Rooms[i], *FindRuleSet("sp3-2009"));
    ASSERT_TRUE(fed.Map && full.Map);
    EXPECT_NEAR(full.Map->MinDb - fed.Map->MinDb, e.LossDb, 1e-4) << line.Id;
    EXPECT_NEAR(full.Map->MaxDb - fed.Map->MaxDb, e.LossDb, 1e-4) << line.Id;
    ASSERT_FALSE(fed.Checks.empty());
    EXPECT_LT(fed.Checks[0].Value, full.Checks[0].Value) << line.Id;
  }
}

// A 10 W, 90 dB loudspeaker at the tap 1 is 100 dB at 1 m and 100 − 20 · lg 3 = 90.458 dB at 3 m
// on its axis; with the noise of 70 dB the total is 10 · lg(10^9.0458 + 10^7) = 90.496 dBA.
TEST(Evaluate, ClauseFourOneTakesTheLevelThreeMetresOnTheAxisWithTheNoise) {
  Room room;
  room.Name = "A";
  room.LengthM = 3;
  room.WidthM = 3;
  room.CeilingM = 3;
  room.Speaker = SpeakerFigures{10, 90};
  room.NoiseDb = 70;
  const RoomResult result = EvaluateRoom(room, *FindRuleSet("sp3-2009"));
  ASSERT_FALSE(result.Stopped) << *result.Stopped;
  ASSERT_FALSE(result.Checks.empty());
  EXPECT_EQ(result.Checks[0].Clause, "4.1");
  EXPECT_NEAR(result.Checks[0].Value, 90.4965, 1e-3);
  EXPECT_EQ(result.Checks[0].Text, "общий уровень в 3 м по оси 90,5 дБА ≥ 75 дБА");
}

// A QL-12 (3 W, 90 dB) at the tap 1/2 is mapped at 1.5 W, 10·lg 2 = 3.01 dB below the same
// loudspeaker at the tap 1 everywhere; the whole watts of the first page (2 W) would make it
// 1.76 dB. Its 4.1 figure: 90 + 10·lg 1.5 − 20·lg 3 = 82.22 dB, with the noise of 70 dB 82.47 dBA.
// The rooms on a line are mapped when the rooms are combined: also on a line that loses nothing
// (no length) and on one whose cable is not in the table, both at the full voltage.
TEST(Evaluate, EveryRoomOnALineIsMappedWhateverTheLine) {
  Project project;
  Line lossless;
  lossless.Id = "L1";
  lossless.LengthM = 0;
  Line unknown;
  unknown.Id = "L2";
  unknown.Material = "Серебро";
  project.Lines = {lossless, unknown};
  Room room;
  room.Name = "A";
  room.LengthM = 4;
  room.WidthM = 4;
  room.CeilingM = 3;
  const RoomResult alone = EvaluateRoom(room, *FindRuleSet("sp3-2009"));
  ASSERT_TRUE(alone.Map);
  for (const char* id : {"L1", "L2"}) {
    room.Line = id;
    project.Rooms = {room};
    const ProjectResults results = Evaluate(project);
    ASSERT_TRUE(results.Rooms[0].Map) << id;
    EXPECT_EQ(results.Rooms[0].Map->MinDb, alone.Map->MinDb) << id;
    EXPECT_EQ(results.Rooms[0].Checks, alone.Checks) << id;
  }
}

TEST(Evaluate, TheMapAndClauseFourOneTakeTheTappedPowerExactly) {
  Room room;
  room.Name = "A";
  room.LengthM = 4;
  room.WidthM = 4;
  room.CeilingM = 3;
  room.NoiseDb = 70;
  const RoomResult full = EvaluateRoom(room, *FindRuleSet("sp3-2009"));
  room.Tap = 2;
  const RoomResult half = EvaluateRoom(room, *FindRuleSet("sp3-2009"));
  ASSERT_TRUE(full.Map && half.Map);
  ASSERT_EQ(full.Layout.Speakers.size(), half.Layout.Speakers.size());
  EXPECT_NEAR(full.Map->MaxDb - half.Map->MaxDb, 3.0103, 1e-4);
  EXPECT_NEAR(full.Map->MinDb - half.Map->MinDb, 3.0103, 1e-4);
  ASSERT_FALSE(half.Checks.empty());
  EXPECT_NEAR(half.Checks[0].Value, 82.4715, 1e-3);
}

TEST(Evaluate, TheBillCountsTheLaidOutLoudspeakers) {
  const Project project = Example();
  const ProjectResults results = Evaluate(project);
  ASSERT_EQ(results.Rooms.size(), project.Rooms.size());
  ASSERT_EQ(results.Lines.size(), 3u);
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
  room.Speaker = SpeakerFigures{100, 110};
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

// Each step edits the project the step before left; the cache keeps the results of the last one.
TEST(Evaluate, KeptResultsWorkOutOnlyTheRoomsAnEditChangedAndEqualAWholeEvaluation) {
  struct Step {
    const char* What;
    std::function<void(Project&)> Edit;
    std::size_t Evaluated;
  };
  const Step steps[] = {
      {"first evaluation", [](Project&) {}, 8},
      {"nothing changed", [](Project&) {}, 0},
      {"one room's length", [](Project& p) { p.Rooms[2].LengthM += 1; }, 1},
      {"one room's line", [](Project& p) { p.Rooms[0].Line = "L3"; }, 1},
      {"a line's length", [](Project& p) { p.Lines[1].LengthM = 300; }, 0},
      {"two rooms swapped", [](Project& p) { std::swap(p.Rooms[1], p.Rooms[5]); }, 0},
      {"a room deleted", [](Project& p) { p.Rooms.erase(p.Rooms.begin() + 3); }, 0},
      {"a room duplicated under a new name",
       [](Project& p) {
         Room copy = p.Rooms[4];
         copy.Name += " (2)";
         p.Rooms.insert(p.Rooms.begin() + 5, copy);
       },
       1},
      {"the same room twice", [](Project& p) { p.Rooms.push_back(p.Rooms[0]); }, 0},
      {"the headroom", [](Project& p) { p.AmplifierHeadroom = 1.5; }, 0},
      {"an unknown rule set", [](Project& p) { p.Rules = "sp3-2031"; }, 9},
  };
  RoomResultCache cache;
  Project project = Example();
  for (const Step& step : steps) {
    SCOPED_TRACE(step.What);
    step.Edit(project);
    std::atomic<std::size_t> evaluated{0};
    EvaluateOptions options;
    options.Progress = [&](std::size_t, std::size_t) { ++evaluated; };
    const ProjectResults kept = EvaluateKept(cache, project, options);
    EXPECT_EQ(evaluated, step.Evaluated);
    EXPECT_EQ(ExportJson(kept), ExportJson(Evaluate(project)));
    EXPECT_LE(cache.Size(), project.Rooms.size());
  }
}

TEST(Evaluate, ACancelledEvaluationBeginsNoFurtherRoom) {
  const Project project = Example();
  std::atomic<bool> cancel{false};
  std::size_t evaluated = 0;
  EvaluateOptions options;
  options.Threads = 1;
  options.Cancel = &cancel;
  options.Progress = [&](std::size_t done, std::size_t) {
    evaluated = done;
    if (done == 2) {
      cancel = true;  // as the window does from its own thread when a newer edit comes
    }
  };
  const std::vector<std::size_t> all{0, 1, 2, 3, 4, 5, 6, 7};
  EXPECT_FALSE(EvaluateRooms(project, all, options).has_value());
  EXPECT_EQ(evaluated, 2u);
  cancel = false;
  options.Progress = nullptr;
  ASSERT_TRUE(EvaluateRooms(project, all, options).has_value());  // a flag not set stops nothing
}

}  // namespace
}  // namespace planner
