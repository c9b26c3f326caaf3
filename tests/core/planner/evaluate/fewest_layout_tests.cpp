#include "core/planner/evaluate/fewest_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/planner/evaluate/evaluate.h"
#include "core/planner/evaluate/layout.h"
#include "core/planner/evaluate/level_map.h"
#include "core/planner/evaluate/room_results_cache.h"

namespace planner {
namespace {

const RuleSet& Rules() {
  return *FindRuleSet("sp3-2009");
}

Room MakeRoom(const char* name, double length, double width, double ceiling, const char* model) {
  Room room;
  room.Name = name;
  room.LengthM = length;
  room.WidthM = width;
  room.CeilingM = ceiling;
  room.Speaker = *CatalogueModel::Named(model);
  room.Mount = CatalogueModel::Named(model)->Mount();
  room.Spacing = LayoutSpacing::Fewest;
  return room;
}

Room Corridor() {
  Room room = MakeRoom("Коридор", 60, 2.4, 2.7, "QL-12");
  room.NoiseDb = 50;
  return room;
}

Room Warehouse(const char* model) {
  Room room = MakeRoom("Склад", 72, 36, 8, model);
  room.MountHeightM = 6;
  room.TiltDeg = 30;
  room.NoiseDb = 60;
  return room;
}

bool PassesOnTheMap(const ResolvedRoom& r, const RoomLayout& layout) {
  RoomMeasures measures;
  measures.NoiseDb = r.NoiseDb;
  measures.AxisLevel3mDb = 200;  // not on the map: the search leaves it to the room's checks
  measures.WallTopM = 2.5;
  measures.CeilingM = 10;
  measures.Map = SummariseLevelMap(r, layout, r.NoiseDb + r.OverlapDb);
  for (const CheckResult& check : CheckRoom(Rules(), r, measures)) {
    if (!check.Ok) {
      return false;
    }
  }
  return true;
}

// Every fewest room passes its checks, and no candidate with fewer loudspeakers does: each one is
// mapped whole here, without the search's shortcuts.
TEST(FewestLayout, TheFewestPassesAndNoCandidateWithFewerDoes) {
  const struct {
    Room Given;
    int AtMost;
  } cases[] = {
      // 29 at 2.7 m pitch today; 8 at 8 m pitch pass by the map.
      {Corridor(), 10},
      {MakeRoom("Класс", 9, 6, 3.2, "QL-12"), kMaxRoomSpeakers},
      {[] {
         Room hall = MakeRoom("Зал", 24, 6, 4, "QL-27");
         hall.NoiseDb = 55;
         return hall;
       }(),
       kMaxRoomSpeakers},
      {Warehouse("QL-36"), kMaxRoomSpeakers},
  };
  for (const auto& c : cases) {
    const ResolvedRoom r = Resolve(c.Given);
    const RoomResult result = EvaluateRoom(c.Given, Rules());
    ASSERT_FALSE(result.Stopped) << r.Name << ": " << *result.Stopped;
    const int count = result.Layout.Count;
    EXPECT_LE(count, c.AtMost) << r.Name;
    EXPECT_TRUE(result.ChecksOk()) << r.Name << " with " << count;
    for (const CheckResult& check : result.Checks) {
      EXPECT_TRUE(check.Ok) << r.Name << ": " << check.Text;
    }
    for (int fewer = 1; fewer < count; ++fewer) {
      for (const RoomLayout& layout : CandidateLayouts(r, fewer)) {
        EXPECT_FALSE(PassesOnTheMap(r, layout))
            << r.Name << ": " << layout.Rows << " × " << layout.Columns << " passes";
      }
    }
  }
}

TEST(FewestLayout, HornsHangInRowsInsideTheRoomAndADeepRoomGetsMoreThanOne) {
  for (const char* model : {"QL-33", "QL-36"}) {
    const RoomResult result = EvaluateRoom(Warehouse(model), Rules());
    ASSERT_FALSE(result.Stopped) << model;
    EXPECT_TRUE(result.ChecksOk()) << model;
    // The square horn's footprint is shorter than the hall; the round one's reaches the whole
    // length within its range, and one row may do.
    if (std::string(model) == "QL-33") {
      ASSERT_LT(HornFootprintM(Resolve(Warehouse(model)), result.Figures->RangeM), 72);
      EXPECT_GT(result.Layout.Rows, 1) << model;
    }
    for (const PlacedSpeaker& s : result.Layout.Speakers) {
      EXPECT_GE(s.X, 0) << model;
      EXPECT_LE(s.X, 72) << model;
      EXPECT_GE(s.Y, 0) << model;
      EXPECT_LE(s.Y, 36) << model;
      EXPECT_EQ(s.Z, 6) << model;
    }
  }
}

TEST(FewestLayout, TheFootprintIsBetweenTheNearAndFarEdgeOfTheBeam) {
  // 4.5 m above the plane, tilted 30°, a vertical beam of 40°: the edges at 10° and 50° below
  // the horizon, 4.5 / tan 50° = 3.776 m and 4.5 / tan 10° = 25.521 m away.
  Room room = Warehouse("QL-33");
  room.VerticalDeg = 40;
  EXPECT_NEAR(HornFootprintM(Resolve(room), 100), 25.521 - 3.776, 1e-3);
  // A range of 10 m reaches sqrt(100 − 20.25) = 8.930 m along the plane.
  EXPECT_NEAR(HornFootprintM(Resolve(room), 10), 8.930 - 3.776, 1e-3);
}

TEST(FewestLayout, ARoomNoLayoutCanPassSaysSoAndKeepsALayout) {
  // 130 dB at 1 m, 1.5 m above the plane: every point under a loudspeaker is above 120 dBA.
  Room loud = MakeRoom("Цех", 10, 10, 3, "QL-12");
  loud.Speaker = SpeakerFigures{100, 110};
  loud.NoiseDb = 100;
  loud.OverlapDb = 3;
  const RoomResult result = EvaluateRoom(loud, Rules());
  ASSERT_FALSE(result.Stopped);
  EXPECT_GE(result.Layout.Count, 1);
  EXPECT_FALSE(result.ChecksOk());
  ASSERT_FALSE(result.Warnings.empty());
  EXPECT_NE(result.Warnings.back().find("ни одна раскладка до 10000"), std::string::npos)
      << result.Warnings.back();
}

TEST(Layouts, ABedroomIsLaidOutAtThePillow) {
  // A hotel bedroom, QL-12 at the 1/3 tap (1 W): at 1.5 m the page asks for 3, laid out 2 × 2.
  Room bedroom = MakeRoom("Номер", 4.5, 3.6, 2.7, "QL-12");
  bedroom.Purpose = RoomPurpose::Sleeping;
  bedroom.Tap = 3;
  bedroom.NoiseDb = 30;
  // Searched: one in the middle gives 70.8 dB at the pillow, worked by hand, and passes 4.3.
  const RoomResult fewest = EvaluateRoom(bedroom, Rules());
  EXPECT_EQ(fewest.Layout.Count, 1);
  EXPECT_TRUE(fewest.ChecksOk());
  EXPECT_NEAR(fewest.Map->MinDb, 70.8, 0.05);
  EXPECT_EQ(fewest.Map->HeightM, 0.6);
  // Calculated: the page's count at the head's drop of 2.1 m lays it out; its figures at the
  // listening height stay beside.
  bedroom.Spacing = LayoutSpacing::Calculated;
  const RoomResult result = EvaluateRoom(bedroom, Rules());
  ASSERT_TRUE(result.Figures && result.HeadFigures);
  EXPECT_EQ(result.Figures->Count, 3);
  EXPECT_EQ(result.HeadFigures->Count, 2);
  EXPECT_EQ(result.Layout.Count, 2);
  EXPECT_TRUE(result.ChecksOk());
}

TEST(Layouts, AWallRoomDeeperThanTwoReachesIsWarned) {
  // 99 dB + 10·lg 40 W = 115 dB, 16 dB over noise and overlap: a range of 7 m.
  Room hall = MakeRoom("Зал", 30, 20, 6, "QL-27");
  hall.Spacing = LayoutSpacing::Calculated;
  hall.NoiseDb = 89;
  const RoomResult result = EvaluateRoom(hall, Rules());
  ASSERT_TRUE(result.Figures);
  ASSERT_LT(result.Figures->RangeM, 7);
  bool warned = false;
  for (const std::string& w : result.Warnings) {
    warned = warned || (w.find("глубиной 20 м") != std::string::npos &&
                        w.find("потолочные или рупорные") != std::string::npos);
  }
  EXPECT_TRUE(warned);
}

TEST(Layouts, ALayoutTheEngineerOwnsIsMappedAsItIs) {
  Room room = MakeRoom("Класс", 9, 6, 3.2, "QL-12");
  room.Speakers = {{1, 1, 3.2, 0, 0, -1}, {8, 5, 3.2, 0, 0, -2}};
  const RoomResult own = EvaluateRoom(room, Rules());
  ASSERT_EQ(own.Layout.Count, 2);
  EXPECT_EQ(own.Layout.Speakers[0], room.Speakers[0]);
  EXPECT_EQ(own.Layout.Speakers[1].AimZ, -1);  // the aim made a unit vector
  room.Speakers.clear();
  room.Count = 3;
  const RoomResult fixed = EvaluateRoom(room, Rules());
  EXPECT_EQ(fixed.Layout.Count, 3);
  EXPECT_EQ(fixed.Layout.Columns, 3);
}

// A classroom of 12 × 8 × 3 m with 64 dBA of pink noise and small loudspeakers (1 W, 86 dB): one
// of them is loud enough, but its high bands drown in the noise.
Room NoisyClassroom(double reverberationS) {
  Room room;
  room.Name = "Класс";
  room.LengthM = 12;
  room.WidthM = 8;
  room.CeilingM = 3;
  room.Speaker = SpeakerFigures{1, 86};
  room.DirectivityDeg = 90;
  room.NoiseDb = 64;
  room.Spacing = LayoutSpacing::Fewest;
  room.Acoustics = RoomAcousticsInput{{reverberationS}, {}, {}};
  return room;
}

bool Warned(const RoomResult& result, const std::string& start) {
  return std::any_of(result.Warnings.begin(), result.Warnings.end(),
                     [&](const std::string& w) { return w.starts_with(start); });
}

const CheckResult* StiCheck(const RoomResult& result) {
  for (const CheckResult& check : result.Checks) {
    if (check.Clause == "STI") {
      return &check;
    }
  }
  return nullptr;
}

TEST(Layouts, FewestAddsLoudspeakersUntilTheIndexMeetsTheCriteria) {
  Project project;
  project.Rooms = {NoisyClassroom(1.2)};
  const ProjectResults plain = Evaluate(project);
  ASSERT_EQ(plain.Rooms[0].Layout.Count, 1);  // the levels alone
  project.Intelligibility = "sti-0.50";
  const ProjectResults results = Evaluate(project);
  const RoomResult& room = results.Rooms[0];
  EXPECT_GT(room.Layout.Count, 1);
  ASSERT_NE(StiCheck(room), nullptr);
  EXPECT_TRUE(StiCheck(room)->Ok) << StiCheck(room)->Text;
  for (const CheckResult& check : room.Checks) {
    // The fire code's clauses pass too; a room on no line fails only for that.
    EXPECT_TRUE(check.Ok || check.Clause.empty()) << check.Clause << ": " << check.Text;
  }
  EXPECT_FALSE(Warned(room, "Подбор"));
  // Fewest: no layout of one loudspeaker less meets the criteria on its whole map.
  const ResolvedRoom r = Resolve(project.Rooms[0]);
  const auto& criteria = *FindIntelligibilityCriteria("sti-0.50");
  for (const RoomLayout& fewer : CandidateLayouts(r, room.Layout.Count - 1)) {
    const MapSummary map = SummariseLevelMap(r, fewer, room.Map->ThresholdDb);
    ASSERT_TRUE(map.Sti);
    EXPECT_FALSE(MeetsIntelligibility(*map.Sti, criteria)) << fewer.Rows << "×" << fewer.Columns;
  }

  // Kept results follow the criteria: naming them again lays the room out anew.
  RoomResultCache cache;
  project.Intelligibility.clear();
  EXPECT_EQ(EvaluateKept(cache, project).Rooms[0].Layout.Count, 1);
  project.Intelligibility = "sti-0.50";
  EXPECT_EQ(EvaluateKept(cache, project).Rooms[0].Layout.Count, room.Layout.Count);
}

// Where more loudspeakers cannot help, the search keeps the fewest that passes on the levels and
// the room says why: a hall whose reverberation caps the index below the bound (the ceiling's own
// warning), and a room that could reach it in theory but whose index no longer rises with more.
TEST(Layouts, FewestStopsWhereMoreLoudspeakersCannotRaiseTheIndex) {
  Room hall = MakeRoom("Спортзал", 30, 20, 8, "QL-12");
  hall.Speaker = SpeakerFigures{10, 90};
  hall.DirectivityDeg = 90;
  hall.NoiseDb = 45;
  hall.Acoustics = RoomAcousticsInput{{4.0}, {}, {}};
  const struct {
    Room Given;
    const char* Warning;
  } cases[] = {
      {hall, "разборчивость ограничена реверберацией: STI не выше 0,"},
      {NoisyClassroom(1.4), "Подбор: ни одна из проверенных раскладок с большим числом"},
  };
  for (const auto& c : cases) {
    Project project;
    project.Rooms = {c.Given};
    const int levelsAlone = Evaluate(project).Rooms[0].Layout.Count;
    project.Intelligibility = "sti-0.50";
    const RoomResult room = Evaluate(project).Rooms[0];
    EXPECT_EQ(room.Layout.Count, levelsAlone) << c.Given.Name;
    EXPECT_TRUE(Warned(room, c.Warning)) << c.Given.Name;
    ASSERT_NE(StiCheck(room), nullptr);
    EXPECT_FALSE(StiCheck(room)->Ok);
  }
}

}  // namespace
}  // namespace planner
