// What the first page shows and holds when the window comes up: the texts of its boxes and lists,
// the chosen power tap, and the window-level values with their two fixed tables. The page writes
// these; the tests and the benchmarks start from the same values.
#pragma once

#include <string>

#include "core/coverage/coverage_calc.h"
#include "core/coverage/coverage_state.h"

struct CoverageStartup {
  CoverageInputs Inputs;    // the texts a calculation reads, the tap "1" and the ceiling type
  std::string Speaker;      // CmbG, no row picked
  std::string RoomType;     // CmbOn, no row picked
  std::string AreaCaption;  // LblSr, written as text: the timer is not armed
  std::string AreaTip;      // LblSr's tooltip
  std::string Distance;     // TxtDln
};

// A 3 W, 90 dB ceiling loudspeaker ("QL-12") at the tap "1", directivity 90°, overlap 10 dB,
// listening height 150 cm, a 6 m × 6 m room with a 3 m ceiling, a car park's 70 dB of noise.
const CoverageStartup& CoverageStartupTexts();

// CalcDone false, the angles, overlap and listening height the lists show (the two radian values
// as 3.1415 / 2), RoomNoise and SpeakerTypes filled from the room types and the catalogue; every
// other field 0.
CoverageState StartupCoverageState();
