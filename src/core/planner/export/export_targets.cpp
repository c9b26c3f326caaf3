#include "core/planner/export/export_targets.h"

#include "core/planner/export/exporters.h"
#include "core/planner/export/output_files.h"

namespace planner {

std::optional<std::string> WriteExports(const ExportTargets& targets, const Project& project,
                                        const ProjectResults& results) {
  if (targets.CsvFolder) {
    if (auto failure = WriteExportFiles(*targets.CsvFolder, ExportCsv(results))) {
      return failure;
    }
  }
  if (targets.WorkbookPath) {
    std::string error;
    const std::optional<std::string> workbook = ExportWorkbook(results, &error);
    if (!workbook) {
      return error;
    }
    if (auto failure = WriteOutputFile(*targets.WorkbookPath, *workbook)) {
      return failure;
    }
  }
  if (targets.SvgFolder) {
    if (auto failure = WriteExportFiles(*targets.SvgFolder, ExportSvg(project, results))) {
      return failure;
    }
  }
  if (targets.DxfFolder) {
    std::string error;
    const std::vector<ExportFile> plans = ExportDxf(project, results, &error);
    if (!error.empty()) {
      return error;
    }
    if (auto failure = WriteExportFiles(*targets.DxfFolder, plans)) {
      return failure;
    }
  }
  return std::nullopt;
}

}  // namespace planner
