#include "core/line/line_report.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "support/line_test_inputs.h"
#include "support/written_report.h"

namespace {

LineState Calculated(const LineTexts& in, const NumberLocale& locale = NumberLocale::Point()) {
  LineState state;
  const LineRun out = RunLine(state, in, locale);
  EXPECT_FALSE(out.Stopped.has_value());
  return state;
}

std::vector<std::string> Report(const LineState& state, const std::string& material = "Медь",
                                const NumberLocale& locale = NumberLocale::Point()) {
  return LineReportLines(state.Values, state.Result, {material}, locale);
}

std::string ReadFixture(const std::string& name) {
  std::ifstream file(std::string(LINE_FIXTURES) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(LineReport, StartUpCalculationMatchesTheFixtureByteForByte) {
  const auto lines = Report(Calculated(StartupInputs()));
  ASSERT_EQ(lines.size(), 21u);
  EXPECT_EQ(WrittenReport(lines, kLineReportFile), ReadFixture("startup_report.txt"));
}

// The column where a line's value starts, counted in characters from 1.
std::size_t ValueColumn(const std::string& line) {
  const auto dash = line.find("- ");
  std::size_t characters = 0;
  for (std::size_t i = 0; i < dash + 2; ++i) {
    characters += (static_cast<unsigned char>(line[i]) & 0xC0) != 0x80 ? 1 : 0;
  }
  return characters + 1;
}

TEST(LineReport, ValuesStartInColumns38And43) {
  const auto lines = Report(Calculated(StartupInputs()));
  for (std::size_t i = 2; i <= 8; ++i) {
    EXPECT_EQ(ValueColumn(lines[i]), 38u) << lines[i];
  }
  for (std::size_t i = 13; i <= 18; ++i) {
    EXPECT_EQ(ValueColumn(lines[i]), 43u) << lines[i];
  }
  EXPECT_EQ(lines[1], std::string(54, '_'));
  EXPECT_EQ(lines[19], std::string(68, '-'));
  EXPECT_EQ(lines[20], "");
}

TEST(LineReport, LoudspeakerLineHoldsTheCombinedImpedance) {
  LineTexts in = StartupInputs();
  in.Quantity = "10";
  const auto lines = Report(Calculated(in));
  EXPECT_EQ(lines[7], "Сопротивление громкоговорителя,Ом: - 333.3");
  EXPECT_EQ(lines[8], "Количество громкоговорителей, шт:  - 10");
}

TEST(LineReport, LengthIsTheStoredWholeMetres) {
  LineTexts in = StartupInputs();
  in.Length = "2.5";
  const auto lines = Report(Calculated(in));
  EXPECT_EQ(lines[3], "Длина провода, м:                  - 2");
}

// The material and its resistivity are those the calculation used, whatever row is picked when
// the user prints.
TEST(LineReport, MaterialAndResistivityAreThoseOfTheCalculation) {
  LineState state = Calculated(StartupInputs());
  state.Picks.MaterialIndex = 3;  // "Сталь" picked after the calculation
  const auto lines = Report(state, "Медная жила");
  EXPECT_EQ(lines[2], "Материал провода:                  - Медная жила");
  EXPECT_EQ(lines[13], "Удельное сопротивление провода, Омхмм2: - 0.0175");
  EXPECT_EQ(lines[14], "Сопротивление провода, Ом:              - 0.0233");
}

TEST(LineReport, ControlCharactersInTheMaterialBecomeBlanks) {
  const auto lines = Report(Calculated(StartupInputs()), std::string("Медь\r\n\0\x1b!", 13));
  ASSERT_EQ(lines.size(), 21u);
  EXPECT_EQ(lines[2], "Материал провода:                  - Медь    !");
}

// The screen keeps an Arabic decimal separator; the Windows-1251 file gets the point.
TEST(LineReport, ASeparatorTheCodePageLacksIsWrittenAsThePoint) {
  const NumberLocale arabic{"\u066B", "\u066C"};
  LineTexts in = StartupInputs();
  LineState state;
  const LineRun out = RunLine(state, in, arabic);
  EXPECT_EQ(out.Captions.LblU, "0\u066B0175");
  const auto lines = Report(state, "Медь", arabic);
  EXPECT_EQ(lines[4], "Сечение провода, мм2:              - 0.75");
  EXPECT_EQ(lines[13], "Удельное сопротивление провода, Омхмм2: - 0.0175");
  EXPECT_EQ(lines[17], "Допустимая мощность нагрузки, Вт:       - 150.00");
}

TEST(LineReport, CommaLocaleWritesTheComma) {
  LineTexts in = StartupInputs();
  in.Section = "0,75";
  const auto lines =
      Report(Calculated(in, NumberLocale::Russian()), "Медь", NumberLocale::Russian());
  EXPECT_EQ(lines[4], "Сечение провода, мм2:              - 0,75");
  EXPECT_EQ(lines[13], "Удельное сопротивление провода, Омхмм2: - 0,0175");
  EXPECT_EQ(lines[17], "Допустимая мощность нагрузки, Вт:       - 150,00");
}

}  // namespace
