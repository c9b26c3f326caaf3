// Control and direction characters in names: a file holding them still loads, every output shows
// them as their code, and file names leave them out.
#include <gtest/gtest.h>

#include "command_output.h"
#include "core/planner/export/export_tables.h"
#include "core/planner/export/exporters.h"
#include "core/planner/export/pdf_report.h"
#include "core/planner/io/project_file.h"
#include "core/report/cp1251.h"
#include "export_fixtures.h"
#include "support/temp_folder.h"

namespace planner {
namespace {

// ESC with a colour sequence, BEL, CR, LF, NUL, RIGHT-TO-LEFT OVERRIDE, LEFT-TO-RIGHT ISOLATE and
// the byte-order mark.
const std::string kName = std::string(
                              "A\x1b[31mB\x07"
                              "C\rD\nE") +
                          '\0' + "F\u202EG\u2066H\uFEFFI";
const std::string kShown = "AU+001B[31mBU+0007CU+000DDU+000AEU+0000FU+202EGU+2066HU+FEFFI";

// None of the characters themselves, where the output's own CR LF are left aside.
void ExpectNoneRaw(const std::string& bytes, const std::string& what) {
  for (const std::string& raw :
       {std::string("\x1b"), std::string("\x07"), std::string(1, '\0'), std::string("\u202E"),
        std::string("\u2066"), std::string("\u2028")}) {
    EXPECT_EQ(bytes.find(raw), std::string::npos) << what;
  }
}

TEST(HiddenCharacters, AFileWithThemLoadsAsItIs) {
  const auto read = ParseProject(
      R"({"format": "pa-project", "version": 1, "name": "\u001b[2J",
          "rooms": [{"name": "A\u001b[31mB\u0007C\rD\nE\u0000F\u202eG\u2066H\ufeffI",
                     "length_m": 6, "width_m": 6, "ceiling_m": 3}]})");
  ASSERT_TRUE(read) << read.Err().Text();
  EXPECT_EQ(read->Rooms[0].Name, kName);
  EXPECT_EQ(read->Name, "\x1b[2J");
}

TEST(HiddenCharacters, EveryOutputShowsTheirCodes) {
  Project project = testing::ExportProject();
  ProjectResults results = testing::ExportResults();
  project.Rooms[0].Name = kName;
  results.Rooms[0].Name = kName;
  results.Name = kName;
  results.Lines[0].Id = kName;
  results.Lines[0].Name = kName;

  const std::string text = ExportText(results);
  EXPECT_NE(text.find("Проект: " + kShown), std::string::npos);
  EXPECT_NE(text.find(kShown + " "), std::string::npos);
  ExpectNoneRaw(text, "text");
  EXPECT_EQ(text.find('\r'), std::string::npos);

  for (const ExportFile& file : ExportCsv(results)) {
    if (file.Name == "rooms.csv" || file.Name == "lines.csv" || file.Name == "checks.csv") {
      EXPECT_NE(file.Bytes.find(kShown), std::string::npos) << file.Name;
    }
    ExpectNoneRaw(file.Bytes, file.Name);
    EXPECT_EQ(file.Bytes.find("\xEF\xBB\xBF", 3), std::string::npos) << file.Name;
  }
  // The workbook's cells are the same tables' texts.
  for (const ExportTable& table : ExportTables(results)) {
    for (const auto& row : table.Rows) {
      for (const TableCell& cell : row) {
        ExpectNoneRaw(cell.Text, table.SheetName);
      }
    }
  }

  const std::string svg = *RoomSvg(project.Rooms[0], results.Rooms[0]);
  EXPECT_NE(svg.find("<title>" + kShown + "</title>"), std::string::npos);
  ExpectNoneRaw(svg, "svg");
  const std::string dxf = *RoomDxf(project.Rooms[0], results.Rooms[0]);
  EXPECT_NE(dxf.find("\n" + kShown + "\n"), std::string::npos);
  ExpectNoneRaw(dxf, "dxf");

  // The report's text as pdftotext reads it: the codes, none of the characters.
  TempFolder folder;
  folder.Write("report.pdf", *PdfReport(project, results, "31.12.2026"));
  const std::string pdf =
      testing::CommandOutput("pdftotext -raw " + folder.File("report.pdf") + " -");
  EXPECT_NE(pdf.find("U+202EGU+2066HU+FEFFI"), std::string::npos) << pdf;
  EXPECT_NE(pdf.find("1. AU+001B[31mB"), std::string::npos);       // the room's plan page
  EXPECT_NE(pdf.find("\nAU+001B[31mBU+0007"), std::string::npos);  // the title block
  ExpectNoneRaw(pdf, "pdf");

  EXPECT_EQ(ExportSvg(project, results)->front().Name, "01-A_[31mB_C_D_E_FGHI.svg");
  EXPECT_EQ(ExportDxf(project, results)->front().Name, "01-A_[31mB_C_D_E_FGHI.dxf");
}

}  // namespace
}  // namespace planner
