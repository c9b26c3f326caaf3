// Writing the project file: the keys in the file's order, what each room and line holds and no
// default it left open.
#pragma once

#include <string>

#include "core/planner/model/project.h"
#include "core/planner/model/result.h"

namespace planner {

// The project as the file holds it: UTF-8 JSON, two-space indent, ending in a line feed. Keys
// that were missing (optional members without a value) stay missing.
std::string SerializeProject(const Project& project);

// Writes the project to `path` through the atomic writer: the old file is replaced only when the
// new one is complete. A project the checks refuse is not written. The error's message names the
// file itself.
Status SaveProjectFile(const std::string& path, const Project& project);

}  // namespace planner
