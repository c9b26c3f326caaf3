// The first step of the calculate button: the texts of the page's inputs become numbers, checked
// in the page's fixed order. The first input that fails stops the calculation with its message.
#pragma once

#include <optional>
#include <string>

#include "core/coverage/coverage_stop.h"
#include "core/coverage/coverage_values.h"
#include "core/numbers/number_locale.h"

// The texts of the inputs at the moment of the calculation, and the chosen options.
struct CoverageTexts {
  std::string Directivity, Vertical, Tilt, Overlap, ListeningHeight;
  std::string Power, Sensitivity, Noise, MountHeight, Length, Width;
  PowerTap Tap = PowerTap::Full;
  MountType Mount = MountType::Ceiling;
};

// The values, valid when nothing stopped.
struct CoverageParse {
  std::optional<CoverageStop> Stopped;
  CoverageValues Values;
};

// A list counts only when its whole text is a number within its bounds; a box counts unless it is
// empty or 0 (negative values pass, but not for the room's sizes).
CoverageParse ParseCoverage(const CoverageTexts& texts, const NumberLocale& locale);

// The same checks on numbers, in the same order, for a caller that has numbers and no texts.
// They include the tapped power: at least one whole watt, and within 32-bit whole numbers.
std::optional<CoverageStop> CheckCoverageValues(const CoverageValues& values);
