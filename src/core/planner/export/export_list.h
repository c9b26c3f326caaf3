// Every export the planner offers, in the order the menu and the command line show them: what it
// is called, whether it goes into a folder or a file, and the function that makes it. The command
// line's options, the window's menu and its worker all read this one list.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/planner/evaluate/results.h"
#include "core/planner/export/export_options.h"
#include "core/planner/export/exporters.h"
#include "core/planner/export/plan_files.h"
#include "core/planner/export/staged_files.h"
#include "core/planner/model/project.h"
#include "core/planner/model/result.h"

namespace planner {

enum class ExportKind { Csv, Workbook, Svg, Dxf, BuildingDxf, Json, Text, Pdf };

// The files of one export. A kind that writes one file gives exactly one, whose name is not used:
// the user chose the file's path.
using ExportMaker = Result<std::vector<ExportFile>> (*)(const Project& project,
                                                        const ProjectResults& results,
                                                        const ExportOptions& options);

struct ExportEntry {
  ExportKind Kind;
  std::string_view Key;     // "xlsx": the command line's --xlsx, the menu command's name
  std::string_view Title;   // "&Книга Excel": the menu item, '&' before its access key
  std::string_view What;    // "книга": what was written, in the window's messages
  bool Folder;              // one file per table or room into a folder, or one file
  std::string_view Suffix;  // of the one file: "xlsx"; empty for a folder
  std::string_view Filter;  // the file dialog's filter: "Книга Excel (*.xlsx)"
  std::string_view CommandLineHelp;  // empty: not an option of pa-plan
  ExportMaker Make;
  // A folder of one plan per room: how one room's plan is drawn and its files' extension. Such an
  // export is written plan by plan as the plans are drawn (StagePlans), never held whole.
  PlanDrawer Plan = nullptr;
  std::string_view PlanExtension = {};
};

std::span<const ExportEntry> ExportList();
const ExportEntry& ExportOf(ExportKind kind);

// Makes one export and writes it at `target`: an existing folder, or a file's path. Its files
// replace the old ones together, only when every one is ready; `keep` is a file the export may
// not replace (the project's own), or empty. Made on `options.Threads` cores.
Status WriteExport(const ExportEntry& entry, const std::string& target, const Project& project,
                   const ProjectResults& results, const std::string& keep = {},
                   const ExportOptions& options = {});

// The files an export made, staged at `target` to be put in place with others.
Status StageExport(StagedFiles& staged, const ExportEntry& entry, const std::string& target,
                   const std::vector<ExportFile>& files);

}  // namespace planner
