// The finishes a room's floor, ceiling and walls can be given, each with its absorption
// coefficient per octave band, and what one person adds.
#pragma once

#include <span>
#include <string_view>

#include "core/planner/acoustics/bands.h"

namespace planner {

struct Finish {
  const char* Id;           // as the project file names it
  const char* RussianName;  // as the window lists it
  BandValues Absorption;
};

std::span<const Finish> Finishes();
const Finish* FindFinish(std::string_view id);

// The equivalent absorption area of one person, m² per band.
extern const BandValues kPersonAbsorptionM2;

}  // namespace planner
