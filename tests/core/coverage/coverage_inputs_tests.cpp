// The calculate button from the page's texts: the start-up result, the input checks in their
// order, the power tap, the level budget and values too large to compute with.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/coverage/coverage_calc.h"
#include "core/numbers/number_locale.h"
#include "support/coverage_fixtures.h"

namespace {

using Control = CoverageControl;

const NumberLocale kPoint = NumberLocale::Point();
const NumberLocale kComma = NumberLocale::Russian();
const char* const kTooLarge = "Слишком большие значения исходных данных";
const char* const kTooWeak = "Выбранного динамика не достаточно для указанных параметров";

void ExpectStop(const CoverageOutcome& out, const CoverageState& state, const std::string& message,
                Control control, const std::optional<std::string>& putBack = std::nullopt) {
  ASSERT_TRUE(out.Stopped.has_value());
  EXPECT_EQ(out.Stopped->Message, message);
  EXPECT_EQ(out.Stopped->Control, control);
  EXPECT_EQ(out.Stopped->PutBack, putBack);
  EXPECT_FALSE(state.CalcDone);
}

class StartupCalculation : public ::testing::TestWithParam<NumberLocale> {};

TEST_P(StartupCalculation, GivesTheKnownResults) {
  CoverageState state;
  const CoverageOutcome out = Calculate(state, StartupInputs(), GetParam());
  ASSERT_FALSE(out.Stopped.has_value());
  EXPECT_TRUE(out.Warnings.empty());
  EXPECT_EQ(out.AreaCaption, "36");
  EXPECT_EQ(out.Results, (std::array<std::string, 4>{"94", "6", "8", "5"}));
  EXPECT_TRUE(state.CalcDone);
  EXPECT_DOUBLE_EQ(state.PowerDb, 10 * std::log10(3.0));
  EXPECT_EQ(state.SplTotal, 94);
  EXPECT_EQ(state.LevelMargin, 14);
  EXPECT_EQ(state.EffRange, 6);
  EXPECT_EQ(state.RoomArea, 36);
  EXPECT_EQ(state.SpkArea, 8);
  EXPECT_EQ(state.SpkCount, 5);
  EXPECT_EQ(state.PowerTap, 1);
  // 90 degrees × 3.1415 / 180, not π / 2 (1.5707963).
  EXPECT_NEAR(state.DirAngleRad, 1.57075, 1e-12);
  EXPECT_EQ(state.ListenHeight, 150);
}

INSTANTIATE_TEST_SUITE_P(Locales, StartupCalculation, ::testing::Values(kPoint, kComma));

struct RejectedCase {
  std::string CoverageInputs::*Field;
  std::string Text;
  std::string Message;
  Control Focus;
  std::optional<std::string> PutBack;
};

class RejectedInput : public ::testing::TestWithParam<RejectedCase> {};

TEST_P(RejectedInput, StopsWithItsMessageBeforeTheArea) {
  const RejectedCase& c = GetParam();
  CoverageInputs in = StartupInputs();
  in.*c.Field = c.Text;
  CoverageState state;
  state.CalcDone = true;
  state.SpkArea = 55;
  const CoverageOutcome out = Calculate(state, in, kPoint);
  ExpectStop(out, state, c.Message, c.Focus, c.PutBack);
  EXPECT_EQ(state.SpkArea, 0);
  EXPECT_FALSE(out.AreaCaption.has_value());
}

const char* const kAngle = "Введите значение диаграммы от 10 до 180";
const char* const kPower = "Введите значение мощности громкоговорителя";

INSTANTIATE_TEST_SUITE_P(
    Rows, RejectedInput,
    ::testing::Values(
        RejectedCase{&CoverageInputs::CmbGn, "180.5", kAngle, Control::CmbGn, "90"},
        RejectedCase{&CoverageInputs::CmbGn, "9", kAngle, Control::CmbGn, "90"},
        RejectedCase{&CoverageInputs::CmbGn, "", kAngle, Control::CmbGn, "90"},
        RejectedCase{&CoverageInputs::CmbGn, "abc", kAngle, Control::CmbGn, "90"},
        RejectedCase{&CoverageInputs::CmbGn, "90 град", kAngle, Control::CmbGn, "90"},
        RejectedCase{&CoverageInputs::CmbDv, "181", kAngle, Control::CmbDv, "90"},
        RejectedCase{&CoverageInputs::CmbUN, "-1", "Введите значение угла наклона от 0 до 90",
                     Control::CmbUN, "0"},
        RejectedCase{&CoverageInputs::CmbUN, "90.01", "Введите значение угла наклона от 0 до 90",
                     Control::CmbUN, "0"},
        RejectedCase{&CoverageInputs::CmbUPS, "2", "Введите значение от 3 до 30", Control::CmbUPS,
                     "6"},
        RejectedCase{&CoverageInputs::CmbUPS, "31", "Введите значение от 3 до 30", Control::CmbUPS,
                     "6"},
        RejectedCase{&CoverageInputs::CmbVP, "301", "Введите значение от 120 до 300",
                     Control::CmbVP, "150"},
        RejectedCase{&CoverageInputs::CmbVP, "119", "Введите значение от 120 до 300",
                     Control::CmbVP, "150"},
        RejectedCase{&CoverageInputs::TxtPv, "0", kPower, Control::TxtPv, std::nullopt},
        RejectedCase{&CoverageInputs::TxtPv, "0.0", kPower, Control::TxtPv, std::nullopt},
        RejectedCase{&CoverageInputs::TxtPv, "", kPower, Control::TxtPv, std::nullopt},
        RejectedCase{&CoverageInputs::TxtPd, "",
                     "Введите значение чувствительности громкоговорителя", Control::TxtPd,
                     std::nullopt},
        RejectedCase{&CoverageInputs::TxtN, "0", "Введите уровень шума", Control::TxtN,
                     std::nullopt},
        RejectedCase{&CoverageInputs::TxtH, "", "Введите высоту потолков", Control::TxtH,
                     std::nullopt},
        RejectedCase{&CoverageInputs::TxtL, "м", "Введите длину помещения", Control::TxtL,
                     std::nullopt},
        RejectedCase{&CoverageInputs::TxtW, "0", "Введите ширину помещения", Control::TxtW,
                     std::nullopt},
        // A pasted negative size would count a negative number of loudspeakers.
        RejectedCase{&CoverageInputs::TxtL, "-30", "Введите длину помещения", Control::TxtL,
                     std::nullopt},
        RejectedCase{&CoverageInputs::TxtW, "-2", "Введите ширину помещения", Control::TxtW,
                     std::nullopt}));

struct AcceptedCase {
  std::string CoverageInputs::*Field;
  std::string Text;
  double CoverageState::*Stored;
  double Value;
};

class AcceptedInput : public ::testing::TestWithParam<AcceptedCase> {};

TEST_P(AcceptedInput, IsStored) {
  const AcceptedCase& c = GetParam();
  CoverageInputs in = StartupInputs();
  in.*c.Field = c.Text;
  CoverageState state;
  const CoverageOutcome out = Calculate(state, in, kComma);
  // A later step may still stop (a wide angle, a listener as high as the ceiling), but not at
  // a box of its own.
  if (out.Stopped) {
    EXPECT_EQ(out.Stopped->Control, Control::None) << out.Stopped->Message;
  }
  EXPECT_EQ(state.*c.Stored, c.Value);
}

INSTANTIATE_TEST_SUITE_P(
    Bounds, AcceptedInput,
    ::testing::Values(AcceptedCase{&CoverageInputs::CmbGn, "180", &CoverageState::DirAngle, 180},
                      AcceptedCase{&CoverageInputs::CmbGn, "10", &CoverageState::DirAngle, 10},
                      AcceptedCase{&CoverageInputs::CmbGn, "90,5", &CoverageState::DirAngle, 90.5},
                      AcceptedCase{&CoverageInputs::CmbUN, "0", &CoverageState::TiltAngle, 0},
                      AcceptedCase{&CoverageInputs::CmbUN, "90", &CoverageState::TiltAngle, 90},
                      AcceptedCase{&CoverageInputs::CmbUPS, "3", &CoverageState::NoiseOverlap, 3},
                      AcceptedCase{&CoverageInputs::CmbVP, "300", &CoverageState::ListenHeight,
                                   300},
                      AcceptedCase{&CoverageInputs::TxtN, "-5", &CoverageState::NoiseLevel, -5}));

// The rows of the checks in their order, each with a text it refuses and the field it stores.
struct CheckRow {
  std::string CoverageInputs::*Field;
  const char* Bad;
  const char* Message;
  Control Focus;
  std::optional<std::string> PutBack;
  double CoverageState::*Stored;
};

const CheckRow kCheckRows[] = {
    {&CoverageInputs::CmbGn, "", kAngle, Control::CmbGn, "90", &CoverageState::DirAngle},
    {&CoverageInputs::CmbDv, "", kAngle, Control::CmbDv, "90", &CoverageState::VertAngle},
    {&CoverageInputs::CmbUN, "", "Введите значение угла наклона от 0 до 90", Control::CmbUN, "0",
     &CoverageState::TiltAngle},
    {&CoverageInputs::CmbUPS, "", "Введите значение от 3 до 30", Control::CmbUPS, "6",
     &CoverageState::NoiseOverlap},
    {&CoverageInputs::CmbVP, "", "Введите значение от 120 до 300", Control::CmbVP, "150",
     &CoverageState::ListenHeight},
    {&CoverageInputs::TxtPv, "", kPower, Control::TxtPv, std::nullopt, &CoverageState::SpkPower},
    {&CoverageInputs::TxtPd, "", "Введите значение чувствительности громкоговорителя",
     Control::TxtPd, std::nullopt, &CoverageState::SpkSens},
    {&CoverageInputs::TxtN, "", "Введите уровень шума", Control::TxtN, std::nullopt,
     &CoverageState::NoiseLevel},
    {&CoverageInputs::TxtH, "", "Введите высоту потолков", Control::TxtH, std::nullopt,
     &CoverageState::MountHeight},
    {&CoverageInputs::TxtL, "", "Введите длину помещения", Control::TxtL, std::nullopt,
     &CoverageState::RoomLength},
    {&CoverageInputs::TxtW, "", "Введите ширину помещения", Control::TxtW, std::nullopt,
     &CoverageState::RoomWidth},
};

TEST(CheckOrder, OfTwoNeighbouringBadRowsTheFirstWinsAndTheSecondIsNotStored) {
  constexpr double kUntouched = -777;
  for (std::size_t k = 0; k + 1 < std::size(kCheckRows); ++k) {
    const CheckRow& first = kCheckRows[k];
    const CheckRow& second = kCheckRows[k + 1];
    CoverageInputs in = StartupInputs();
    in.*first.Field = first.Bad;
    in.*second.Field = second.Bad;
    CoverageState state;
    state.*first.Stored = kUntouched;
    state.*second.Stored = kUntouched;
    SCOPED_TRACE(first.Message);
    ExpectStop(Calculate(state, in, kPoint), state, first.Message, first.Focus, first.PutBack);
    EXPECT_EQ(state.*first.Stored, kUntouched);
    EXPECT_EQ(state.*second.Stored, kUntouched);
  }
}

TEST(CheckOrder, TheFirstFailingRowWinsAndNothingAfterItIsRead) {
  CoverageInputs in = StartupInputs();
  in.CmbGn = "5";
  in.TxtPv = "";
  CoverageState state;
  state.SpkPower = 77;
  state.PowerTap = 0.25;
  const CoverageOutcome out = Calculate(state, in, kPoint);
  ExpectStop(out, state, kAngle, Control::CmbGn, "90");
  EXPECT_EQ(state.SpkPower, 77);
  EXPECT_EQ(state.PowerTap, 0.25);
}

TEST(CheckOrder, ThePowerIsCheckedBeforeTheSensitivity) {
  CoverageInputs in = StartupInputs();
  in.TxtPv = "0";
  in.TxtPd = "";
  in.CmbUN = "45";
  CoverageState state;
  state.SpkSens = 77;
  const CoverageOutcome out = Calculate(state, in, kPoint);
  ExpectStop(out, state, kPower, Control::TxtPv);
  EXPECT_EQ(state.SpkSens, 77);
  EXPECT_EQ(state.TiltAngle, 45);  // the rows before it are stored
}

TEST(CheckOrder, TheHeightMessageNamesWhatTheTypeMounts) {
  for (const MountType type :
       {MountType::Ceiling, MountType::Wall, MountType::RoundHorn, MountType::SquareHorn}) {
    CoverageInputs in = StartupInputs();
    in.Mount = type;
    in.TxtH = "";
    CoverageState state;
    ExpectStop(Calculate(state, in, kPoint), state,
               type == MountType::Ceiling ? "Введите высоту потолков"
                                          : "Введите высоту установки громкоговорителя",
               Control::TxtH);
  }
}

struct TapCase {
  std::string Power;
  int Member;
  double PowerDb;
};

class PowerTap : public ::testing::TestWithParam<TapCase> {};

TEST_P(PowerTap, RoundsTheTappedPowerHalfToEven) {
  CoverageInputs in = StartupInputs();
  in.TxtPv = GetParam().Power;
  in.PowerTapMember = GetParam().Member;
  CoverageState state;
  Calculate(state, in, kPoint);
  EXPECT_DOUBLE_EQ(state.PowerDb, GetParam().PowerDb);
}

INSTANTIATE_TEST_SUITE_P(Taps, PowerTap,
                         ::testing::Values(TapCase{"3", 2, 10 * std::log10(2.0)},  // 1.5 → 2
                                           TapCase{"5", 2, 10 * std::log10(2.0)},  // 2.5 → 2
                                           TapCase{"3", 3, 0},                     // 1 → 1
                                           TapCase{"7", 2, 10 * std::log10(4.0)},  // 3.5 → 4
                                           TapCase{"12", 3, 10 * std::log10(4.0)}));

TEST(PowerTap, TheThirdIsComputedInDoublePrecision) {
  CoverageInputs in = StartupInputs();
  in.PowerTapMember = 3;
  CoverageState state;
  Calculate(state, in, kPoint);
  EXPECT_EQ(state.PowerTap, 1.0 / 3);
}

TEST(Logdb, IsTenTimesTheNaturalLogarithmOverThatOfTen) {
  CoverageState state;
  Logdb(state, 1);
  EXPECT_EQ(state.PowerDb, 0);
  Logdb(state, 1000);
  EXPECT_LT(state.PowerDb, 30);  // ln 1000 / ln 10 falls just short of 3
  EXPECT_NEAR(state.PowerDb, 30, 1e-12);
}

TEST(PowerTap, LessThanOneWattStopsAtThePowerBox) {
  for (const auto& [power, member] :
       std::vector<std::pair<std::string, int>>{{"1", 2}, {"1", 3}, {"0.4", 1}, {"-3", 1}}) {
    CoverageInputs in = StartupInputs();
    in.TxtPv = power;
    in.PowerTapMember = member;
    in.TxtPd = "";
    CoverageState state;
    ExpectStop(Calculate(state, in, kPoint), state,
               "Мощность громкоговорителя на выбранной градации меньше 1 Вт", Control::TxtPv);
  }
}

TEST(LevelBudget, AMarginEqualToTheOverlapIsNotEnough) {
  CoverageInputs in = StartupInputs();
  in.TxtPv = "1";  // 0 dB: the level is the sensitivity
  in.TxtPd = "90";
  CoverageState state;
  const CoverageOutcome out = Calculate(state, in, kPoint);
  ExpectStop(out, state, kTooWeak, Control::None);
  EXPECT_EQ(state.LevelMargin, 10);
  EXPECT_EQ(out.AreaCaption, "36");

  in.TxtPd = "91";
  const CoverageOutcome passed = Calculate(state, in, kPoint);
  EXPECT_FALSE(passed.Stopped.has_value());
  EXPECT_EQ(state.EffRange, 4);  // 1 + integer part of 10^0.55
}

TEST(LevelBudget, TheSensitivityIsRoundedDownWithThePower) {
  CoverageInputs in = StartupInputs();
  in.TxtPd = "89.9";  // 89.9 + 4.77 = 94.67
  CoverageState state;
  Calculate(state, in, kPoint);
  EXPECT_EQ(state.SplTotal, 94);
  in.TxtPd = "-20";
  in.TxtN = "-60";
  Calculate(state, in, kPoint);
  EXPECT_EQ(state.SplTotal, -16);  // -15.23 rounds down
}

TEST(Area, TheCaptionIsWrittenEvenWhenALaterStepStops) {
  CoverageInputs in = StartupInputs();
  in.TxtH = "1.5";
  CoverageState state;
  const CoverageOutcome out = Calculate(state, in, kPoint);
  ExpectStop(out, state, "Слишком низкая высота потолков", Control::None);
  EXPECT_EQ(out.AreaCaption, "36");
}

TEST(Area, TheFractionSurvivesInTheCommaLocale) {
  CoverageInputs in = StartupInputs();
  in.TxtW = "2.5";
  in.TxtL = "3";
  CoverageState state;
  EXPECT_EQ(Calculate(state, in, kComma).AreaCaption, "7,5");
  EXPECT_EQ(state.RoomArea, 7.5);
  in.TxtW = "2,5";
  EXPECT_EQ(Calculate(state, in, kComma).AreaCaption, "7,5");
  EXPECT_EQ(state.RoomArea, 7.5);
  in.TxtW = "2.5";
  EXPECT_EQ(Calculate(state, in, kPoint).AreaCaption, "7.5");
  EXPECT_EQ(state.RoomArea, 7.5);
}

struct TooLargeCase {
  std::string CoverageInputs::*Field;
  std::string Text;
  MountType Mount;
  Control Focus;
  std::optional<std::string> Area;  // the area caption: none before the area step
};

class TooLarge : public ::testing::TestWithParam<TooLargeCase> {};

TEST_P(TooLarge, StopsAtTheBoxThatHoldsIt) {
  const TooLargeCase& c = GetParam();
  CoverageInputs in = StartupInputs();
  in.*c.Field = c.Text;
  in.Mount = c.Mount;
  in.CmbGn = "40";
  in.CmbDv = "40";
  in.CmbUN = "10";  // the horns' upper beam edge reaches as far as the range
  CoverageState state;
  const CoverageOutcome out = Calculate(state, in, kComma);
  ExpectStop(out, state, kTooLarge, c.Focus);
  EXPECT_EQ(out.AreaCaption, c.Area);
}

INSTANTIATE_TEST_SUITE_P(
    Values, TooLarge,
    ::testing::Values(
        TooLargeCase{&CoverageInputs::TxtPv, "3000000000", MountType::Ceiling, Control::TxtPv,
                     std::nullopt},
        TooLargeCase{&CoverageInputs::TxtPv, "1e999", MountType::Ceiling, Control::TxtPv,
                     std::nullopt},
        TooLargeCase{&CoverageInputs::TxtPv, "-1e10", MountType::Ceiling, Control::TxtPv,
                     std::nullopt},
        TooLargeCase{&CoverageInputs::TxtPd, "1e999", MountType::Ceiling, Control::TxtPd, "36"},
        TooLargeCase{&CoverageInputs::TxtPd, "7000", MountType::Ceiling, Control::TxtPd, "36"},
        TooLargeCase{&CoverageInputs::TxtPd, "6000", MountType::Wall, Control::TxtPd, "36"},
        TooLargeCase{&CoverageInputs::TxtPd, "6000", MountType::RoundHorn, Control::TxtPd, "36"},
        TooLargeCase{&CoverageInputs::TxtPd, "6000", MountType::SquareHorn, Control::TxtPd, "36"},
        TooLargeCase{&CoverageInputs::TxtN, "1e999", MountType::Ceiling, Control::TxtN, "36"},
        TooLargeCase{&CoverageInputs::TxtN, "-1e999", MountType::Ceiling, Control::TxtN, "36"},
        TooLargeCase{&CoverageInputs::TxtN, "-7000", MountType::Ceiling, Control::TxtN, "36"},
        TooLargeCase{&CoverageInputs::TxtH, "1e999", MountType::Ceiling, Control::TxtH, "36"},
        TooLargeCase{&CoverageInputs::TxtL, "1e999", MountType::Ceiling, Control::TxtL, ""},
        TooLargeCase{&CoverageInputs::TxtW, "1e999", MountType::Ceiling, Control::TxtW, ""}));

TEST(TooLarge, AnAreaBeyondNumbersLeavesTheAreaLabelEmpty) {
  for (const auto& [length, width] : std::vector<std::pair<std::string, std::string>>{
           {"1e200", "1e200"}, {"1", "1.7976931348623157e308"}}) {
    CoverageInputs in = StartupInputs();
    in.TxtL = length;
    in.TxtW = width;
    CoverageState state;
    const CoverageOutcome out = Calculate(state, in, kPoint);
    ExpectStop(out, state, kTooLarge, Control::TxtL);
    EXPECT_EQ(out.AreaCaption, "");
  }
}

TEST(TooLarge, TheGreatestTappedPowerIsStillComputed) {
  CoverageInputs in = StartupInputs();
  in.TxtPv = "4294967294";  // halved: 2147483647
  in.PowerTapMember = 2;
  CoverageState state;
  const CoverageOutcome out = Calculate(state, in, kPoint);
  EXPECT_FALSE(out.Stopped.has_value());
  EXPECT_DOUBLE_EQ(state.PowerDb, 10 * std::log10(2147483647.0));
}

}  // namespace
