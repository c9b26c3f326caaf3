#include "core/planner/evaluate/lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace planner {
namespace {

// N loudspeakers of one power, as a line's load.
LineLoad Equal(int speakers, double powerW) {
  return {speakers, powerW, {}};
}

Line Copper180() {
  Line line;
  line.Id = "L1";
  line.Material = "Медь";
  line.SectionMm2 = 1.5;
  line.LengthM = 180;
  line.TemperatureC = 20;
  return line;
}

// 180 m of copper 1.5 mm² at 20 °C: R = 2 · 0.0175 · 180 / 1.5 · (1 + 0.004 · 2) = 4.2336 Ω.
// Twenty 3 W loudspeakers: 60 W, Z = 10000 / 60 = 166.667 Ω.
TEST(Lines, TheWholeLoadAtTheEnd) {
  Project project;
  const LineResult r = EvaluateLine(Copper180(), Equal(20, 60), project);
  EXPECT_NEAR(r.ResistanceOhm, 4.2336, 1e-9);
  EXPECT_NEAR(r.EffectiveResistanceOhm, 4.2336, 1e-9);
  EXPECT_NEAR(r.LoadImpedanceOhm, 166.6667, 1e-4);
  EXPECT_NEAR(r.LossPercent, 2.47720, 1e-4);
  EXPECT_NEAR(r.LossDb, 0.217880, 1e-5);  // 20·lg(170.900 / 166.667): the level drop
  EXPECT_NEAR(r.EndVoltageV, 97.5228, 1e-4);
  EXPECT_NEAR(r.CurrentA, 0.585137, 1e-5);
  EXPECT_NEAR(r.AmplifierMinW, 75, 1e-12);
  ASSERT_TRUE(r.CurrentNormA);
  EXPECT_EQ(*r.CurrentNormA, 14);
  EXPECT_TRUE(r.Ok());
}

// The ladder worked back from the far tap at 1 V, by hand. Two 100 W taps (G = 0.01 S) on a loop
// of 2 Ω, a piece of 1 Ω before each: the far piece carries 0.01 A, the near node is at 1.01 V,
// the near piece carries 0.01 + 0.0101 = 0.0201 A and the amplifier's node is at 1.0301 V. At
// 100 V: 100 / 1.0301 = 97.0780 V at the far tap, 98.0487 V at the near one, 1.95127 A; the
// cable heats by (0.0201² + 0.01²) / (1.0301 · 0.0201) = 2.43424 % of the input.
TEST(Ladder, TwoTapsSolvedByHand) {
  const TapRun runs[] = {{2, 100}};
  const LadderSolution s = SolveLadder(100, 2, runs, false);
  ASSERT_EQ(s.TapVoltageV.size(), 2u);
  EXPECT_NEAR(s.TapVoltageV[0], 98.04873, 1e-5);
  EXPECT_NEAR(s.TapVoltageV[1], 97.07795, 1e-5);
  EXPECT_NEAR(s.CurrentA, 1.951267, 1e-6);
  EXPECT_NEAR(s.WireShare, 0.0243424, 1e-7);
  EXPECT_NEAR(s.WireShare + s.LoadShare, 1, 1e-12);
  EXPECT_NEAR(s.FarDropDb, 20 * std::log10(1.0301), 1e-9);
}

// Three taps of 100, 100 and 200 W from the amplifier out on a loop of 3 Ω: back from the far
// tap, 0.02 A; 1.02 V; 0.02 + 0.0102 = 0.0302 A; 1.0502 V; 0.0302 + 0.010502 = 0.040702 A;
// 1.090902 V at the amplifier. At 100 V the taps get 96.2690, 93.5006 and 91.6673 V, the
// amplifier gives 3.73104 A, and the cable takes (0.02² + 0.0302² + 0.040702²) /
// (1.090902 · 0.040702) = 6.68596 %. The order counts: the heavy tap nearest the amplifier
// would lose less.
TEST(Ladder, ThreeUnequalTapsInTheirOrder) {
  const TapRun runs[] = {{2, 100}, {1, 200}};
  const LadderSolution s = SolveLadder(100, 3, runs, false);
  ASSERT_EQ(s.TapVoltageV.size(), 3u);
  EXPECT_NEAR(s.TapVoltageV[0], 96.26896, 1e-5);
  EXPECT_NEAR(s.TapVoltageV[1], 93.50061, 1e-5);
  EXPECT_NEAR(s.TapVoltageV[2], 91.66726, 1e-5);
  EXPECT_NEAR(s.CurrentA, 3.731041, 1e-6);
  EXPECT_NEAR(s.WireShare, 0.0668596, 1e-7);
  const TapRun reversed[] = {{1, 200}, {2, 100}};
  EXPECT_LT(SolveLadder(100, 3, reversed, false).WireShare, s.WireShare);
}

// One tap, or every tap at the end: the divider U·Z / (R + Z), with Z = U² / ΣP.
TEST(Ladder, OneTapIsTheClosedForm) {
  const TapRun one[] = {{1, 60}};
  const double z = 10000.0 / 60;
  for (const bool atEnd : {false, true}) {
    const LadderSolution s = SolveLadder(100, 4.2336, one, atEnd);
    ASSERT_EQ(s.TapVoltageV.size(), 1u);
    EXPECT_NEAR(s.TapVoltageV[0], 100 * z / (4.2336 + z), 1e-9);
    EXPECT_NEAR(s.WireShare, 4.2336 / (4.2336 + z), 1e-12);
  }
  const TapRun twenty[] = {{20, 3}};
  const LadderSolution end = SolveLadder(100, 4.2336, twenty, true);
  ASSERT_EQ(end.TapVoltageV.size(), 20u);
  for (const double v : end.TapVoltageV) {
    EXPECT_NEAR(v, 100 * z / (4.2336 + z), 1e-9);
  }
}

// A cable that takes nearly everything: 1000 km of 0.5 mm² manganin (1.72 MΩ) with 10,000 taps
// of 1 kW. The voltages fall far below a double's range on the way out; every figure stays a
// number and the far drop is still a finite number of decibels.
TEST(Ladder, AHopelessCableGivesNumbers) {
  const TapRun runs[] = {{10000, 1000}};
  const LadderSolution s = SolveLadder(100, 1.72e6, runs, false);
  ASSERT_EQ(s.TapVoltageV.size(), 10000u);
  for (const double v : s.TapVoltageV) {
    ASSERT_TRUE(std::isfinite(v) && v >= 0 && v < 100);
  }
  EXPECT_TRUE(std::isfinite(s.FarDropDb));
  EXPECT_GT(s.FarDropDb, 1000);
  EXPECT_GT(s.WireShare, 0.5);
  EXPECT_GT(s.LoadShare, 0);
  EXPECT_NEAR(s.WireShare + s.LoadShare, 1, 1e-9);
  EXPECT_TRUE(std::isfinite(s.CurrentA));
}

// Twenty 3 W loudspeakers spread along the 4.2336 Ω loop, the figures from the network's nodal
// equations solved in exact fractions (a short script, another method than the sweep): the far
// tap at 98.68109 V, 0.900243 % lost where R·(N + 1)/(2N) said 1.316 %; the effective resistance,
// the one that loses as much with the load at the end, Z·s / (1 − s) = 1.514035 Ω.
TEST(Lines, TheSpreadLoadIsTheLadder) {
  Project project;
  Line line = Copper180();
  line.Load = LineLoadModel::Spread;
  const LineResult r = EvaluateLine(line, Equal(20, 60), project);
  EXPECT_NEAR(r.ResistanceOhm, 4.2336, 1e-9);
  EXPECT_NEAR(r.LossPercent, 0.900243, 1e-5);
  EXPECT_NEAR(r.EffectiveResistanceOhm, 1.514035, 1e-6);
  EXPECT_NEAR(r.EndVoltageV, 98.68109, 1e-4);
  EXPECT_NEAR(r.LossDb, 20 * std::log10(100 / 98.68109), 1e-5);
  ASSERT_EQ(r.TapVoltageV.size(), 20u);
  EXPECT_EQ(r.TapVoltageV.back(), r.EndVoltageV);
  EXPECT_TRUE(std::is_sorted(r.TapVoltageV.rbegin(), r.TapVoltageV.rend()));
  EXPECT_NEAR(r.LoadW, 60, 1e-12);  // the amplifier is sized by the nominal load
  EXPECT_NEAR(r.AmplifierMinW, 75, 1e-12);
}

TEST(Lines, EachBoundIsFlaggedOnItsOwn) {
  Project project;
  project.MaxLossPercent = 2.5;
  Line line = Copper180();
  line.AmplifierW = 75;
  EXPECT_TRUE(
      EvaluateLine(line, Equal(20, 60), project).Ok());  // 2.48 % and 75 W: both just within
  line.AmplifierW = 74;
  const LineResult small = EvaluateLine(line, Equal(20, 60), project);
  EXPECT_FALSE(small.AmplifierOk);
  EXPECT_TRUE(small.LossOk);
  EXPECT_FALSE(small.Ok());
  project.MaxLossPercent = 2.4;
  line.AmplifierW.reset();
  const LineResult lossy = EvaluateLine(line, Equal(20, 60), project);
  EXPECT_FALSE(lossy.LossOk);
  EXPECT_TRUE(lossy.AmplifierOk);
  // 0.5 mm² carries 6 A; 1500 W at 100 V draws nearly 15 A.
  line.SectionMm2 = 0.5;
  line.LengthM = 1;
  const LineResult hot = EvaluateLine(line, Equal(100, 1500), Project{});
  EXPECT_EQ(hot.CurrentNormA, 6);
  EXPECT_FALSE(hot.CurrentOk);
}

// A loss equal to its bound is within it; the next figure below the bound is not.
TEST(Lines, ALossEqualToTheBoundPasses) {
  Project project;
  project.MaxLossPercent = EvaluateLine(Copper180(), Equal(20, 60), project).LossPercent;
  EXPECT_TRUE(EvaluateLine(Copper180(), Equal(20, 60), project).LossOk);
  project.MaxLossPercent = std::nextafter(project.MaxLossPercent, 0.0);
  EXPECT_FALSE(EvaluateLine(Copper180(), Equal(20, 60), project).LossOk);
}

TEST(Lines, TheMaterialTableAndItsReferenceOfEighteenDegrees) {
  Line line = Copper180();
  line.TemperatureC = 18;
  EXPECT_NEAR(*LoopResistance(line), 4.2, 1e-12);
  line.Material = "Алюминий";
  line.TemperatureC = -20;
  // 2 × 0.0281 × 180 / 1.5 = 6.744 Ω at 18 °C; 38 °C colder takes 0.152 of it off.
  EXPECT_NEAR(*LoopResistance(line), 5.718912, 1e-12);
  EXPECT_EQ(CurrentNorm(line), 10.5);  // three quarters of copper's 14 A
  line.Material = "Манганин";
  line.TemperatureC = 300;
  EXPECT_NEAR(*LoopResistance(line), 103.2, 1e-12);  // 2 × 0.43 × 180 / 1.5 at any temperature
  EXPECT_FALSE(CurrentNorm(line));  // the table norm is for copper and aluminium only
  line.Material = "Медь";
  line.SectionMm2 = 1.7;
  EXPECT_FALSE(CurrentNorm(line));  // not a section of the table
  line.Material = "Серебро";
  EXPECT_FALSE(LoopResistance(line));
  const LineResult unknown = EvaluateLine(line, Equal(1, 3), Project{});
  ASSERT_TRUE(unknown.Problem);
  EXPECT_FALSE(unknown.Ok());
}

TEST(Lines, ALineWithoutLoudspeakersLosesNothing) {
  const LineResult r = EvaluateLine(Copper180(), Equal(0, 0), Project{});
  EXPECT_EQ(r.LossPercent, 0);
  EXPECT_EQ(r.LossDb, 0);
  EXPECT_EQ(r.EndVoltageV, 100);
  EXPECT_EQ(r.CurrentA, 0);
  EXPECT_TRUE(r.Ok());
}

}  // namespace
}  // namespace planner
