// The report's tables as the texts of their cells: the rooms with every input that decides their
// result, the checks with their figures and bounds, the lines with their cable, losses and
// currents, and the bill. Verdicts and figures come from the rows every output shares.
#pragma once

#include <string>
#include <vector>

#include "core/planner/evaluate/results.h"
#include "core/planner/model/project.h"

namespace planner::pdf {

struct ReportRow {
  std::vector<std::string> Cells;
  bool Failing = false;
};

struct ReportTable {
  std::string Title;
  std::vector<std::string> Header;
  std::vector<double> Weights;  // how the width the longest words leave is shared
  std::vector<ReportRow> Rows;
};

// Rooms, checks, lines and bill, in that order.
std::vector<ReportTable> ReportTables(const Project& project, const ProjectResults& results);

}  // namespace planner::pdf
