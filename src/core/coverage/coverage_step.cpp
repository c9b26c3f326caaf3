#include "core/coverage/coverage_step.h"

CoverageField RangeField(const CoverageValues& values) {
  return values.SensitivityDb >= -values.NoiseDb ? CoverageField::Sensitivity
                                                 : CoverageField::Noise;
}
