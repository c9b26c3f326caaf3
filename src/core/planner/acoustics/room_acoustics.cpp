#include "core/planner/acoustics/room_acoustics.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/planner/acoustics/acoustic_tables.h"

namespace planner {

double RoomVolumeM3(double floorAreaM2, double heightM) {
  return floorAreaM2 * heightM;
}

double RoomSurfaceM2(double floorAreaM2, double perimeterM, double heightM) {
  return 2 * floorAreaM2 + perimeterM * heightM;
}

BandValues AirAttenuationPerM() {
  BandValues m{};
  for (std::size_t k = 0; k < kBands; ++k) {
    m[k] = kAirAttenuationDbPerKm[k] / 4343;
  }
  return m;
}

double EyringTimeS(double volumeM3, double surfaceM2, double meanAbsorption, double airPerM) {
  if (!(meanAbsorption < 1) || !(volumeM3 > 0) || !(surfaceM2 > 0)) {
    return 0;
  }
  const double absorption =
      -surfaceM2 * std::log1p(-std::max(meanAbsorption, 0.0)) + 4 * airPerM * volumeM3;
  if (!(absorption > 0)) {
    return 0;
  }
  return 0.161 * volumeM3 / absorption;
}

double EyringAbsorption(double volumeM3, double surfaceM2, double timeS) {
  if (!(volumeM3 > 0) || !(surfaceM2 > 0) || !(timeS > 0)) {
    return 1;
  }
  return -std::expm1(-0.161 * volumeM3 / (surfaceM2 * timeS));
}

double RoomConstantM2(double surfaceM2, double meanAbsorption) {
  // A room that absorbs nearly everything has no reverberant field to speak of; the bound
  // keeps R a finite number that makes 4/R negligible.
  const double a = std::clamp(meanAbsorption, 0.0, 1 - 1e-9);
  return surfaceM2 * a / (1 - a);
}

double MolloyQ(double horizontalDeg, double verticalDeg) {
  const double toRad = std::numbers::pi / 180;
  const double h = std::clamp(horizontalDeg, 1e-3, 180.0) * toRad / 2;
  const double v = std::clamp(verticalDeg, 1e-3, 180.0) * toRad / 2;
  return std::numbers::pi / std::asin(std::sin(h) * std::sin(v));
}

double SoundPowerLevelDb(double sensitivityDb, double powerW, double q) {
  return sensitivityDb + 10 * std::log10(powerW) + 10 * std::log10(4 * std::numbers::pi / q);
}

BandValues ReverberantBandsDb(double powerLevelDb, const BandValues& roomConstantM2,
                              const BandValues& offsetsDb) {
  BandValues bands{};
  for (std::size_t k = 0; k < kBands; ++k) {
    bands[k] = powerLevelDb + 10 * std::log10(4 / roomConstantM2[k]) + offsetsDb[k];
  }
  return bands;
}

}  // namespace planner
