// The qualification bands of the speech transmission index as data. The colours are a sequential
// scale from dark violet (U) to yellow (A+) whose lightness grows with the index, so the order of
// the bands reads in grey and to colour-blind eyes too; each has the nearest CAD colour index
// beside it for readers that know no true colour.
#include "core/planner/export/sti_bands.h"

#include <array>

#include "core/numbers/numbers.h"

namespace planner {
namespace {

constexpr std::array<StiBand, 12> kBands{{
    {"U", 0.00, 0.36, true, false, 0x440154, 216},
    {"J", 0.36, 0.40, false, false, 0x482173, 197},
    {"I", 0.40, 0.44, false, false, 0x433E85, 175},
    {"H", 0.44, 0.48, false, false, 0x38588C, 155},
    {"G", 0.48, 0.52, false, false, 0x2E6F8E, 145},
    {"F", 0.52, 0.56, false, false, 0x25858E, 135},
    {"E", 0.56, 0.60, false, false, 0x1F9A8A, 122},
    {"D", 0.60, 0.64, false, false, 0x2DB17D, 113},
    {"C", 0.64, 0.68, false, false, 0x52C569, 103},
    {"B", 0.68, 0.72, false, false, 0x86D549, 73},
    {"A", 0.72, 0.76, false, false, 0xC2DF23, 60},
    {"A+", 0.76, 1.00, false, true, 0xFDE725, 2},
}};

}  // namespace

std::span<const StiBand> StiBands() {
  return kBands;
}

int StiBandIndexOf(double sti) {
  for (int k = static_cast<int>(kBands.size()) - 1; k > 0; --k) {
    if (sti >= kBands[static_cast<std::size_t>(k)].FromSti) {
      return k;
    }
  }
  return 0;
}

std::string StiBandRange(const StiBand& band, const NumberLocale& numbers) {
  if (band.OpenAbove) {
    return "≥ " + FormatFixed(band.FromSti, 2, numbers);
  }
  if (band.OpenBelow) {
    return "< " + FormatFixed(band.ToSti, 2, numbers);
  }
  return FormatFixed(band.FromSti, 2, numbers) + "–" + FormatFixed(band.ToSti, 2, numbers);
}

}  // namespace planner
