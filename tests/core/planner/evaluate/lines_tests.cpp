#include "core/planner/evaluate/lines.h"

#include <gtest/gtest.h>

#include <cmath>

namespace planner {
namespace {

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
  const LineResult r = EvaluateLine(Copper180(), {20, 60}, project);
  EXPECT_NEAR(r.ResistanceOhm, 4.2336, 1e-9);
  EXPECT_NEAR(r.EffectiveResistanceOhm, 4.2336, 1e-9);
  EXPECT_NEAR(r.LoadImpedanceOhm, 166.6667, 1e-4);
  EXPECT_NEAR(r.LossPercent, 2.47720, 1e-4);
  EXPECT_NEAR(r.LossDb, 0.108940, 1e-5);
  EXPECT_NEAR(r.EndVoltageV, 97.5228, 1e-4);
  EXPECT_NEAR(r.CurrentA, 0.585137, 1e-5);
  EXPECT_NEAR(r.AmplifierMinW, 75, 1e-12);
  ASSERT_TRUE(r.CurrentNormA);
  EXPECT_EQ(*r.CurrentNormA, 14);
  EXPECT_TRUE(r.Ok());
}

// Spread evenly over N = 20 loudspeakers the loop counts (N + 1) / (2N) = 21/40 of itself.
TEST(Lines, TheLoadSpreadEvenlyAlongTheCable) {
  Project project;
  Line line = Copper180();
  line.Load = LineLoadModel::Spread;
  const LineResult r = EvaluateLine(line, {20, 60}, project);
  EXPECT_NEAR(r.ResistanceOhm, 4.2336, 1e-9);
  EXPECT_NEAR(r.EffectiveResistanceOhm, 2.22264, 1e-9);
  EXPECT_NEAR(r.LossPercent, 1.31604, 1e-4);
  EXPECT_NEAR(r.EndVoltageV, 98.6840, 1e-4);
  // One loudspeaker: the spread load is the end load.
  EXPECT_NEAR(EvaluateLine(line, {1, 60}, project).EffectiveResistanceOhm, 4.2336, 1e-9);
}

TEST(Lines, EachBoundIsFlaggedOnItsOwn) {
  Project project;
  project.MaxLossPercent = 2.5;
  Line line = Copper180();
  line.AmplifierW = 75;
  EXPECT_TRUE(EvaluateLine(line, {20, 60}, project).Ok());  // 2.48 % and 75 W: both just within
  line.AmplifierW = 74;
  const LineResult small = EvaluateLine(line, {20, 60}, project);
  EXPECT_FALSE(small.AmplifierOk);
  EXPECT_TRUE(small.LossOk);
  EXPECT_FALSE(small.Ok());
  project.MaxLossPercent = 2.4;
  line.AmplifierW.reset();
  const LineResult lossy = EvaluateLine(line, {20, 60}, project);
  EXPECT_FALSE(lossy.LossOk);
  EXPECT_TRUE(lossy.AmplifierOk);
  // 0.5 mm² carries 6 A; 1500 W at 100 V draws nearly 15 A.
  line.SectionMm2 = 0.5;
  line.LengthM = 1;
  const LineResult hot = EvaluateLine(line, {100, 1500}, Project{});
  EXPECT_EQ(hot.CurrentNormA, 6);
  EXPECT_FALSE(hot.CurrentOk);
}

// A loss equal to its bound is within it; the next figure below the bound is not.
TEST(Lines, ALossEqualToTheBoundPasses) {
  Project project;
  project.MaxLossPercent = EvaluateLine(Copper180(), {20, 60}, project).LossPercent;
  EXPECT_TRUE(EvaluateLine(Copper180(), {20, 60}, project).LossOk);
  project.MaxLossPercent = std::nextafter(project.MaxLossPercent, 0.0);
  EXPECT_FALSE(EvaluateLine(Copper180(), {20, 60}, project).LossOk);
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
  const LineResult unknown = EvaluateLine(line, {1, 3}, Project{});
  ASSERT_TRUE(unknown.Problem);
  EXPECT_FALSE(unknown.Ok());
}

TEST(Lines, ALineWithoutLoudspeakersLosesNothing) {
  const LineResult r = EvaluateLine(Copper180(), {}, Project{});
  EXPECT_EQ(r.LossPercent, 0);
  EXPECT_EQ(r.LossDb, 0);
  EXPECT_EQ(r.EndVoltageV, 100);
  EXPECT_EQ(r.CurrentA, 0);
  EXPECT_TRUE(r.Ok());
}

}  // namespace
}  // namespace planner
