// The attenuation box: the level drop in dB from 1 m to the distance typed into its box.
#include "core/coverage/coverage_attenuation.h"

#include <cmath>

#include "core/coverage/coverage_level.h"
#include "core/numbers/numbers.h"

AttenuationOutcome Attenuate(const std::string& distanceText, const NumberLocale& locale) {
  AttenuationOutcome out;
  // The logarithm needs a positive distance: an empty text, 0, a negative pasted value and a
  // text that is not a number as a whole all ask for the distance again.
  const std::optional<double> distance = ParseNumberText(distanceText, locale);
  if (distanceText.empty() || ParseLeadingNumber(distanceText, locale) == 0 || !distance ||
      *distance <= 0) {
    out.Message = "Введите дальность";
    return out;
  }
  out.Caption = FormatNumber(IntegerPart(DistanceLossDb(*distance)), locale);
  return out;
}
