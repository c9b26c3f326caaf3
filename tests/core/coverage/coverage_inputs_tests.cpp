// The calculate button from the page's texts: the start-up result, the input checks in their
// order, the power tap, the level budget and values too large to compute with.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/coverage/coverage_level.h"
#include "core/numbers/number_locale.h"
#include "support/coverage_fixtures.h"

namespace {

using Control = CoverageField;

const NumberLocale kPoint = NumberLocale::Point();
const NumberLocale kComma = NumberLocale::Russian();
const char* const kTooLarge = "Слишком большие значения исходных данных";
const char* const kTooWeak = "Выбранного динамика не достаточно для указанных параметров";

void ExpectStop(const PageCalculation& c, const std::string& message, Control field,
                const std::optional<std::string>& putBack = std::nullopt) {
  const std::optional<CoverageStop> stop = c.Stopped();
  ASSERT_TRUE(stop.has_value());
  EXPECT_EQ(stop->Message, message);
  EXPECT_EQ(stop->Field, field);
  EXPECT_EQ(stop->PutBack, putBack);
}

class StartupCalculation : public ::testing::TestWithParam<NumberLocale> {};

TEST_P(StartupCalculation, GivesTheKnownResults) {
  const PageCalculation c = Calculate(StartupInputs(), GetParam());
  ASSERT_FALSE(c.Stopped().has_value());
  const CoverageResult& r = *c.Result;
  EXPECT_TRUE(r.Warnings.empty());
  EXPECT_EQ(r.RoomAreaM2, 36);
  EXPECT_EQ(r.TappedPowerW, 3);
  EXPECT_NEAR(r.PowerGainDb, 4.771, 0.0005);  // 10 lg 3
  EXPECT_EQ(r.LevelDb, 94);
  EXPECT_EQ(r.MarginDb, 14);
  EXPECT_EQ(r.RangeM, 6);
  EXPECT_FALSE(r.ReachM);
  EXPECT_EQ(r.CoveredAreaM2, 8);
  EXPECT_EQ(r.Count, 5);
  EXPECT_EQ(c.Parsed.Values.ListeningHeightCm, 150);
}

INSTANTIATE_TEST_SUITE_P(Locales, StartupCalculation, ::testing::Values(kPoint, kComma));

struct RejectedCase {
  std::string CoverageTexts::*Field;
  std::string Text;
  std::string Message;
  Control Focus;
  std::optional<std::string> PutBack;
};

class RejectedInput : public ::testing::TestWithParam<RejectedCase> {};

TEST_P(RejectedInput, StopsWithItsMessageBeforeTheArea) {
  const RejectedCase& c = GetParam();
  CoverageTexts in = StartupInputs();
  in.*c.Field = c.Text;
  const PageCalculation out = Calculate(in, kPoint);
  ExpectStop(out, c.Message, c.Focus, c.PutBack);
  EXPECT_FALSE(out.Area().has_value());
}

const char* const kAngle = "Введите значение диаграммы от 10 до 180";
const char* const kPower = "Введите значение мощности громкоговорителя";

INSTANTIATE_TEST_SUITE_P(
    Rows, RejectedInput,
    ::testing::Values(
        RejectedCase{&CoverageTexts::Directivity, "180.5", kAngle, Control::Directivity, "90"},
        RejectedCase{&CoverageTexts::Directivity, "9", kAngle, Control::Directivity, "90"},
        RejectedCase{&CoverageTexts::Directivity, "", kAngle, Control::Directivity, "90"},
        RejectedCase{&CoverageTexts::Directivity, "abc", kAngle, Control::Directivity, "90"},
        RejectedCase{&CoverageTexts::Directivity, "90 град", kAngle, Control::Directivity, "90"},
        RejectedCase{&CoverageTexts::Vertical, "181", kAngle, Control::Vertical, "90"},
        RejectedCase{&CoverageTexts::Tilt, "-1", "Введите значение угла наклона от 0 до 90",
                     Control::Tilt, "0"},
        RejectedCase{&CoverageTexts::Tilt, "90.01", "Введите значение угла наклона от 0 до 90",
                     Control::Tilt, "0"},
        RejectedCase{&CoverageTexts::Overlap, "2", "Введите значение от 3 до 30", Control::Overlap,
                     "6"},
        RejectedCase{&CoverageTexts::Overlap, "31", "Введите значение от 3 до 30", Control::Overlap,
                     "6"},
        RejectedCase{&CoverageTexts::ListeningHeight, "301", "Введите значение от 120 до 300",
                     Control::ListeningHeight, "150"},
        RejectedCase{&CoverageTexts::ListeningHeight, "119", "Введите значение от 120 до 300",
                     Control::ListeningHeight, "150"},
        RejectedCase{&CoverageTexts::Power, "0", kPower, Control::Power, std::nullopt},
        RejectedCase{&CoverageTexts::Power, "0.0", kPower, Control::Power, std::nullopt},
        RejectedCase{&CoverageTexts::Power, "", kPower, Control::Power, std::nullopt},
        RejectedCase{&CoverageTexts::Sensitivity, "",
                     "Введите значение чувствительности громкоговорителя", Control::Sensitivity,
                     std::nullopt},
        RejectedCase{&CoverageTexts::Noise, "0", "Введите уровень шума", Control::Noise,
                     std::nullopt},
        RejectedCase{&CoverageTexts::MountHeight, "", "Введите высоту потолков",
                     Control::MountHeight, std::nullopt},
        RejectedCase{&CoverageTexts::Length, "м", "Введите длину помещения", Control::Length,
                     std::nullopt},
        RejectedCase{&CoverageTexts::Width, "0", "Введите ширину помещения", Control::Width,
                     std::nullopt},
        // A pasted negative size would count a negative number of loudspeakers.
        RejectedCase{&CoverageTexts::Length, "-30", "Введите длину помещения", Control::Length,
                     std::nullopt},
        RejectedCase{&CoverageTexts::Width, "-2", "Введите ширину помещения", Control::Width,
                     std::nullopt}));

struct AcceptedCase {
  std::string CoverageTexts::*Field;
  std::string Text;
  double CoverageValues::*Stored;
  double Value;
};

class AcceptedInput : public ::testing::TestWithParam<AcceptedCase> {};

TEST_P(AcceptedInput, IsTaken) {
  const AcceptedCase& c = GetParam();
  CoverageTexts in = StartupInputs();
  in.*c.Field = c.Text;
  const PageCalculation out = Calculate(in, kComma);
  // A later step may still stop (a wide angle, a listener as high as the ceiling), but not at
  // a box of its own.
  ASSERT_FALSE(out.Parsed.Stopped) << out.Parsed.Stopped->Message;
  if (out.Stopped()) {
    EXPECT_EQ(out.Stopped()->Field, Control::None) << out.Stopped()->Message;
  }
  EXPECT_EQ(out.Parsed.Values.*c.Stored, c.Value);
}

INSTANTIATE_TEST_SUITE_P(
    Bounds, AcceptedInput,
    ::testing::Values(
        AcceptedCase{&CoverageTexts::Directivity, "180", &CoverageValues::DirectivityDeg, 180},
        AcceptedCase{&CoverageTexts::Directivity, "10", &CoverageValues::DirectivityDeg, 10},
        AcceptedCase{&CoverageTexts::Directivity, "90,5", &CoverageValues::DirectivityDeg, 90.5},
        AcceptedCase{&CoverageTexts::Tilt, "0", &CoverageValues::TiltDeg, 0},
        AcceptedCase{&CoverageTexts::Tilt, "90", &CoverageValues::TiltDeg, 90},
        AcceptedCase{&CoverageTexts::Overlap, "3", &CoverageValues::OverlapDb, 3},
        AcceptedCase{&CoverageTexts::ListeningHeight, "300", &CoverageValues::ListeningHeightCm,
                     300},
        AcceptedCase{&CoverageTexts::Noise, "-5", &CoverageValues::NoiseDb, -5}));

// The rows of the checks in their order, each with a text it refuses.
struct CheckRow {
  std::string CoverageTexts::*Field;
  const char* Bad;
  const char* Message;
  Control Focus;
  std::optional<std::string> PutBack;
};

const CheckRow kCheckRows[] = {
    {&CoverageTexts::Directivity, "", kAngle, Control::Directivity, "90"},
    {&CoverageTexts::Vertical, "", kAngle, Control::Vertical, "90"},
    {&CoverageTexts::Tilt, "", "Введите значение угла наклона от 0 до 90", Control::Tilt, "0"},
    {&CoverageTexts::Overlap, "", "Введите значение от 3 до 30", Control::Overlap, "6"},
    {&CoverageTexts::ListeningHeight, "", "Введите значение от 120 до 300",
     Control::ListeningHeight, "150"},
    {&CoverageTexts::Power, "", kPower, Control::Power, std::nullopt},
    {&CoverageTexts::Sensitivity, "", "Введите значение чувствительности громкоговорителя",
     Control::Sensitivity, std::nullopt},
    {&CoverageTexts::Noise, "", "Введите уровень шума", Control::Noise, std::nullopt},
    {&CoverageTexts::MountHeight, "", "Введите высоту потолков", Control::MountHeight,
     std::nullopt},
    {&CoverageTexts::Length, "", "Введите длину помещения", Control::Length, std::nullopt},
    {&CoverageTexts::Width, "", "Введите ширину помещения", Control::Width, std::nullopt},
};

TEST(CheckOrder, OfTwoNeighbouringBadRowsTheFirstWins) {
  for (std::size_t k = 0; k + 1 < std::size(kCheckRows); ++k) {
    const CheckRow& first = kCheckRows[k];
    const CheckRow& second = kCheckRows[k + 1];
    CoverageTexts in = StartupInputs();
    in.*first.Field = first.Bad;
    in.*second.Field = second.Bad;
    SCOPED_TRACE(first.Message);
    ExpectStop(Calculate(in, kPoint), first.Message, first.Focus, first.PutBack);
    // And the second alone is refused with its own message.
    in.*first.Field = StartupInputs().*first.Field;
    ExpectStop(Calculate(in, kPoint), second.Message, second.Focus, second.PutBack);
  }
}

TEST(CheckOrder, TheFirstFailingRowWinsOverALaterOne) {
  CoverageTexts in = StartupInputs();
  in.Directivity = "5";
  in.Power = "";
  ExpectStop(Calculate(in, kPoint), kAngle, Control::Directivity, "90");
}

TEST(CheckOrder, ThePowerIsCheckedBeforeTheSensitivity) {
  CoverageTexts in = StartupInputs();
  in.Power = "0";
  in.Sensitivity = "";
  in.Tilt = "45";
  ExpectStop(Calculate(in, kPoint), kPower, Control::Power);
}

TEST(CheckOrder, TheHeightMessageNamesWhatTheTypeMounts) {
  for (const MountType type :
       {MountType::Ceiling, MountType::Wall, MountType::RoundHorn, MountType::SquareHorn}) {
    CoverageTexts in = StartupInputs();
    in.Mount = type;
    in.MountHeight = "";
    ExpectStop(Calculate(in, kPoint),
               type == MountType::Ceiling ? "Введите высоту потолков"
                                          : "Введите высоту установки громкоговорителя",
               Control::MountHeight);
  }
}

// Worked by hand: the rated power times the tap, then whole watts with halves to the even one.
struct TapCase {
  std::string Power;
  PowerTap Tap;
  std::int32_t TappedW;
  double LevelDb;  // 90 dB + 10 lg of the whole watts, rounded down
};

class PowerTaps : public ::testing::TestWithParam<TapCase> {};

TEST_P(PowerTaps, RoundTheTappedPowerHalfToEven) {
  CoverageTexts in = StartupInputs();
  in.Power = GetParam().Power;
  in.Tap = GetParam().Tap;
  const PageCalculation c = Calculate(in, kPoint);
  ASSERT_FALSE(c.Parsed.Stopped);
  EXPECT_EQ(c.Result->TappedPowerW, GetParam().TappedW);
  EXPECT_EQ(c.Result->LevelDb, GetParam().LevelDb);
}

INSTANTIATE_TEST_SUITE_P(
    Taps, PowerTaps,
    ::testing::Values(TapCase{"3", PowerTap::Half, 2, 93},    // 1.5 → 2, 93.01
                      TapCase{"5", PowerTap::Half, 2, 93},    // 2.5 → 2
                      TapCase{"3", PowerTap::Third, 1, 90},   // 1 → 1
                      TapCase{"7", PowerTap::Half, 4, 96},    // 3.5 → 4, 96.02
                      TapCase{"12", PowerTap::Third, 4, 96},  // 4
                      TapCase{"10", PowerTap::Third, 3, 94},  // 3.33 → 3, 94.77 (a half: 5, 96.99)
                      TapCase{"4.5", PowerTap::Third, 2, 93},  // 1.5 → 2, the third not cut short
                      TapCase{"10", PowerTap::Full, 10, 100}));

TEST(PowerGain, IsTenTimesTheNaturalLogarithmOverThatOfTen) {
  EXPECT_EQ(PowerGainDb(1), 0);
  EXPECT_LT(PowerGainDb(1000), 30);  // ln 1000 / ln 10 falls just short of 3
  EXPECT_NEAR(PowerGainDb(1000), 30, 1e-12);
}

TEST(PowerTap, LessThanOneWattStopsAtThePowerBox) {
  for (const auto& [power, member] :
       std::vector<std::pair<std::string, int>>{{"1", 2}, {"1", 3}, {"0.4", 1}, {"-3", 1}}) {
    CoverageTexts in = StartupInputs();
    in.Power = power;
    in.Tap = TapOfPlace(member);
    in.Sensitivity = "";
    ExpectStop(Calculate(in, kPoint), "Мощность громкоговорителя на выбранной градации меньше 1 Вт",
               Control::Power);
  }
}

TEST(LevelBudget, AMarginEqualToTheOverlapIsNotEnough) {
  CoverageTexts in = StartupInputs();
  in.Power = "1";  // 0 dB: the level is the sensitivity
  in.Sensitivity = "90";
  const PageCalculation out = Calculate(in, kPoint);
  ExpectStop(out, kTooWeak, Control::None);
  EXPECT_EQ(out.Result->MarginDb, 10);
  EXPECT_EQ(out.Area(), std::optional<double>(36));

  in.Sensitivity = "91";
  const PageCalculation passed = Calculate(in, kPoint);
  EXPECT_FALSE(passed.Stopped().has_value());
  EXPECT_EQ(passed.Result->RangeM, 4);  // 1 + integer part of 10^0.55
}

TEST(LevelBudget, TheSensitivityIsRoundedDownWithThePower) {
  CoverageTexts in = StartupInputs();
  in.Sensitivity = "89.9";  // 89.9 + 4.77 = 94.67
  EXPECT_EQ(Calculate(in, kPoint).Result->LevelDb, 94);
  in.Sensitivity = "-20";
  in.Noise = "-60";
  EXPECT_EQ(Calculate(in, kPoint).Result->LevelDb, -16);  // -15.23 rounds down
}

TEST(Area, TheCaptionIsWrittenEvenWhenALaterStepStops) {
  CoverageTexts in = StartupInputs();
  in.MountHeight = "1.5";
  const PageCalculation out = Calculate(in, kPoint);
  ExpectStop(out, "Слишком низкая высота потолков", Control::None);
  EXPECT_EQ(out.Area(), std::optional<double>(36));
}

TEST(Area, TheFractionSurvivesInTheCommaLocale) {
  CoverageTexts in = StartupInputs();
  in.Width = "2.5";
  in.Length = "3";
  EXPECT_EQ(Calculate(in, kComma).Area(), std::optional<double>(7.5));
  in.Width = "2,5";
  EXPECT_EQ(Calculate(in, kComma).Area(), std::optional<double>(7.5));
  in.Width = "2.5";
  EXPECT_EQ(Calculate(in, kPoint).Area(), std::optional<double>(7.5));
}

struct TooLargeCase {
  std::string CoverageTexts::*Field;
  std::string Text;
  MountType Mount;
  Control Focus;
  std::optional<std::optional<double>> Area;  // none before the area step; an empty caption
};

class TooLarge : public ::testing::TestWithParam<TooLargeCase> {};

TEST_P(TooLarge, StopsAtTheBoxThatHoldsIt) {
  const TooLargeCase& c = GetParam();
  CoverageTexts in = StartupInputs();
  in.*c.Field = c.Text;
  in.Mount = c.Mount;
  in.Directivity = "40";
  in.Vertical = "40";
  in.Tilt = "10";  // the horns' upper beam edge reaches as far as the range
  const PageCalculation out = Calculate(in, kComma);
  ExpectStop(out, kTooLarge, c.Focus);
  EXPECT_EQ(out.Area(), c.Area);
}

INSTANTIATE_TEST_SUITE_P(
    Values, TooLarge,
    ::testing::Values(
        TooLargeCase{&CoverageTexts::Power, "3000000000", MountType::Ceiling, Control::Power,
                     std::nullopt},
        TooLargeCase{&CoverageTexts::Power, "1e999", MountType::Ceiling, Control::Power,
                     std::nullopt},
        TooLargeCase{&CoverageTexts::Power, "-1e10", MountType::Ceiling, Control::Power,
                     std::nullopt},
        TooLargeCase{&CoverageTexts::Sensitivity, "1e999", MountType::Ceiling, Control::Sensitivity,
                     36.0},
        TooLargeCase{&CoverageTexts::Sensitivity, "7000", MountType::Ceiling, Control::Sensitivity,
                     36.0},
        TooLargeCase{&CoverageTexts::Sensitivity, "6000", MountType::Wall, Control::Sensitivity,
                     36.0},
        TooLargeCase{&CoverageTexts::Sensitivity, "6000", MountType::RoundHorn,
                     Control::Sensitivity, 36.0},
        TooLargeCase{&CoverageTexts::Sensitivity, "6000", MountType::SquareHorn,
                     Control::Sensitivity, 36.0},
        TooLargeCase{&CoverageTexts::Noise, "1e999", MountType::Ceiling, Control::Noise, 36.0},
        TooLargeCase{&CoverageTexts::Noise, "-1e999", MountType::Ceiling, Control::Noise, 36.0},
        TooLargeCase{&CoverageTexts::Noise, "-7000", MountType::Ceiling, Control::Noise, 36.0},
        TooLargeCase{&CoverageTexts::MountHeight, "1e999", MountType::Ceiling, Control::MountHeight,
                     36.0},
        TooLargeCase{&CoverageTexts::Length, "1e999", MountType::Ceiling, Control::Length,
                     std::optional<double>()},
        TooLargeCase{&CoverageTexts::Width, "1e999", MountType::Ceiling, Control::Width,
                     std::optional<double>()}));

TEST(TooLarge, AnAreaBeyondNumbersLeavesTheAreaLabelEmpty) {
  for (const auto& [length, width] : std::vector<std::pair<std::string, std::string>>{
           {"1e200", "1e200"}, {"1", "1.7976931348623157e308"}}) {
    CoverageTexts in = StartupInputs();
    in.Length = length;
    in.Width = width;
    const PageCalculation out = Calculate(in, kPoint);
    ExpectStop(out, kTooLarge, Control::Length);
    ASSERT_TRUE(out.Area());
    EXPECT_FALSE(*out.Area());
  }
}

TEST(TooLarge, TheGreatestTappedPowerIsStillComputed) {
  CoverageTexts in = StartupInputs();
  in.Power = "4294967294";  // halved: 2147483647
  in.Tap = PowerTap::Half;
  const PageCalculation out = Calculate(in, kPoint);
  EXPECT_FALSE(out.Stopped().has_value());
  EXPECT_EQ(out.Result->TappedPowerW, 2147483647);
}

}  // namespace
