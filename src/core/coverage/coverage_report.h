// The lines of the first page's report: the inputs and results of the last completed
// calculation, with the loudspeaker and room texts and the mounting type as the page shows them.
#pragma once

#include <string>
#include <vector>

#include "core/coverage/coverage_state.h"
#include "core/numbers/number_locale.h"

inline constexpr const char* kCoverageReportFile = "Расчет-Г.txt";

// 25 lines, 26 for the square horn; the caller ends each with CR LF.
std::vector<std::string> CoverageReportLines(const CoverageState& state,
                                             const std::string& speakerText,
                                             const std::string& roomText, MountType mount,
                                             const NumberLocale& locale);
