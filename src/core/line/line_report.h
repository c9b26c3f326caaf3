// The report of the second page: the 21 lines of one block of "Расчет-П.txt", and the help text.
#pragma once

#include <string>
#include <vector>

#include "core/line/line_state.h"
#include "core/numbers/number_locale.h"

inline constexpr const char* kLineReportFile = "Расчет-П.txt";

// What the report prints besides the stored figures, kept when a calculation completes: the
// material as CmbD showed it and the resistivity of the row the calculation used, so that a
// material picked afterwards does not stand beside another material's resistance.
struct LineReportTexts {
  std::string Material;
  double Resistivity = 0;  // Ohm mm2/m
};
LineReportTexts LineReportTextsOf(const LineState& state, const std::string& materialText);

// The block for the last completed calculation in `state`.
std::vector<std::string> LineReportLines(const LineState& state, const LineReportTexts& texts,
                                         const NumberLocale& locale);

// The help box of the page: its title and its seven lines joined by CR LF.
inline constexpr const char* kLineHelpTitle = "Краткая справка!";
std::string LineHelpText();
