// The report of the second page: the 21 lines of one block of "Расчет-П.txt", and the help text.
#pragma once

#include <string>
#include <vector>

#include "core/line/line_compute.h"
#include "core/line/line_values.h"
#include "core/numbers/number_locale.h"

inline constexpr const char* kLineReportFile = "Расчет-П.txt";

// What the report prints besides the figures, kept when a calculation completes: the material as
// the material list showed it, so that a material picked afterwards does not stand beside
// another material's resistance.
struct LineReportTexts {
  std::string Material;
};

// The block for a completed calculation.
std::vector<std::string> LineReportLines(const LineValues& values, const LineResult& result,
                                         const LineReportTexts& texts, const NumberLocale& locale);

// The help box of the page: its title and its seven lines joined by CR LF.
inline constexpr const char* kLineHelpTitle = "Краткая справка!";
std::string LineHelpText();
