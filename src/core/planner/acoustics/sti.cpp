#include "core/planner/acoustics/sti.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/planner/acoustics/acoustic_tables.h"

namespace planner {
namespace {

// Below this a band's MTI is too close to the square root's steep start to interpolate.
constexpr double kSteepMti = 0.04;

double Intensity(double levelDb) {
  return std::pow(10.0, levelDb / 10);
}

// I · 10^(amdB(L)/10) for the band below of intensity I = 10^(L/10): with amdB = s·L + c that is
// I^(1 + s) · 10^(c/10), no logarithm needed where s is ½ (I·√I) or 0, and the rows' bounds
// compared as intensities.
double MaskingIntensity(double below) {
  struct Row {
    double Below, Slope, Scale;
  };
  static const std::array<Row, kMaskingRows.size()> kRows = [] {
    std::array<Row, kMaskingRows.size()> rows{};
    for (std::size_t i = 0; i < rows.size(); ++i) {
      rows[i] = {Intensity(kMaskingRows[i].BelowDb), kMaskingRows[i].Slope,
                 Intensity(kMaskingRows[i].OffsetDb)};
    }
    return rows;
  }();
  for (const Row& row : kRows) {
    if (below < row.Below) {
      if (row.Slope == 0.5) {
        return below * std::sqrt(below) * row.Scale;
      }
      return std::pow(below, 1 + row.Slope) * row.Scale;
    }
  }
  return below * kRows.back().Scale;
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
  return StiOfMti(PointMti(directDb));
}

BandValues StiRoom::PointMti(double directDb) const {
  // A cell's index is (10·lg(m/(1 − m)) + 15)/30 between the clips at ±15 dB, which lie at
  // m/(1 − m) = 10^±1.5, that is m = 10^±1.5/(1 + 10^±1.5): a cell is tested against them on m²
  // without a square root, and the cells between are summed as one logarithm of their product.
  static const double kLowest = std::pow(10.0, -1.5), kHighest = std::pow(10.0, 1.5);
  static const double kLowM2 = std::pow(kLowest / (1 + kLowest), 2);
  static const double kHighM2 = std::pow(kHighest / (1 + kHighest), 2);
  const double direct = Intensity(directDb);
  BandValues mti{};
  double below = 0;  // the band below's intensity, signal and noise together
  for (std::size_t k = 0; k < kBands; ++k) {
    const double ed = direct * offset_[k];
    const double er = reverberant_[k];
    const double total = ed + er + noise_[k];
    const double masking = below > 0 ? MaskingIntensity(below) : 0;
    // m·1/(1 + 10^(−SNR/10))·I_k/(I_k + I_am + I_rt) reduces to |E_d + E_r·tail| over
    // I_k + I_am + I_rt.
    const double denominator = total + masking + threshold_[k];
    const double low = kLowM2 * denominator * denominator;
    const double high = kHighM2 * denominator * denominator;
    double product = 1;
    int between = 0;
    int clear = 0;  // cells at the upper clip
    for (std::size_t f = 0; f < kModulations; ++f) {
      const double re = ed + er * tailReal_[k][f];
      const double im = er * tailImag_[k][f];
      const double magnitude2 = re * re + im * im;
      if (magnitude2 >= high) {
        ++clear;
      } else if (magnitude2 > low) {
        const double magnitude = std::sqrt(magnitude2);
        product *= magnitude / (denominator - magnitude);
        ++between;
      }
    }
    const double sum = clear + (between > 0 ? (10 * std::log10(product) + 15 * between) / 30 : 0);
    mti[k] = sum / kModulations;
    below = total;
  }
  return mti;
}

std::vector<double> StiRoom::MaskingBreaksDb() const {
  std::vector<double> breaks;
  // The band below masks the next one: bands 0…5 as maskers.
  for (std::size_t k = 0; k + 1 < kBands; ++k) {
    for (const MaskingRow& row : kMaskingRows) {
      if (!std::isfinite(row.BelowDb) || !(offset_[k] > 0)) {
        continue;
      }
      const double direct = (Intensity(row.BelowDb) - reverberant_[k] - noise_[k]) / offset_[k];
      if (direct > 0) {
        breaks.push_back(10 * std::log10(direct));
      }
    }
  }
  return breaks;
}

StiCurve::StiCurve(const StiRoom& room, double lowDb, double highDb) : room_(room), lowDb_(lowDb) {
  const std::size_t nodes = Nodes(lowDb, highDb);
  std::vector<BandValues> bands;
  bands.reserve(nodes);
  values_.reserve(nodes);
  for (std::size_t i = 0; i < nodes; ++i) {
    bands.push_back(room.PointMti(lowDb + static_cast<double>(i) * kStepDb));
    values_.push_back(StiOfMti(bands.back()));
  }
  // Near a band's MTI of 0 the index's √(MTI_k · MTI_k+1) is steep, and at a masking break the
  // index steps: those steps are worked out point by point. Elsewhere the index bends only where
  // a cell reaches a clip, and a straight line between nodes stays within 10⁻⁴ of it.
  exact_.assign(nodes - 1, false);
  for (std::size_t i = 0; i + 1 < nodes; ++i) {
    for (std::size_t k = 0; k < kBands; ++k) {
      const double low = std::min(bands[i][k], bands[i + 1][k]);
      const double high = std::max(bands[i][k], bands[i + 1][k]);
      if (high > 0 && low < kSteepMti) {
        exact_[i] = true;
      }
    }
  }
  for (const double level : room.MaskingBreaksDb()) {
    const double x = std::floor((level - lowDb) / kStepDb);
    if (x >= 0 && x < static_cast<double>(nodes - 1)) {
      exact_[static_cast<std::size_t>(x)] = true;
    }
  }
}

std::size_t StiCurve::Nodes(double lowDb, double highDb) {
  const double span = std::isfinite(highDb - lowDb) ? std::max(highDb - lowDb, 0.0) : 0;
  return static_cast<std::size_t>(std::ceil(span / kStepDb)) + 2;
}

double StiCurve::At(double directDb) const {
  // Not negative, so the conversion is the floor.
  const double last = static_cast<double>(values_.size() - 2);
  const double x = std::clamp((directDb - lowDb_) / kStepDb, 0.0, last + 1);
  const auto i = std::min(static_cast<std::size_t>(x), values_.size() - 2);
  if (exact_[i]) {
    return room_.PointSti(directDb);
  }
  const double t = x - static_cast<double>(i);
  return values_[i] + t * (values_[i + 1] - values_[i]);
}

}  // namespace planner
