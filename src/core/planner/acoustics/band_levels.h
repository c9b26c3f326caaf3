// The band spectra of the announcement and the noise, each tied to a figure in dB(A).
#pragma once

#include "core/planner/acoustics/bands.h"

namespace planner {

// 10·lg Σ 10^((L_k + A_k)/10): the A-weighted level of seven band levels.
double AWeightedSumDb(const BandValues& levelsDb);

// The male test spectrum shifted so that its A-weighted sum is 0 dB: each band's offset from a
// broadband level in dB(A).
BandValues AnnouncementOffsetsDb();

// Band levels in the proportions of `relativeDb` whose A-weighted sum is `levelDbA`.
BandValues BandsAtDbA(const BandValues& relativeDb, double levelDbA);

// The A-weighted level of the direct field `directDb` (spread over the bands by
// AnnouncementOffsetsDb) and the reverberant field `reverberantDb` per band together.
double FieldDbA(double directDb, const BandValues& reverberantDb);

// Equal octave levels.
inline constexpr BandValues kPinkNoise{};

}  // namespace planner
