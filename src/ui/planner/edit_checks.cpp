#include "ui/planner/edit_checks.h"

#include <utility>

namespace {

// A project of the settings and lines alone: what every check of an edit is made against, without
// copying every room of a big project for each keystroke.
planner::Project Frame(const planner::Project& project) {
  planner::Project frame;
  frame.Name = project.Name;
  frame.Rules = project.Rules;
  frame.AmplifierHeadroom = project.AmplifierHeadroom;
  frame.MaxLossPercent = project.MaxLossPercent;
  frame.Intelligibility = project.Intelligibility;
  frame.Lines = project.Lines;
  return frame;
}

}  // namespace

planner::Status CheckRoomEdit(const planner::Project& project, const planner::Room& room) {
  planner::Project frame = Frame(project);
  frame.Rooms.push_back(room);
  return planner::CheckProject(frame);
}

planner::Status CheckLineEdit(const planner::Project& project, int row, const planner::Line& line) {
  planner::Project frame = Frame(project);
  if (row >= 0 && static_cast<std::size_t>(row) < frame.Lines.size()) {
    frame.Lines[static_cast<std::size_t>(row)] = line;
  } else {
    frame.Lines.push_back(line);
  }
  return planner::CheckProject(frame);
}

planner::Status CheckSettingsEdit(const planner::Project& project,
                                  const ProjectSettings& settings) {
  planner::Project frame = Frame(project);
  frame.Name = settings.Name;
  frame.Rules = settings.Rules;
  frame.AmplifierHeadroom = settings.AmplifierHeadroom;
  frame.MaxLossPercent = settings.MaxLossPercent;
  frame.Intelligibility = settings.Intelligibility;
  return planner::CheckProject(frame);
}
