#include "core/planner/export/export_targets.h"

#include "core/planner/export/staged_files.h"

namespace planner {

Status WriteExports(const std::vector<ExportRequest>& requests, const Project& project,
                    const ProjectResults& results, const std::string& keep) {
  // Everything is made first: an export that cannot be made stops the run before any file.
  std::vector<std::vector<ExportFile>> made;
  for (const ExportRequest& request : requests) {
    const ExportEntry& entry = ExportOf(request.Kind);
    Result<std::vector<ExportFile>> files = entry.Make(project, results);
    if (!files) {
      return files.Err();
    }
    made.push_back(std::move(files).Value());
  }
  StagedFiles staged;
  if (!keep.empty()) {
    staged.Protect(keep);
  }
  for (std::size_t i = 0; i < requests.size(); ++i) {
    if (Status added = StageExport(staged, ExportOf(requests[i].Kind), requests[i].Target, made[i]);
        !added) {
      return added;
    }
  }
  return staged.Commit();
}

}  // namespace planner
