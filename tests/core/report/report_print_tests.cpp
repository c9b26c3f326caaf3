#include "core/report/report_print.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/recording_message_box.h"
#include "support/temp_folder.h"

namespace {

const std::string kName = "Расчет-П.txt";
const std::string kQuestion =
    "Файл  Расчет-П.txt  уже существует.\r\n"
    "Добавить данные в существующий файл? (Да)\r\n"
    "Создать новый? (Нет)";

class PrintReportTest : public ::testing::Test {
 protected:
  PrintResult Print(bool calcDone = true) {
    return PrintReport(box, codes, calcDone, folder.Path(), kName, [this] {
      ++linesMade;
      return std::vector<std::string>{"a", "b"};
    });
  }

  TempFolder folder;
  RecordingMessageBox box;
  MessageCodes codes;
  int linesMade = 0;
};

TEST_F(PrintReportTest, RefusesBeforeACompletedCalculation) {
  EXPECT_EQ(Print(false), PrintResult::Refused);
  EXPECT_EQ(box.Texts(), std::vector<std::string>{"Вначале произведите расчет"});
  EXPECT_EQ(box.Calls[0].Title, "");
  EXPECT_EQ(linesMade, 0);
  EXPECT_FALSE(std::filesystem::exists(folder.File(kName)));
}

TEST_F(PrintReportTest, WritesANewFileWithoutAsking) {
  EXPECT_EQ(Print(), PrintResult::Written);
  EXPECT_EQ(box.Texts(), std::vector<std::string>{"Данные находятся в файле Расчет-П.txt"});
  EXPECT_EQ(folder.Read(kName), "a\r\nb\r\n");
  EXPECT_EQ(codes.MsgCode, 0);
}

TEST_F(PrintReportTest, AsksBeforeTouchingAnExistingFile) {
  folder.Write(kName, "old\r\n");
  box.Answers = {MsgYes};
  EXPECT_EQ(Print(), PrintResult::Written);
  ASSERT_EQ(box.Calls.size(), 2u);
  EXPECT_EQ(box.Calls[0].Text, kQuestion);
  EXPECT_EQ(box.Calls[0].Title, "ВНИМАНИЕ!");
  EXPECT_EQ(box.Calls[0].Buttons, MsgButtons::YesNoCancel);
  EXPECT_EQ(box.Calls[0].Icon, MsgIcon::Question);
  EXPECT_EQ(codes.MsgCode, 35);
  EXPECT_EQ(codes.MsgAnswer, MsgYes);
  EXPECT_EQ(folder.Read(kName), "old\r\na\r\nb\r\n");

  box.Answers = {MsgNo};
  EXPECT_EQ(Print(), PrintResult::Written);
  EXPECT_EQ(codes.MsgAnswer, MsgNo);
  EXPECT_EQ(folder.Read(kName), "a\r\nb\r\n");
}

TEST_F(PrintReportTest, CancelWritesAndSaysNothing) {
  folder.Write(kName, "old\r\n");
  box.Answers = {MsgCancel};
  EXPECT_EQ(Print(), PrintResult::Cancelled);
  EXPECT_EQ(box.Calls.size(), 1u);
  EXPECT_EQ(codes.MsgAnswer, MsgCancel);
  EXPECT_EQ(folder.Read(kName), "old\r\n");
}

TEST_F(PrintReportTest, AFailedWriteIsReportedInsteadOfTheFinalMessage) {
  std::filesystem::create_directory(folder.File(kName));
  EXPECT_EQ(Print(), PrintResult::Failed);
  ASSERT_EQ(box.Calls.size(), 1u);
  EXPECT_EQ(box.Calls[0].Icon, MsgIcon::Warning);
  EXPECT_NE(box.Calls[0].Text.find("Не удалось записать отчет в файл"), std::string::npos);
  EXPECT_TRUE(std::filesystem::is_directory(folder.File(kName)));
}

}  // namespace
