// The workbook read back by openpyxl: the four sheets in order, texts as texts, numbers as
// numbers, empty cells for missing figures; a library failure as a message; no temporary file
// left behind in either case.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "command_output.h"
#include "core/planner/export/exporters.h"
#include "export_fixtures.h"
#include "support/temp_folder.h"

namespace planner {
namespace {

// Points the system's temporary folder at a folder of the test's while it lives.
class TempDirOverride {
 public:
  explicit TempDirOverride(const std::string& path) {
    if (const char* old = ::getenv("TMPDIR")) {
      old_ = old;
    }
    ::setenv("TMPDIR", path.c_str(), 1);
  }
  ~TempDirOverride() {
    if (old_) {
      ::setenv("TMPDIR", old_->c_str(), 1);
    } else {
      ::unsetenv("TMPDIR");
    }
  }

 private:
  std::optional<std::string> old_;
};

// Debian's own interpreter, the one python3-openpyxl installs for (not a python3 earlier on PATH).
const std::string kPython = "/usr/bin/python3";

// Each line: the sheet's name, then repr() of chosen cells.
constexpr const char* kReader = R"(
import sys, openpyxl
book = openpyxl.load_workbook(sys.argv[1])
print("|".join(book.sheetnames))
rooms, lines, checks, bill = (book[name] for name in book.sheetnames)
for cell in (rooms["B1"], rooms["B2"], rooms["C2"], rooms["E2"], rooms["M2"], rooms["C3"],
             rooms["T3"], lines["J2"], lines["J3"], checks["E3"], bill["A3"], bill["B3"]):
    print(repr(cell.value))
)";

TEST(ExportWorkbook, SheetsTextsAndNumbersReadBack) {
  TempFolder folder;
  const auto bytes = ExportWorkbook(testing::ExportResults());
  ASSERT_TRUE(bytes) << testing::FailureOf(bytes);
  folder.Write("plan.xlsx", *bytes);
  folder.Write("reader.py", kReader);
  const std::string output = testing::CommandOutput(kPython + " " + folder.File("reader.py") + " " +
                                                    folder.File("plan.xlsx") + " 2>&1");
  EXPECT_EQ(output,
            "Помещения|Линии|Проверки|Спецификация\n"
            "'Помещение'\n"
            "'Коридор; 1 \"Главный\"'\n"
            "97\n"
            "12.5\n"
            "81.24\n"
            "None\n"
            "'" +
                std::string(testing::kStopMessage) +
                "'\n"
                "1.2478\n"
                "None\n"
                "6.24\n"
                "'Кабель Медь 1,5 мм²'\n"
                "360\n");
}

TEST(ExportWorkbook, LibraryFailureIsAMessageAndNoTemporaryFileStays) {
  TempFolder temp;
  TempDirOverride override(temp.Path());
  ProjectResults results = testing::ExportResults();

  ASSERT_EQ(testing::FailureOf(ExportWorkbook(results)), "");
  EXPECT_TRUE(std::filesystem::is_empty(temp.Path()));

  // A cell holds at most 32767 characters; the library refuses a longer one, named by its sheet,
  // row, room and column. (The reader refuses such names; one shown with its control characters'
  // codes grows six times.)
  results.Rooms[2].Name = std::string(40000, '\x07');
  EXPECT_EQ(testing::FailureOf(ExportWorkbook(results)),
            "Не удалось составить книгу: лист «Помещения», строка 4 "
            "(«U+0007U+0007U+0007U+0007U+0007…»), столбец «Помещение»: "
            "текст длиннее 32 767 знаков, больше не вмещает ячейка.");
  EXPECT_TRUE(std::filesystem::is_empty(temp.Path()));
}

TEST(ExportWorkbook, NoTemporaryFolderIsAMessage) {
  TempFolder temp;
  TempDirOverride override(temp.File("missing"));
  EXPECT_EQ(testing::FailureOf(ExportWorkbook(testing::ExportResults())),
            "Не удалось составить книгу: не удалось создать временную папку.");
}

}  // namespace
}  // namespace planner
