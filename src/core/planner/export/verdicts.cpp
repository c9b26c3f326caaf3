#include "core/planner/export/verdicts.h"

#include <algorithm>

#include "core/numbers/numbers.h"

namespace planner {
namespace {

std::string Joined(const std::vector<std::string>& texts, const char* separator) {
  std::string joined;
  for (const std::string& text : texts) {
    if (!joined.empty()) {
      joined += separator;
    }
    joined += text;
  }
  return joined;
}

std::string Fixed(double value, int decimals) {
  return FormatFixed(value, decimals, NumberLocale::Russian());
}

std::string Whole(double value) {
  return FormatNumber(value, NumberLocale::Russian());
}

}  // namespace

std::string Verdict::Short() const {
  return Points.empty() ? Word : Word + ": " + Joined(Points, ", ");
}

std::string Verdict::Text() const {
  return Reasons.empty() ? Word : Word + " — " + Joined(Reasons, "; ");
}

std::string ClauseText(const CheckResult& check) {
  if (check.Clause.empty()) {
    return check.Text;  // loudspeakers on no line: the finding is its own point
  }
  const bool numbered = check.Clause.front() >= '0' && check.Clause.front() <= '9';
  return numbered ? "п. " + check.Clause : check.Clause;
}

std::string CheckReason(const CheckResult& check) {
  const std::string clause = ClauseText(check);
  return check.Text.starts_with(clause) ? check.Text : clause + ": " + check.Text;
}

Verdict RoomVerdict(const RoomResult& room) {
  if (room.Stopped) {
    return {VerdictState::NotCalculated, "не рассчитано", {}, {*room.Stopped}};
  }
  if (room.Checks.empty()) {
    return {VerdictState::NotChecked, "не проверяется", {}, {"фоновое озвучивание"}};
  }
  Verdict verdict{VerdictState::Ok, "соответствует", {}, {}};
  for (const CheckResult& check : room.Checks) {
    if (check.Ok) {
      continue;
    }
    const std::string clause = ClauseText(check);
    if (std::find(verdict.Points.begin(), verdict.Points.end(), clause) == verdict.Points.end()) {
      verdict.Points.push_back(clause);
    }
    verdict.Reasons.push_back(CheckReason(check));
  }
  if (!verdict.Reasons.empty()) {
    verdict.State = VerdictState::Failed;
    verdict.Word = "не соответствует";
  }
  return verdict;
}

Verdict LineVerdict(const LineResult& line) {
  if (line.Problem) {
    return {VerdictState::NotCalculated, "не рассчитана", {}, {*line.Problem}};
  }
  Verdict verdict{VerdictState::Ok, "в норме", {}, {}};
  if (!line.AmplifierOk) {
    verdict.Points.push_back("мал усилитель");
    verdict.Reasons.push_back("усилитель " +
                              (line.AmplifierW ? Whole(*line.AmplifierW) + " Вт " : "") +
                              "меньше нужных " + Fixed(line.AmplifierMinW, 1) + " Вт");
  }
  if (!line.LossOk) {
    verdict.Points.push_back("велики потери");
    verdict.Reasons.push_back("потери " + Fixed(line.LossPercent, 2) + " % выше допустимых " +
                              Whole(line.LossBoundPercent) + " %");
  }
  if (!line.CurrentOk) {
    verdict.Points.push_back("ток выше нормы");
    verdict.Reasons.push_back(
        "ток " + Fixed(line.CurrentA, 2) + " А выше нормы сечения" +
        (line.CurrentNormA ? " " + Fixed(*line.CurrentNormA, 1) + " А" : std::string()));
  }
  if (!verdict.Reasons.empty()) {
    verdict.State = VerdictState::Failed;
    verdict.Word = "не в норме";
  }
  return verdict;
}

}  // namespace planner
