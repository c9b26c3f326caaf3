// The share of a loudspeaker's power a tap gives, as the first page takes its option: "1", "1/2",
// "1/3".
#pragma once

namespace planner {

inline double TapFactor(int tap) {
  return tap == 2 ? 0.5 : tap == 3 ? 1.0 / 3 : 1.0;
}

}  // namespace planner
