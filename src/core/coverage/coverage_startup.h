// What the first page shows and holds when the window comes up: the texts of its boxes and lists,
// the chosen power tap, and the window-level values with their two fixed tables. The page writes
// these; the tests and the benchmarks start from the same values.
#pragma once

#include <string>

#include "core/coverage/coverage_parse.h"
#include "core/coverage/coverage_state.h"

struct CoverageStartup {
  CoverageTexts Inputs;     // the texts a calculation reads, the tap "1" and the ceiling type
  std::string Speaker;      // the loudspeaker list, no row picked
  std::string RoomType;     // the room-type list, no row picked
  std::string AreaCaption;  // the room area, written as text: the timer is not armed
  std::string AreaTip;      // the room area's tooltip
  std::string Distance;     // the attenuation's distance
};

// A 3 W, 90 dB ceiling loudspeaker ("QL-12") at the tap "1", directivity 90°, overlap 10 dB,
// listening height 150 cm, a 6 m × 6 m room with a 3 m ceiling, a car park's 70 dB of noise.
const CoverageStartup& CoverageStartupTexts();

// CalcDone false, SpeakerTypes filled from the catalogue.
CoverageState StartupCoverageState();
