#include "core/planner/export/plain_number.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <utility>

namespace planner {
namespace {

constexpr std::uint64_t PowerOfTen(std::size_t exponent) {
  return exponent == 0 ? 1 : 10 * PowerOfTen(exponent - 1);
}

// 10^0 to 10^9, each exact as a double.
constexpr auto kPowers = [] {
  std::array<double, 10> powers{};
  for (std::size_t d = 0; d < powers.size(); ++d) {
    powers[d] = static_cast<double>(PowerOfTen(d));
  }
  return powers;
}();

// The general conversion: any finite figure with room for 40 digits before the point; a larger
// one fails the check.
char* WriteConverted(char* at, double value, int decimals, int keptDecimals) {
  char buffer[kPlainDecimalRoom];
  const auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  if (error != std::errc()) {
    return nullptr;
  }
  std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
  if (decimals > 0) {
    const std::size_t kept = text.size() - static_cast<std::size_t>(decimals - keptDecimals);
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
  return std::copy(text.begin(), text.end(), at);
}

// The whole units and the decimals' digits of `units`, the divisor known when compiled.
template <std::uint64_t UnitsPerOne>
char* WriteUnits(char* at, std::uint64_t units, int decimals, int keptDecimals) {
  const std::uint64_t integer = units / UnitsPerOne;
  std::uint64_t fraction = units % UnitsPerOne;
  int shown = decimals;
  while (shown > keptDecimals && fraction % 10 == 0) {
    fraction /= 10;
    --shown;
  }
  at = std::to_chars(at, at + 24, integer).ptr;
  if (shown > 0) {
    *at++ = '.';
    for (int k = shown - 1; k >= 0; --k) {
      at[k] = static_cast<char>('0' + fraction % 10);
      fraction /= 10;
    }
    at += shown;
  }
  return at;
}

// WriteUnits for each number of decimals, 0 to 9.
template <std::size_t... Decimals>
constexpr auto UnitWriters(std::index_sequence<Decimals...>) {
  return std::array{&WriteUnits<PowerOfTen(Decimals)>...};
}
constexpr auto kUnitWriters = UnitWriters(std::make_index_sequence<kPowers.size()>{});

}  // namespace

char* WritePlainDecimal(char* at, double value, int decimals, int keptDecimals) {
  if (!std::isfinite(value) || decimals < 0 || decimals >= static_cast<int>(kPowers.size())) {
    return nullptr;
  }
  keptDecimals = std::clamp(keptDecimals, 0, decimals);
  const double power = kPowers[static_cast<std::size_t>(decimals)];
  const double magnitude = std::abs(value);
  const double scaled = magnitude * power;
  // Below 2^42 units the product's rounding loses less than 10^-3 of a unit, which the test for
  // a near tie below relies on (4,398 m to the nanometre); larger figures take the general way.
  if (!(scaled < 4398046511104.0)) {
    return WriteConverted(at, value, decimals, keptDecimals);
  }
  auto units = static_cast<std::uint64_t>(scaled);  // the floor: scaled is not negative
  const double half = (scaled - static_cast<double>(units)) - 0.5;  // exact
  // Far from a tie the rounded product decides; near one, what the product's rounding lost
  // (exactly, by a fused multiply-add) tells a tie from a figure a hair either side of it.
  if (half > 1e-3) {
    ++units;
  } else if (half >= -1e-3) {
    const double lost = std::fma(magnitude, power, -scaled);
    if (half > -lost || (half == -lost && (units & 1) != 0)) {
      ++units;
    }
  }
  if (value < 0 && units != 0) {
    *at++ = '-';
  }
  return kUnitWriters[static_cast<std::size_t>(decimals)](at, units, decimals, keptDecimals);
}

bool AppendPlainDecimal(std::string& out, double value, int decimals, int keptDecimals) {
  char buffer[kPlainDecimalRoom];
  char* end = WritePlainDecimal(buffer, value, decimals, keptDecimals);
  if (end == nullptr) {
    return false;
  }
  out.append(buffer, static_cast<std::size_t>(end - buffer));
  return true;
}

}  // namespace planner
