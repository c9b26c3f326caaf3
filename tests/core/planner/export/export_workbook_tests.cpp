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

// Each sheet's page set-up as a spreadsheet prints it, and the widths of a few columns.
constexpr const char* kPageReader = R"(
import sys, openpyxl
book = openpyxl.load_workbook(sys.argv[1])
for sheet in book.worksheets:
    setup = sheet.page_setup
    # A file leaves fitToWidth out when it is 1, the format's default.
    print(sheet.title, setup.orientation, setup.paperSize, sheet.sheet_properties.pageSetUpPr.fitToPage,
          setup.fitToWidth or 1, setup.fitToHeight, sheet.print_title_rows, sheet.oddFooter.center.text)
rooms = book.worksheets[0]
# The library adds the cell's padding (0.71) to a width in characters.
print(" ".join(str(int(rooms.column_dimensions[c].width)) for c in "ABCS"))
)";

// Printed from a spreadsheet every sheet is landscape A4, one page wide, its header row on every
// page. The widths are worked out by hand from the fixture: "№" and the numbers 1–3 take 1 + 2,
// kept at the least of 4; "Коридор; 1 "Главный"" 20 + 2; "Уровень, дБ" wraps at its words, so
// its widest is "Уровень," (8) over "97"; the checks' column holds the whole verdict, wider
// than 60.
TEST(ExportWorkbook, SheetsPrintLandscapeOnePageWideWithTheirHeaderOnEveryPage) {
  TempFolder folder;
  const auto bytes = ExportWorkbook(testing::ExportResults());
  ASSERT_TRUE(bytes) << testing::FailureOf(bytes);
  folder.Write("plan.xlsx", *bytes);
  folder.Write("reader.py", kPageReader);
  EXPECT_EQ(testing::CommandOutput(kPython + " " + folder.File("reader.py") + " " +
                                   folder.File("plan.xlsx") + " 2>&1"),
            "Помещения landscape 9 True 1 0 $1:$1 Лист &P из &N\n"
            "Линии landscape 9 True 1 0 $1:$1 Лист &P из &N\n"
            "Проверки landscape 9 True 1 0 $1:$1 Лист &P из &N\n"
            "Спецификация landscape 9 True 1 0 $1:$1 Лист &P из &N\n"
            "4 22 10 60\n");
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
