// The plans made on several cores: the files are those the plans of one room after another give,
// byte for byte and under the same names; the first failure in the rooms' order is the one
// reported and nothing is written; a stopped run writes nothing; the progress counts every plan of
// the run.
#include "core/planner/export/plan_files.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <set>
#include <thread>

#include "core/planner/evaluate/evaluate.h"
#include "core/planner/export/export_targets.h"
#include "core/planner/export/exporters.h"
#include "export_fixtures.h"
#include "support/temp_folder.h"

namespace planner {
namespace {

namespace fs = std::filesystem;

// Rooms of different sizes, so that each plan differs from the others; one in five has too little
// loudspeaker for its noise and no layout, so it has no plan and the numbering has gaps.
Project ManyRooms(int count) {
  Project project;
  project.Name = "Корпус";
  for (int i = 0; i < count; ++i) {
    Room room;
    room.Name = "Помещение " + std::to_string(i + 1);
    room.LengthM = 4 + (i * 7) % 23;
    room.WidthM = 3 + (i * 5) % 11;
    room.CeilingM = 3;
    room.NoiseDb = i % 5 == 4 ? 120 : 50;
    room.OverlapDb = 15;
    project.Rooms.push_back(room);
  }
  return project;
}

TEST(StagePlans, PlansMadeOnSeveralCoresAreThoseOfOneRoomAfterAnother) {
  const Project project = ManyRooms(37);
  const ProjectResults results = Evaluate(project);
  ASSERT_LT(PlanCount(project, results), project.Rooms.size());
  TempFolder folder;
  fs::create_directory(folder.File("svg"));
  fs::create_directory(folder.File("dxf"));
  ExportOptions options;
  options.Threads = 4;
  std::mutex mutex;
  std::size_t last = 0;
  std::size_t total = 0;
  options.Progress = [&](std::string_view what, std::size_t done, std::size_t of) {
    const std::lock_guard<std::mutex> lock(mutex);
    EXPECT_EQ(what, "Планы");
    last = std::max(last, done);
    total = of;
  };
  ASSERT_EQ(testing::FailureOf(WriteExports(
                {{ExportKind::Svg, folder.File("svg")}, {ExportKind::Dxf, folder.File("dxf")}},
                project, results, {}, options)),
            "");
  EXPECT_EQ(total, 2 * PlanCount(project, results));
  EXPECT_EQ(last, total);
  const auto sameAsOneByOne = [&folder](const std::string& sub,
                                        const Result<std::vector<ExportFile>>& expected) {
    ASSERT_TRUE(expected);
    std::vector<std::string> names;
    for (const ExportFile& file : *expected) {
      names.push_back(file.Name);
      EXPECT_EQ(folder.Read(sub + "/" + file.Name), file.Bytes) << file.Name;
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(FolderEntries(folder.File(sub)), names);
  };
  sameAsOneByOne("svg", ExportSvg(project, results));
  sameAsOneByOne("dxf", ExportDxf(project, results));
}

// A drawing that fails for two rooms, the earlier one slowly, so that the later one fails first:
// the earlier room is the one named all the same, and no file at all is left in the folder.
Result<std::string> FailingFor3And32(const Room& room, const RoomResult&) {
  if (room.Name == "Помещение 3") {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    return Error{"не нарисован", room.Name};
  }
  if (room.Name == "Помещение 32") {
    return Error{"не нарисован", room.Name};
  }
  return std::string(room.Name);
}

TEST(StagePlans, TheFirstFailureInTheRoomsOrderIsReportedAndNothingIsLeft) {
  const Project project = ManyRooms(40);
  const ProjectResults results = Evaluate(project);
  TempFolder folder;
  ExportOptions options;
  options.Threads = 8;
  for (int run = 0; run < 3; ++run) {
    StagedFiles staged;
    std::size_t done = 0;
    EXPECT_EQ(testing::FailureOf(StagePlans(staged, folder.Path(), project, results,
                                            &FailingFor3And32, "txt", options, done, 0)),
              "Помещение 3: не нарисован");
  }
  EXPECT_TRUE(fs::is_empty(folder.Path()));
}

TEST(StagePlans, AStoppedRunWritesNothing) {
  const Project project = ManyRooms(10);
  const ProjectResults results = Evaluate(project);
  TempFolder folder;
  folder.Write("01-Помещение 1.svg", "old plan");
  const std::atomic<bool> cancel{true};
  ExportOptions options;
  options.Cancel = &cancel;
  EXPECT_EQ(testing::FailureOf(
                WriteExports({{ExportKind::Svg, folder.Path()}}, project, results, {}, options)),
            kExportStopped);
  EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"01-Помещение 1.svg"});
  EXPECT_EQ(folder.Read("01-Помещение 1.svg"), "old plan");
}

}  // namespace
}  // namespace planner
