// The first page's input rules.
#include "core/coverage/coverage_rules.h"

#include <array>

#include "core/coverage/coverage_catalogue.h"
#include "core/coverage/coverage_lists.h"
#include "core/numbers/numbers.h"

namespace {

constexpr std::array<CoverageKeyRule, 7> kKeyRules{{
    {CoverageBox::Power, KeyChars::DigitsAndPoint, KeyAction::ClearResults},
    {CoverageBox::Sensitivity, KeyChars::Digits, KeyAction::ClearResults},
    {CoverageBox::MountHeight, KeyChars::DigitsAndPoint, KeyAction::ClearResults},
    {CoverageBox::Length, KeyChars::DigitsAndPoint, KeyAction::ArmAreaTimer},
    {CoverageBox::Width, KeyChars::DigitsAndPoint, KeyAction::ArmAreaTimer},
    {CoverageBox::Noise, KeyChars::Digits, KeyAction::ClearResults},
    {CoverageBox::Distance, KeyChars::DigitsAndPoint, KeyAction::ClearAttenuation},
}};

}  // namespace

std::optional<SpeakerPick> PickSpeaker(const CoverageState& state, int index, int count,
                                       std::string_view item) {
  if (index < 0 || index >= count || static_cast<std::size_t>(index) >= state.SpeakerTypes.size()) {
    return std::nullopt;
  }
  SpeakerPick pick;
  if (index == count - 1) {
    // A loudspeaker outside the catalogue: the user types its values and picks its type.
    pick.Manual = true;
    return pick;
  }
  if (const auto power = ModelPower(item)) {
    pick.Power = std::to_string(*power);
  }
  if (const auto sens = ModelSens(item)) {
    pick.Sens = std::to_string(*sens);
  }
  pick.Mount = MountTypeOfLetter(state.SpeakerTypes[static_cast<std::size_t>(index)]);
  pick.ChooseBeforeEnable = pick.Mount == MountType::Ceiling;
  return pick;
}

std::optional<RoomPick> PickRoom(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= kRoomTypes) {
    return std::nullopt;
  }
  const auto i = static_cast<std::size_t>(index);
  return RoomPick{std::to_string(RoomTypes()[i].Noise), i == kOtherRoomIndex};
}

RoomAreaFigure RoomAreaOf(std::string_view length, std::string_view width,
                          const NumberLocale& locale) {
  RoomAreaFigure area;
  const double w = ParseLeadingNumber(width, locale);
  const double l = ParseLeadingNumber(length, locale);
  area.Product = w * l;
  if (w < 0 || l < 0) {
    return area;
  }
  area.Caption = FormatNumber(area.Product, locale);
  return area;
}

std::span<const CoverageKeyRule> CoverageKeyRules() {
  return kKeyRules;
}
