// The exports one command asks for, each with where it goes, written in one call: what the
// command line's --csv DIR, --xlsx FILE, --svg DIR and --dxf DIR stand for.
#pragma once

#include <string>
#include <vector>

#include "core/planner/evaluate/results.h"
#include "core/planner/export/export_list.h"
#include "core/planner/model/project.h"
#include "core/planner/model/result.h"

namespace planner {

struct ExportRequest {
  ExportKind Kind;
  std::string Target;  // an existing folder, or a file's path
};

// Makes and writes each export asked for, in the order given; stops at the first failure. Files
// already written stay complete.
Status WriteExports(const std::vector<ExportRequest>& requests, const Project& project,
                    const ProjectResults& results);

}  // namespace planner
