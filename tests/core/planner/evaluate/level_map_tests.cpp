#include "core/planner/evaluate/level_map.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace planner {
namespace {

constexpr double kPi = std::numbers::pi;

double Deg(double d) {
  return d * kPi / 180;
}

TEST(LevelMap, TheDirectivityIsMinusSixAtTheHalfAngleAndNeverBelowMinusTwenty) {
  for (const double half : {5.0, 20.0, 30.0, 45.0, 60.0, 85.0}) {
    EXPECT_NEAR(DirectivityDb(Deg(half), Deg(half)), -6, 1e-9) << half;
    EXPECT_EQ(DirectivityDb(0, Deg(half)), 0) << half;
    EXPECT_LT(DirectivityDb(Deg(half * 0.5), Deg(half)), 0) << half;
    EXPECT_GT(DirectivityDb(Deg(half * 0.5), Deg(half)), -6) << half;
    for (const double off : {89.0, 89.999, 90.0, 120.0, 180.0}) {
      EXPECT_GE(DirectivityDb(Deg(off), Deg(half)), -20) << half << " " << off;
    }
    EXPECT_EQ(DirectivityDb(Deg(90), Deg(half)), -20) << half;
    EXPECT_EQ(DirectivityDb(Deg(135), Deg(half)), -20) << half;
  }
  // 20·n·lg cos θ with n from the half-angle: 45° and 60° off a 90° loudspeaker.
  const double n = -6 / (20 * std::log10(std::cos(Deg(45))));
  EXPECT_NEAR(DirectivityDb(Deg(60), Deg(45)), 20 * n * std::log10(0.5), 1e-9);
  EXPECT_NEAR(DirectivityDb(Deg(60), Deg(45)), -12, 1e-9);
}

RoomLayout TwoCeilingSpeakers() {
  RoomLayout layout;
  layout.Count = 2;
  layout.Rows = 1;
  layout.Columns = 2;
  layout.Speakers = {{1, 1, 3, 0, 0, -1}, {3, 1, 3, 0, 0, -1}};
  return layout;
}

// Two 4 W, 90 dB loudspeakers of 90° at (1, 1) and (3, 1) under a 3 m ceiling, worked out by hand:
// between them each is 1.803 m away and 33.7° off its axis (D = −3.185 dB), 87.72 dB each and
// 90.73 dB together; right under one, 92.50 dB from it and 79.22 dB from the other (2.5 m away,
// 53.1° off the axis, D = −8.844 dB), 92.70 dB together.
TEST(LevelMap, TwoLoudspeakersAddAsEnergies) {
  const MapSource source{90, 4, 90, 90};
  const RoomLayout layout = TwoCeilingSpeakers();
  EXPECT_NEAR(LevelAt(source, layout, 2, 1, 1.5), 90.7290, 1e-3);
  EXPECT_NEAR(LevelAt(source, layout, 1, 1, 1.5), 92.6982, 1e-3);
  RoomLayout one = layout;
  one.Speakers.pop_back();
  EXPECT_NEAR(LevelAt(source, one, 2, 1, 1.5), 87.7187, 1e-3);
  // Closer than 1 m counts as 1 m: the level at 1 m on the axis, S + 10·lg P.
  EXPECT_NEAR(LevelAt(source, one, 1, 1, 2.5), 90 + 10 * std::log10(4.0), 1e-9);
}

TEST(LevelMap, ALoudspeakerWithTwoAnglesFallsOffOnAnEllipseBetweenThem) {
  // 120° wide, 60° high, on a wall at x = 0 aimed along x. (The map works the power in single
  // precision: a millionth of a decibel.)
  const MapSource source{90, 1, 120, 60};
  RoomLayout layout;
  layout.Count = 1;
  layout.Speakers = {{0, 5, 3, 1, 0, 0}};
  const double onAxis = LevelAt(source, layout, 10, 5, 3);
  const double r = 10;
  // In the horizontal plane the half-angle is 60°, in the vertical one 30°: −6 dB at each.
  EXPECT_NEAR(LevelAt(source, layout, r * std::cos(Deg(60)), 5 + r * std::sin(Deg(60)), 3),
              onAxis - 6, 1e-5);
  EXPECT_NEAR(LevelAt(source, layout, r * std::cos(Deg(30)), 5, 3 + r * std::sin(Deg(30))),
              onAxis - 6, 1e-5);
  // Half-way round the axis the half-angle lies between them.
  const double diagonal = Deg(45);
  const double half = Deg(60) * Deg(30) /
                      std::sqrt(std::pow(Deg(30) * std::cos(diagonal), 2) +
                                std::pow(Deg(60) * std::sin(diagonal), 2));
  const double off = half;
  const double x = r * std::cos(off), across = r * std::sin(off);
  EXPECT_NEAR(
      LevelAt(source, layout, x, 5 + across * std::cos(diagonal), 3 + across * std::sin(diagonal)),
      onAxis - 6, 1e-5);
  // Behind the loudspeaker: the floor of −20 dB.
  EXPECT_NEAR(LevelAt(source, layout, -10, 5, 3), onAxis - 20, 1e-5);
}

TEST(LevelMap, APointEveryQuarterMetreOrCoarserUpToFortyThousand) {
  const struct {
    double Length, Width, Step;
    int X, Y;
  } cases[] = {
      {30, 2.4, 0.25, 120, 10}, {6, 6, 0.25, 24, 24},     {50, 50, 0.25, 200, 200},
      {60, 60, 0.3, 200, 200},  {51, 50, 0.3, 170, 167},  {1000, 1000, 5, 200, 200},
      {0.1, 0.1, 0.25, 1, 1},   {1000, 2, 0.25, 4000, 8}, {1000, 10, 0.5, 2000, 20},
  };
  for (const auto& c : cases) {
    Room room;
    room.LengthM = c.Length;
    room.WidthM = c.Width;
    const MapGrid grid = MapGridOf(Resolve(room));
    EXPECT_NEAR(grid.StepM, c.Step, 1e-12) << c.Length << " × " << c.Width;
    EXPECT_EQ(grid.PointsX, c.X) << c.Length << " × " << c.Width;
    EXPECT_EQ(grid.PointsY, c.Y) << c.Length << " × " << c.Width;
    EXPECT_LE(grid.PointsX * grid.PointsY, kMaxMapPoints);
    // Every point lies inside the room (a room smaller than one cell keeps one point).
    if (c.Length >= grid.StepM) {
      EXPECT_LE(grid.X(grid.PointsX - 1), c.Length);
      EXPECT_LE(grid.Y(grid.PointsY - 1), c.Width);
    }
  }
  // A room far beyond the file's limits (a project edited in memory) is still mapped at once.
  Room huge;
  huge.LengthM = 1e12;
  huge.WidthM = 3e11;
  const MapGrid hugeGrid = MapGridOf(Resolve(huge));
  EXPECT_LE(hugeGrid.PointsX * hugeGrid.PointsY, kMaxMapPoints);
  EXPECT_GT(hugeGrid.PointsX * hugeGrid.PointsY, kMaxMapPoints / 2);

  Room sleeping;
  sleeping.Purpose = RoomPurpose::Sleeping;
  sleeping.HeadHeightM = 0.6;
  EXPECT_EQ(MapGridOf(Resolve(sleeping)).HeightM, 0.6);
  EXPECT_EQ(MapGridOf(Resolve(Room{})).HeightM, 1.5);
}

TEST(LevelMap, TheSummaryIsTheWholeMapReduced) {
  Room room;
  room.LengthM = 4;
  room.WidthM = 2;
  room.CeilingM = 3;
  room.Speaker = SpeakerFigures{4, 90};
  room.DirectivityDeg = 90;
  const RoomLayout layout = TwoCeilingSpeakers();
  const LevelMap map = ComputeLevelMap(Resolve(room), layout);
  ASSERT_EQ(map.Grid.PointsX, 16);
  ASSERT_EQ(map.Grid.PointsY, 8);
  EXPECT_NEAR(map.At(7, 3), LevelAt(MapSourceOf(Resolve(room)), layout, 1.875, 0.875, 1.5), 1e-4);
  const double threshold = 88;
  const MapSummary summary = SummariseLevelMap(Resolve(room), layout, threshold);
  double lo = 1e9, hi = -1e9, sum = 0;
  int below = 0;
  for (const float level : map.Levels) {
    lo = std::min<double>(lo, level);
    hi = std::max<double>(hi, level);
    sum += level;
    below += level < threshold ? 1 : 0;
  }
  EXPECT_NEAR(summary.MinDb, lo, 1e-4);
  EXPECT_NEAR(summary.MaxDb, hi, 1e-4);
  EXPECT_NEAR(summary.MeanDb, sum / 128, 1e-4);
  EXPECT_EQ(summary.FailingPoints, below);
  EXPECT_GT(below, 0);
  EXPECT_LT(below, 128);
  EXPECT_DOUBLE_EQ(summary.ShareOk, (128.0 - below) / 128);
  EXPECT_EQ(summary.StepM, 0.25);
  EXPECT_EQ(summary.HeightM, 1.5);
}

// A room with an outline maps only the points inside it: here the 4 × 2 m rectangle without the
// right half of the strip 0.5 m wide through both loudspeakers' feet, and without the left
// loudspeaker's foot, so that the loudest points are left out.
TEST(LevelMap, OnlyThePointsInsideTheRoomCount) {
  Room room;
  room.LengthM = 4;
  room.WidthM = 2;
  room.CeilingM = 3;
  room.Speaker = SpeakerFigures{4, 90};
  room.DirectivityDeg = 90;
  const ResolvedRoom r = Resolve(room);
  const RoomLayout layout = TwoCeilingSpeakers();
  const LevelMap whole = ComputeLevelMap(r, layout);
  MapGrid grid = whole.Grid;
  grid.Inside.assign(16 * 8, 1);
  for (int j = 3; j < 5; ++j) {
    for (int i = 3; i < 16; ++i) {
      grid.Inside[static_cast<std::size_t>(j) * 16 + i] = i < 5 || i >= 8 ? 0 : 1;
    }
  }
  EXPECT_EQ(grid.InsidePoints(), 128 - 20);
  const LevelMap masked = ComputeLevelMap(r, layout, grid);
  double lo = 1e9, hi = -1e9, sum = 0;
  int below = 0;
  const double threshold = 89;
  for (int j = 0; j < 8; ++j) {
    for (int i = 0; i < 16; ++i) {
      if (!grid.IsInside(i, j)) {
        EXPECT_TRUE(std::isnan(masked.At(i, j))) << i << ", " << j;
        continue;
      }
      EXPECT_EQ(masked.At(i, j), whole.At(i, j));
      lo = std::min(lo, whole.At(i, j));
      hi = std::max(hi, whole.At(i, j));
      sum += whole.At(i, j);
      below += whole.At(i, j) < threshold ? 1 : 0;
    }
  }
  const MapSummary summary = SummariseLevelMap(r, layout, threshold, grid);
  const MapSummary all = SummariseLevelMap(r, layout, threshold);
  EXPECT_NEAR(summary.MinDb, lo, 1e-4);
  EXPECT_NEAR(summary.MaxDb, hi, 1e-4);
  EXPECT_LT(summary.MaxDb, all.MaxDb - 0.05);
  EXPECT_NEAR(summary.MeanDb, sum / 108, 1e-4);
  EXPECT_EQ(summary.FailingPoints, below);
  EXPECT_DOUBLE_EQ(summary.ShareOk, (108.0 - below) / 108);
  EXPECT_GT(below, 0);

  // A mask that holds no point gives an empty summary, never a division by nothing.
  grid.Inside.assign(16 * 8, 0);
  const MapSummary none = SummariseLevelMap(r, layout, threshold, grid);
  EXPECT_EQ(none.FailingPoints, 0);
  EXPECT_EQ(none.MeanDb, 0);
  EXPECT_EQ(none.PointsX, 16);
}

// A point at the threshold to a hundredth of a decibel reaches it, as the checks compare their
// figures: with the quietest point's level a few thousandths above as the threshold no point
// fails, a hundredth above it does.
TEST(LevelMap, APointAtTheThresholdToAHundredthReachesIt) {
  Room room;
  room.LengthM = 4;
  room.WidthM = 2;
  room.CeilingM = 3;
  room.Speaker = SpeakerFigures{4, 90};
  room.DirectivityDeg = 90;
  const RoomLayout layout = TwoCeilingSpeakers();
  const double quietest = SummariseLevelMap(Resolve(room), layout, 0).MinDb;
  const double hundredth = std::round(quietest * 100) / 100;
  const MapSummary atTie = SummariseLevelMap(Resolve(room), layout, hundredth);
  EXPECT_EQ(atTie.FailingPoints, 0);
  EXPECT_EQ(atTie.ShareOk, 1);
  EXPECT_EQ(atTie.ThresholdDb, hundredth);
  EXPECT_GT(SummariseLevelMap(Resolve(room), layout, hundredth + 0.01).FailingPoints, 0);
  EXPECT_TRUE(ReachesThreshold(74.996, 75));
  EXPECT_FALSE(ReachesThreshold(74.994, 75));
}

TEST(LevelMap, TheSourceIsTheTappedPowerExactly) {
  Room room;
  room.Speaker = SpeakerFigures{5, 91};
  room.Tap = 2;
  EXPECT_EQ(MapSourceOf(Resolve(room)).TappedPowerW, 2.5);  // the first page would take 2 W
  room.Tap = 3;
  room.Speaker = SpeakerFigures{10, 91};
  EXPECT_NEAR(MapSourceOf(Resolve(room)).TappedPowerW, 10.0 / 3, 1e-12);
  EXPECT_EQ(MapSourceOf(Resolve(room)).SensitivityDb, 91);
  room.Mount = MountType::Wall;
  room.DirectivityDeg = 100;
  EXPECT_EQ(MapSourceOf(Resolve(room)).HorizontalDeg, 100);
  EXPECT_EQ(MapSourceOf(Resolve(room)).VerticalDeg, 180);  // the wall type's vertical angle
  room.Mount = MountType::Ceiling;
  room.VerticalDeg = 40;
  EXPECT_EQ(MapSourceOf(Resolve(room)).VerticalDeg, 100);  // a ceiling loudspeaker is round
}

// The two loudspeakers of TwoLoudspeakersAddAsEnergies, the first fed at half the voltage: a
// quarter of its power, 10·lg 0.25 = −6.02 dB off its term alone. Between them 87.72 − 6.02 =
// 81.70 dB and 87.72 dB, 88.69 dB together; under the weak one 92.50 − 6.02 = 86.48 dB from it
// and 79.22 dB from the other, 87.23 dB together.
TEST(LevelMap, EachLoudspeakerTakesItsShareOfThePower) {
  const MapSource source{90, 4, 90, 90};
  RoomLayout layout = TwoCeilingSpeakers();
  layout.Speakers[0].PowerShare = 0.25;
  EXPECT_NEAR(LevelAt(source, layout, 2, 1, 1.5), 88.6877, 1e-3);
  EXPECT_NEAR(LevelAt(source, layout, 1, 1, 1.5), 87.2261, 1e-3);
  // Every loudspeaker at the same share lowers the whole map by 10·lg share.
  layout.Speakers[1].PowerShare = 0.25;
  EXPECT_NEAR(LevelAt(source, layout, 2, 1, 1.5), 90.7290 - 6.0206, 1e-3);
}

}  // namespace
}  // namespace planner
