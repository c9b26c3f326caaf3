#include "core/planner/evaluate/room_acoustics_figures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/planner/acoustics/acoustic_tables.h"
#include "core/planner/acoustics/band_levels.h"
#include "core/planner/acoustics/finishes.h"
#include "core/planner/acoustics/room_acoustics.h"

namespace planner {

std::optional<RoomAcousticsFigures> RoomAcousticsOf(const ResolvedRoom& room) {
  if (!room.Acoustics) {
    return std::nullopt;
  }
  const RoomAcousticsInput& in = *room.Acoustics;
  RoomAcousticsFigures out;
  const double floor = room.LengthM * room.WidthM;
  const double walls = FloorPerimeter(room) * room.CeilingM;
  out.VolumeM3 = RoomVolumeM3(floor, room.CeilingM);
  out.SurfaceM2 = RoomSurfaceM2(floor, FloorPerimeter(room), room.CeilingM);
  const BandValues air = AirAttenuationPerM();
  const Finish* finishes[3] = {nullptr, nullptr, nullptr};
  if (in.Surfaces) {
    finishes[0] = FindFinish(in.Surfaces->Floor);
    finishes[1] = FindFinish(in.Surfaces->Ceiling);
    finishes[2] = FindFinish(in.Surfaces->Walls);
  }
  const bool fromSurfaces = finishes[0] && finishes[1] && finishes[2];
  for (std::size_t k = 0; k < kBands; ++k) {
    double mean = 0;
    if (fromSurfaces) {
      const double people = in.People.value_or(0) * kPersonAbsorptionM2[k];
      mean = (floor * finishes[0]->Absorption[k] + floor * finishes[1]->Absorption[k] +
              walls * finishes[2]->Absorption[k] + people) /
             out.SurfaceM2;
      // More people than the surfaces can hold absorb no more than everything.
      mean = std::min(mean, 0.99);
      out.ReverberationS[k] = EyringTimeS(out.VolumeM3, out.SurfaceM2, mean, air[k]);
    } else {
      const std::size_t n = in.ReverberationS.size();
      const double t = n == 0 ? 1 : in.ReverberationS[n == kBands ? k : 0];
      out.ReverberationS[k] = t;
      mean = EyringAbsorption(out.VolumeM3, out.SurfaceM2, t);
    }
    out.RoomConstantM2[k] = RoomConstantM2(out.SurfaceM2, mean);
  }
  BandValues relative{};
  if (room.NoiseSpectrumDb.size() == kBands) {
    std::copy(room.NoiseSpectrumDb.begin(), room.NoiseSpectrumDb.end(), relative.begin());
  }
  out.NoiseDb = BandsAtDbA(relative, room.NoiseDb);
  return out;
}

double ReverberantShare(const RoomAcousticsFigures& figures, double q) {
  const BandValues offsets = AnnouncementOffsetsDb();
  double share = 0;
  for (std::size_t k = 0; k < kBands; ++k) {
    if (figures.RoomConstantM2[k] > 0) {
      share += std::pow(10.0, (kAWeightingDb[k] + offsets[k]) / 10) * (4 * std::numbers::pi / q) *
               4 / figures.RoomConstantM2[k];
    }
  }
  return share;
}

}  // namespace planner
