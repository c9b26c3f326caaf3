// The speech transmission index of a point in a room: the modulation transfer of each octave
// band from its direct and reverberant signal, the noise, the masking from the band below and
// the reception threshold, then the bands' transmission indices weighted for a male voice.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "core/planner/acoustics/bands.h"

namespace planner {

using ModulationTable = std::array<std::array<double, kModulations>, kBands>;

// A modulation transfer m as a transmission index: 10·lg(m / (1 − m)) clipped to ±15 dB,
// mapped onto 0…1.
double TransmissionIndex(double m);

// Σ α_k·MTI_k − Σ β_k·√(MTI_k·MTI_k+1), kept between 0 and 1.
double StiOfMti(const BandValues& mti);

// Each band's MTI the mean of its cells' transmission indices, then StiOfMti.
double StiOfModulation(const ModulationTable& m);

// amdB, the masking slope from a band of level `levelDb` onto the band above.
double MaskingSlopeDb(double levelDb);

// What a room holds the same at every point: its reverberation and reverberant signal per band,
// and its noise; PointSti then needs only the point's direct level. The per-cell factors of the
// reverberant tail are worked out once here, so a point costs seven bands of fourteen cells.
class StiRoom {
 public:
  // `reverberantDb`: the reverberant signal level per band; `noiseDb`: the noise per band;
  // `announcementOffsetsDb`: each band's part of the broadband direct level.
  StiRoom(const BandValues& reverberationS, const BandValues& reverberantDb,
          const BandValues& noiseDb, const BandValues& announcementOffsetsDb);

  // The index at a point whose direct field (broadband, as the map sums it) is `directDb`.
  double PointSti(double directDb) const;
  // Its bands' modulation transfer indices, of which PointSti is StiOfMti.
  BandValues PointMti(double directDb) const;

  // The direct levels at which a band's level crosses a bound of the masking table, where the
  // index bends or (at 100 dB) steps.
  std::vector<double> MaskingBreaksDb() const;

 private:
  BandValues reverberant_{};  // intensities 10^(L/10)
  BandValues noise_{};
  BandValues offset_{};
  BandValues threshold_{};
  ModulationTable tailReal_{};  // 1/(1 + j·2π·F·T/13.8), its two parts
  ModulationTable tailImag_{};
};

// A room's index as a function of the direct level alone, for many points at once: worked out
// worked out exactly at levels a sixteenth of a decibel apart over a span and interpolated
// between them, within 10⁻⁴ of PointSti; in the steps where it is steep or steps (a band's MTI
// near 0, a masking break) PointSti itself answers.
class StiCurve {
 public:
  static constexpr double kStepDb = 1.0 / 16;

  StiCurve(const StiRoom& room, double lowDb, double highDb);

  // How many exact figures the curve of that span takes.
  static std::size_t Nodes(double lowDb, double highDb);

  // A level outside the span takes the figure at its nearer end.
  double At(double directDb) const;

 private:
  StiRoom room_;
  double lowDb_ = 0;
  std::vector<double> values_;
  std::vector<bool> exact_;  // steps that hold a masking break: worked out point by point
};

}  // namespace planner
