#include "core/planner/export/output_files.h"

namespace planner {

Status StageExportFiles(StagedFiles& staged, const std::string& folder,
                        const std::vector<ExportFile>& files) {
  for (const auto& file : files) {
    if (Status added = staged.AddInFolder(folder, file.Name, file.Bytes); !added) {
      return added;
    }
  }
  return {};
}

Status StageOutputFile(StagedFiles& staged, const std::string& path, const std::string& bytes) {
  return staged.AddFile(path, bytes);
}

Status WriteExportFiles(const std::string& folder, const std::vector<ExportFile>& files,
                        const std::string& keep) {
  StagedFiles staged;
  if (!keep.empty()) {
    staged.Protect(keep);
  }
  if (Status added = StageExportFiles(staged, folder, files); !added) {
    return added;
  }
  return staged.Commit();
}

Status WriteOutputFile(const std::string& path, const std::string& bytes, const std::string& keep) {
  StagedFiles staged;
  if (!keep.empty()) {
    staged.Protect(keep);
  }
  if (Status added = StageOutputFile(staged, path, bytes); !added) {
    return added;
  }
  return staged.Commit();
}

}  // namespace planner
