// The attenuation box ("ПОКАЗАТЬ"): the level drop from 1 m to the distance typed into its box.
#pragma once

#include <optional>
#include <string>

#include "core/numbers/number_locale.h"

// The caption of the drop, or the message "Введите дальность" (the distance box focused, the
// caption emptied).
struct AttenuationOutcome {
  std::string Caption;
  std::optional<std::string> Message;
};
AttenuationOutcome Attenuate(const std::string& distanceText, const NumberLocale& locale);
