// A room's acoustics as the evaluation takes them: volume, surface, the reverberation time and the
// room constant per band, and the noise per band at the room's noise in dB(A).
#pragma once

#include <optional>

#include "core/planner/acoustics/bands.h"
#include "core/planner/model/resolved_room.h"

namespace planner {

struct RoomAcousticsFigures {
  double VolumeM3 = 0;
  double SurfaceM2 = 0;
  BandValues ReverberationS{};
  BandValues RoomConstantM2{};
  BandValues NoiseDb{};
};

// Nothing for a room without acoustics.
std::optional<RoomAcousticsFigures> RoomAcousticsOf(const ResolvedRoom& room);

// The reverberant field's A-weighted energy for each unit of a loudspeaker's energy at 1 m on its
// axis (10^(S/10)·P): Σ_k 10^((A_k + offset_k)/10) · (4π/Q) · 4/R_k.
double ReverberantShare(const RoomAcousticsFigures& figures, double q);

}  // namespace planner
