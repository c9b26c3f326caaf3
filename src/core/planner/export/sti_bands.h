// The bands in which plans show a room's speech transmission index: the qualification bands of
// IEC 60268-16, annex F, from U up to A+, each with its letter, its range and its colour.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/numbers/number_locale.h"

namespace planner {

struct StiBand {
  std::string_view Letter;  // "A+", "A", …, "J", "U"
  double FromSti = 0;       // the band holds From ≤ STI < To
  double ToSti = 1;
  bool OpenBelow = false;  // U: everything below its upper edge
  bool OpenAbove = false;  // A+: everything from its lower edge up
  unsigned Rgb = 0;        // 0xRRGGBB
  int Aci = 7;             // the CAD colour index nearest to it, for readers without true colour
};

// The twelve bands from the lowest (U) to the highest (A+).
std::span<const StiBand> StiBands();

// The index into StiBands() of the band a point's STI falls into; a figure that is not a number
// counts as the lowest.
int StiBandIndexOf(double sti);

// What the legend writes beside a band's colour: "0,72–0,76", "≥ 0,76", "< 0,36".
std::string StiBandRange(const StiBand& band, const NumberLocale& numbers);

}  // namespace planner
