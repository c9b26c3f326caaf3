// IEC 60268-16 ed. 5 (the index, its male weights and spectrum, masking and the reception
// threshold), IEC 61672-1 (A-weighting) and ISO 9613-1 (the air's attenuation).
#include "core/planner/acoustics/acoustic_tables.h"

#include <limits>

namespace planner {

const BandValues kBandCentreHz = {125, 250, 500, 1000, 2000, 4000, 8000};

const std::array<double, kModulations> kModulationHz = {0.63, 0.8, 1.0, 1.25, 1.6, 2.0,  2.5,
                                                        3.15, 4.0, 5.0, 6.3,  8.0, 10.0, 12.5};

const BandValues kMaleAlpha = {0.085, 0.127, 0.230, 0.233, 0.309, 0.224, 0.173};
const BandValues kMaleBeta = {0.085, 0.078, 0.065, 0.011, 0.047, 0.095, 0};

const BandValues kReceptionThresholdDb = {46, 27, 12, 6.5, 7.5, 8, 12};

const BandValues kMaleSpectrumDb = {-2.5, 0.5, 0, -6, -12, -18, -24};

const BandValues kAWeightingDb = {-16.1, -8.6, -3.2, 0, 1.2, 1.0, -1.1};

// ISO 9613-1's equations at the nominal centres, 20 °C, 50 %, 101.325 kPa.
const BandValues kAirAttenuationDbPerKm = {0.44, 1.31, 2.73, 4.66, 9.89, 29.7, 105.3};

const std::array<MaskingRow, 4> kMaskingRows = {{
    {63, 0.5, -65},
    {67, 1.8, -146.9},
    {100, 0.5, -59.8},
    {std::numeric_limits<double>::infinity(), 0, -10},
}};

}  // namespace planner
