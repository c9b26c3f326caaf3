// The value checks of a project: the reader makes them on every file, the writer before every
// save, and the window on every edit, so that what the window takes always saves and reads back.
#pragma once

#include "core/planner/model/project.h"
#include "core/planner/model/result.h"

namespace planner {

// The first fault, placed as the file would hold it ("rooms[2].width_m").
Status CheckProject(const Project& project);

}  // namespace planner
