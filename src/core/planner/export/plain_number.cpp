#include "core/planner/export/plain_number.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace planner {
namespace {

constexpr std::array<double, 10> kPowers{1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};

// The general conversion: any finite figure with room for 40 digits before the point; a larger
// one fails the check.
bool AppendConverted(std::string& out, double value, int decimals, int keptDecimals) {
  char buffer[64];
  const auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  if (error != std::errc()) {
    return false;
  }
  std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
  if (decimals > 0) {
    std::size_t kept = text.size() - static_cast<std::size_t>(decimals - keptDecimals);
    while (text.size() > kept && text.back() == '0') {
      text.remove_suffix(1);
    }
    if (text.back() == '.') {
      text.remove_suffix(1);
    }
  }
  const bool zero = text.find_first_not_of("-0.") == std::string_view::npos;
  if (zero && text.front() == '-') {
    text.remove_prefix(1);
  }
  out.append(text);
  return true;
}

}  // namespace

bool AppendPlainDecimal(std::string& out, double value, int decimals, int keptDecimals) {
  if (!std::isfinite(value) || decimals < 0 || decimals >= static_cast<int>(kPowers.size())) {
    return false;
  }
  keptDecimals = std::clamp(keptDecimals, 0, decimals);
  const double power = kPowers[static_cast<std::size_t>(decimals)];
  const double magnitude = std::abs(value);
  const double scaled = magnitude * power;
  // Past 2^52 units the fraction of a unit is no longer held exactly.
  if (!(scaled < 4503599627370496.0)) {
    return AppendConverted(out, value, decimals, keptDecimals);
  }
  // The product rounded, and what the rounding lost, exactly: together the true multiple of the
  // last decimal, so that a tie is told from a figure a hair either side of it.
  const double lost = std::fma(magnitude, power, -scaled);
  const double whole = std::floor(scaled);
  const double half = (scaled - whole) - 0.5;  // exact
  auto units = static_cast<std::uint64_t>(whole);
  if (half > -lost || (half == -lost && (units & 1) != 0)) {
    ++units;
  }
  const auto unitsPerOne = static_cast<std::uint64_t>(power);
  const std::uint64_t integer = units / unitsPerOne;
  std::uint64_t fraction = units % unitsPerOne;
  int shown = decimals;
  while (shown > keptDecimals && fraction % 10 == 0) {
    fraction /= 10;
    --shown;
  }
  char buffer[48];
  char* at = buffer;
  if (value < 0 && units != 0) {
    *at++ = '-';
  }
  at = std::to_chars(at, buffer + sizeof buffer, integer).ptr;
  if (shown > 0) {
    *at++ = '.';
    for (int k = shown - 1; k >= 0; --k) {
      at[k] = static_cast<char>('0' + fraction % 10);
      fraction /= 10;
    }
    at += shown;
  }
  out.append(buffer, static_cast<std::size_t>(at - buffer));
  return true;
}

std::optional<std::string> PlainDecimal(double value, int decimals) {
  std::string text;
  if (!AppendPlainDecimal(text, value, decimals)) {
    return std::nullopt;
  }
  return text;
}

}  // namespace planner
