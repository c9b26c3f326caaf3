// The texts the second page shows right after start-up, as a calculation reads them.
#pragma once

#include "core/line/line_startup.h"

inline LineInputs StartupInputs() {
  return LineStartupTexts().Inputs;
}
