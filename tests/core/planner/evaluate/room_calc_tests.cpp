#include "core/planner/evaluate/room_calc.h"

#include <gtest/gtest.h>

#include <charconv>
#include <random>

#include "core/coverage/coverage_catalogue.h"
#include "core/coverage/coverage_level.h"
#include "core/coverage/coverage_parse.h"
#include "core/numbers/numbers.h"

namespace planner {
namespace {

std::string Text(double v) {
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
  return std::string(buffer, end);
}

// What a user would type into the first page for the room, written here independently of the
// planner: the mounting type's angles and the mounting height as the page's defaults.
CoverageTexts TypedInputs(const Room& room) {
  CoverageTexts in;
  const bool ceiling = room.Mount == MountType::Ceiling;
  const bool wall = room.Mount == MountType::Wall;
  const bool square = room.Mount == MountType::SquareHorn;
  in.Directivity = room.DirectivityDeg ? Text(*room.DirectivityDeg)
                   : ceiling           ? "90"
                   : wall              ? "120"
                   : square            ? "60"
                                       : "40";
  in.Vertical = room.VerticalDeg ? Text(*room.VerticalDeg) : ceiling ? "90" : wall ? "180" : "40";
  in.Tilt = room.TiltDeg ? Text(*room.TiltDeg) : "0";
  in.Overlap = Text(room.OverlapDb);
  in.ListeningHeight = Text(room.ListeningHeightCm);
  in.Power = Text(FiguresOf(room.Speaker).PowerW);
  in.Sensitivity = Text(FiguresOf(room.Speaker).SensitivityDb);
  in.Noise = Text(room.NoiseDb);
  in.MountHeight = room.MountHeightM ? Text(*room.MountHeightM)
                   : ceiling         ? Text(room.CeilingM)
                                     : Text(std::min(3.0, room.CeilingM));
  in.Length = Text(room.LengthM);
  in.Width = Text(room.WidthM);
  in.Tap = room.Tap == 2 ? PowerTap::Half : room.Tap == 3 ? PowerTap::Third : PowerTap::Full;
  in.Mount = room.Mount;
  return in;
}

TEST(RoomCalc, TheStartUpRoomGivesThePagesFigures) {
  Room room;
  room.Speaker = CatalogueModel();
  const RoomCalculation calc = CalculateRoom(Resolve(room));
  ASSERT_FALSE(calc.Result.Stopped);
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

    // The page: its parse of the texts, then its compute.
    const NumberLocale point = NumberLocale::Point();
    const CoverageParse parsed = ParseCoverage(TypedInputs(room), point);
    const std::optional<CoverageResult> computed =
        parsed.Stopped ? std::nullopt : std::optional(ComputeCoverage(parsed.Values));
    const std::optional<CoverageStop> expectedStop =
        parsed.Stopped ? parsed.Stopped : computed->Stopped;
    const RoomCalculation calc = CalculateRoom(Resolve(room));
    ASSERT_EQ(calc.Result.Stopped.has_value(), expectedStop.has_value()) << i;
    EXPECT_EQ(calc.Result.Warnings, computed ? computed->Warnings : std::vector<std::string>{})
        << i;
    if (expectedStop) {
      EXPECT_EQ(calc.Result.Stopped->Message, expectedStop->Message) << i;
      EXPECT_FALSE(calc.Figures);
      ++stopped;
      continue;
    }
    ++completed;
    ASSERT_TRUE(calc.Figures);
    // The captions the page would write, and the planner's figures written the same way.
    EXPECT_EQ(Text(calc.Figures->LevelDb), FormatNumber(computed->LevelDb, point)) << i;
    EXPECT_EQ(Text(calc.Figures->RangeM), FormatNumber(computed->ShownRangeM(), point)) << i;
    EXPECT_EQ(Text(calc.Figures->AreaM2), FormatNumber(computed->CoveredAreaM2, point)) << i;
    EXPECT_EQ(std::to_string(calc.Figures->Count), FormatNumber(computed->Count, point)) << i;
    EXPECT_EQ(calc.Result.ReachM, computed->ReachM) << i;
  }
  // Both kinds of outcome were met often enough to mean something.
  EXPECT_GT(completed, 500);
  EXPECT_GT(stopped, 300);
}

}  // namespace
}  // namespace planner
