#include "core/planner/model/choice_names.h"

#include "core/numbers/numbers.h"
#include "core/planner/acoustics/finishes.h"

namespace planner {

namespace {

constexpr std::string_view kMounts[] = {"Потолочный", "Настенный", "Рупорный (круглый)",
                                        "Рупорный (квадратный)"};
constexpr std::string_view kPurposes[] = {"Эвакуация", "Спальное", "Фоновое"};
constexpr std::string_view kSpacings[] = {"Расчётная", "Край к краю", "Минимальное перекрытие",
                                          "Центр к центру", "Подбор по проверкам"};
constexpr std::string_view kLoads[] = {"В конце линии", "Равномерно"};
constexpr std::string_view kTaps[] = {"1", "1/2", "1/3"};
constexpr std::string_view kAcousticsKinds[] = {"Без акустики", "Время реверберации", "Отделка"};

// The name of an enumerator, or the first name for a value outside the list.
std::string_view Named(std::span<const std::string_view> names, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < names.size() ? names[index] : names[0];
}

}  // namespace

std::span<const std::string_view> MountNames() {
  return kMounts;
}
std::span<const std::string_view> PurposeNames() {
  return kPurposes;
}
std::span<const std::string_view> SpacingNames() {
  return kSpacings;
}
std::span<const std::string_view> LoadNames() {
  return kLoads;
}
std::span<const std::string_view> TapNames() {
  return kTaps;
}

std::span<const std::string_view> AcousticsKindNames() {
  return kAcousticsKinds;
}
std::vector<std::string_view> FinishNames() {
  std::vector<std::string_view> names;
  for (const Finish& finish : Finishes()) {
    names.emplace_back(finish.RussianName);
  }
  return names;
}

std::string_view MountName(MountType mount) {
  return Named(kMounts, static_cast<int>(mount));
}
std::string_view PurposeName(RoomPurpose purpose) {
  return Named(kPurposes, static_cast<int>(purpose));
}
std::string_view SpacingName(LayoutSpacing spacing) {
  return Named(kSpacings, static_cast<int>(spacing));
}
std::string_view LoadName(LineLoadModel load) {
  return Named(kLoads, static_cast<int>(load));
}
std::string_view TapName(int tap) {
  return Named(kTaps, tap - 1);
}

std::string_view AcousticsKindName(AcousticsKind kind) {
  return Named(kAcousticsKinds, static_cast<int>(kind));
}

std::string_view FinishName(std::string_view id) {
  const Finish* finish = FindFinish(id);
  return finish != nullptr ? std::string_view(finish->RussianName) : id;
}

std::string_view FinishIdNamed(std::string_view name) {
  for (const Finish& finish : Finishes()) {
    if (name == finish.RussianName) {
      return finish.Id;
    }
  }
  return {};
}

std::vector<IntelligibilityChoice> IntelligibilityChoices() {
  const NumberLocale ru = NumberLocale::Russian();
  std::vector<IntelligibilityChoice> choices{{"", "Не проверяется"}};
  for (const IntelligibilityCriteria& criteria : AllIntelligibilityCriteria()) {
    choices.push_back({criteria.Id, "STI среднее ≥ " + FormatFixed(criteria.MeanBound, 2, ru) +
                                        ", ≥ " + FormatFixed(criteria.PointBound, 2, ru) + " в " +
                                        FormatFixed(criteria.ShareBound * 100, 0, ru) +
                                        " % точек"});
  }
  return choices;
}

}  // namespace planner
