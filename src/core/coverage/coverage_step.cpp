#include "core/coverage/coverage_step.h"

CoverageControl RangeBox(const CoverageState& state) {
  return state.SpkSens >= -state.NoiseLevel ? CoverageControl::TxtPd : CoverageControl::TxtN;
}
