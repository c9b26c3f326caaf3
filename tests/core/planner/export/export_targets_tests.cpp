// The exports of the list land where they were asked for, and a failure in any of them leaves
// every old file as it was.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/planner/export/export_targets.h"
#include "export_fixtures.h"
#include "support/temp_folder.h"

namespace planner {
namespace {

namespace fs = std::filesystem;

TEST(WriteExports, EachExportWhereItWasAskedFor) {
  TempFolder folder;
  for (const char* sub : {"csv", "svg", "dxf"}) {
    fs::create_directory(folder.File(sub));
  }
  const std::vector<ExportRequest> requests{{ExportKind::Csv, folder.File("csv")},
                                            {ExportKind::Workbook, folder.File("plan.xlsx")},
                                            {ExportKind::Svg, folder.File("svg")},
                                            {ExportKind::Dxf, folder.File("dxf")},
                                            {ExportKind::Json, folder.File("results.json")},
                                            {ExportKind::Text, folder.File("tables.txt")}};
  ASSERT_EQ(testing::FailureOf(
                WriteExports(requests, testing::ExportProject(), testing::ExportResults())),
            "");
  for (const char* name : {"csv/rooms.csv", "csv/lines.csv", "csv/checks.csv", "csv/bill.csv",
                           "svg/01-Коридор; 1 _Главный_.svg", "svg/03-Зал _А&Б__2.svg",
                           "dxf/01-Коридор; 1 _Главный_.dxf", "dxf/03-Зал _А&Б__2.dxf"}) {
    EXPECT_TRUE(fs::is_regular_file(folder.File(name))) << name;
  }
  EXPECT_EQ(folder.Read("plan.xlsx").substr(0, 2), "PK");
  EXPECT_EQ(folder.Read("results.json").substr(0, 1), "{");
  EXPECT_EQ(folder.Read("tables.txt").rfind("Проект: Школа № 5\n", 0), 0u);
}

// The report is one export of the run like the others: staged, then renamed into place.
TEST(WriteExports, TheReportIsAnExportOfTheCore) {
  TempFolder folder;
  ASSERT_EQ(testing::FailureOf(WriteExports({{ExportKind::Pdf, folder.File("report.pdf")}},
                                            testing::ExportProject(), testing::ExportResults())),
            "");
  EXPECT_EQ(folder.Read("report.pdf").substr(0, 5), "%PDF-");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);
}

TEST(WriteExports, TheFirstFailureStopsTheRest) {
  TempFolder folder;
  fs::create_directory(folder.File("svg"));
  const std::vector<ExportRequest> requests{
      {ExportKind::Workbook, folder.File("missing/plan.xlsx")},
      {ExportKind::Svg, folder.File("svg")}};
  const std::string failure = testing::FailureOf(
      WriteExports(requests, testing::ExportProject(), testing::ExportResults()));
  EXPECT_EQ(failure.rfind("Не удалось записать файл " + folder.File("missing/plan.xlsx") + ".", 0),
            0u)
      << failure;
  EXPECT_TRUE(fs::is_empty(folder.File("svg")));
}

// A plan that cannot be written, after the tables and the workbook are ready: none of the old
// files is replaced, nothing new appears, no temporary file is left anywhere.
TEST(WriteExports, ARunThatFailsMidwayChangesNothing) {
  TempFolder folder;
  for (const char* sub : {"csv", "svg"}) {
    fs::create_directory(folder.File(sub));
  }
  folder.Write("csv/rooms.csv", "old rooms");
  folder.Write("plan.xlsx", "old workbook");
  folder.Write("svg/01-Коридор; 1 _Главный_.svg", "old plan");
  fs::create_directory(folder.File("svg/03-Зал _А&Б__2.svg"));
  const std::vector<ExportRequest> requests{{ExportKind::Csv, folder.File("csv")},
                                            {ExportKind::Workbook, folder.File("plan.xlsx")},
                                            {ExportKind::Svg, folder.File("svg")},
                                            {ExportKind::Json, folder.File("results.json")}};
  EXPECT_EQ(testing::FailureOf(
                WriteExports(requests, testing::ExportProject(), testing::ExportResults())),
            "Не удалось записать файл " + folder.File("svg/03-Зал _А&Б__2.svg") +
                ".\nНа месте файла находится папка с тем же именем.");
  EXPECT_EQ(FolderEntries(folder.File("csv")), std::vector<std::string>{"rooms.csv"});
  EXPECT_EQ(folder.Read("csv/rooms.csv"), "old rooms");
  EXPECT_EQ(folder.Read("plan.xlsx"), "old workbook");
  EXPECT_EQ(folder.Read("svg/01-Коридор; 1 _Главный_.svg"), "old plan");
  EXPECT_EQ(FolderEntries(folder.File("svg")),
            (std::vector<std::string>{"01-Коридор; 1 _Главный_.svg", "03-Зал _А&Б__2.svg"}));
  EXPECT_EQ(FolderEntries(folder.Path()), (std::vector<std::string>{"csv", "plan.xlsx", "svg"}));
}

}  // namespace
}  // namespace planner
