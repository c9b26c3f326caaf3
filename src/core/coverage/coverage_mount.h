// The mounting-type steps of the coverage calculation: the area one loudspeaker covers and the
// number of loudspeakers needed along the room length, for the ceiling and wall types, and the
// choice of the step (the horns have a file of their own).
#pragma once

#include "core/coverage/coverage_step.h"

// The circle a ceiling loudspeaker covers on a plane `dropM` below it: the distance along the
// edge of its cone (half-angle in radians) and the circle's radius. The page takes its own
// radians (coverage_angles.h); the planner's layout takes true ones.
struct CeilingCover {
  double EdgeM = 0;
  double RadiusM = 0;
};
CeilingCover CeilingCoverOf(double dropM, double halfAngleRad);

// Runs the step of the values' mounting type.
MountStepOutcome RunMountStep(const MountStart& start);

MountStepOutcome CeilingStep(const MountStart& start);
MountStepOutcome WallStep(const MountStart& start);
