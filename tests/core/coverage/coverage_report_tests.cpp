// The report block of the first page and its short help text.
#include "core/coverage/coverage_report.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "core/coverage/coverage_help.h"
#include "support/coverage_help_box.h"
#include "support/written_report.h"

namespace {

// A completed calculation: its inputs and its result.
struct Completed {
  CoverageValues Values;
  CoverageResult Result;
};

// What the calculation gives after start-up with no edit.
Completed DefaultResult() {
  Completed s;
  s.Values.PowerW = 3;
  s.Values.SensitivityDb = 90;
  s.Values.DirectivityDeg = 90;
  s.Values.VerticalDeg = 90;
  s.Values.OverlapDb = 10;
  s.Values.ListeningHeightCm = 150;
  s.Values.NoiseDb = 70;
  s.Values.MountHeightM = 3;
  s.Values.LengthM = 6;
  s.Values.WidthM = 6;
  s.Result.RoomAreaM2 = 36;
  s.Result.LevelDb = 94;
  s.Result.RangeM = 6;
  s.Result.CoveredAreaM2 = 8;
  s.Result.Count = 5;
  return s;
}

std::string ReadFixture(const std::string& name) {
  std::ifstream in(std::string(COVERAGE_FIXTURES) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::size_t Chars(const std::string& utf8) {
  std::size_t n = 0;
  for (const char c : utf8) {
    n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }
  return n;
}

// The column (from 1) where the value after "-  " begins, counted in characters.
std::size_t ValueColumn(const std::string& line) {
  const auto at = line.find("-  ");
  return at == std::string::npos ? 0 : Chars(line.substr(0, at)) + 4;
}

std::vector<std::string> Report(MountType mount, const NumberLocale& locale = NumberLocale::Point(),
                                const Completed& state = DefaultResult()) {
  return CoverageReportLines(state.Values, state.Result, {"QL-12", "АВТОСТОЯНКА", mount}, locale);
}

TEST(CoverageReport, TheDefaultCalculationGivesTheFileByteForByte) {
  const std::string expected = ReadFixture("default_report.txt");
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(WrittenReport(Report(MountType::Ceiling), kCoverageReportFile), expected);
}

TEST(CoverageReport, EveryLabelledLineHasItsValueInColumn51) {
  for (const MountType mount :
       {MountType::Ceiling, MountType::Wall, MountType::RoundHorn, MountType::SquareHorn}) {
    const auto lines = Report(mount);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].find("-  ") == std::string::npos || lines[i].rfind("Высота установки", 0) == 0) {
        continue;
      }
      EXPECT_EQ(ValueColumn(lines[i]), 51u) << lines[i];
    }
  }
}

TEST(CoverageReport, TheMountingTypeDecidesLines4To7And12) {
  struct Case {
    MountType Mount;
    std::size_t Count;
    const char* TypeLine;
    const char* HeightLine;
  };
  const Case cases[] = {
      {MountType::Ceiling, 25, "Потолочный", "Высота   потолков, м"},
      {MountType::Wall, 25, "Настенный", "Высота установки громкоговорителя, м -  3"},
      {MountType::RoundHorn, 25, "Рупорный", "Высота установки громкоговорителя, м -  3"},
      {MountType::SquareHorn, 26, "Рупорный", "Высота установки громкоговорителя, м -  3"},
  };
  for (const auto& c : cases) {
    const auto lines = Report(c.Mount);
    ASSERT_EQ(lines.size(), c.Count);
    EXPECT_EQ(lines[3].substr(lines[3].find("-  ") + 3), c.TypeLine);
    const std::string& height = lines[c.Count == 26 ? 12 : 11];
    EXPECT_EQ(height.rfind(c.HeightLine, 0), 0u) << height;
    if (c.Mount == MountType::Ceiling) {
      EXPECT_EQ(ValueColumn(height), 51u);
    } else {
      EXPECT_EQ(ValueColumn(height), 41u);
      EXPECT_EQ(Chars(height), 41u);
    }
  }
}

TEST(CoverageReport, TheSquareHornHasAHorizontalAndAVerticalDirectivityLine) {
  Completed state = DefaultResult();
  state.Values.DirectivityDeg = 60;
  state.Values.VerticalDeg = 40;
  const auto lines = Report(MountType::SquareHorn, NumberLocale::Point(), state);
  ASSERT_EQ(lines.size(), 26u);
  EXPECT_EQ(lines[6], "Диаграмма направленности горизонтальная, Град  -  60");
  EXPECT_EQ(lines[7], "Диаграмма направленности вертикальная,   Град  -  40");
  EXPECT_EQ(lines[8].rfind("Уровень перекрытия шума, дБ", 0), 0u);
  EXPECT_EQ(lines[25], "");
  EXPECT_EQ(lines[24], std::string(64, '-'));
}

TEST(CoverageReport, NumbersUseTheUsersSeparatorAndTextsAreWrittenAsShown) {
  Completed state = DefaultResult();
  state.Values.PowerW = 2.5;
  state.Result.RoomAreaM2 = 7;
  const auto lines = CoverageReportLines(
      state.Values, state.Result, {"мой  громкоговоритель", "ЗАЛ №1"}, NumberLocale::Russian());
  EXPECT_EQ(lines[2].substr(lines[2].find("-  ") + 3), "мой  громкоговоритель");
  EXPECT_EQ(lines[4].substr(lines[4].find("-  ") + 3), "2,5");
  EXPECT_EQ(lines[9].substr(lines[9].find("-  ") + 3), "ЗАЛ №1");
}

// A wall loudspeaker's range is printed as the page shows it: the horizontal reach.
TEST(CoverageReport, TheWallPrintsItsReachAsTheRange) {
  Completed state = DefaultResult();
  state.Result.RangeM = 6;
  state.Result.ReachM = 5;
  const auto lines = Report(MountType::Wall, NumberLocale::Point(), state);
  EXPECT_EQ(lines[19], std::string("Эффективная дальность, м") + std::string(23, ' ') + "-  5");
  const std::string ceiling = Report(MountType::Ceiling)[19];
  EXPECT_EQ(ceiling.substr(ceiling.find("-  ") + 3), "6");
}

// A pasted text keeps the block's line structure: every control character becomes a blank.
TEST(CoverageReport, ControlCharactersInTheTextsBecomeBlanks) {
  const std::string speaker("QL\r\n12\0\x1b[2J\x7f\u0085!", 15);
  const Completed state = DefaultResult();
  const auto lines =
      CoverageReportLines(state.Values, state.Result, {speaker, "ЗАЛ\t1\r"}, NumberLocale::Point());
  ASSERT_EQ(lines.size(), 25u);
  EXPECT_EQ(lines[2].substr(lines[2].find("-  ") + 3), "QL  12  [2J  !");
  EXPECT_EQ(lines[9].substr(lines[9].find("-  ") + 3), "ЗАЛ 1 ");
}

// Windows-1251 has no Arabic decimal separator: the file shows the point rather than "?".
TEST(CoverageReport, ASeparatorTheCodePageLacksIsWrittenAsThePoint) {
  Completed state = DefaultResult();
  state.Values.PowerW = 2.5;
  const auto lines = Report(MountType::Ceiling, NumberLocale{"\u066B", "\u066C"}, state);
  EXPECT_EQ(lines[4].substr(lines[4].find("-  ") + 3), "2.5");
}

TEST(CoverageHelp, ShowsTwelveLinesWithTheBlanksThatEndLines6To9) {
  EXPECT_EQ(CoverageHelpText(), kCoverageHelpBox);
  EXPECT_STREQ(kCoverageHelpTitle, "Краткая справка!");
}

}  // namespace
