// Writing a project's exports: every file is staged complete beside its place, and the files of
// one export (or of one run) replace the old ones together, only when all of them are ready.
#pragma once

#include <string>
#include <vector>

#include "core/planner/export/exporters.h"
#include "core/planner/export/staged_files.h"
#include "core/planner/model/result.h"

namespace planner {

// Stages every file into `folder` (which must exist); a name that would leave the folder is
// refused before anything is staged.
Status StageExportFiles(StagedFiles& staged, const std::string& folder,
                        const std::vector<ExportFile>& files);

// Stages one file at `path` (a folder part, or none for the current folder).
Status StageOutputFile(StagedFiles& staged, const std::string& path, const std::string& bytes);

// The same, each written at once: nothing is replaced unless every file is ready. `keep` is a
// file none of them may replace (the project's own), or empty.
Status WriteExportFiles(const std::string& folder, const std::vector<ExportFile>& files,
                        const std::string& keep = {});
Status WriteOutputFile(const std::string& path, const std::string& bytes,
                       const std::string& keep = {});

}  // namespace planner
