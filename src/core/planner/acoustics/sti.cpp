#include "core/planner/acoustics/sti.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/planner/acoustics/acoustic_tables.h"

namespace planner {
namespace {

double Intensity(double levelDb) {
  return std::pow(10.0, levelDb / 10);
}

}  // namespace

double TransmissionIndex(double m) {
  if (!(m > 0)) {
    return 0;
  }
  if (!(m < 1)) {
    return 1;
  }
  const double snr = std::clamp(10 * std::log10(m / (1 - m)), -15.0, 15.0);
  return (snr + 15) / 30;
}

double StiOfMti(const BandValues& mti) {
  double sti = 0;
  for (std::size_t k = 0; k < kBands; ++k) {
    sti += kMaleAlpha[k] * mti[k];
  }
  for (std::size_t k = 0; k + 1 < kBands; ++k) {
    sti -= kMaleBeta[k] * std::sqrt(mti[k] * mti[k + 1]);
  }
  return std::clamp(sti, 0.0, 1.0);
}

double StiOfModulation(const ModulationTable& m) {
  BandValues mti{};
  for (std::size_t k = 0; k < kBands; ++k) {
    double sum = 0;
    for (double cell : m[k]) {
      sum += TransmissionIndex(cell);
    }
    mti[k] = sum / kModulations;
  }
  return StiOfMti(mti);
}

double MaskingSlopeDb(double levelDb) {
  for (const MaskingRow& row : kMaskingRows) {
    if (levelDb < row.BelowDb) {
      return row.Slope * levelDb + row.OffsetDb;
    }
  }
  return kMaskingRows.back().OffsetDb;
}

StiRoom::StiRoom(const BandValues& reverberationS, const BandValues& reverberantDb,
                 const BandValues& noiseDb, const BandValues& announcementOffsetsDb) {
  for (std::size_t k = 0; k < kBands; ++k) {
    reverberant_[k] = Intensity(reverberantDb[k]);
    noise_[k] = Intensity(noiseDb[k]);
    offset_[k] = Intensity(announcementOffsetsDb[k]);
    threshold_[k] = Intensity(kReceptionThresholdDb[k]);
    for (std::size_t f = 0; f < kModulations; ++f) {
      const double x = 2 * std::numbers::pi * kModulationHz[f] * reverberationS[k] / 13.8;
      tailReal_[k][f] = 1 / (1 + x * x);
      tailImag_[k][f] = -x / (1 + x * x);
    }
  }
}

double StiRoom::PointSti(double directDb) const {
  const double direct = Intensity(directDb);
  BandValues mti{};
  double below = 0;  // the band below's intensity, signal and noise together
  for (std::size_t k = 0; k < kBands; ++k) {
    const double ed = direct * offset_[k];
    const double er = reverberant_[k];
    const double total = ed + er + noise_[k];
    const double masking =
        below > 0 ? below * Intensity(MaskingSlopeDb(10 * std::log10(below))) : 0;
    // m·1/(1 + 10^(−SNR/10))·I_k/(I_k + I_am + I_rt) reduces to |E_d + E_r·tail| over
    // I_k + I_am + I_rt.
    const double denominator = total + masking + threshold_[k];
    double sum = 0;
    for (std::size_t f = 0; f < kModulations; ++f) {
      const double re = ed + er * tailReal_[k][f];
      const double im = er * tailImag_[k][f];
      sum += TransmissionIndex(std::sqrt(re * re + im * im) / denominator);
    }
    mti[k] = sum / kModulations;
    below = total;
  }
  return StiOfMti(mti);
}

}  // namespace planner
