#include "core/coverage/coverage_level.h"

#include <cmath>

#include "core/numbers/numbers.h"

double TapFactor(PowerTap tap) {
  switch (tap) {
    case PowerTap::Half:
      return 0.5;
    case PowerTap::Third:
      return 1.0 / 3;
    case PowerTap::Full:
      break;
  }
  return 1;
}

PowerTap TapOfPlace(int place) {
  return place == 2 ? PowerTap::Half : place == 3 ? PowerTap::Third : PowerTap::Full;
}

std::optional<std::int32_t> TappedPowerW(double powerW, PowerTap tap) {
  return ToInt32(powerW * TapFactor(tap));
}

double PowerGainDb(std::int32_t tappedW) {
  return 10 * std::log(static_cast<double>(tappedW)) / std::log(10.0);
}

double DistanceLossDb(double distanceM) {
  return 20 * std::log(distanceM) / std::log(10.0);
}
