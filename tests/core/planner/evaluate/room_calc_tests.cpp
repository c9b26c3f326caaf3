#include "core/planner/evaluate/room_calc.h"

#include <gtest/gtest.h>

#include <charconv>
#include <random>

#include "core/coverage/coverage_calc.h"
#include "core/coverage/coverage_catalogue.h"

namespace planner {
namespace {

std::string Text(double v) {
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
  return std::string(buffer, end);
}

// What a user would type into the first page for the room, written here independently of the
// planner: the mounting type's angles and the mounting height as the page's defaults.
CoverageInputs TypedInputs(const Room& room) {
  CoverageInputs in;
  const bool ceiling = room.Mount == MountType::Ceiling;
  const bool wall = room.Mount == MountType::Wall;
  const bool square = room.Mount == MountType::SquareHorn;
  in.CmbGn = room.DirectivityDeg ? Text(*room.DirectivityDeg)
             : ceiling           ? "90"
             : wall              ? "120"
             : square            ? "60"
                                 : "40";
  in.CmbDv = room.VerticalDeg ? Text(*room.VerticalDeg) : ceiling ? "90" : wall ? "180" : "40";
  in.CmbUN = room.TiltDeg ? Text(*room.TiltDeg) : "0";
  in.CmbUPS = Text(room.OverlapDb);
  in.CmbVP = Text(room.ListeningHeightCm);
  in.TxtPv = Text(FiguresOf(room.Speaker).PowerW);
  in.TxtPd = Text(FiguresOf(room.Speaker).SensitivityDb);
  in.TxtN = Text(room.NoiseDb);
  in.TxtH = room.MountHeightM ? Text(*room.MountHeightM)
            : ceiling         ? Text(room.CeilingM)
                              : Text(std::min(3.0, room.CeilingM));
  in.TxtL = Text(room.LengthM);
  in.TxtW = Text(room.WidthM);
  in.PowerTapMember = room.Tap;
  in.Mount = room.Mount;
  return in;
}

TEST(RoomCalc, TheStartUpRoomGivesThePagesFigures) {
  Room room;
  room.Speaker = CatalogueModel();
  const RoomCalculation calc = CalculateRoom(Resolve(room));
  ASSERT_FALSE(calc.Outcome.Stopped);
  ASSERT_TRUE(calc.Figures);
  EXPECT_EQ(calc.Figures->LevelDb, 94);
  EXPECT_EQ(calc.Figures->RangeM, 6);
  EXPECT_EQ(calc.Figures->AreaM2, 8);
  EXPECT_EQ(calc.Figures->Count, 5);
}

// Random rooms of every mounting type, in steps a user types (tenths of a metre, whole degrees),
// some of them out of the page's ranges: the planner's outcome is the page's for the same texts.
TEST(RoomCalc, RandomRoomsGiveExactlyWhatThePageShows) {
  std::mt19937 random(20261231);
  // A whole multiple of `step`, divided by `per` (10 for tenths): the double nearest the decimal.
  const auto pick = [&random](int low, int high, int step, double per = 1) {
    std::uniform_int_distribution<int> n(0, (high - low) / step);
    return (low + n(random) * step) / per;
  };
  const MountType mounts[] = {MountType::Ceiling, MountType::Wall, MountType::RoundHorn,
                              MountType::SquareHorn};
  int completed = 0, stopped = 0;
  for (int i = 0; i < 2000; ++i) {
    Room room;
    room.Mount = mounts[i % 4];
    room.Speaker = SpeakerFigures{pick(1, 60, 1), pick(84, 110, 1)};
    room.LengthM = pick(10, 800, 1, 10);
    room.WidthM = pick(10, 400, 1, 10);
    room.CeilingM = pick(20, 120, 1, 10);
    if (i % 3 == 0) {
      room.MountHeightM = pick(10, static_cast<int>(room.CeilingM * 10 + 0.5), 1, 10);
    }
    if (i % 2 == 0) {
      room.DirectivityDeg = pick(5, 180, 5);
      room.VerticalDeg = pick(5, 180, 5);
      room.TiltDeg = pick(0, 95, 5);
    }
    room.Tap = 1 + i % 3;
    room.OverlapDb = pick(3, 20, 1);
    room.ListeningHeightCm = pick(120, 190, 10);
    room.NoiseDb = pick(20, 90, 5);

    CoverageState expectedState;
    const CoverageOutcome expected =
        Calculate(expectedState, TypedInputs(room), NumberLocale::Point());
    const RoomCalculation calc = CalculateRoom(Resolve(room));
    ASSERT_EQ(calc.Outcome.Stopped.has_value(), expected.Stopped.has_value()) << i;
    EXPECT_EQ(calc.Outcome.Warnings, expected.Warnings) << i;
    if (expected.Stopped) {
      EXPECT_EQ(calc.Outcome.Stopped->Message, expected.Stopped->Message) << i;
      EXPECT_FALSE(calc.Figures);
      ++stopped;
      continue;
    }
    ++completed;
    EXPECT_EQ(calc.Outcome.Results, expected.Results) << i;
    ASSERT_TRUE(calc.Figures);
    EXPECT_EQ(Text(calc.Figures->LevelDb), expected.Results[0]) << i;
    EXPECT_EQ(Text(calc.Figures->RangeM), expected.Results[1]) << i;
    EXPECT_EQ(Text(calc.Figures->AreaM2), expected.Results[2]) << i;
    EXPECT_EQ(std::to_string(calc.Figures->Count), expected.Results[3]) << i;
    EXPECT_EQ(calc.State.EffRange, expectedState.EffRange) << i;
  }
  // Both kinds of outcome were met often enough to mean something.
  EXPECT_GT(completed, 500);
  EXPECT_GT(stopped, 300);
}

}  // namespace
}  // namespace planner
