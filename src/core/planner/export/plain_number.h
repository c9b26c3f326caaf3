// Numbers as the drawings write them: the point whatever the C locale, at most a given number of
// decimals with the trailing zeros dropped, "-0" as "0". Every conversion is checked: a figure that
// is not finite, or too large to be written in full, gives no text, and the drawing that needs it
// is refused rather than written with a number its reader would reject.
#pragma once

#include <string>

namespace planner {

// `value` appended to `out` with at most `decimals` decimals (0 to 9), keeping at least
// `keptDecimals` of them (a DXF real keeps one: "2.0"); false, with nothing appended, for a figure
// that is not finite or too large to be written in full. The drawings write millions of numbers, so
// a figure of a plan's size is worked out in whole units of the last decimal instead of through the
// general conversion, rounded the same way: to the nearest, a tie to the even.
bool AppendPlainDecimal(std::string& out, double value, int decimals, int keptDecimals = 0);

// The same written from `at` on, where there is room for kPlainDecimalRoom characters: the end
// of the number, or nullptr with nothing meaningful written.
inline constexpr int kPlainDecimalRoom = 64;
char* WritePlainDecimal(char* at, double value, int decimals, int keptDecimals = 0);

}  // namespace planner
