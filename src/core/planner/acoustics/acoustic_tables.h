// The fixed tables of the room acoustics and the speech transmission index, kept together in
// acoustic_tables.cpp so that every figure taken from a standard is in one place.
#pragma once

#include <array>

#include "core/planner/acoustics/bands.h"

namespace planner {

extern const BandValues kBandCentreHz;
extern const std::array<double, kModulations> kModulationHz;

// The male weights: α per band, β per pair of adjacent bands (the last entry unused, 0).
extern const BandValues kMaleAlpha;
extern const BandValues kMaleBeta;

// The absolute reception threshold per band, dB.
extern const BandValues kReceptionThresholdDb;

// The male test spectrum relative to its 500 Hz band, dB.
extern const BandValues kMaleSpectrumDb;

// A-weighting at the band centres, dB.
extern const BandValues kAWeightingDb;

// The air's attenuation at 20 °C and 50 % relative humidity, dB/km.
extern const BandValues kAirAttenuationDbPerKm;

// The level-dependent masking slope from the band below: amdB = Slope·L + OffsetDb for
// L < BelowDb, the first row that holds; above the last row's bound, the last row's figure.
struct MaskingRow {
  double BelowDb;
  double Slope;
  double OffsetDb;
};
extern const std::array<MaskingRow, 4> kMaskingRows;

}  // namespace planner
