// The checks as every output lists them: one row per check of every room, and one row for a room
// that has none (its calculation stopped, or no rule applies to it), so that no room is missing
// from a list of checks.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/planner/evaluate/results.h"
#include "core/planner/export/verdicts.h"

namespace planner {

struct CheckRow {
  int RoomNumber = 0;  // the room's place in the project, from 1
  std::string Room;
  std::string Clause;  // empty for a room without checks
  VerdictState State = VerdictState::Ok;
  std::string Outcome;  // "выполнено", "не выполнено", or the room's verdict word
  std::optional<double> Value;
  std::optional<double> Bound;
  std::string Text;        // the check with its figures, or why the room has no checks
  int ValueDecimals = -1;  // as the text gives them; -1 where it gives them as they come
  int BoundDecimals = -1;

  bool Failing() const { return IsFailing(State); }
};

std::vector<CheckRow> CheckRows(const ProjectResults& results);

}  // namespace planner
