// Writing a project's exports and the project file itself through the atomic writer: each file
// replaces the old one only when it is complete.
#pragma once

#include <string>
#include <vector>

#include "core/planner/export/exporters.h"
#include "core/planner/model/result.h"

namespace planner {

// Writes every file into `folder` (which must exist). Stops at the first failure, whose message
// names the file or folder; files written before it stay complete.
Status WriteExportFiles(const std::string& folder, const std::vector<ExportFile>& files);

// Writes one file at `path` (a folder part, or none for the current folder).
Status WriteOutputFile(const std::string& path, const std::string& bytes);

}  // namespace planner
