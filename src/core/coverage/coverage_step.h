// What a mounting-type step hands back to the calculation: a stop or the count along the room
// length, the warnings shown on the way, and the figures it worked out.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/coverage/coverage_state.h"
#include "core/coverage/coverage_stop.h"

// The values a step works out on its way, kept for checking; those of other types stay 0.
struct MountFigures {
  double EdgeDistance = 0;  // ceiling: along the cone's edge to the listening plane
  double CoverRadius = 0;   // ceiling: radius of the covered circle
  double NearDistance = 0;  // horns: along the lower beam edge to the listening plane
  double FarDistance = 0;   // horns: along the upper beam edge, at most the effective range
  double CoverDepth = 0;    // horns: depth of the zone along the horn's axis
  double FarWidth = 0;      // round horn: width of the zone at its far end
  double FarEdge = 0;       // square horn: along the beam's side edge to the far end
  double NearEdge = 0;      // square horn: along the beam's side edge to the near end
};

struct MountStepOutcome {
  std::optional<CoverageStop> Stopped;
  std::vector<std::string> Warnings;  // shown on the way; the step went on
  double RowCount = 0;                // loudspeakers needed along the room length
  MountFigures Figures;
};

// The box to blame when the effective range grows out of the range of numbers: the
// sensitivity, or the noise level when a hugely negative one made the margin.
CoverageControl RangeBox(const CoverageState& state);
