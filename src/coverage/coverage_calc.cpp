#include "coverage/coverage_calc.h"
