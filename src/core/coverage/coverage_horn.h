// The horn step: the zone a tilted horn's beam cuts out of the listening plane, an ellipse for the
// round horn and a trapezoid for the square one.
#pragma once

#include "core/coverage/coverage_state.h"
#include "core/coverage/coverage_step.h"
#include "core/numbers/number_locale.h"

// Runs on a state complete up to EffRange; when it does not stop it has set SpkArea and
// SpkHalfWidth. The locale decides how the angles read back as the page shows them.
MountStepOutcome HornStep(CoverageState& state, MountType mount, double heightAboveEar,
                          const NumberLocale& locale);
