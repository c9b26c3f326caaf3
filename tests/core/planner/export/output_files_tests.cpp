// Writing the exports: every file complete or not there, an old file replaced only by a complete
// new one, names that would leave the folder refused before anything is written.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/planner/export/output_files.h"
#include "export_fixtures.h"
#include "support/temp_folder.h"

namespace planner {
namespace {

namespace fs = std::filesystem;

TEST(WriteExportFiles, WritesEveryFileAndReplacesOldOnes) {
  TempFolder folder;
  folder.Write("rooms.csv", "old");
  const std::vector<ExportFile> files{{"rooms.csv", "new\r\n"}, {"01-Зал.svg", "<svg/>"}};
  EXPECT_EQ(testing::FailureOf(WriteExportFiles(folder.Path(), files)), "");
  EXPECT_EQ(folder.Read("rooms.csv"), "new\r\n");
  EXPECT_EQ(folder.Read("01-Зал.svg"), "<svg/>");
  EXPECT_EQ(FolderEntries(folder.Path()), (std::vector<std::string>{"01-Зал.svg", "rooms.csv"}));
}

TEST(WriteExportFiles, FailuresAreRussianTextsAndLeaveNoHalfFile) {
  TempFolder folder;
  EXPECT_EQ(testing::FailureOf(WriteExportFiles(folder.File("missing"), {{"a.csv", "x"}})),
            "Папка " + folder.File("missing") + " не найдена.");

  // A name that would leave the folder stops everything before the first write.
  for (const std::string bad : {"../a.csv", "", "..", "sub/a.csv"}) {
    EXPECT_EQ(testing::FailureOf(WriteExportFiles(folder.Path(), {{"first.csv", "x"}, {bad, "y"}})),
              "Недопустимое имя файла: " + bad + ".");
  }
  EXPECT_TRUE(fs::is_empty(folder.Path()));

  // A folder where the second file should go: the first is complete, the folder untouched,
  // no temporary file is left.
  fs::create_directory(folder.File("bill.csv"));
  const std::string failure =
      testing::FailureOf(WriteExportFiles(folder.Path(), {{"rooms.csv", "r"}, {"bill.csv", "b"}}));
  EXPECT_EQ(failure.rfind("Не удалось записать файл " + folder.File("bill.csv") + ".", 0), 0u)
      << failure;
  EXPECT_EQ(folder.Read("rooms.csv"), "r");
  EXPECT_TRUE(fs::is_directory(folder.File("bill.csv")));
  EXPECT_EQ(FolderEntries(folder.Path()), (std::vector<std::string>{"bill.csv", "rooms.csv"}));
}

TEST(WriteOutputFile, WritesAtThePathOrSaysWhy) {
  TempFolder folder;
  folder.Write("plan.xlsx", "old");
  EXPECT_EQ(testing::FailureOf(WriteOutputFile(folder.File("plan.xlsx"), "PK")), "");
  EXPECT_EQ(folder.Read("plan.xlsx"), "PK");
  const std::string missing =
      testing::FailureOf(WriteOutputFile(folder.File("missing/plan.xlsx"), "PK"));
  EXPECT_EQ(missing.rfind("Не удалось записать файл " + folder.File("missing/plan.xlsx") + ".", 0),
            0u)
      << missing;
  EXPECT_EQ(testing::FailureOf(WriteOutputFile(folder.Path() + "/", "PK")),
            "Недопустимое имя файла: " + folder.Path() + "/.");
}

}  // namespace
}  // namespace planner
