// Numbers as the drawings write them: the point whatever the C locale, at most a given number of
// decimals with the trailing zeros dropped, "-0" as "0". Every conversion is checked: a figure that
// is not finite, or too large to be written in full, gives no text, and the drawing that needs it
// is refused rather than written with a number its reader would reject.
#pragma once

#include <optional>
#include <string>

namespace planner {

std::optional<std::string> PlainDecimal(double value, int decimals);

}  // namespace planner
