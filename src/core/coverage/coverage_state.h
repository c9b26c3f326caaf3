// The first page's window-level values: the last completed calculation, which the report prints,
// and the type letters of the catalogue the loudspeaker pick reads.
#pragma once

#include <array>
#include <string>

#include "core/coverage/coverage_compute.h"
#include "core/coverage/coverage_types.h"
#include "core/coverage/coverage_values.h"

struct CoverageState {
  bool CalcDone = false;  // the last calculation started ran to its end
  CoverageValues Values;  // of the last completed calculation
  CoverageResult Result;  // of the same calculation

  // The type letter ("П", "Н", "Р", "К") of each catalogue row of the loudspeaker list; empty for
  // "ПРОЧИЕ".
  std::array<std::string, 34> SpeakerTypes{};
};
