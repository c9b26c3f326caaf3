// The first page's short help: what the calculation assumes, shown in a box of its own.
#pragma once

#include <string>

inline constexpr const char* kCoverageHelpTitle = "Краткая справка!";

// The twelve lines joined by CR LF, with no break after the last.
std::string CoverageHelpText();
