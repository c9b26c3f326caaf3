// The seven octave bands the room acoustics and the speech transmission index work in, 125 Hz
// to 8 kHz, and the fourteen modulation frequencies of the index.
#pragma once

#include <array>
#include <cstddef>

namespace planner {

inline constexpr std::size_t kBands = 7;
inline constexpr std::size_t kModulations = 14;

// One figure per octave band, 125 Hz first.
using BandValues = std::array<double, kBands>;

}  // namespace planner
