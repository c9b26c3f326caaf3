// What a mounting-type step hands back to the calculation: a stop, or the area one loudspeaker
// covers and the count along the room length, the warnings shown on the way, and the figures it
// worked out.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/coverage/coverage_stop.h"
#include "core/coverage/coverage_values.h"

// The values a step works out on its way, kept for checking; those of other types stay 0.
struct MountFigures {
  double EdgeDistance = 0;  // ceiling: along the cone's edge to the listening plane
  double CoverRadius = 0;   // ceiling: radius of the covered circle
  double NearDistance = 0;  // horns: along the lower beam edge to the listening plane
  double FarDistance = 0;   // horns: along the upper beam edge, at most the effective range
  double CoverDepth = 0;    // horns: depth of the zone along the horn's axis
  double NearFoot = 0;      // horns: the zone's near end from the foot of the horn, < 0 behind it
  double FarFoot = 0;       // horns: the zone's far end from the foot of the horn
  double FarWidth = 0;      // round horn: width of the zone at its far end
  double FarEdge = 0;       // square horn: along the beam's side edge to the far end
  double NearEdge = 0;      // square horn: along the beam's side edge to the near end
};

// What a step starts from: the inputs, the effective range and the height of the loudspeaker
// above the listener's ear.
struct MountStart {
  const CoverageValues& Values;
  double RangeM = 0;
  double HeightAboveEarM = 0;
};

struct MountStepOutcome {
  std::optional<CoverageStop> Stopped;
  std::vector<std::string> Warnings;  // shown on the way; the step went on
  double AreaM2 = 0;                  // covered by one loudspeaker, whole square metres
  double HalfWidthM = 0;              // wall and horns: half the width one loudspeaker covers
  std::optional<double> ReachM;       // wall: the horizontal reach of the effective range
  double RowCount = 0;                // loudspeakers needed along the room length
  MountFigures Figures;
};

// The input to blame when a figure made from the effective range leaves the range of numbers:
// the sensitivity, or the noise level when a hugely negative one made the margin.
CoverageField RangeField(const CoverageValues& values);
