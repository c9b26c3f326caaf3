#include "core/planner/export/plain_number.h"

#include <charconv>
#include <cmath>

namespace planner {

std::optional<std::string> PlainDecimal(double value, int decimals) {
  if (!std::isfinite(value)) {
    return std::nullopt;
  }
  // Room for 40 digits before the point, far beyond any plan; a larger figure fails the check.
  char buffer[64];
  const auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  if (error != std::errc()) {
    return std::nullopt;
  }
  std::string text(buffer, end);
  if (text.find('.') != std::string::npos) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') {
      text.pop_back();
    }
  }
  if (text == "-0") {
    text = "0";
  }
  return text;
}

}  // namespace planner
