// Writing the exports: every file complete or not there, old files replaced only when every new
// one is complete, names and links that would leave the folder refused before anything is
// written, the project never replaced by its own export.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/planner/export/output_files.h"
#include "export_fixtures.h"
#include "support/ordinary_user.h"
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

  // A folder where the second file should go: the first is not replaced either, the folder is
  // untouched, no temporary file is left.
  folder.Write("rooms.csv", "old");
  fs::create_directory(folder.File("bill.csv"));
  const std::string failure =
      testing::FailureOf(WriteExportFiles(folder.Path(), {{"rooms.csv", "r"}, {"bill.csv", "b"}}));
  EXPECT_EQ(failure, "Не удалось записать файл " + folder.File("bill.csv") +
                         ".\nНа месте файла находится папка с тем же именем.");
  EXPECT_EQ(folder.Read("rooms.csv"), "old");
  EXPECT_TRUE(fs::is_directory(folder.File("bill.csv")));
  EXPECT_EQ(FolderEntries(folder.Path()), (std::vector<std::string>{"bill.csv", "rooms.csv"}));
}

// A file the user may not write is kept, though the folder would let it be replaced.
TEST(WriteExportFiles, AReadOnlyFileIsKept) {
  TempFolder folder;
  folder.Write("rooms.csv", "old");
  ASSERT_TRUE(OrdinaryUser::Own(folder.Path()));
  ASSERT_TRUE(OrdinaryUser::Own(folder.File("rooms.csv")));
  fs::permissions(folder.File("rooms.csv"), fs::perms::owner_read | fs::perms::group_read);
  {
    OrdinaryUser user;
    ASSERT_TRUE(user.Ok());
    EXPECT_EQ(testing::FailureOf(WriteExportFiles(folder.Path(), {{"rooms.csv", "new"}})),
              "Не удалось записать файл " + folder.File("rooms.csv") +
                  ".\nНет прав на запись в эту папку или в этот файл.");
  }
  EXPECT_EQ(folder.Read("rooms.csv"), "old");
  EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"rooms.csv"});
}

// Links inside an export's folder: one to a file in the same folder is written through and stays
// a link; one that leads out of the folder, or nowhere, is refused and what it points to is left.
TEST(WriteExportFiles, ALinkIsFollowedOnlyWithinTheFolder) {
  TempFolder folder;
  fs::create_directory(folder.File("out"));
  fs::create_directory(folder.File("out/sub"));
  folder.Write("other.txt", "keep");
  folder.Write("out/sub/kept.csv", "old");
  const struct {
    const char* Link;
    const char* To;
    const char* Reason;  // empty: written through
  } cases[] = {
      {"inside.csv", "sub/kept.csv", ""},
      {"outside.csv", "../other.txt", "Ссылка ведет за пределы папки "},
      {"absolute.csv", "/etc/hostname", "Ссылка ведет за пределы папки "},
      {"nowhere.csv", "missing.csv", "На месте файла находится ссылка, которая никуда не ведет."},
  };
  for (const auto& c : cases) {
    fs::create_symlink(c.To, folder.File("out/") + c.Link);
    const std::string failure =
        testing::FailureOf(WriteExportFiles(folder.File("out"), {{c.Link, "new"}}));
    if (std::string(c.Reason).empty()) {
      EXPECT_EQ(failure, "") << c.Link;
      EXPECT_TRUE(fs::is_symlink(folder.File("out/") + c.Link));
      EXPECT_EQ(folder.Read("out/sub/kept.csv"), "new");
    } else {
      EXPECT_EQ(
          failure.rfind(
              "Не удалось записать файл " + folder.File("out/") + c.Link + ".\n" + c.Reason, 0),
          0u)
          << failure;
    }
  }
  EXPECT_EQ(folder.Read("other.txt"), "keep");
  EXPECT_EQ(FolderEntries(folder.File("out")),
            (std::vector<std::string>{"absolute.csv", "inside.csv", "nowhere.csv", "outside.csv",
                                      "sub"}));
}

// The project an export is made from is never its output: not by the same path, another path to
// it, a link or a second name of the same file; nor may two files of one run be the same file.
TEST(WriteOutputFile, TheProjectAndAFileWrittenTwiceAreRefused) {
  TempFolder folder;
  folder.Write("p.json", "{}");
  fs::create_directory(folder.File("sub"));
  fs::create_symlink("p.json", folder.File("link.xlsx"));
  fs::create_hard_link(folder.File("p.json"), folder.File("second.xlsx"));
  for (const std::string& path : {folder.File("p.json"), folder.File("sub/../p.json"),
                                  folder.File("link.xlsx"), folder.File("second.xlsx")}) {
    EXPECT_EQ(testing::FailureOf(WriteOutputFile(path, "PK", folder.File("p.json"))),
              path + ": это файл проекта, экспорт не может его заменить");
  }
  EXPECT_EQ(folder.Read("p.json"), "{}");
  EXPECT_EQ(testing::FailureOf(
                WriteExportFiles(folder.Path(), {{"rooms.csv", "a"}}, folder.File("rooms.csv"))),
            "");  // a file that is not there protects nothing

  StagedFiles staged;
  ASSERT_TRUE(staged.AddFile(folder.File("rooms.csv"), "a").Ok());
  EXPECT_EQ(testing::FailureOf(staged.AddInFolder(folder.Path(), "rooms.csv", "b")),
            folder.File("rooms.csv") + ": в этот файл уже пишет другой экспорт этого запуска");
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
            folder.Path() + "/: ожидается имя файла, а указана папка");
  EXPECT_EQ(testing::FailureOf(WriteOutputFile(folder.Path(), "PK")),
            "Не удалось записать файл " + folder.Path() +
                ".\nНа месте файла находится папка с тем же именем.");
}

}  // namespace
}  // namespace planner
