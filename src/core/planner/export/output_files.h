// Writing a project's exports and the project file itself through the atomic writer: each file
// replaces the old one only when it is complete.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/planner/export/exporters.h"

namespace planner {

// Writes every file into `folder` (which must exist). Stops at the first failure and returns its
// Russian text; files written before it stay complete.
std::optional<std::string> WriteExportFiles(const std::string& folder,
                                            const std::vector<ExportFile>& files);

// Writes one file at `path` (a folder part, or none for the current folder).
std::optional<std::string> WriteOutputFile(const std::string& path, const std::string& bytes);

}  // namespace planner
