// The first page's buttons: the calculation applied to the page, the attenuation, the report file
// with its question, and the short help.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/coverage/coverage_help.h"
#include "core/coverage/coverage_report.h"
#include "support/coverage_help_box.h"
#include "support/coverage_page_harness.h"

namespace {

const std::string kReport = kCoverageReportFile;

std::string DefaultReport() {
  std::ifstream in(std::string(COVERAGE_FIXTURES) + "/default_report.txt", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int Lines(const std::string& bytes) {
  int lines = 0;
  for (std::size_t at = 0; (at = bytes.find("\r\n", at)) != std::string::npos; at += 2) {
    ++lines;
  }
  return lines;
}

TEST(CoveragePageCalculate, RightAfterStartUpShowsTheFourResults) {
  PageHarness h;
  h.SetText("LblZat", "20");
  h.Press("CmdRkl");
  EXPECT_TRUE(h.box.Calls.empty());
  EXPECT_EQ(h.Text("LblPd"), "94");
  EXPECT_EQ(h.Text("LblD"), "6");
  EXPECT_EQ(h.Text("LblS"), "8");
  EXPECT_EQ(h.Text("LblKs"), "5");
  EXPECT_EQ(h.Text("LblZat"), "20");
  EXPECT_EQ(h.Text("LblSr"), "36");
  EXPECT_TRUE(h.page.State().CalcDone);
}

// A wall loudspeaker shows and prints the horizontal reach of its range. Worked by hand for the
// QL-42 (100 W, 92 dB) 1.5 m above the ear: 92 + 20 = 112 dB, 32 dB over noise and overlap, a
// range of 1 + 39 = 40 m and a reach of √(40² − 1.5²) = 39.97, 39 m.
TEST(CoveragePageCalculate, AWallLoudspeakerShowsAndPrintsItsReach) {
  PageHarness h;
  h.Pick("CmbG", "QL-42");
  h.Press("CmdRkl");
  EXPECT_TRUE(h.box.Calls.empty());
  EXPECT_EQ(h.Text("LblPd"), "112");
  EXPECT_EQ(h.Text("LblD"), "39");
  h.Press("CmdPch");
  const std::string report = h.folder.Read(kReport);
  EXPECT_NE(report.find("-  39\r\n"), std::string::npos);
  EXPECT_EQ(report.find("-  40\r\n"), std::string::npos);
}

TEST(CoveragePageCalculate, ReadsTheTextsTheControlsHoldNow) {
  PageHarness h;
  h.SetText("TxtL", "30");
  h.SetText("TxtW", "2");
  h.SetText("LblSr", "36");  // the label is rewritten from the sizes, not read as it stands
  h.Press("CmdRkl");
  EXPECT_EQ(h.Text("LblSr"), "60");
  EXPECT_EQ(h.Text("LblKs"), "11");
}

TEST(CoveragePageCalculate, AStopAfterTheAreaStepStillRewritesTheAreaLabel) {
  PageHarness h;
  h.SetText("TxtL", "2.5");
  h.SetText("TxtW", "4.2");
  h.SetText("TxtN", "90");
  h.Press("CmdRkl");
  h.FillResults();
  QWidget* before = h.Focused();
  h.Press("CmdRkl");
  EXPECT_EQ(h.box.Texts(), std::vector<std::string>(
                               2, "Выбранного динамика не достаточно для указанных параметров"));
  EXPECT_EQ(h.Text("LblSr"), "10.5");
  EXPECT_EQ(h.Filled(), "00000");
  EXPECT_EQ(h.Focused(), before);
  EXPECT_FALSE(h.page.State().CalcDone);
}

TEST(CoveragePageCalculate, ABadListIsPutBackAndFocused) {
  struct Case {
    const char* List;
    const char* Bad;
    const char* PutBack;
    const char* Message;
  };
  const Case cases[] = {
      {"CmbGn", "9", "90", "Введите значение диаграммы от 10 до 180"},
      {"CmbUPS", "2", "6", "Введите значение от 3 до 30"},
      {"CmbVP", "301", "150", "Введите значение от 120 до 300"},
  };
  for (const auto& c : cases) {
    PageHarness h;
    h.SetText(c.List, c.Bad);
    h.SetText("TxtPv", "0");  // a later bad input: only the first one is reported
    h.FillResults();
    h.Press("CmdRkl");
    EXPECT_EQ(h.box.Texts(), std::vector<std::string>{c.Message}) << c.List;
    EXPECT_EQ(h.Text(c.List), c.PutBack) << c.List;
    EXPECT_EQ(h.Focused(), h.Find(c.List)) << c.List;
    EXPECT_EQ(h.Filled(), "00000") << c.List;
  }
}

TEST(CoveragePageCalculate, ABadTextInAClosedListIsPutBackWithoutTheFocus) {
  PageHarness h;
  h.SetText("CmbUN", "95");  // the ceiling type keeps the tilt list closed
  h.Box("TxtH")->setFocus();
  h.Press("CmdRkl");
  EXPECT_EQ(h.box.Texts(), std::vector<std::string>{"Введите значение угла наклона от 0 до 90"});
  EXPECT_EQ(h.Text("CmbUN"), "0");
  EXPECT_EQ(h.Focused(), h.Box("TxtH"));
  h.box.Calls.clear();
  h.Press("CmdRkl");
  EXPECT_TRUE(h.box.Calls.empty());
}

TEST(CoveragePageCalculate, AnEmptyBoxMovesTheFocusThere) {
  PageHarness h;
  h.SetText("TxtW", "0");
  h.Press("CmdRkl");
  EXPECT_EQ(h.box.Texts(), std::vector<std::string>{"Введите ширину помещения"});
  EXPECT_EQ(h.Focused(), h.Box("TxtW"));
  EXPECT_EQ(h.Text("TxtW"), "0");
}

TEST(CoveragePageCalculate, AWarningIsShownAndTheCalculationGoesOn) {
  PageHarness h;
  h.Pick("CmbG", "ПРОЧИЕ");  // 3 W and 90 dB as at start, as a square horn
  QTest::mouseClick(h.Option("Opt4"), Qt::LeftButton);
  h.SetText("CmbDv", "170");
  h.SetText("CmbUN", "90");
  h.SetText("TxtH", "4");
  h.Press("CmdRkl");
  EXPECT_EQ(h.box.Texts(),
            std::vector<std::string>{"Высоты установки не достаточно для эффективного перекрытия "
                                     "озвучиваемой площади\r\nРасчет будет продолжен"});
  EXPECT_EQ(h.Text("LblS"), "66");
  EXPECT_TRUE(h.page.State().CalcDone);
}

TEST(CoveragePageAttenuation, ShowsTheDropOrAsksForADistance) {
  PageHarness h;
  h.Press("CmdZ");
  EXPECT_EQ(h.Text("LblZat"), "20");
  h.SetText("TxtDln", "");
  h.Press("CmdZ");
  EXPECT_EQ(h.box.Texts(), std::vector<std::string>{"Введите дальность"});
  EXPECT_EQ(h.Text("LblZat"), "");
  EXPECT_EQ(h.Focused(), h.Box("TxtDln"));
}

TEST(CoveragePagePrint, IsRefusedBeforeACalculationAndAfterOneThatStopped) {
  PageHarness h;
  h.Press("CmdPch");
  h.SetText("TxtPv", "");
  h.Press("CmdRkl");
  h.Press("CmdPch");
  EXPECT_EQ(h.box.Texts(), (std::vector<std::string>{"Вначале произведите расчет",
                                                     "Введите значение мощности громкоговорителя",
                                                     "Вначале произведите расчет"}));
  EXPECT_FALSE(std::filesystem::exists(h.folder.File(kReport)));
}

TEST(CoveragePagePrint, WritesTheDefaultCalculationByteForByte) {
  PageHarness h;
  h.Press("CmdRkl");
  h.FillResults();  // emptying the results does not withdraw the calculation
  h.Pick("CmbGn", "60");
  h.Press("CmdPch");
  EXPECT_EQ(h.folder.Read(kReport), DefaultReport());
  ASSERT_EQ(h.box.Calls.size(), 1u);
  EXPECT_EQ(h.box.Calls[0].Text, "Данные находятся в файле Расчет-Г.txt");
  EXPECT_EQ(h.box.Calls[0].Title, "");
  EXPECT_EQ(h.box.Calls[0].Buttons, MsgButtons::Ok);
  EXPECT_EQ(h.box.Calls[0].Icon, MsgIcon::None);
}

TEST(CoveragePagePrint, YesAppendsNoStartsAnewAndCancelLeavesTheFile) {
  PageHarness h;
  h.Press("CmdRkl");
  h.Press("CmdPch");
  h.box.Calls.clear();

  h.box.Answers = {MsgYes};
  h.Press("CmdPch");
  EXPECT_EQ(h.folder.Read(kReport), DefaultReport() + DefaultReport());
  ASSERT_EQ(h.box.Calls.size(), 2u);
  const RecordedMessage& question = h.box.Calls[0];
  EXPECT_EQ(question.Text,
            "Файл  Расчет-Г.txt  уже существует.\r\nДобавить данные в существующий файл? "
            "(Да)\r\nСоздать новый? (Нет)");
  EXPECT_EQ(question.Title, "ВНИМАНИЕ!");
  EXPECT_EQ(question.Buttons, MsgButtons::YesNoCancel);
  EXPECT_EQ(question.Icon, MsgIcon::Question);
  EXPECT_EQ(h.codes.MsgCode, 35);
  EXPECT_EQ(h.codes.MsgAnswer, MsgYes);

  h.box.Calls.clear();
  h.box.Answers = {MsgCancel};
  h.Press("CmdPch");
  EXPECT_EQ(h.box.Calls.size(), 1u);
  EXPECT_EQ(h.codes.MsgAnswer, MsgCancel);
  EXPECT_EQ(h.folder.Read(kReport), DefaultReport() + DefaultReport());

  h.box.Answers = {MsgNo};
  h.Press("CmdPch");
  EXPECT_EQ(h.codes.MsgAnswer, MsgNo);
  EXPECT_EQ(h.folder.Read(kReport), DefaultReport());
}

// A report holds one calculation: the names and the mounting type picked after it do not stand
// beside its figures. The texts typed into the lists are written as they were when it ran.
TEST(CoveragePagePrint, WritesTheTextsAndMountingTypeOfTheCalculation) {
  PageHarness h;
  h.Press("CmdRkl");
  h.Pick("CmbG", "QL-20");  // a wall loudspeaker
  h.Pick("CmbOn", "ТЕАТР");
  h.Press("CmdPch");
  EXPECT_EQ(h.folder.Read(kReport), DefaultReport());

  h.Pick("CmbG", "ПРОЧИЕ");
  QTest::mouseClick(h.Option("Opt4"), Qt::LeftButton);
  h.SetText("CmbG", "Свой");
  h.SetText("CmbOn", "ЗАЛ");
  h.SetText("TxtH", "3");
  h.Press("CmdRkl");
  ASSERT_TRUE(h.page.State().CalcDone);
  h.SetText("CmbG", "Чужой");
  h.Pick("CmbOn", "ПАРК");
  h.box.Answers = {MsgNo};
  h.Press("CmdPch");
  const std::string bytes = h.folder.Read(kReport);
  EXPECT_EQ(Lines(bytes), 26);
  // "Свой" and "ЗАЛ" as Windows-1251 bytes.
  EXPECT_NE(bytes.find("-  \xD1\xE2\xEE\xE9\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("-  \xC7\xC0\xCB\r\n"), std::string::npos);
  // The square horn's short height line.
  EXPECT_NE(bytes.find(" \xEC -  3\r\n"), std::string::npos);
}

// Pasted line breaks, NUL and ESC keep the report's 25 lines and put no control byte into it;
// the Windows-1251 file takes the point where the user's separator has no byte there.
TEST(CoveragePagePrint, TheReportHoldsNoControlBytesAndNoSeparatorItCannotShow) {
  PageHarness h(NumberLocale{"\u066B", "\u066C"});
  h.Pick("CmbG", "ПРОЧИЕ");
  h.SetText("TxtPv", "2.5");
  h.List("CmbG")->setEditText(QString::fromUtf8("QL\r\n12\x1b[2J", 10) + QChar(0) +
                              QStringLiteral("!"));
  h.List("CmbOn")->setEditText(QStringLiteral("ЗАЛ\n1"));
  h.Press("CmdRkl");
  ASSERT_TRUE(h.page.State().CalcDone) << h.box.Texts().front();
  h.Press("CmdPch");
  const std::string bytes = h.folder.Read(kReport);
  EXPECT_EQ(Lines(bytes), 25);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    if (c == '\r' && bytes[i + 1] == '\n') {
      ++i;
    } else {
      EXPECT_GE(c, 0x20) << "a control byte at " << i;
    }
  }
  EXPECT_NE(bytes.find("-  QL  12 [2J !\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("-  \xC7\xC0\xCB 1\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("-  2.5\r\n"), std::string::npos);
  EXPECT_EQ(bytes.find('?'), std::string::npos);
}

TEST(CoveragePagePrint, AFolderInThePlaceOfTheFileGivesAMessageAndNoFinalOne) {
  PageHarness h;
  std::filesystem::create_directory(h.folder.File(kReport));
  h.Press("CmdRkl");
  h.Press("CmdPch");
  ASSERT_EQ(h.box.Calls.size(), 1u);
  EXPECT_NE(h.box.Calls[0].Text.find("Не удалось записать отчет"), std::string::npos);
  EXPECT_TRUE(std::filesystem::is_directory(h.folder.File(kReport)));
}

TEST(CoveragePageHelp, ShowsTheTwelveLinesUnderItsTitle) {
  PageHarness h;
  h.Press("CmdSpr");
  ASSERT_EQ(h.box.Calls.size(), 1u);
  EXPECT_EQ(h.box.Calls[0].Text, kCoverageHelpBox);
  EXPECT_EQ(h.box.Calls[0].Title, "Краткая справка!");
  EXPECT_EQ(h.box.Calls[0].Buttons, MsgButtons::Ok);
  EXPECT_EQ(h.box.Calls[0].Icon, MsgIcon::None);
}

}  // namespace
