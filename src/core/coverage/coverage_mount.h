// The mounting-type steps of the coverage calculation: the area one loudspeaker covers and the
// number of loudspeakers needed along the room length, for the ceiling and wall types, and the
// choice of the step (the horns have a file of their own).
#pragma once

#include "core/coverage/coverage_state.h"
#include "core/coverage/coverage_step.h"
#include "core/numbers/number_locale.h"

// Runs the step of `mount` on a state complete up to EffRange. When it does not stop, it has set
// SpkArea (and, for the wall and horns, SpkHalfWidth; the wall also replaces EffRange).
MountStepOutcome RunMountStep(CoverageState& state, MountType mount, double heightAboveEar,
                              const NumberLocale& locale);

MountStepOutcome CeilingStep(CoverageState& state, double heightAboveEar);
MountStepOutcome WallStep(CoverageState& state, double heightAboveEar);
