#include "core/planner/export/check_rows.h"
#include "core/planner/export/shown_text.h"

namespace planner {

std::vector<CheckRow> CheckRows(const ProjectResults& results) {
  std::vector<CheckRow> rows;
  int number = 0;
  for (const RoomResult& room : results.Rooms) {
    ++number;
    if (room.Stopped || room.Checks.empty()) {
      const Verdict verdict = RoomVerdict(room);
      rows.push_back({number, ShownText(room.Name), "", verdict.State, verdict.Word, std::nullopt,
                      std::nullopt, verdict.Reasons.empty() ? "" : verdict.Reasons.front()});
      continue;
    }
    for (const CheckResult& check : room.Checks) {
      rows.push_back({number, ShownText(room.Name), check.Clause,
                      check.Ok ? VerdictState::Ok : VerdictState::Failed,
                      check.Ok ? "выполнено" : "не выполнено", check.Value, check.Bound, check.Text,
                      check.ValueDecimals, check.BoundDecimals});
    }
  }
  return rows;
}

}  // namespace planner
