// The end of the coverage calculation: the number of loudspeakers the room needs and the four
// result captions.
#pragma once

#include <array>
#include <string>

#include "core/coverage/coverage_state.h"
#include "core/numbers/number_locale.h"

// Sets SpkCount from RoomArea, SpkArea (1 or more) and the row count, then CalcDone, and returns
// the captions of LblPd, LblD, LblS and LblKs.
std::array<std::string, 4> FinishResults(CoverageState& state, double rowCount,
                                         const NumberLocale& locale);
