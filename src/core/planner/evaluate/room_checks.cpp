// The one checker of the rule sets: each rule's quantity is measured on the room, compared with its
// bound and written out with its figures.
#include "core/planner/evaluate/room_checks.h"

#include <cmath>
#include <optional>
#include <string>

#include "core/numbers/numbers.h"

namespace planner {

namespace {

using Q = RuleQuantity;

bool InScope(RuleScope scope, const ResolvedRoom& room) {
  switch (scope) {
    case RuleScope::Evacuation:
      return room.Purpose == RoomPurpose::Evacuation;
    case RuleScope::Sleeping:
      return room.Purpose == RoomPurpose::Sleeping;
    case RuleScope::Announced:
      return room.Purpose != RoomPurpose::Background;
    case RuleScope::WallMounted:
      // Horns hang on the walls too, at their mounting point.
      return room.Purpose != RoomPurpose::Background && room.Mount != MountType::Ceiling;
  }
  return false;
}

double AddLevels(double a, double b) {
  return 10 * std::log10(std::pow(10.0, a / 10) + std::pow(10.0, b / 10));
}

struct Measured {
  double Value;
  const char* Label;
  const char* Unit;
};

Measured Measure(RuleQuantity quantity, const RoomMeasures& m, const ResolvedRoom& room) {
  const bool horn = room.Mount == MountType::RoundHorn || room.Mount == MountType::SquareHorn;
  switch (quantity) {
    case Q::TotalLevelOnAxis3m:
      return {AddLevels(m.AxisLevel3mDb, m.NoiseDb), "общий уровень в 3 м по оси", "дБА"};
    case Q::MaxTotalLevel:
      return {AddLevels(m.Map.MaxDb, m.NoiseDb), "наибольший общий уровень", "дБА"};
    case Q::MinSignalOverNoise:
      return {m.Map.MinDb - m.NoiseDb, "наименьшее превышение сигнала над шумом", "дБА"};
    case Q::MinSignal:
      return {m.Map.MinDb, "наименьший уровень сигнала", "дБА"};
    case Q::WallTopAboveFloor:
      return {m.WallTopM,
              horn ? "точка крепления рупора над полом" : "верх громкоговорителя над полом", "м"};
    case Q::WallTopBelowCeiling:
      return {
          m.CeilingM - m.WallTopM,
          horn ? "от потолка до точки крепления рупора" : "от потолка до верха громкоговорителя",
          "м"};
    case Q::NoiseLevel:
      return {m.NoiseDb, "уровень шума", "дБА"};
  }
  return {0, "", ""};
}

// Heights are compared to the millimetre and levels to a hundredth of a decibel, so that a
// figure equal to its bound on paper is not failed by the last bits of a sum.
double Rounded(double v, const char* unit) {
  const double scale = std::string(unit) == "м" ? 1000 : 100;
  return std::round(v * scale) / scale;
}

// The figure with one decimal for levels and two for heights, or more when the failing figure
// would otherwise read as its bound.
std::string FigureText(double value, double bound, bool ok, const char* unit) {
  const NumberLocale ru = NumberLocale::Russian();
  int decimals = std::string(unit) == "м" ? 2 : 1;
  while (!ok && decimals < 3 &&
         FormatFixed(value, decimals, ru) == FormatFixed(bound, decimals, ru)) {
    ++decimals;
  }
  return FormatFixed(value, decimals, ru);
}

}  // namespace

MapThreshold MapThresholdOf(const RuleSet& rules, const ResolvedRoom& room) {
  std::optional<MapThreshold> bound;
  for (const Rule& rule : rules.Rules) {
    if (!InScope(rule.Scope, room) || rule.Bound != RuleBound::AtLeast) {
      continue;
    }
    double db = 0;
    if (rule.Quantity == Q::MinSignalOverNoise) {
      db = room.NoiseDb + rule.Limit;
    } else if (rule.Quantity == Q::MinSignal) {
      db = rule.Limit;
    } else {
      continue;
    }
    if (!bound || db > bound->Db) {
      bound = MapThreshold{db, std::string(rule.Clause)};
    }
  }
  return bound.value_or(MapThreshold{room.NoiseDb + room.OverlapDb, ""});
}

std::vector<CheckResult> CheckRoom(const RuleSet& rules, const ResolvedRoom& room,
                                   const RoomMeasures& measures) {
  std::vector<CheckResult> out;
  const NumberLocale ru = NumberLocale::Russian();
  for (const Rule& rule : rules.Rules) {
    if (!InScope(rule.Scope, room)) {
      continue;
    }
    const Measured m = Measure(rule.Quantity, measures, room);
    const double value = Rounded(m.Value, m.Unit);
    const bool ok = rule.Bound == RuleBound::AtLeast ? value >= rule.Limit : value <= rule.Limit;
    const char* relation = rule.Bound == RuleBound::AtLeast ? (ok ? "≥" : "<") : (ok ? "≤" : ">");
    CheckResult result;
    result.Clause = std::string(rule.Clause);
    result.Ok = ok;
    result.Value = m.Value;
    result.Bound = rule.Limit;
    result.Text = std::string(m.Label) + " " + FigureText(m.Value, rule.Limit, ok, m.Unit) + " " +
                  m.Unit + " " + relation + " " + FormatNumber(rule.Limit, ru) + " " + m.Unit;
    if (!ok && !rule.Remedy.empty()) {
      result.Text += ": " + std::string(rule.Remedy);
    }
    out.push_back(std::move(result));
  }
  return out;
}

}  // namespace planner
