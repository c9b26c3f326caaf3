// The cable of a 100 V line with its loudspeakers tapped along it, solved exactly as a ladder:
// the loop's resistance split into equal pieces between the taps, each loudspeaker an
// impedance U² / P at its tap.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace planner {

// Loudspeakers of one power in a row along the cable.
struct TapRun {
  std::size_t Speakers = 0;
  double PowerW = 0;  // each one's nominal tapped power
};

struct LadderSolution {
  std::vector<double> TapVoltageV;  // one per loudspeaker, from the amplifier out
  double CurrentA = 0;              // what the amplifier delivers
  double InputPowerW = 0;           // U × current
  double WireShare = 0;             // of the input power, the part the cable turns into heat
  double LoadShare = 1;             // and the part the loudspeakers take (1 − WireShare, kept
                                    // apart for a cable that takes nearly all)
  // 20·lg(U / U_far) at the last tap: kept apart from the voltages, which underflow to zero
  // long before the drop stops being a number.
  double FarDropDb = 0;
};

// The loudspeakers of `runs` at equal steps along the loop `loopOhm`, the last at the far end
// (the k-th of N at k/N of the loop); `atEnd` puts them all at the far end instead.
LadderSolution SolveLadder(double voltageV, double loopOhm, std::span<const TapRun> runs,
                           bool atEnd);

}  // namespace planner
