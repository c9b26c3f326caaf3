// The plans of a project's rooms, one file per room with a layout, made on every core and each
// written into its staged file as soon as it is drawn: the run holds one plan per thread, never
// the whole export.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/planner/evaluate/results.h"
#include "core/planner/export/export_options.h"
#include "core/planner/export/staged_files.h"
#include "core/planner/model/project.h"
#include "core/planner/model/result.h"

namespace planner {

// One room's plan as the bytes of its file.
using PlanDrawer = Result<std::string> (*)(const Room& room, const RoomResult& result);

// The rooms a plan is drawn for: those that have a layout.
std::size_t PlanCount(const Project& project, const ProjectResults& results);

// Takes the places of every plan file in `folder` (which must exist), named "NN-<room>.<ext>",
// then draws and fills them on every core of the current task arena. The first failure in the
// rooms' order is the one reported, whichever thread met it; `done` counts the plans of the
// whole run for the progress, and is advanced by this export's plans.
Status StagePlans(StagedFiles& staged, const std::string& folder, const Project& project,
                  const ProjectResults& results, PlanDrawer draw, std::string_view extension,
                  const ExportOptions& options, std::size_t& done, std::size_t total);

}  // namespace planner
