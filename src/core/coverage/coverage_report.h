// The lines of the first page's report: the inputs and results of the last completed
// calculation, with the loudspeaker and room texts and the mounting type as that calculation
// found them.
#pragma once

#include <string>
#include <vector>

#include "core/coverage/coverage_compute.h"
#include "core/coverage/coverage_values.h"
#include "core/numbers/number_locale.h"

inline constexpr const char* kCoverageReportFile = "Расчет-Г.txt";

// What the report prints of the window besides the stored figures, kept when a calculation
// completes: a report never puts one state's names beside another state's figures, however the
// lists and options change before the user prints.
struct CoverageReportTexts {
  std::string Speaker;  // the text of the loudspeaker list
  std::string Room;     // the text of the room-type list
  MountType Mount = MountType::Ceiling;
};

// 25 lines, 26 for the square horn; the caller ends each with CR LF.
std::vector<std::string> CoverageReportLines(const CoverageValues& values,
                                             const CoverageResult& result,
                                             const CoverageReportTexts& texts,
                                             const NumberLocale& locale);
