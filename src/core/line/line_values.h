// The second page's inputs as numbers, named by what they are, with the page's last picks of the
// material and cross-section rows and of the norm's source.
#pragma once

#include <cstdint>

struct LineValues {
  int MaterialIndex = 0;       // row of the material last picked
  int SectionIndex = 7;        // row of the cross-section last picked ("0.75")
  bool NormFromTable = false;  // the load norm is the table's current for that row
  std::int32_t LengthM = 1;    // whole metres, one conductor
  double SectionMm2 = 0.75;
  double TemperatureC = 18;
  double VoltageV = 100;
  double NormDensityAPerMm2 = 2;
  double SpeakerImpedanceOhm = 3333;  // one loudspeaker, taken when ByImpedance
  double SpeakerPowerW = 3;           // one loudspeaker on a 100 V line, taken otherwise
  double Quantity = 1;                // loudspeakers on the line, in parallel
  bool ByImpedance = true;
};
