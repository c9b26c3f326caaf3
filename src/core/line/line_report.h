// The report of the second page: the 21 lines of one block of "Расчет-П.txt", and the help text.
#pragma once

#include <string>
#include <vector>

#include "core/line/line_state.h"
#include "core/numbers/number_locale.h"

inline constexpr const char* kLineReportFile = "Расчет-П.txt";

// The block for the last completed calculation in `state`, with the material as `materialText`
// (the text CmbD shows at the moment of printing) and the resistivity of the row picked then.
std::vector<std::string> LineReportLines(const LineState& state, const std::string& materialText,
                                         const NumberLocale& locale);

// The help box of the page: its title and its seven lines joined by CR LF.
inline constexpr const char* kLineHelpTitle = "Краткая справка!";
std::string LineHelpText();
