#include "core/line/line_calc.h"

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

void ExpectCaptions(const LineOutcome& out, const Expected& e) {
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
  std::function<void(LineState&, LineInputs&)> Change;
  Expected Want;
};

class LineResults : public ::testing::TestWithParam<ResultCase> {};

// 1000 m of the picked cross-section 1.5 with ten 10 W loudspeakers chosen by power.
void LongLineByPower(LineState& s, LineInputs& in) {
  in.TxtDl = "1000";
  in.CmbDD = "1.5";
  s.SectionIndex = 11;
  in.OptZ = false;
  in.CmbP = "10";
  in.TxtK = "10";
}

const ResultCase kResultCases[] = {
    {"StartUp",
     [](LineState&, LineInputs&) {},
     {"0.0175", "0.0233", "1.50", "1.50", "150.00", "0.00"}},
    {"HundredMetres",
     [](LineState&, LineInputs& in) { in.TxtDl = "100"; },
     {"0.0175", "2.3333", "1.50", "1.50", "150.00", "0.07"}},
    {"HundredMetresAtMinus70",
     [](LineState&, LineInputs& in) {
       in.TxtDl = "100";
       in.CmbT = "-70";
     },
     {"0.0175", "1.5120", "1.50", "1.50", "150.00", "0.05"}},
    {"EmptyTemperatureIsZeroDegrees",
     [](LineState&, LineInputs& in) {
       in.TxtDl = "100";
       in.CmbT = "";
     },
     {"0.0175", "2.1653", "1.50", "1.50", "150.00", "0.06"}},
    {"At500Degrees",
     [](LineState&, LineInputs& in) {
       in.TxtDl = "100";
       in.CmbT = "500";
     },
     {"0.0175", "6.8320", "1.50", "1.50", "150.00", "0.20"}},
    {"LongLineByPower", LongLineByPower, {"0.0175", "11.6667", "3.00", "3.00", "300.00", "10.45"}},
    {"LongLineTableNorm",
     [](LineState& s, LineInputs& in) {
       LongLineByPower(s, in);
       s.NormFromTable = true;
     },
     {"0.0175", "11.6667", "14.00", "14.00", "1400.00", "10.45"}},
    {"LongLineAluminiumTableNorm",
     [](LineState& s, LineInputs& in) {
       LongLineByPower(s, in);
       s.NormFromTable = true;
       s.MaterialIndex = 1;
     },
     {"0.0281", "18.7333", "10.50", "10.50", "1050.00", "15.78"}},
    {"TableNormFollowsThePickNotTheText",
     [](LineState& s, LineInputs& in) {
       LongLineByPower(s, in);
       s.NormFromTable = true;
       in.CmbDD = "1.5";
       s.SectionIndex = 0;  // last picked "0.2", then "1.5" typed: the norm of "0.2", 2 A
     },
     {"0.0175", "11.6667", "2.00", "2.00", "200.00", "10.45"}},
    {"PowerOptionIgnoresTheVoltageFor10000",
     [](LineState&, LineInputs& in) {
       in.OptZ = false;
       in.CmbP = "1";
       in.CmbZ = "100";  // not used under the power option
       in.CmbN = "70";
     },
     {"0.0175", "0.0233", "1.50", "1.50", "105.00", "0.00"}},
    {"FortyNineLoudspeakersPass",
     [](LineState&, LineInputs& in) { in.TxtK = "49"; },
     {"0.0175", "0.0233", "1.50", "1.50", "150.00", "0.03"}},
    {"HalfAMetreHasNoResistance",
     [](LineState&, LineInputs& in) { in.TxtDl = "0.5"; },
     {"0.0175", "0.0000", "1.50", "1.50", "150.00", "0.00"}},
    {"LeadingNumberOfATextCounts",
     [](LineState&, LineInputs& in) { in.TxtDl = "100abc"; },
     {"0.0175", "2.3333", "1.50", "1.50", "150.00", "0.07"}},
};

TEST_P(LineResults, GiveTheCaptions) {
  LineState state;
  LineInputs in = StartupInputs();
  GetParam().Change(state, in);
  const LineOutcome out = CalculateLine(state, in, NumberLocale::Point());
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
    LineInputs in = StartupInputs();
    in.TxtDl = text;
    const LineOutcome out = CalculateLine(state, in, NumberLocale::Point());
    EXPECT_FALSE(out.Stopped.has_value()) << text;
    EXPECT_EQ(state.WireLength, metres) << text;
  }
}

TEST(LineCalc, AMillionLoudspeakersPassTheirRowAndOneMoreDoesNot) {
  // A million 3333 Ohm loudspeakers pass the quantity row; the wire then refuses their load.
  LineState state;
  LineInputs in = StartupInputs();
  in.TxtK = "1000000";
  LineOutcome out = CalculateLine(state, in, NumberLocale::Point());
  ASSERT_TRUE(out.Stopped.has_value());
  EXPECT_EQ(out.Stopped->Message, kOverloadMessage);
  EXPECT_EQ(state.SpkQuantity, 1000000);

  // With a load the wire takes, a million completes.
  in.CmbN = "1";
  in.CmbZ = "10000000";
  in.CmbDD = "6";
  out = CalculateLine(state, in, NumberLocale::Point());
  EXPECT_FALSE(out.Stopped.has_value()) << out.Stopped->Message;
  EXPECT_EQ(state.SpkQuantity, 1000000);

  in.TxtK = "1000001";
  out = CalculateLine(state, in, NumberLocale::Point());
  ASSERT_TRUE(out.Stopped.has_value());
  EXPECT_EQ(out.Stopped->Message, "Введите реальное количество громкоговорителей");
}

TEST(LineCalc, ManganinIgnoresTheTemperatureOthersDoNot) {
  for (int row = 0; row < 7; ++row) {
    std::string resistance[2];
    const char* temperatures[2] = {"-40", "300"};
    for (int i = 0; i < 2; ++i) {
      LineState state;
      state.MaterialIndex = static_cast<std::int16_t>(row);
      LineInputs in = StartupInputs();
      in.TxtDl = "100";
      in.CmbT = temperatures[i];
      resistance[i] = CalculateLine(state, in, NumberLocale::Point()).Captions.LblSp;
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
  LineInputs in = StartupInputs();
  in.CmbT = "-231";
  EXPECT_FALSE(CalculateLine(state, in, NumberLocale::Point()).Stopped.has_value());
  EXPECT_TRUE(state.LineCalcDone);

  for (const char* cold : {"-232", "-1e300"}) {
    in.CmbT = cold;
    const LineOutcome out = CalculateLine(state, in, NumberLocale::Point());
    ASSERT_TRUE(out.Stopped.has_value()) << cold;
    EXPECT_EQ(out.Stopped->Message, "Недопустимые значения исходных данных");
    EXPECT_EQ(out.Stopped->Control, LineControl::CmbT);
    EXPECT_FALSE(out.Stopped->PutBack.has_value());
    EXPECT_TRUE(out.Captions.LblSp.empty());
    EXPECT_FALSE(state.LineCalcDone);
  }

  // A bad row before it still wins: the temperature is looked at once rows 1–8 pass.
  in.TxtK = "0";
  EXPECT_EQ(CalculateLine(state, in, NumberLocale::Point()).Stopped->Control, LineControl::TxtK);

  // Manganin keeps its resistance at every temperature.
  LineState manganin;
  manganin.MaterialIndex = 5;
  in = StartupInputs();
  in.CmbT = "-1000";
  EXPECT_EQ(CalculateLine(manganin, in, NumberLocale::Point()).Captions.LblSp, "0.5733");
}

struct StopCase {
  const char* Name;
  std::function<void(LineInputs&)> Change;
  const char* Message;
  LineControl Control;
  const char* PutBack;
};

class LineStops : public ::testing::TestWithParam<StopCase> {};

const StopCase kStopCases[] = {
    {"LengthZero", [](LineInputs& in) { in.TxtDl = "0"; }, "Введите реальную длину провода",
     LineControl::TxtDl, "1"},
    {"LengthNegative", [](LineInputs& in) { in.TxtDl = "-5"; }, "Введите реальную длину провода",
     LineControl::TxtDl, "1"},
    {"LengthOverAMillion", [](LineInputs& in) { in.TxtDl = "1000001"; },
     "Введите реальную длину провода", LineControl::TxtDl, "1"},
    {"LengthAndVoltageBadLengthWins",
     [](LineInputs& in) {
       in.TxtDl = "abc";
       in.CmbN = "0";
     },
     "Введите реальную длину провода", LineControl::TxtDl, "1"},
    {"EmptySection", [](LineInputs& in) { in.CmbDD = ""; },
     "Введите положительное значение диаметра провода", LineControl::CmbDD, "1"},
    {"VoltageZero", [](LineInputs& in) { in.CmbN = "0"; },
     "Введите положительное значение напряжения в линии", LineControl::CmbN, "100"},
    {"NormCheckedUnderTheTableNormToo", [](LineInputs& in) { in.Cmb1 = "x"; },
     "Введите положительное значение нормы нагрузки", LineControl::Cmb1, "2"},
    {"BadImpedanceUnderThePowerOption",
     [](LineInputs& in) {
       in.OptZ = false;
       in.CmbZ = "abc";
     },
     "Введите положительное значение сопротивления", LineControl::CmbZ, "3333"},
    {"BadPowerUnderTheImpedanceOption", [](LineInputs& in) { in.CmbP = "-3"; },
     "Введите положительное значение мощности", LineControl::CmbP, "3"},
    {"QuantityZero", [](LineInputs& in) { in.TxtK = "0"; },
     "Введите реальное количество громкоговорителей", LineControl::TxtK, "1"},
    {"QuantityEmpty", [](LineInputs& in) { in.TxtK = ""; },
     "Введите реальное количество громкоговорителей", LineControl::TxtK, "1"},
    {"QuantityOverAMillion", [](LineInputs& in) { in.TxtK = "1000001"; },
     "Введите реальное количество громкоговорителей", LineControl::TxtK, "1"},
};

TEST_P(LineStops, ShowTheRowsMessageAndPutBackItsText) {
  LineState state;
  state.NormFromTable = true;  // every row is checked whatever the options say
  state.WireDiameter = 7;
  state.LossPercent = 9;
  LineInputs in = StartupInputs();
  GetParam().Change(in);
  const LineOutcome out = CalculateLine(state, in, NumberLocale::Point());
  ASSERT_TRUE(out.Stopped.has_value());
  EXPECT_EQ(out.Stopped->Message, GetParam().Message);
  EXPECT_EQ(out.Stopped->Control, GetParam().Control);
  EXPECT_EQ(out.Stopped->PutBack, GetParam().PutBack);
  EXPECT_FALSE(state.LineCalcDone);
  // The two values that the start of a calculation does not zero keep theirs.
  EXPECT_EQ(state.WireDiameter, 7);
  EXPECT_EQ(state.LossPercent, 9);
}

INSTANTIATE_TEST_SUITE_P(Cases, LineStops, ::testing::ValuesIn(kStopCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// The rows of the checks in their order, each with a text it refuses (none: the temperature is
// never refused) and the field it stores.
struct LineCheckRow {
  const char* Name;
  std::string LineInputs::*Field;
  const char* Bad;
  const char* Message;
  LineControl Focus;
  const char* PutBack;
  std::function<double(const LineState&)> Stored;
};

const LineCheckRow kLineCheckRows[] = {
    {"TxtDl", &LineInputs::TxtDl, "0", "Введите реальную длину провода", LineControl::TxtDl, "1",
     [](const LineState& s) { return s.WireLength; }},
    {"CmbDD", &LineInputs::CmbDD, "0", "Введите положительное значение диаметра провода",
     LineControl::CmbDD, "1", [](const LineState& s) { return s.WireSection; }},
    {"CmbT", &LineInputs::CmbT, nullptr, nullptr, LineControl::None, nullptr,
     [](const LineState& s) { return s.AmbientTemp; }},
    {"CmbN", &LineInputs::CmbN, "0", "Введите положительное значение напряжения в линии",
     LineControl::CmbN, "100", [](const LineState& s) { return s.LineVoltage; }},
    {"Cmb1", &LineInputs::Cmb1, "0", "Введите положительное значение нормы нагрузки",
     LineControl::Cmb1, "2", [](const LineState& s) { return s.NormDensity; }},
    {"CmbZ", &LineInputs::CmbZ, "0", "Введите положительное значение сопротивления",
     LineControl::CmbZ, "3333", [](const LineState& s) { return s.SpkImpedance; }},
    {"CmbP", &LineInputs::CmbP, "0", "Введите положительное значение мощности", LineControl::CmbP,
     "3", [](const LineState& s) { return s.SpkLinePower; }},
    {"TxtK", &LineInputs::TxtK, "0", "Введите реальное количество громкоговорителей",
     LineControl::TxtK, "1", [](const LineState& s) { return s.SpkQuantity; }},
};

// A state whose stored inputs differ from every value the rows could store.
LineState Untouched() {
  LineState s;
  s.WireLength = -7;
  s.WireSection = -7;
  s.AmbientTemp = -7;
  s.LineVoltage = -7;
  s.NormDensity = -7;
  s.SpkImpedance = -7;
  s.SpkLinePower = -7;
  s.SpkQuantity = -7;
  return s;
}

TEST(LineCalc, OfTwoNeighbouringRowsTheFirstBadOneWinsAndNothingAfterItIsStored) {
  for (std::size_t k = 0; k + 1 < std::size(kLineCheckRows); ++k) {
    const LineCheckRow& first = kLineCheckRows[k];
    const LineCheckRow& second = kLineCheckRows[k + 1];
    SCOPED_TRACE(std::string(first.Name) + " then " + second.Name);
    LineInputs in = StartupInputs();
    if (first.Bad != nullptr) {
      in.*first.Field = first.Bad;
    }
    in.*second.Field = second.Bad != nullptr ? second.Bad : "25";
    LineState state = Untouched();
    const LineOutcome out = CalculateLine(state, in, NumberLocale::Point());
    // The temperature passes whatever it holds: then the row after it stops, after storing it.
    const LineCheckRow& stopper = first.Bad != nullptr ? first : second;
    ASSERT_TRUE(out.Stopped.has_value());
    EXPECT_EQ(out.Stopped->Message, stopper.Message);
    EXPECT_EQ(out.Stopped->Control, stopper.Focus);
    EXPECT_EQ(out.Stopped->PutBack, stopper.PutBack);
    EXPECT_EQ(stopper.Stored(state), -7);
    if (first.Bad != nullptr) {
      EXPECT_EQ(second.Stored(state), -7);
    } else {
      EXPECT_EQ(first.Stored(state), 18);  // the start-up temperature, stored before the stop
    }
  }
}

TEST(LineCalc, StoresTheRowsBeforeTheFailingOne) {
  LineState state;
  state.MaxPower = 5;
  LineInputs in = StartupInputs();
  in.TxtDl = "20";
  in.CmbDD = "2.5";
  in.CmbT = "40";
  in.CmbN = "70";
  in.Cmb1 = "0";
  CalculateLine(state, in, NumberLocale::Point());
  EXPECT_EQ(state.WireLength, 20);
  EXPECT_EQ(state.WireSection, 2.5);
  EXPECT_EQ(state.AmbientTemp, 40);
  EXPECT_EQ(state.LineVoltage, 70);
  EXPECT_EQ(state.NormDensity, 2);  // not stored: its row failed
  EXPECT_EQ(state.MaxPower, 0);     // zeroed at the start
}

TEST(LineCalc, FiftyLoudspeakersOverloadTheWire) {
  // 50 × 10000 / 3333 = 150.015 W against the 150 W that 0.75 mm2 at 2 A/mm2 carries on 100 V.
  LineState state;
  LineInputs in = StartupInputs();
  in.TxtK = "50";
  const LineOutcome out = CalculateLine(state, in, NumberLocale::Point());
  ASSERT_TRUE(out.Stopped.has_value());
  EXPECT_EQ(out.Stopped->Message,
            "Суммарная мощность громкоговорителей превосходит допустимую для данного провода");
  EXPECT_EQ(out.Stopped->Control, LineControl::None);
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
  LineInputs in = StartupInputs();
  in.CmbDD = "1";
  in.CmbN = "1";
  LineState state;
  CalculateLine(state, in, NumberLocale::Point());
  const double maxPower = state.MaxPower;
  ASSERT_EQ(maxPower, 2);

  // With one loudspeaker the load draws 1 / impedance; find the impedance whose power is exactly
  // the wire's permissible power.
  double impedance = 1 / maxPower;
  for (int i = 0; i < 8 && 1 / impedance != maxPower; ++i) {
    impedance = std::nextafter(impedance, 1 / impedance > maxPower ? 1e9 : 0.0);
  }
  ASSERT_EQ(1 / impedance, maxPower);
  in.CmbZ = ShortestText(impedance);
  EXPECT_FALSE(CalculateLine(state, in, NumberLocale::Point()).Stopped.has_value());
  EXPECT_TRUE(state.LineCalcDone);

  double smaller = std::nextafter(impedance, 0.0);
  while (1 / smaller == maxPower) {
    smaller = std::nextafter(smaller, 0.0);
  }
  in.CmbZ = ShortestText(smaller);
  const LineOutcome out = CalculateLine(state, in, NumberLocale::Point());
  ASSERT_TRUE(out.Stopped.has_value());
  EXPECT_EQ(out.Stopped->Message, kOverloadMessage);
}

TEST(LineCalc, ValuesThatAreNoFiniteNumberStopWithAMessage) {
  const std::function<void(LineInputs&)> changes[] = {
      [](LineInputs& in) { in.CmbDD = "1e-320"; },  // the resistance overflows
      [](LineInputs& in) { in.CmbDD = "1e307"; },   // the permissible power overflows
      [](LineInputs& in) { in.CmbT = "1e400"; },
      [](LineInputs& in) { in.CmbN = "1e300"; },
      [](LineInputs& in) { in.TxtK = "1e-320"; },
      [](LineInputs& in) {
        in.OptZ = false;
        in.CmbP = "1e-310";
      },
  };
  for (const auto& change : changes) {
    LineState state;
    LineInputs in = StartupInputs();
    change(in);
    const LineOutcome out = CalculateLine(state, in, NumberLocale::Point());
    ASSERT_TRUE(out.Stopped.has_value());
    EXPECT_EQ(out.Stopped->Message, "Недопустимые значения исходных данных");
    EXPECT_EQ(out.Stopped->Control, LineControl::None);
    EXPECT_FALSE(state.LineCalcDone);
  }
}

TEST(LineCalc, CommaLocaleReadsTheCommaAndWritesIt) {
  LineState state;
  LineInputs in = StartupInputs();
  in.CmbDD = "0,75";
  const LineOutcome out = CalculateLine(state, in, NumberLocale::Russian());
  ExpectCaptions(out, {"0,0175", "0,0233", "1,50", "1,50", "150,00", "0,00"});
  EXPECT_EQ(state.WireSection, 0.75);
}

}  // namespace
