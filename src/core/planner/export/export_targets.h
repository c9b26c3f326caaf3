// The exports a command asks for, by where they go, written in one call: what the command-line
// options --csv DIR, --xlsx FILE, --svg DIR and --dxf DIR stand for.
#pragma once

#include <optional>
#include <string>

#include "core/planner/evaluate/results.h"
#include "core/planner/model/project.h"

namespace planner {

struct ExportTargets {
  std::optional<std::string> CsvFolder;
  std::optional<std::string> WorkbookPath;
  std::optional<std::string> SvgFolder;
  std::optional<std::string> DxfFolder;

  bool Any() const { return CsvFolder || WorkbookPath || SvgFolder || DxfFolder; }
};

// Makes and writes each export asked for, in the order above; stops at the first failure and
// returns its Russian text. Files already written stay complete.
std::optional<std::string> WriteExports(const ExportTargets& targets, const Project& project,
                                        const ProjectResults& results);

}  // namespace planner
