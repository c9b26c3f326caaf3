// The level rules the page, the planner's level map and its lines share: a loudspeaker's power at
// its tap, the level that power adds, and the drop of the level with the distance.
#pragma once

#include <cstdint>
#include <optional>

#include "core/coverage/coverage_types.h"

// 1, 1/2 or 1/3.
double TapFactor(PowerTap tap);

// A tap from its option's place, 1 to 3; any other place is the full power, as the page takes it.
PowerTap TapOfPlace(int place);

// The tapped power in whole watts as the level takes it (halves to the even neighbour); no value
// when it does not fit a 32-bit whole number.
std::optional<std::int32_t> TappedPowerW(double powerW, PowerTap tap);

// What the tapped power adds to the sensitivity: 10 lg P, worked as 10 ln P / ln 10 (which falls a
// hair short of 30 for 1000 W). P is 1 W or more.
double PowerGainDb(std::int32_t tappedW);

// The level drop from 1 m to a distance: 20 lg d, worked the same way. The distance is positive.
double DistanceLossDb(double distanceM);
