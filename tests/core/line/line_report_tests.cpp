#include "core/line/line_report.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "core/report/cp1251.h"
#include "support/line_test_inputs.h"

namespace {

LineState Calculated(const LineInputs& in, const NumberLocale& locale = NumberLocale::Point()) {
  LineState state;
  const LineOutcome out = CalculateLine(state, in, locale);
  EXPECT_FALSE(out.Stopped.has_value());
  return state;
}

std::string ReadFixture(const std::string& name) {
  std::ifstream file(std::string(LINE_FIXTURES) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(LineReport, StartUpCalculationMatchesTheFixtureByteForByte) {
  const auto lines = LineReportLines(Calculated(StartupInputs()), "Медь", NumberLocale::Point());
  ASSERT_EQ(lines.size(), 21u);
  std::string bytes;
  for (const auto& line : lines) {
    bytes += EncodeCp1251(line) + "\r\n";
  }
  EXPECT_EQ(bytes, ReadFixture("startup_report.txt"));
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
  const auto lines = LineReportLines(Calculated(StartupInputs()), "Медь", NumberLocale::Point());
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
  LineInputs in = StartupInputs();
  in.TxtK = "10";
  const auto lines = LineReportLines(Calculated(in), "Медь", NumberLocale::Point());
  EXPECT_EQ(lines[7], "Сопротивление громкоговорителя,Ом: - 333.3");
  EXPECT_EQ(lines[8], "Количество громкоговорителей, шт:  - 10");
}

TEST(LineReport, LengthIsTheStoredWholeMetres) {
  LineInputs in = StartupInputs();
  in.TxtDl = "2.5";
  const auto lines = LineReportLines(Calculated(in), "Медь", NumberLocale::Point());
  EXPECT_EQ(lines[3], "Длина провода, м:                  - 2");
}

TEST(LineReport, MaterialIsTheTextShownAndResistivityTheRowPickedNow) {
  LineState state = Calculated(StartupInputs());
  state.MaterialIndex = 3;  // "Сталь" picked after the calculation
  const auto lines = LineReportLines(state, "Медная жила", NumberLocale::Point());
  EXPECT_EQ(lines[2], "Материал провода:                  - Медная жила");
  EXPECT_EQ(lines[13], "Удельное сопротивление провода, Омхмм2: - 0.1760");
  EXPECT_EQ(lines[14], "Сопротивление провода, Ом:              - 0.0233");
}

TEST(LineReport, CommaLocaleWritesTheComma) {
  LineInputs in = StartupInputs();
  in.CmbDD = "0,75";
  const auto lines =
      LineReportLines(Calculated(in, NumberLocale::Russian()), "Медь", NumberLocale::Russian());
  EXPECT_EQ(lines[4], "Сечение провода, мм2:              - 0,75");
  EXPECT_EQ(lines[13], "Удельное сопротивление провода, Омхмм2: - 0,0175");
  EXPECT_EQ(lines[17], "Допустимая мощность нагрузки, Вт:       - 150,00");
}

}  // namespace
