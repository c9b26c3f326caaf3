#include "core/planner/export/export_targets.h"

#include <tbb/task_arena.h>

#include "core/planner/export/plan_files.h"
#include "core/planner/export/staged_files.h"

namespace planner {
namespace {

Status StageAll(StagedFiles& staged, const std::vector<ExportRequest>& requests,
                const Project& project, const ProjectResults& results,
                const ExportOptions& options) {
  std::size_t plans = 0;
  for (const ExportRequest& request : requests) {
    if (ExportOf(request.Kind).Plan != nullptr) {
      plans += PlanCount(project, results);
    }
  }
  std::size_t done = 0;
  for (const ExportRequest& request : requests) {
    const ExportEntry& entry = ExportOf(request.Kind);
    if (entry.Plan != nullptr) {
      if (Status added = StagePlans(staged, request.Target, project, results, entry.Plan,
                                    entry.PlanExtension, options, done, plans);
          !added) {
        return added;
      }
      continue;
    }
    // The other exports are small beside the plans: made whole, then staged.
    Result<std::vector<ExportFile>> files = entry.Make(project, results, options);
    if (!files) {
      return files.Err();
    }
    if (Status added = StageExport(staged, entry, request.Target, *files); !added) {
      return added;
    }
  }
  return {};
}

}  // namespace

Status WriteExports(const std::vector<ExportRequest>& requests, const Project& project,
                    const ProjectResults& results, const std::string& keep,
                    const ExportOptions& options) {
  StagedFiles staged;
  if (!keep.empty()) {
    staged.Protect(keep);
  }
  Status status;
  tbb::task_arena arena(options.Threads == 0 ? tbb::task_arena::automatic
                                             : static_cast<int>(options.Threads));
  arena.execute([&] { status = StageAll(staged, requests, project, results, options); });
  if (!status) {
    return status;  // the staged files are removed with `staged`
  }
  return staged.Commit();
}

}  // namespace planner
