// The page's own angle conversion. Its figures were made with 3.1415 for π, and the areas, ranges
// and counts it shows depend on it in their last digits: keep it where the page's figures are made,
// and nowhere else.
#pragma once

inline constexpr double kPagePi = 3.1415;

inline double PageRadians(double degrees) {
  return degrees * kPagePi / 180;
}
