// The texts of the About box.
#pragma once

#include <string>

inline constexpr const char* kAboutTitle = "О программе";

// Six lines joined by CR LF: the rights line, the contact heading and four contact lines.
std::string AboutText();
