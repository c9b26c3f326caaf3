// The rules the first page's input handlers apply: what a loudspeaker pick and a room-type pick
// write, the room area the timer and the calculation show, and which characters each numeric box
// takes. The page only applies the outcomes.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/coverage/coverage_state.h"
#include "core/numbers/number_keys.h"
#include "core/numbers/number_locale.h"

// A pick in the loudspeaker list. A model row fills in its power and sensitivity and chooses its
// mounting type alone, locking both boxes; the last row "ПРОЧИЕ" opens both boxes and all four
// types and moves the focus to the power box.
struct SpeakerPick {
  std::optional<std::string> Power;  // the power box, plain digits
  std::optional<std::string> Sens;   // the sensitivity box, plain digits
  bool Manual = false;               // "ПРОЧИЕ"
  std::optional<MountType> Mount;    // a model row: the type chosen, the three others disabled
  // The ceiling option is chosen before it is enabled; the others are enabled first.
  bool ChooseBeforeEnable = false;
};
// `index` and `count` are the picked row and the rows of the list, `item` the picked row's text.
// No value for an index outside the list.
std::optional<SpeakerPick> PickSpeaker(const CoverageState& state, int index, int count,
                                       std::string_view item);

// A pick in the room-type list: the noise level of the room type, and whether the user may type
// another one (only for the last type, "ПРОЧИЕ", which then takes the focus).
struct RoomPick {
  std::string Noise;  // the noise box, plain digits
  bool Open = false;
};
std::optional<RoomPick> PickRoom(int index);

// The room area as its caption shows it: the leading numbers of the length and the width
// multiplied, in the user's form. A negative size (a pasted "-5") or a product beyond the range of
// numbers gives an empty caption: no room has such an area.
struct RoomAreaFigure {
  double Product = 0;
  std::string Caption;
};
RoomAreaFigure RoomAreaOf(std::string_view length, std::string_view width,
                          const NumberLocale& locale);

// The numeric boxes of the first page and what an accepted character does in each.
enum class CoverageBox { Power, Sensitivity, MountHeight, Length, Width, Noise, Distance };
enum class KeyAction {
  ClearResults,  // the four results
  ArmAreaTimer,  // the area timer armed (an armed one keeps its countdown), then the four results
  ClearAttenuation  // the attenuation alone
};
struct CoverageKeyRule {
  CoverageBox Box;
  KeyChars Accepts;
  KeyAction Action;
};
std::span<const CoverageKeyRule> CoverageKeyRules();
