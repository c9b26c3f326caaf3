#include "core/line/line_compute.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <functional>

#include "support/line_test_inputs.h"

namespace {

// The six captions in the order LblU, LblSp, LblN, LblI, LblP, LblPt.
struct Expected {
  const char* LblU;
  const char* LblSp;
  const char* LblN;
  const char* LblI;
  const char* LblP;
  const char* LblPt;
};

void ExpectCaptions(const LineRun& out, const Expected& e) {
  ASSERT_FALSE(out.Stopped.has_value()) << out.Stopped->Message;
  EXPECT_EQ(out.Captions.LblU, e.LblU);
  EXPECT_EQ(out.Captions.LblSp, e.LblSp);
  EXPECT_EQ(out.Captions.LblN, e.LblN);
  EXPECT_EQ(out.Captions.LblI, e.LblI);
  EXPECT_EQ(out.Captions.LblP, e.LblP);
  EXPECT_EQ(out.Captions.LblPt, e.LblPt);
}

struct ResultCase {
  const char* Name;
  std::function<void(LineState&, LineTexts&)> Change;
  Expected Want;
};

class LineResults : public ::testing::TestWithParam<ResultCase> {};

// 1000 m of the picked cross-section 1.5 with ten 10 W loudspeakers chosen by power.
void LongLineByPower(LineState& s, LineTexts& in) {
  in.Length = "1000";
  in.Section = "1.5";
  s.Picks.SectionIndex = 11;
  in.ByImpedance = false;
  in.Power = "10";
  in.Quantity = "10";
}

const ResultCase kResultCases[] = {
    {"StartUp",
     [](LineState&, LineTexts&) {},
     {"0.0175", "0.0233", "1.50", "1.50", "150.00", "0.00"}},
    {"HundredMetres",
     [](LineState&, LineTexts& in) { in.Length = "100"; },
     {"0.0175", "2.3333", "1.50", "1.50", "150.00", "0.07"}},
    {"HundredMetresAtMinus70",
     [](LineState&, LineTexts& in) {
       in.Length = "100";
       in.Temperature = "-70";
     },
     {"0.0175", "1.5120", "1.50", "1.50", "150.00", "0.05"}},
    {"EmptyTemperatureIsZeroDegrees",
     [](LineState&, LineTexts& in) {
       in.Length = "100";
       in.Temperature = "";
     },
     {"0.0175", "2.1653", "1.50", "1.50", "150.00", "0.06"}},
    {"At500Degrees",
     [](LineState&, LineTexts& in) {
       in.Length = "100";
       in.Temperature = "500";
     },
     {"0.0175", "6.8320", "1.50", "1.50", "150.00", "0.20"}},
    {"LongLineByPower", LongLineByPower, {"0.0175", "11.6667", "3.00", "3.00", "300.00", "10.45"}},
    {"LongLineTableNorm",
     [](LineState& s, LineTexts& in) {
       LongLineByPower(s, in);
       s.Picks.NormFromTable = true;
     },
     {"0.0175", "11.6667", "14.00", "14.00", "1400.00", "10.45"}},
    {"LongLineAluminiumTableNorm",
     [](LineState& s, LineTexts& in) {
       LongLineByPower(s, in);
       s.Picks.NormFromTable = true;
       s.Picks.MaterialIndex = 1;
     },
     {"0.0281", "18.7333", "10.50", "10.50", "1050.00", "15.78"}},
    {"TableNormFollowsThePickNotTheText",
     [](LineState& s, LineTexts& in) {
       LongLineByPower(s, in);
       s.Picks.NormFromTable = true;
       in.Section = "1.5";
       s.Picks.SectionIndex = 0;  // last picked "0.2", then "1.5" typed: the norm of "0.2", 2 A
     },
     {"0.0175", "11.6667", "2.00", "2.00", "200.00", "10.45"}},
    {"PowerOptionIgnoresTheVoltageFor10000",
     [](LineState&, LineTexts& in) {
       in.ByImpedance = false;
       in.Power = "1";
       in.Impedance = "100";  // not used under the power option
       in.Voltage = "70";
     },
     {"0.0175", "0.0233", "1.50", "1.50", "105.00", "0.00"}},
    {"FortyNineLoudspeakersPass",
     [](LineState&, LineTexts& in) { in.Quantity = "49"; },
     {"0.0175", "0.0233", "1.50", "1.50", "150.00", "0.03"}},
    {"HalfAMetreHasNoResistance",
     [](LineState&, LineTexts& in) { in.Length = "0.5"; },
     {"0.0175", "0.0000", "1.50", "1.50", "150.00", "0.00"}},
    {"LeadingNumberOfATextCounts",
     [](LineState&, LineTexts& in) { in.Length = "100abc"; },
     {"0.0175", "2.3333", "1.50", "1.50", "150.00", "0.07"}},
};

TEST_P(LineResults, GiveTheCaptions) {
  LineState state;
  LineTexts in = StartupInputs();
  GetParam().Change(state, in);
  const LineRun out = RunLine(state, in, NumberLocale::Point());
  ExpectCaptions(out, GetParam().Want);
  EXPECT_TRUE(state.LineCalcDone);
}

INSTANTIATE_TEST_SUITE_P(Cases, LineResults, ::testing::ValuesIn(kResultCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(LineCalc, StoresWholeMetresWithHalvesToEven) {
  for (const auto& [text, metres] : {std::pair{"0.4", 0},
                                     {"0.5", 0},
                                     {"1.5", 2},
                                     {"2.5", 2},
                                     {"3.5", 4},
                                     {"1000000", 1000000}}) {
    LineState state;
    LineTexts in = StartupInputs();
    in.Length = text;
    const LineRun out = RunLine(state, in, NumberLocale::Point());
    EXPECT_FALSE(out.Stopped.has_value()) << text;
    EXPECT_EQ(out.Values.LengthM, metres) << text;
  }
}

TEST(LineCalc, AMillionLoudspeakersPassTheirRowAndOneMoreDoesNot) {
  // A million 3333 Ohm loudspeakers pass the quantity row; the wire then refuses their load.
  LineState state;
  LineTexts in = StartupInputs();
  in.Quantity = "1000000";
  LineRun out = RunLine(state, in, NumberLocale::Point());
  ASSERT_TRUE(out.Stopped.has_value());
  EXPECT_EQ(out.Stopped->Message, kOverloadMessage);
  EXPECT_EQ(out.Values.Quantity, 1000000);

  // With a load the wire takes, a million completes.
  in.Voltage = "1";
  in.Impedance = "10000000";
  in.Section = "6";
  out = RunLine(state, in, NumberLocale::Point());
  EXPECT_FALSE(out.Stopped.has_value()) << out.Stopped->Message;
  EXPECT_EQ(state.Values.Quantity, 1000000);

  in.Quantity = "1000001";
  out = RunLine(state, in, NumberLocale::Point());
  ASSERT_TRUE(out.Stopped.has_value());
  EXPECT_EQ(out.Stopped->Message, "Введите реальное количество громкоговорителей");
}

TEST(LineCalc, ManganinIgnoresTheTemperatureOthersDoNot) {
  for (int row = 0; row < 7; ++row) {
    std::string resistance[2];
    const char* temperatures[2] = {"-40", "300"};
    for (int i = 0; i < 2; ++i) {
      LineState state;
      state.Picks.MaterialIndex = row;
      LineTexts in = StartupInputs();
      in.Length = "100";
      in.Temperature = temperatures[i];
      resistance[i] = RunLine(state, in, NumberLocale::Point()).Captions.LblSp;
    }
    if (row == 5) {
      EXPECT_EQ(resistance[0], resistance[1]);
      EXPECT_EQ(resistance[0], "57.3333");  // 0.43 × 100 / 0.75
    } else {
      EXPECT_NE(resistance[0], resistance[1]) << row;
    }
  }
}

TEST(LineCalc, NoPositiveResistanceBelowMinus231IsRefusedAtTheTemperature) {
  // Copper: 1 + (t − 18) × 0.004 reaches 0 at −232 °C.
  LineState state;
  LineTexts in = StartupInputs();
  in.Temperature = "-231";
  EXPECT_FALSE(RunLine(state, in, NumberLocale::Point()).Stopped.has_value());
  EXPECT_TRUE(state.LineCalcDone);

  for (const char* cold : {"-232", "-1e300"}) {
    in.Temperature = cold;
    const LineRun out = RunLine(state, in, NumberLocale::Point());
    ASSERT_TRUE(out.Stopped.has_value()) << cold;
    EXPECT_EQ(out.Stopped->Message, "Недопустимые значения исходных данных");
    EXPECT_EQ(out.Stopped->Field, LineField::Temperature);
    EXPECT_FALSE(out.Stopped->PutBack.has_value());
    EXPECT_TRUE(out.Captions.LblSp.empty());
    EXPECT_FALSE(state.LineCalcDone);
  }

  // A bad row before it still wins: the temperature is looked at once rows 1–8 pass.
  in.Quantity = "0";
  EXPECT_EQ(RunLine(state, in, NumberLocale::Point()).Stopped->Field, LineField::Quantity);

  // Manganin keeps its resistance at every temperature.
  LineState manganin;
  manganin.Picks.MaterialIndex = 5;
  in = StartupInputs();
  in.Temperature = "-1000";
  EXPECT_EQ(RunLine(manganin, in, NumberLocale::Point()).Captions.LblSp, "0.5733");
}

struct StopCase {
  const char* Name;
  std::function<void(LineTexts&)> Change;
  const char* Message;
  LineField Control;
  const char* PutBack;
};

class LineStops : public ::testing::TestWithParam<StopCase> {};

const StopCase kStopCases[] = {
    {"LengthZero", [](LineTexts& in) { in.Length = "0"; }, "Введите реальную длину провода",
     LineField::Length, "1"},
    {"LengthNegative", [](LineTexts& in) { in.Length = "-5"; }, "Введите реальную длину провода",
     LineField::Length, "1"},
    {"LengthOverAMillion", [](LineTexts& in) { in.Length = "1000001"; },
     "Введите реальную длину провода", LineField::Length, "1"},
    {"LengthAndVoltageBadLengthWins",
     [](LineTexts& in) {
       in.Length = "abc";
       in.Voltage = "0";
     },
     "Введите реальную длину провода", LineField::Length, "1"},
    {"EmptySection", [](LineTexts& in) { in.Section = ""; },
     "Введите положительное значение диаметра провода", LineField::Section, "1"},
    {"VoltageZero", [](LineTexts& in) { in.Voltage = "0"; },
     "Введите положительное значение напряжения в линии", LineField::Voltage, "100"},
    {"NormCheckedUnderTheTableNormToo", [](LineTexts& in) { in.Norm = "x"; },
     "Введите положительное значение нормы нагрузки", LineField::Norm, "2"},
    {"BadImpedanceUnderThePowerOption",
     [](LineTexts& in) {
       in.ByImpedance = false;
       in.Impedance = "abc";
     },
     "Введите положительное значение сопротивления", LineField::Impedance, "3333"},
    {"BadPowerUnderTheImpedanceOption", [](LineTexts& in) { in.Power = "-3"; },
     "Введите положительное значение мощности", LineField::Power, "3"},
    {"QuantityZero", [](LineTexts& in) { in.Quantity = "0"; },
     "Введите реальное количество громкоговорителей", LineField::Quantity, "1"},
    {"QuantityEmpty", [](LineTexts& in) { in.Quantity = ""; },
     "Введите реальное количество громкоговорителей", LineField::Quantity, "1"},
    {"QuantityOverAMillion", [](LineTexts& in) { in.Quantity = "1000001"; },
     "Введите реальное количество громкоговорителей", LineField::Quantity, "1"},
};

TEST_P(LineStops, ShowTheRowsMessageAndPutBackItsText) {
  LineState state;
  state.Picks.NormFromTable = true;  // every row is checked whatever the options say
  LineTexts in = StartupInputs();
  GetParam().Change(in);
  const LineRun out = RunLine(state, in, NumberLocale::Point());
  ASSERT_TRUE(out.Stopped.has_value());
  EXPECT_EQ(out.Stopped->Message, GetParam().Message);
  EXPECT_EQ(out.Stopped->Field, GetParam().Control);
  EXPECT_EQ(out.Stopped->PutBack, GetParam().PutBack);
  EXPECT_FALSE(state.LineCalcDone);
}

INSTANTIATE_TEST_SUITE_P(Cases, LineStops, ::testing::ValuesIn(kStopCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// The rows of the checks in their order, each with a text it refuses (none: the temperature is
// never refused).
struct LineCheckRow {
  const char* Name;
  std::string LineTexts::*Field;
  const char* Bad;
  const char* Message;
  LineField Focus;
  const char* PutBack;
};

const LineCheckRow kLineCheckRows[] = {
    {"Length", &LineTexts::Length, "0", "Введите реальную длину провода", LineField::Length, "1"},
    {"Section", &LineTexts::Section, "0", "Введите положительное значение диаметра провода",
     LineField::Section, "1"},
    {"Temperature", &LineTexts::Temperature, nullptr, nullptr, LineField::None, nullptr},
    {"Voltage", &LineTexts::Voltage, "0", "Введите положительное значение напряжения в линии",
     LineField::Voltage, "100"},
    {"Norm", &LineTexts::Norm, "0", "Введите положительное значение нормы нагрузки",
     LineField::Norm, "2"},
    {"Impedance", &LineTexts::Impedance, "0", "Введите положительное значение сопротивления",
     LineField::Impedance, "3333"},
    {"Power", &LineTexts::Power, "0", "Введите положительное значение мощности", LineField::Power,
     "3"},
    {"Quantity", &LineTexts::Quantity, "0", "Введите реальное количество громкоговорителей",
     LineField::Quantity, "1"},
};

TEST(LineCalc, OfTwoNeighbouringRowsTheFirstBadOneWins) {
  for (std::size_t k = 0; k + 1 < std::size(kLineCheckRows); ++k) {
    const LineCheckRow& first = kLineCheckRows[k];
    const LineCheckRow& second = kLineCheckRows[k + 1];
    SCOPED_TRACE(std::string(first.Name) + " then " + second.Name);
    LineTexts in = StartupInputs();
    if (first.Bad != nullptr) {
      in.*first.Field = first.Bad;
    }
    in.*second.Field = second.Bad != nullptr ? second.Bad : "25";
    LineState state;
    const LineRun out = RunLine(state, in, NumberLocale::Point());
    // The temperature passes whatever it holds: then the row after it stops.
    const LineCheckRow& stopper = first.Bad != nullptr ? first : second;
    ASSERT_TRUE(out.Stopped.has_value());
    EXPECT_EQ(out.Stopped->Message, stopper.Message);
    EXPECT_EQ(out.Stopped->Field, stopper.Focus);
    EXPECT_EQ(out.Stopped->PutBack, stopper.PutBack);
  }
}

TEST(LineCalc, FiftyLoudspeakersOverloadTheWire) {
  // 50 × 10000 / 3333 = 150.015 W against the 150 W that 0.75 mm2 at 2 A/mm2 carries on 100 V.
  LineState state;
  LineTexts in = StartupInputs();
  in.Quantity = "50";
  const LineRun out = RunLine(state, in, NumberLocale::Point());
  ASSERT_TRUE(out.Stopped.has_value());
  EXPECT_EQ(out.Stopped->Message,
            "Суммарная мощность громкоговорителей превосходит допустимую для данного провода");
  EXPECT_EQ(out.Stopped->Field, LineField::None);
  EXPECT_FALSE(out.Stopped->PutBack.has_value());
  EXPECT_FALSE(state.LineCalcDone);
}

std::string ShortestText(double x) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, x);
  return {buffer, result.ptr};
}

TEST(LineCalc, EqualPowersPassAndOneStepMoreIsRefused) {
  // 1 mm2 at 2 A/mm2 on a 1 V line: the wire permits 2 W.
  LineTexts in = StartupInputs();
  in.Section = "1";
  in.Voltage = "1";
  LineState state;
  RunLine(state, in, NumberLocale::Point());
  const double maxPower = state.Result.MaxPowerW;
  ASSERT_EQ(maxPower, 2);

  // With one loudspeaker the load draws 1 / impedance; find the impedance whose power is exactly
  // the wire's permissible power.
  double impedance = 1 / maxPower;
  for (int i = 0; i < 8 && 1 / impedance != maxPower; ++i) {
    impedance = std::nextafter(impedance, 1 / impedance > maxPower ? 1e9 : 0.0);
  }
  ASSERT_EQ(1 / impedance, maxPower);
  in.Impedance = ShortestText(impedance);
  EXPECT_FALSE(RunLine(state, in, NumberLocale::Point()).Stopped.has_value());
  EXPECT_TRUE(state.LineCalcDone);

  double smaller = std::nextafter(impedance, 0.0);
  while (1 / smaller == maxPower) {
    smaller = std::nextafter(smaller, 0.0);
  }
  in.Impedance = ShortestText(smaller);
  const LineRun out = RunLine(state, in, NumberLocale::Point());
  ASSERT_TRUE(out.Stopped.has_value());
  EXPECT_EQ(out.Stopped->Message, kOverloadMessage);
}

TEST(LineCalc, ValuesThatAreNoFiniteNumberStopWithAMessage) {
  const std::function<void(LineTexts&)> changes[] = {
      [](LineTexts& in) { in.Section = "1e-320"; },  // the resistance overflows
      [](LineTexts& in) { in.Section = "1e307"; },   // the permissible power overflows
      [](LineTexts& in) { in.Temperature = "1e400"; },
      [](LineTexts& in) { in.Voltage = "1e300"; },
      [](LineTexts& in) { in.Quantity = "1e-320"; },
      [](LineTexts& in) {
        in.ByImpedance = false;
        in.Power = "1e-310";
      },
  };
  for (const auto& change : changes) {
    LineState state;
    LineTexts in = StartupInputs();
    change(in);
    const LineRun out = RunLine(state, in, NumberLocale::Point());
    ASSERT_TRUE(out.Stopped.has_value());
    EXPECT_EQ(out.Stopped->Message, "Недопустимые значения исходных данных");
    EXPECT_EQ(out.Stopped->Field, LineField::None);
    EXPECT_FALSE(state.LineCalcDone);
  }
}

TEST(LineCalc, CommaLocaleReadsTheCommaAndWritesIt) {
  LineState state;
  LineTexts in = StartupInputs();
  in.Section = "0,75";
  const LineRun out = RunLine(state, in, NumberLocale::Russian());
  ExpectCaptions(out, {"0,0175", "0,0233", "1,50", "1,50", "150,00", "0,00"});
  EXPECT_EQ(out.Values.SectionMm2, 0.75);
}

}  // namespace
