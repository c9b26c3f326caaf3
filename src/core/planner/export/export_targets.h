// The exports one command asks for, each with where it goes, written in one call: what the
// command line's --csv DIR, --xlsx FILE, --svg DIR and --dxf DIR stand for.
#pragma once

#include <string>
#include <vector>

#include "core/planner/evaluate/results.h"
#include "core/planner/export/export_list.h"
#include "core/planner/export/export_options.h"
#include "core/planner/model/project.h"
#include "core/planner/model/result.h"

namespace planner {

struct ExportRequest {
  ExportKind Kind;
  std::string Target;  // an existing folder, or a file's path
};

// Makes every export asked for, then writes them as one: all their files replace the old ones
// only when every file of every export is ready, so that a run that fails changes nothing.
// `keep` is a file no export may replace (the project read), or empty. The plans are drawn on
// `options.Threads` cores and written as they are drawn; the folders are synced once, at the end.
Status WriteExports(const std::vector<ExportRequest>& requests, const Project& project,
                    const ProjectResults& results, const std::string& keep = {},
                    const ExportOptions& options = {});

}  // namespace planner
