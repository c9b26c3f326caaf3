#include "core/planner/evaluate/intelligibility_check.h"

#include "core/numbers/numbers.h"
#include "core/planner/evaluate/level_map.h"
#include "core/planner/model/resolved_room.h"

namespace planner {
namespace {

// `decimals`, or one more while a failing figure would read as its bound.
int FigureDecimals(double value, double bound, bool ok, int decimals) {
  const NumberLocale ru = NumberLocale::Russian();
  while (!ok && decimals < 4 &&
         FormatFixed(value, decimals, ru) == FormatFixed(bound, decimals, ru)) {
    ++decimals;
  }
  return decimals;
}

std::string Figure(double value, double bound, bool ok, int decimals) {
  return FormatFixed(value, FigureDecimals(value, bound, ok, decimals), NumberLocale::Russian());
}

}  // namespace

std::optional<CheckResult> IntelligibilityCheck(const Project& project, const Room& room,
                                                const RoomResult& result) {
  const IntelligibilityCriteria* criteria = FindIntelligibilityCriteria(project.Intelligibility);
  if (criteria == nullptr || !room.Acoustics || room.Purpose == RoomPurpose::Background ||
      !result.Map || !result.Map->Sti) {
    return std::nullopt;
  }
  const StiSummary& sti = *result.Map->Sti;
  const bool meanOk = sti.MeanSti >= criteria->MeanBound;
  const bool shareOk = sti.ShareOk >= criteria->ShareBound;
  const NumberLocale ru = NumberLocale::Russian();
  CheckResult check;
  check.Clause = "STI";
  check.Ok = meanOk && shareOk;
  check.Value = sti.MeanSti;
  check.Bound = criteria->MeanBound;
  check.ValueDecimals = FigureDecimals(sti.MeanSti, criteria->MeanBound, meanOk, 2);
  check.BoundDecimals = 2;
  check.Text = "STI среднее " + Figure(sti.MeanSti, criteria->MeanBound, meanOk, 2) +
               (meanOk ? " ≥ " : " < ") + FormatFixed(criteria->MeanBound, 2, ru) + "; ≥ " +
               FormatFixed(criteria->PointBound, 2, ru) + " в " +
               Figure(sti.ShareOk * 100, criteria->ShareBound * 100, shareOk, 0) + " % точек " +
               (shareOk ? "≥ " : "< ") + FormatFixed(criteria->ShareBound * 100, 0, ru) + " %";
  return check;
}

void AddIntelligibilityChecks(const Project& project, std::vector<RoomResult>& rooms) {
  for (std::size_t i = 0; i < project.Rooms.size() && i < rooms.size(); ++i) {
    auto check = IntelligibilityCheck(project, project.Rooms[i], rooms[i]);
    if (!check) {
      continue;
    }
    // A layout the planner chose itself could take more loudspeakers; say when no count helps.
    const Room& room = project.Rooms[i];
    if (!check->Ok && room.Spacing == LayoutSpacing::Fewest && room.Speakers.empty() &&
        !room.Count) {
      const std::optional<double> ceiling = StiCeiling(Resolve(room), rooms[i].Layout);
      const IntelligibilityCriteria* criteria =
          FindIntelligibilityCriteria(project.Intelligibility);
      if (ceiling && *ceiling < criteria->MeanBound) {
        rooms[i].Warnings.push_back("разборчивость ограничена реверберацией: STI не выше " +
                                    FormatFixed(*ceiling, 2, NumberLocale::Russian()) +
                                    " при любом числе громкоговорителей, нужно " +
                                    FormatFixed(criteria->MeanBound, 2, NumberLocale::Russian()) +
                                    "; уменьшите время реверберации");
      }
    }
    rooms[i].Checks.push_back(std::move(*check));
  }
}

}  // namespace planner
