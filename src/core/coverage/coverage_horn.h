// The horn step: the zone a tilted horn's beam cuts out of the listening plane, an ellipse for the
// round horn and a trapezoid for the square one.
#pragma once

#include "core/coverage/coverage_step.h"

MountStepOutcome HornStep(const MountStart& start);
