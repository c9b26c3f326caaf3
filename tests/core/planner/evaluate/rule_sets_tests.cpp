#include "core/planner/evaluate/room_checks.h"
#include "core/planner/model/rule_sets.h"

#include <gtest/gtest.h>

#include <cmath>

namespace planner {
namespace {

// Every check of a room whose measures pass everything comfortably, by clause and text.
RoomMeasures Comfortable() {
  RoomMeasures m;
  m.NoiseDb = 60;
  m.AxisLevel3mDb = 90;
  m.Map.MinDb = 85;
  m.Map.MaxDb = 95;
  m.WallTopM = 2.5;
  m.CeilingM = 3;
  return m;
}

Room RoomOf(RoomPurpose purpose, MountType mount) {
  Room room;
  room.Purpose = purpose;
  room.Mount = mount;
  return room;
}

std::vector<std::string> Clauses(const std::vector<CheckResult>& checks) {
  std::vector<std::string> out;
  for (const auto& c : checks) {
    out.push_back(c.Clause);
  }
  return out;
}

const RuleSet& Sp3() {
  const RuleSet* set = FindRuleSet("sp3-2009");
  EXPECT_NE(set, nullptr);
  return *set;
}

TEST(RuleSets, EachRoomGetsTheRulesOfItsPurposeAndMounting) {
  using V = std::vector<std::string>;
  const RoomMeasures m = Comfortable();
  EXPECT_EQ(
      Clauses(CheckRoom(Sp3(), Resolve(RoomOf(RoomPurpose::Evacuation, MountType::Ceiling)), m)),
      (V{"4.1", "4.1", "4.2", "4.5"}));
  EXPECT_EQ(
      Clauses(CheckRoom(Sp3(), Resolve(RoomOf(RoomPurpose::Sleeping, MountType::Ceiling)), m)),
      (V{"4.1", "4.1", "4.3", "4.3", "4.5"}));
  // Horns hang on the walls as wall loudspeakers do.
  for (const MountType mount : {MountType::Wall, MountType::RoundHorn, MountType::SquareHorn}) {
    EXPECT_EQ(Clauses(CheckRoom(Sp3(), Resolve(RoomOf(RoomPurpose::Evacuation, mount)), m)),
              (V{"4.1", "4.1", "4.2", "4.4", "4.4", "4.5"}));
  }
  EXPECT_TRUE(
      CheckRoom(Sp3(), Resolve(RoomOf(RoomPurpose::Background, MountType::Wall)), m).empty());
  for (const auto& check :
       CheckRoom(Sp3(), Resolve(RoomOf(RoomPurpose::Sleeping, MountType::Wall)), m)) {
    EXPECT_TRUE(check.Ok) << check.Text;
  }
  EXPECT_EQ(Sp3().Title, "СП 3.13130.2009");
  EXPECT_EQ(FindRuleSet("sp3-2021"), nullptr);
}

// Each rule exactly at its bound passes, and a step beyond it fails, with the figures in the text.
TEST(RuleSets, EveryRuleHoldsAtItsBoundAndFailsJustBeyondIt) {
  const double axisFor75 = 10 * std::log10(std::pow(10.0, 7.5) - std::pow(10.0, 6.0));
  // Under a noise of 95 dB the loudest signal that keeps the total at 120 dBA is 119.986 dB: the
  // bound is on signal with noise, so 119.996 dB alone already exceeds it.
  const double maxFor120 = 10 * std::log10(std::pow(10.0, 12.0) - std::pow(10.0, 9.5));
  const struct {
    RoomPurpose Purpose;
    MountType Mount;
    std::size_t Index;  // of the check in the room's list
    void (*AtBound)(RoomMeasures&, double);
    double Bound, Beyond;
    const char* Passing;
    const char* Failing;
  } cases[] = {
      {RoomPurpose::Evacuation, MountType::Ceiling, 0,
       [](RoomMeasures& m, double v) { m.AxisLevel3mDb = v; }, axisFor75, axisFor75 - 0.01,
       "общий уровень в 3 м по оси 75,0 дБА ≥ 75 дБА",
       "общий уровень в 3 м по оси 74,99 дБА < 75 дБА"},
      {RoomPurpose::Evacuation, MountType::Ceiling, 1,
       [](RoomMeasures& m, double v) {
         m.NoiseDb = 95;
         m.Map.MinDb = 115;
         m.Map.MaxDb = v;
       },
       maxFor120, maxFor120 + 0.01, "наибольший общий уровень 120,0 дБА ≤ 120 дБА",
       "наибольший общий уровень 120,01 дБА > 120 дБА"},
      {RoomPurpose::Evacuation, MountType::Ceiling, 2,
       [](RoomMeasures& m, double v) { m.Map.MinDb = v; }, 75, 74.9,
       "наименьшее превышение сигнала над шумом 15,0 дБА ≥ 15 дБА",
       "наименьшее превышение сигнала над шумом 14,9 дБА < 15 дБА"},
      {RoomPurpose::Sleeping, MountType::Ceiling, 2,
       [](RoomMeasures& m, double v) { m.Map.MinDb = v; }, 75, 74.9,
       "наименьшее превышение сигнала над шумом 15,0 дБА ≥ 15 дБА",
       "наименьшее превышение сигнала над шумом 14,9 дБА < 15 дБА"},
      {RoomPurpose::Sleeping, MountType::Ceiling, 3,
       [](RoomMeasures& m, double v) {
         m.NoiseDb = 40;
         m.Map.MinDb = v;
       },
       70, 69.9, "наименьший уровень сигнала 70,0 дБА ≥ 70 дБА",
       "наименьший уровень сигнала 69,9 дБА < 70 дБА"},
      {RoomPurpose::Evacuation, MountType::Wall, 3,
       [](RoomMeasures& m, double v) { m.WallTopM = v; }, 2.3, 2.29,
       "верх громкоговорителя над полом 2,30 м ≥ 2,3 м",
       "верх громкоговорителя над полом 2,29 м < 2,3 м"},
      // 3.45 − 3.3 is 0.1499999… in binary: the bound is met all the same.
      {RoomPurpose::Evacuation, MountType::Wall, 4,
       [](RoomMeasures& m, double v) {
         m.CeilingM = 3.45;
         m.WallTopM = v;
       },
       3.3, 3.301, "от потолка до верха громкоговорителя 0,15 м ≥ 0,15 м",
       "от потолка до верха громкоговорителя 0,149 м < 0,15 м"},
      // A horn is held to 4.4 at its mounting point.
      {RoomPurpose::Evacuation, MountType::RoundHorn, 3,
       [](RoomMeasures& m, double v) { m.WallTopM = v; }, 2.3, 2.29,
       "точка крепления рупора над полом 2,30 м ≥ 2,3 м",
       "точка крепления рупора над полом 2,29 м < 2,3 м"},
      {RoomPurpose::Evacuation, MountType::SquareHorn, 4,
       [](RoomMeasures& m, double v) {
         m.CeilingM = 8;
         m.WallTopM = v;
       },
       7.85, 7.86, "от потолка до точки крепления рупора 0,15 м ≥ 0,15 м",
       "от потолка до точки крепления рупора 0,14 м < 0,15 м"},
      // 4.5: above 95 dBA of noise sound alone is not enough; the signal keeps its 15 dBA.
      {RoomPurpose::Evacuation, MountType::Ceiling, 3,
       [](RoomMeasures& m, double v) {
         m.NoiseDb = v;
         m.Map.MinDb = 115;
         m.Map.MaxDb = 116;
       },
       95, 95.01, "уровень шума 95,0 дБА ≤ 95 дБА",
       "уровень шума 95,01 дБА > 95 дБА: нужны также световые оповещатели"},
      {RoomPurpose::Sleeping, MountType::Wall, 6,
       [](RoomMeasures& m, double v) {
         m.NoiseDb = v;
         m.Map.MinDb = 115;
         m.Map.MaxDb = 116;
       },
       95, 98, "уровень шума 95,0 дБА ≤ 95 дБА",
       "уровень шума 98,0 дБА > 95 дБА: нужны также световые оповещатели"},
  };
  for (const auto& c : cases) {
    const Room room = RoomOf(c.Purpose, c.Mount);
    RoomMeasures m = Comfortable();
    c.AtBound(m, c.Bound);
    const auto passing = CheckRoom(Sp3(), Resolve(room), m);
    ASSERT_GT(passing.size(), c.Index);
    EXPECT_TRUE(passing[c.Index].Ok) << passing[c.Index].Text;
    EXPECT_EQ(passing[c.Index].Text, c.Passing);
    c.AtBound(m, c.Beyond);
    const auto failing = CheckRoom(Sp3(), Resolve(room), m);
    EXPECT_FALSE(failing[c.Index].Ok) << failing[c.Index].Text;
    EXPECT_EQ(failing[c.Index].Text, c.Failing);
    // Only the rule measured on the changed figure fails.
    for (std::size_t i = 0; i < failing.size(); ++i) {
      if (i != c.Index && failing[i].Clause != failing[c.Index].Clause) {
        EXPECT_TRUE(failing[i].Ok) << failing[i].Text;
      }
    }
  }
}

// The map's threshold is the bound the room's own rules set on its quietest point, whatever the
// overlap: 4.2 noise + 15, 4.3 the larger of noise + 15 and 70 dBA; noise + overlap only where no
// rule applies.
TEST(MapThreshold, TheBoundOfTheRuleTheRoomIsCheckedBy) {
  struct Case {
    RoomPurpose Purpose;
    double NoiseDb, OverlapDb;
    double ThresholdDb;
    const char* Clause;
  };
  const Case cases[] = {
      {RoomPurpose::Evacuation, 68, 10, 83, "4.2"},  // not 78: the overlap is not the rule
      {RoomPurpose::Evacuation, 60, 20, 75, "4.2"},  // a larger overlap neither
      {RoomPurpose::Sleeping, 35, 10, 70, "4.3"},    // 70 dBA above 35 + 15
      {RoomPurpose::Sleeping, 60, 10, 75, "4.3"},    // 60 + 15 above 70 dBA
      {RoomPurpose::Background, 45, 10, 55, ""},
  };
  for (const Case& c : cases) {
    Room room = RoomOf(c.Purpose, MountType::Ceiling);
    room.NoiseDb = c.NoiseDb;
    room.OverlapDb = c.OverlapDb;
    const MapThreshold threshold = MapThresholdOf(Sp3(), Resolve(room));
    EXPECT_EQ(threshold.Db, c.ThresholdDb) << c.NoiseDb;
    EXPECT_EQ(threshold.Clause, c.Clause) << c.NoiseDb;
  }
}

}  // namespace
}  // namespace planner
