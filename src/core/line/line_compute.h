// The second step of the second page's calculate button: from the inputs as numbers to the wire's
// resistance, the current and power it permits and the loss in the line, or a stop.
#pragma once

#include <optional>

#include "core/line/line_parse.h"
#include "core/line/line_values.h"

inline constexpr const char* kOverloadMessage =
    "Суммарная мощность громкоговорителей превосходит допустимую для данного провода";
// A value on the way that is no finite number, or a temperature that leaves the wire no positive
// resistance: nothing sensible could be shown.
inline constexpr const char* kBadValuesMessage = "Недопустимые значения исходных данных";

// The figures hold when nothing stopped.
struct LineResult {
  std::optional<LineStop> Stopped;
  double ResistivityOhmMm2PerM = 0;  // of the material row the calculation used
  double WireResistanceOhm = 0;      // one conductor at the temperature
  double WireDiameterMm = 0;         // of a round conductor of the cross-section (nothing shows it)
  double LoadNormA = 0;
  double MaxCurrentA = 0;  // the load norm: what the wire may carry
  double MaxPowerW = 0;
  double SpeakerImpedanceOhm = 0;  // one loudspeaker, given or from its power on a 100 V line
  double LoadImpedanceOhm = 0;     // all loudspeakers in parallel
  double LoadPowerW = 0;
  double LossPercent = 0;  // of the power, lost in the wire
};

LineResult ComputeLine(const LineValues& values);
