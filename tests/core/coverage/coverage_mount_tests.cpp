// The mounting-type steps: the ceiling circle, the wall sector and the horns' zones, their stops
// and the horn's warning.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>

#include "core/coverage/coverage_calc.h"
#include "core/coverage/coverage_mount.h"
#include "core/numbers/number_locale.h"
#include "support/coverage_fixtures.h"

namespace {

using Control = CoverageControl;

const NumberLocale kPoint = NumberLocale::Point();
const NumberLocale kComma = NumberLocale::Russian();
const char* const kTooWeak = "Выбранного динамика не достаточно для указанных параметров";

MountStepOutcome RunStep(MountType type, const Geometry& g, CoverageState& state,
                         const NumberLocale& locale = kPoint) {
  state = StateFor(g);
  return RunMountStep(state, type, HeightAboveEar(g), locale);
}

void ExpectStop(const MountStepOutcome& out, const std::string& message, Control control,
                const std::optional<std::string>& putBack = std::nullopt) {
  ASSERT_TRUE(out.Stopped.has_value());
  EXPECT_EQ(out.Stopped->Message, message);
  EXPECT_EQ(out.Stopped->Control, control);
  EXPECT_EQ(out.Stopped->PutBack, putBack);
}

// Ceiling 3 m (a 1.5 m drop) unless the case says otherwise, range 6.
struct CeilingCase {
  double Height, DirAngle, RoomLength;
  double EdgeDistance, CoverRadius, RadiusTolerance;
  double SpkArea, RowCount;
};

class Ceiling : public ::testing::TestWithParam<CeilingCase> {};

TEST_P(Ceiling, CoversACircle) {
  const CeilingCase& c = GetParam();
  CoverageState state;
  const MountStepOutcome out = RunStep(
      MountType::Ceiling,
      {.MountHeight = c.Height, .DirAngle = c.DirAngle, .EffRange = 6, .RoomLength = c.RoomLength},
      state);
  ASSERT_FALSE(out.Stopped.has_value());
  if (c.EdgeDistance > 0) {
    EXPECT_NEAR(out.Figures.EdgeDistance, c.EdgeDistance, 0.00005);
  }
  EXPECT_NEAR(out.Figures.CoverRadius, c.CoverRadius, c.RadiusTolerance);
  EXPECT_EQ(state.SpkArea, c.SpkArea);
  EXPECT_EQ(out.RowCount, c.RowCount);
  EXPECT_EQ(state.EffRange, 6);  // the range label keeps the full range
}

INSTANTIATE_TEST_SUITE_P(Cases, Ceiling,
                         ::testing::Values(CeilingCase{3, 90, 6, 2.1213, 1.49993, 5e-6, 8, 3},
                                           CeilingCase{3, 120, 6, 0, 2.5979, 5e-5, 22, 2},
                                           CeilingCase{3, 60, 6, 0, 0.86599, 5e-6, 3, 4},
                                           CeilingCase{4, 90, 20, 0, 2.49988, 5e-6, 20, 5}));

TEST(Ceiling, TheCircleAreaUsesTheShortPi) {
  // 5.8 m below a 120° cone: 316.97 with 3.1415, where the full pi would give 317.06.
  CoverageState state;
  EXPECT_FALSE(
      RunStep(MountType::Ceiling, {.MountHeight = 7.3, .DirAngle = 120, .EffRange = 20}, state)
          .Stopped);
  EXPECT_EQ(state.SpkArea, 317);
}

TEST(Ceiling, StopsWhenTheCeilingIsNotAboveTheListener) {
  CoverageState state;
  ExpectStop(RunStep(MountType::Ceiling, {.MountHeight = 1.5, .EffRange = 6}, state),
             "Слишком низкая высота потолков", Control::None);
  EXPECT_EQ(state.SpkArea, 0);
}

TEST(Ceiling, StopsWhenTheRangeFallsShortOfTheConesEdge) {
  CoverageState state;
  const MountStepOutcome wide =
      RunStep(MountType::Ceiling, {.MountHeight = 3, .DirAngle = 170, .EffRange = 6}, state);
  ExpectStop(wide, kTooWeak, Control::None);
  EXPECT_NEAR(wide.Figures.EdgeDistance, 17.2, 0.05);
  const MountStepOutcome widest =
      RunStep(MountType::Ceiling, {.MountHeight = 3, .DirAngle = 180, .EffRange = 6}, state);
  ExpectStop(widest, kTooWeak, Control::None);
  EXPECT_GT(widest.Figures.EdgeDistance, 30000);
  EXPECT_TRUE(std::isfinite(widest.Figures.EdgeDistance));
}

TEST(Ceiling, ARangeEqualToTheEdgeDistancePasses) {
  // The range set to the very edge distance the step computes passes; the next number below
  // it does not.
  CoverageState state;
  const MountStepOutcome probe =
      RunStep(MountType::Ceiling, {.MountHeight = 3, .EffRange = 100}, state);
  Geometry g{.MountHeight = 3, .EffRange = probe.Figures.EdgeDistance};
  state = StateFor(g);
  EXPECT_FALSE(RunMountStep(state, MountType::Ceiling, HeightAboveEar(g), kPoint).Stopped);
  g.EffRange = std::nextafter(probe.Figures.EdgeDistance, 0.0);
  state = StateFor(g);
  EXPECT_TRUE(RunMountStep(state, MountType::Ceiling, HeightAboveEar(g), kPoint).Stopped);
}

struct WallCase {
  double Height, DirAngle, EffRange, RoomLength;
  double NewRange, SpkArea, SpkHalfWidth, RowCount;
};

class Wall : public ::testing::TestWithParam<WallCase> {};

TEST_P(Wall, CoversASectorOfTheHorizontalReach) {
  const WallCase& c = GetParam();
  CoverageState state;
  const MountStepOutcome out = RunStep(MountType::Wall,
                                       {.MountHeight = c.Height,
                                        .DirAngle = c.DirAngle,
                                        .EffRange = c.EffRange,
                                        .RoomLength = c.RoomLength},
                                       state);
  ASSERT_FALSE(out.Stopped.has_value());
  EXPECT_EQ(state.EffRange, c.NewRange);
  EXPECT_EQ(state.SpkArea, c.SpkArea);
  EXPECT_EQ(state.SpkHalfWidth, c.SpkHalfWidth);
  EXPECT_EQ(out.RowCount, c.RowCount);  // no 1 added, unlike the ceiling
}

INSTANTIATE_TEST_SUITE_P(Cases, Wall,
                         ::testing::Values(WallCase{3, 120, 6, 6, 5, 27, 5, 0},
                                           WallCase{3, 120, 6, 30, 5, 27, 5, 3},
                                           WallCase{3, 90, 20, 6, 19, 284, 14, 0},
                                           WallCase{3, 180, 20, 6, 19, 568, 19, 0},
                                           WallCase{7.5, 120, 6, 6, 0, 1, 1, 3},  // drop = range
                                           // 1322.3 over 6.283, where 2 pi would give 1321.9
                                           WallCase{1.6, 180, 30, 6, 29, 1322, 29, 0}));

TEST(Wall, StopsLeavingTheRangeAsItWas) {
  CoverageState state;
  ExpectStop(RunStep(MountType::Wall, {.MountHeight = 1.5, .EffRange = 6}, state),
             "Слишком низкая высота установки", Control::None);
  EXPECT_EQ(state.EffRange, 6);
  ExpectStop(RunStep(MountType::Wall, {.MountHeight = 7.6, .EffRange = 6}, state), kTooWeak,
             Control::None);
  EXPECT_EQ(state.EffRange, 6);
}

// Listening height 150 cm, mounting height 4 m (a 2.5 m drop) and range 20 unless said otherwise.
struct HornCase {
  std::string Name;
  MountType Type;
  double DirAngle, VertAngle, TiltAngle, EffRange;
  MountFigures Expected;  // 0: not checked
  double SpkArea, SpkHalfWidth;
};

class Horn : public ::testing::TestWithParam<HornCase> {};

// A figure to the precision it is written with: half a unit of its last decimal.
void ExpectFigure(const char* name, double actual, double expected) {
  if (expected == 0) {
    return;
  }
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, expected).ptr;
  const std::string written(text, end);
  const auto point = written.find('.');
  const int decimals =
      point == std::string::npos ? 0 : static_cast<int>(written.size() - point - 1);
  EXPECT_NEAR(actual, expected, 0.5 * std::pow(10.0, -decimals)) << name;
}

TEST_P(Horn, CoversItsZone) {
  const HornCase& c = GetParam();
  for (const NumberLocale& locale : {kPoint, kComma}) {
    CoverageState state;
    const MountStepOutcome out = RunStep(c.Type,
                                         {.MountHeight = 4,
                                          .DirAngle = c.DirAngle,
                                          .VertAngle = c.VertAngle,
                                          .TiltAngle = c.TiltAngle,
                                          .EffRange = c.EffRange},
                                         state, locale);
    ASSERT_FALSE(out.Stopped.has_value());
    const MountFigures& f = out.Figures;
    const MountFigures& e = c.Expected;
    ExpectFigure("NearDistance", f.NearDistance, e.NearDistance);
    ExpectFigure("FarDistance", f.FarDistance, e.FarDistance);
    ExpectFigure("CoverDepth", f.CoverDepth, e.CoverDepth);
    ExpectFigure("FarWidth", f.FarWidth, e.FarWidth);
    ExpectFigure("FarEdge", f.FarEdge, e.FarEdge);
    ExpectFigure("NearEdge", f.NearEdge, e.NearEdge);
    EXPECT_EQ(state.SpkArea, c.SpkArea);
    EXPECT_EQ(state.SpkHalfWidth, c.SpkHalfWidth);
    EXPECT_EQ(state.EffRange, c.EffRange);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Horn,
    ::testing::Values(
        HornCase{"RoundInFront",
                 MountType::RoundHorn,
                 40,
                 40,
                 10,
                 20,
                 {.NearDistance = 5.0001337,
                  .FarDistance = 20,
                  .CoverDepth = 15.512853,
                  .FarWidth = 14.558343},
                 178,
                 7},
        HornCase{"RoundUpperEdgeBelowHorizontal",
                 MountType::RoundHorn,
                 40,
                 40,
                 30,
                 20,
                 {.NearDistance = 3.2635887, .FarDistance = 14.397347, .CoverDepth = 12.080773},
                 100,
                 7},
        // The ellipse's 3.1415 keeps it at 578, where the full pi would make it 579.
        HornCase{"RoundWide", MountType::RoundHorn, 90, 60, 30, 20, {}, 578, 15},
        HornCase{"SquareFarEdgeLimited",
                 MountType::SquareHorn,
                 60,
                 40,
                 10,
                 20,
                 {.FarEdge = 20, .NearEdge = 5.7736056},
                 200,
                 10},
        HornCase{"SquareZoneBehindTheHorn",
                 MountType::SquareHorn,
                 60,
                 120,
                 45,
                 20,
                 {.NearDistance = 2.5881851, .CoverDepth = 20.512987},
                 236,
                 10},
        HornCase{"SquareNearPointAtTheRange",
                 MountType::SquareHorn,
                 60,
                 170,
                 90,
                 6,
                 {.NearDistance = 6, .FarDistance = 6, .CoverDepth = 10.908712},
                 66,
                 3},
        // Half the vertical angle and the tilt add up to 90: the sine form, and the depth as the
        // difference of the two roots. 1.57075 is just short of a right angle, so the near point
        // lies a little beyond the drop.
        HornCase{"SquareSineFormAtARightAngle",
                 MountType::SquareHorn,
                 60,
                 40,
                 70,
                 20,
                 {.NearDistance = 2.5000000027, .FarDistance = 3.2635887, .CoverDepth = 2.0977429},
                 7,
                 10},
        // Half of 41° plus 69.8° is just over 90: the cosine form with 1.57075, and the depth as
        // the sum of the roots. Read back without their fractions (as the comma would cut them)
        // the two would add up to 89 and pick the other form.
        HornCase{"SquareBehindByAFraction",
                 MountType::SquareHorn,
                 60,
                 41,
                 69.8,
                 20,
                 {.NearDistance = 2.5000343, .FarDistance = 3.2976406, .CoverDepth = 2.1635393},
                 8,
                 10}),
    [](const auto& info) { return info.param.Name; });

TEST(Horn, ANearPointBehindTheHornBeyondTheRangeWarnsAndGoesOn) {
  CoverageState state;
  const MountStepOutcome out = RunStep(
      MountType::SquareHorn,
      {.MountHeight = 4, .DirAngle = 60, .VertAngle = 170, .TiltAngle = 90, .EffRange = 6}, state);
  EXPECT_FALSE(out.Stopped.has_value());
  EXPECT_EQ(out.Warnings,
            std::vector<std::string>{
                "Высоты установки не достаточно для эффективного перекрытия озвучиваемой "
                "площади\r\nРасчет будет продолжен"});
}

TEST(Horn, ANearPointInFrontBeyondTheRangeAsksForMoreTilt) {
  CoverageState state;
  const MountStepOutcome out =
      RunStep(MountType::SquareHorn,
              {.MountHeight = 4, .DirAngle = 60, .VertAngle = 10, .TiltAngle = 0}, state);
  ExpectStop(out,
             "Попробуйте увеличить угол наглона громкоговорителя\r\nили выбрать рупор с большей "
             "вертикальной диаграммой направленности",
             Control::CmbUN);
  EXPECT_NEAR(out.Figures.NearDistance, 28.7, 0.05);
  EXPECT_EQ(state.SpkArea, 0);
}

TEST(Horn, HeightStops) {
  CoverageState state;
  ExpectStop(RunStep(MountType::RoundHorn, {.MountHeight = 1.5, .VertAngle = 40}, state),
             "Слишком низкая высота установки", Control::TxtH, "3");
  ExpectStop(RunStep(MountType::SquareHorn, {.MountHeight = 30, .VertAngle = 40}, state),
             "Высота установки слишком большая", Control::TxtH);
  // A drop equal to the range passes.
  EXPECT_FALSE(RunStep(MountType::SquareHorn,
                       {.MountHeight = 21.5, .DirAngle = 60, .VertAngle = 40, .TiltAngle = 80},
                       state)
                   .Stopped);
}

// The same steps reached from the page's texts: the start-up page with another type.
TEST(MountFromInputs, WallResultsAndTheCorridorCount) {
  CoverageInputs in = StartupInputs();
  in.Mount = MountType::Wall;
  in.CmbGn = "120";
  CoverageState state;
  EXPECT_EQ(Calculate(state, in, kPoint).Results,
            (std::array<std::string, 4>{"94", "5", "27", "1"}));
  in.TxtL = "30";
  in.TxtW = "2";
  EXPECT_EQ(Calculate(state, in, kPoint).Results,
            (std::array<std::string, 4>{"94", "5", "27", "3"}));
  in.TxtL = "6";
  in.TxtW = "6";
  in.TxtH = "7.5";  // a drop equal to the range
  EXPECT_EQ(Calculate(state, in, kPoint).Results,
            (std::array<std::string, 4>{"94", "0", "1", "36"}));
}

TEST(MountFromInputs, CeilingCorridor) {
  CoverageInputs in = StartupInputs();
  in.TxtL = "30";
  in.TxtW = "2";
  CoverageState state;
  const CoverageOutcome out = Calculate(state, in, kPoint);
  EXPECT_EQ(out.AreaCaption, "60");
  EXPECT_EQ(out.Results, (std::array<std::string, 4>{"94", "6", "8", "11"}));
}

TEST(MountFromInputs, HornWarningThenResults) {
  CoverageInputs in = StartupInputs();
  in.Mount = MountType::SquareHorn;
  in.CmbGn = "60";
  in.CmbDv = "170";
  in.CmbUN = "90";
  in.TxtH = "4";
  CoverageState state;
  const CoverageOutcome out = Calculate(state, in, kComma);
  EXPECT_EQ(out.Warnings.size(), 1u);
  EXPECT_FALSE(out.Stopped.has_value());
  EXPECT_EQ(out.Results, (std::array<std::string, 4>{"94", "6", "66", "1"}));
  EXPECT_TRUE(state.CalcDone);
}

TEST(MountFromInputs, HornTooLowPutsThreeBackAndKeepsTheArea) {
  CoverageInputs in = StartupInputs();
  in.Mount = MountType::RoundHorn;
  in.CmbGn = "40";
  in.CmbDv = "40";
  in.TxtH = "1.5";
  CoverageState state;
  const CoverageOutcome out = Calculate(state, in, kPoint);
  ASSERT_TRUE(out.Stopped.has_value());
  EXPECT_EQ(out.Stopped->Control, Control::TxtH);
  EXPECT_EQ(out.Stopped->PutBack, "3");
  EXPECT_EQ(out.AreaCaption, "36");
  EXPECT_FALSE(state.CalcDone);
}

}  // namespace
