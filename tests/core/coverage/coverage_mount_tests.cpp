// The mounting-type steps: the ceiling circle, the wall sector and the horns' zones, their stops
// and the horn's warning.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>

#include "core/coverage/coverage_mount.h"
#include "core/numbers/number_locale.h"
#include "support/coverage_fixtures.h"

namespace {

using Control = CoverageField;

const NumberLocale kPoint = NumberLocale::Point();
const NumberLocale kComma = NumberLocale::Russian();
const char* const kTooWeak = "Выбранного динамика не достаточно для указанных параметров";

void ExpectStop(const MountStepOutcome& out, const std::string& message, Control field,
                const std::optional<std::string>& putBack = std::nullopt) {
  ASSERT_TRUE(out.Stopped.has_value());
  EXPECT_EQ(out.Stopped->Message, message);
  EXPECT_EQ(out.Stopped->Field, field);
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
  const MountStepOutcome out = RunStep(
      MountType::Ceiling,
      {.MountHeight = c.Height, .DirAngle = c.DirAngle, .EffRange = 6, .RoomLength = c.RoomLength});
  ASSERT_FALSE(out.Stopped.has_value());
  if (c.EdgeDistance > 0) {
    EXPECT_NEAR(out.Figures.EdgeDistance, c.EdgeDistance, 0.00005);
  }
  EXPECT_NEAR(out.Figures.CoverRadius, c.CoverRadius, c.RadiusTolerance);
  EXPECT_EQ(out.AreaM2, c.SpkArea);
  EXPECT_EQ(out.RowCount, c.RowCount);
  EXPECT_FALSE(out.ReachM);  // the range label keeps the full range
}

INSTANTIATE_TEST_SUITE_P(Cases, Ceiling,
                         ::testing::Values(CeilingCase{3, 90, 6, 2.1213, 1.49993, 5e-6, 8, 3},
                                           CeilingCase{3, 120, 6, 0, 2.5979, 5e-5, 22, 2},
                                           CeilingCase{3, 60, 6, 0, 0.86599, 5e-6, 3, 4},
                                           CeilingCase{4, 90, 20, 0, 2.49988, 5e-6, 20, 5}));

TEST(Ceiling, TheCircleAreaUsesTheShortPi) {
  // 5.8 m below a 120° cone: 316.97 with 3.1415, where the full pi would give 317.06.
  EXPECT_FALSE(
      RunStep(MountType::Ceiling, {.MountHeight = 7.3, .DirAngle = 120, .EffRange = 20}).Stopped);
  EXPECT_EQ(
      RunStep(MountType::Ceiling, {.MountHeight = 7.3, .DirAngle = 120, .EffRange = 20}).AreaM2,
      317);
}

TEST(Ceiling, StopsWhenTheCeilingIsNotAboveTheListener) {
  ExpectStop(RunStep(MountType::Ceiling, {.MountHeight = 1.5, .EffRange = 6}),
             "Слишком низкая высота потолков", Control::None);
}

TEST(Ceiling, StopsWhenTheRangeFallsShortOfTheConesEdge) {
  const MountStepOutcome wide =
      RunStep(MountType::Ceiling, {.MountHeight = 3, .DirAngle = 170, .EffRange = 6});
  ExpectStop(wide, kTooWeak, Control::None);
  EXPECT_NEAR(wide.Figures.EdgeDistance, 17.2, 0.05);
  const MountStepOutcome widest =
      RunStep(MountType::Ceiling, {.MountHeight = 3, .DirAngle = 180, .EffRange = 6});
  ExpectStop(widest, kTooWeak, Control::None);
  EXPECT_GT(widest.Figures.EdgeDistance, 30000);
  EXPECT_TRUE(std::isfinite(widest.Figures.EdgeDistance));
}

TEST(Ceiling, ARangeEqualToTheEdgeDistancePasses) {
  // The range set to the very edge distance the step computes passes; the next number below
  // it does not.
  const MountStepOutcome probe = RunStep(MountType::Ceiling, {.MountHeight = 3, .EffRange = 100});
  Geometry g{.MountHeight = 3, .EffRange = probe.Figures.EdgeDistance};
  EXPECT_FALSE(RunStep(MountType::Ceiling, g).Stopped);
  g.EffRange = std::nextafter(probe.Figures.EdgeDistance, 0.0);
  EXPECT_TRUE(RunStep(MountType::Ceiling, g).Stopped);
}

struct WallCase {
  double Height, DirAngle, EffRange, RoomLength;
  double NewRange, SpkArea, SpkHalfWidth, RowCount;
};

class Wall : public ::testing::TestWithParam<WallCase> {};

TEST_P(Wall, CoversASectorOfTheHorizontalReach) {
  const WallCase& c = GetParam();
  const MountStepOutcome out = RunStep(MountType::Wall, {.MountHeight = c.Height,
                                                         .DirAngle = c.DirAngle,
                                                         .EffRange = c.EffRange,
                                                         .RoomLength = c.RoomLength});
  ASSERT_FALSE(out.Stopped.has_value());
  EXPECT_EQ(out.ReachM, c.NewRange);
  EXPECT_EQ(out.AreaM2, c.SpkArea);
  EXPECT_EQ(out.HalfWidthM, c.SpkHalfWidth);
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

TEST(Wall, StopsWithoutAReach) {
  const MountStepOutcome low = RunStep(MountType::Wall, {.MountHeight = 1.5, .EffRange = 6});
  ExpectStop(low, "Слишком низкая высота установки", Control::None);
  EXPECT_FALSE(low.ReachM);
  const MountStepOutcome high = RunStep(MountType::Wall, {.MountHeight = 7.6, .EffRange = 6});
  ExpectStop(high, kTooWeak, Control::None);
  EXPECT_FALSE(high.ReachM);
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
  const MountStepOutcome out = RunStep(c.Type, {.MountHeight = 4,
                                                .DirAngle = c.DirAngle,
                                                .VertAngle = c.VertAngle,
                                                .TiltAngle = c.TiltAngle,
                                                .EffRange = c.EffRange});
  ASSERT_FALSE(out.Stopped.has_value());
  const MountFigures& f = out.Figures;
  const MountFigures& e = c.Expected;
  ExpectFigure("NearDistance", f.NearDistance, e.NearDistance);
  ExpectFigure("FarDistance", f.FarDistance, e.FarDistance);
  ExpectFigure("CoverDepth", f.CoverDepth, e.CoverDepth);
  ExpectFigure("FarWidth", f.FarWidth, e.FarWidth);
  ExpectFigure("FarEdge", f.FarEdge, e.FarEdge);
  ExpectFigure("NearEdge", f.NearEdge, e.NearEdge);
  EXPECT_EQ(out.AreaM2, c.SpkArea);
  EXPECT_EQ(out.HalfWidthM, c.SpkHalfWidth);
  EXPECT_FALSE(out.ReachM);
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
  const MountStepOutcome out =
      RunStep(MountType::SquareHorn,
              {.MountHeight = 4, .DirAngle = 60, .VertAngle = 170, .TiltAngle = 90, .EffRange = 6});
  EXPECT_FALSE(out.Stopped.has_value());
  EXPECT_EQ(out.Warnings,
            std::vector<std::string>{
                "Высоты установки не достаточно для эффективного перекрытия озвучиваемой "
                "площади\r\nРасчет будет продолжен"});
}

TEST(Horn, ANearPointInFrontBeyondTheRangeAsksForMoreTilt) {
  const MountStepOutcome out = RunStep(
      MountType::SquareHorn, {.MountHeight = 4, .DirAngle = 60, .VertAngle = 10, .TiltAngle = 0});
  ExpectStop(out,
             "Попробуйте увеличить угол наглона громкоговорителя\r\nили выбрать рупор с большей "
             "вертикальной диаграммой направленности",
             Control::Tilt);
  EXPECT_NEAR(out.Figures.NearDistance, 28.7, 0.05);
}

TEST(Horn, HeightStops) {
  ExpectStop(RunStep(MountType::RoundHorn, {.MountHeight = 1.5, .VertAngle = 40}),
             "Слишком низкая высота установки", Control::MountHeight, "3");
  ExpectStop(RunStep(MountType::SquareHorn, {.MountHeight = 30, .VertAngle = 40}),
             "Высота установки слишком большая", Control::MountHeight);
  // A drop equal to the range passes.
  EXPECT_FALSE(RunStep(MountType::SquareHorn,
                       {.MountHeight = 21.5, .DirAngle = 60, .VertAngle = 40, .TiltAngle = 80})
                   .Stopped);
}

// The four results the page shows: level, range, area and count.
std::array<double, 4> Results(const PageCalculation& c) {
  EXPECT_FALSE(c.Stopped()) << c.Stopped()->Message;
  if (!c.Result || c.Result->Stopped) {
    return {};
  }
  const CoverageResult& r = *c.Result;
  return {r.LevelDb, r.ShownRangeM(), r.CoveredAreaM2, r.Count};
}

// The same steps reached from the page's texts: the start-up page with another type.
TEST(MountFromInputs, WallResultsAndTheCorridorCount) {
  CoverageTexts in = StartupInputs();
  in.Mount = MountType::Wall;
  in.Directivity = "120";
  EXPECT_EQ(Results(Calculate(in, kPoint)), (std::array<double, 4>{94, 5, 27, 1}));
  in.Length = "30";
  in.Width = "2";
  EXPECT_EQ(Results(Calculate(in, kPoint)), (std::array<double, 4>{94, 5, 27, 3}));
  in.Length = "6";
  in.Width = "6";
  in.MountHeight = "7.5";  // a drop equal to the range
  const PageCalculation level = Calculate(in, kPoint);
  EXPECT_EQ(Results(level), (std::array<double, 4>{94, 0, 1, 36}));
  // The range shown is the reach; the effective range stays in the result beside it.
  EXPECT_EQ(level.Result->RangeM, 6);
  EXPECT_EQ(level.Result->ReachM, 0);
}

TEST(MountFromInputs, CeilingCorridor) {
  CoverageTexts in = StartupInputs();
  in.Length = "30";
  in.Width = "2";
  const PageCalculation c = Calculate(in, kPoint);
  EXPECT_EQ(c.Area(), std::optional<double>(60));
  EXPECT_EQ(Results(c), (std::array<double, 4>{94, 6, 8, 11}));
}

TEST(MountFromInputs, HornWarningThenResults) {
  CoverageTexts in = StartupInputs();
  in.Mount = MountType::SquareHorn;
  in.Directivity = "60";
  in.Vertical = "170";
  in.Tilt = "90";
  in.MountHeight = "4";
  const PageCalculation c = Calculate(in, kComma);
  ASSERT_TRUE(c.Result);
  EXPECT_EQ(c.Result->Warnings.size(), 1u);
  EXPECT_EQ(Results(c), (std::array<double, 4>{94, 6, 66, 1}));
}

TEST(MountFromInputs, HornTooLowPutsThreeBackAndKeepsTheArea) {
  CoverageTexts in = StartupInputs();
  in.Mount = MountType::RoundHorn;
  in.Directivity = "40";
  in.Vertical = "40";
  in.MountHeight = "1.5";
  const PageCalculation c = Calculate(in, kPoint);
  ASSERT_TRUE(c.Stopped());
  EXPECT_EQ(c.Stopped()->Field, Control::MountHeight);
  EXPECT_EQ(c.Stopped()->PutBack, "3");
  EXPECT_EQ(c.Area(), std::optional<double>(36));
}

}  // namespace
