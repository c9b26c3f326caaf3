// Reading the project file: UTF-8 JSON with the keys of the "pa-project" format, version 1. Every
// key and value is checked, and the first fault is named by its place; nothing is written anywhere
// by reading.
#pragma once

#include <string>
#include <string_view>

#include "core/planner/model/project.h"
#include "core/planner/model/result.h"

namespace planner {

// The project in `bytes` (the file's whole content).
Result<Project> ParseProject(std::string_view bytes);

// Reads and parses the file at `path`; a missing, unreadable or oversized file is an error too.
Result<Project> ReadProjectFile(const std::string& path);

}  // namespace planner
