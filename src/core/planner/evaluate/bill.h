// The bill of materials: loudspeakers by model, amplifiers by line, cable by material and section.
#pragma once

#include <vector>

#include "core/planner/evaluate/results.h"
#include "core/planner/model/project.h"

namespace planner {

std::vector<BillItem> MakeBill(const Project& project, const std::vector<RoomResult>& rooms,
                               const std::vector<LineResult>& lines);

}  // namespace planner
