// The exports asked for on the command line land where they were asked for, and the first
// failure stops the rest with its message.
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
  const ExportTargets targets{folder.File("csv"), folder.File("plan.xlsx"), folder.File("svg"),
                              folder.File("dxf")};
  ASSERT_EQ(WriteExports(targets, testing::ExportProject(), testing::ExportResults()),
            std::nullopt);
  for (const char* name : {"csv/rooms.csv", "csv/lines.csv", "csv/checks.csv", "csv/bill.csv",
                           "svg/01-Коридор; 1 _Главный_.svg", "svg/03-Зал _А&Б__2.svg",
                           "dxf/01-Коридор; 1 _Главный_.dxf", "dxf/03-Зал _А&Б__2.dxf"}) {
    EXPECT_TRUE(fs::is_regular_file(folder.File(name))) << name;
  }
  EXPECT_EQ(folder.Read("plan.xlsx").substr(0, 2), "PK");
}

TEST(WriteExports, TheFirstFailureStopsTheRest) {
  TempFolder folder;
  fs::create_directory(folder.File("svg"));
  ExportTargets targets;
  targets.WorkbookPath = folder.File("missing/plan.xlsx");
  targets.SvgFolder = folder.File("svg");
  const auto failure = WriteExports(targets, testing::ExportProject(), testing::ExportResults());
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->rfind("Не удалось записать файл " + folder.File("missing/plan.xlsx") + ".", 0),
            0u)
      << *failure;
  EXPECT_TRUE(fs::is_empty(folder.File("svg")));
}

}  // namespace
}  // namespace planner
