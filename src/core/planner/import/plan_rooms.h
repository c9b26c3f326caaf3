// The rooms of an imported plan as project rooms: each a new room as the user would add it (the
// fewest loudspeakers that pass, on the line the project's rooms are on), with the drawing's
// outline, origin and name, under the ceiling given.
#pragma once

#include <string>
#include <vector>

#include "core/planner/import/plan_import.h"
#include "core/planner/model/project.h"

namespace planner {

// The rooms to add to `project`: their names made unique against its rooms and each other.
std::vector<Room> RoomsOfPlan(const Project& project, const PlanImport& plan, double ceilingM,
                              const std::string& floor = {});

}  // namespace planner
