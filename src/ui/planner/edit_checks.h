// The core's checks of one edit, made on the edited part alone: a room is checked among the
// project's lines and settings, lines among themselves, settings with the lines. The project file
// reader makes the same checks, so an edit the window takes always saves and reads back.
#pragma once

#include <optional>
#include <vector>

#include "core/planner/io/project_file.h"
#include "core/planner/model/project.h"
#include "ui/planner/planner_document.h"

planner::Status CheckRoomEdit(const planner::Project& project, const planner::Room& room);
planner::Status CheckLineEdit(const planner::Project& project, int row, const planner::Line& line);
planner::Status CheckSettingsEdit(const planner::Project& project, const ProjectSettings& settings);
