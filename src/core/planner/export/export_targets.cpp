#include "core/planner/export/export_targets.h"

namespace planner {

Status WriteExports(const std::vector<ExportRequest>& requests, const Project& project,
                    const ProjectResults& results) {
  for (const ExportRequest& request : requests) {
    if (Status written = WriteExport(ExportOf(request.Kind), request.Target, project, results);
        !written) {
      return written;
    }
  }
  return {};
}

}  // namespace planner
