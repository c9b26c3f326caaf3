// What a room or a line comes to, in the one wording every output uses: the tables for a
// terminal, the CSV files and the workbook, the PDF report and the window's tables.
#pragma once

#include <string>
#include <vector>

#include "core/planner/evaluate/results.h"

namespace planner {

enum class VerdictState {
  Ok,             // every check met, the line within its bounds
  Failed,         // a check or a bound not met
  NotChecked,     // a room no rule applies to (background sound)
  NotCalculated,  // the calculation stopped, or a line's cable is unknown
};

// A failed check and a calculation that could not be made both keep a project from being done.
constexpr bool IsFailing(VerdictState state) {
  return state == VerdictState::Failed || state == VerdictState::NotCalculated;
}

struct Verdict {
  VerdictState State = VerdictState::Ok;
  std::string Word;  // "соответствует", "не соответствует", "не рассчитано", …
  std::vector<std::string> Points;   // what failed, shortly: "п. 4.2", "мал усилитель"
  std::vector<std::string> Reasons;  // why, with the figures; or the stop message

  bool Failing() const { return IsFailing(State); }

  // For a narrow column: "не соответствует: п. 4.2".
  std::string Short() const;
  // Everything a reviewer needs: "не соответствует — п. 4.2: наименьшее превышение … < 15 дБА".
  std::string Text() const;
};

// A check's place in the rules for a list of what failed: "п. 4.2" for a numbered clause, the
// criteria's own name ("STI") for another; a finding of no clause is told by its text.
std::string ClauseText(const CheckResult& check);
// The check with its figures after its place, "п. 4.2: наименьшее превышение …", the place left
// out where the text begins with it already ("STI среднее 0,52 ≥ 0,50; …").
std::string CheckReason(const CheckResult& check);

// Ok: "соответствует"; failed: "не соответствует" with each failing check's clause and its text;
// no rule for the room: "не проверяется" (background sound); stopped: "не рассчитано" with the
// calculation's message.
Verdict RoomVerdict(const RoomResult& room);

// Ok: "в норме"; failed: "не в норме" with each bound exceeded and its figures; a cable the table
// lacks: "не рассчитана" with the reason.
Verdict LineVerdict(const LineResult& line);

}  // namespace planner
