// The attenuation box ("ПОКАЗАТЬ"): the level drop from 1 m to the distance typed in TxtDln.
#pragma once

#include <optional>
#include <string>

#include "core/numbers/number_locale.h"

// The caption of LblZat, or the message "Введите дальность" (focus on TxtDln, LblZat emptied).
struct AttenuationOutcome {
  std::string Caption;
  std::optional<std::string> Message;
};
AttenuationOutcome Attenuate(const std::string& distanceText, const NumberLocale& locale);
