#include "core/planner/acoustics/band_levels.h"

#include <cmath>

#include "core/planner/acoustics/acoustic_tables.h"

namespace planner {

double AWeightedSumDb(const BandValues& levelsDb) {
  double sum = 0;
  for (std::size_t k = 0; k < kBands; ++k) {
    sum += std::pow(10.0, (levelsDb[k] + kAWeightingDb[k]) / 10);
  }
  return 10 * std::log10(sum);
}

BandValues BandsAtDbA(const BandValues& relativeDb, double levelDbA) {
  const double shift = levelDbA - AWeightedSumDb(relativeDb);
  BandValues bands{};
  for (std::size_t k = 0; k < kBands; ++k) {
    bands[k] = relativeDb[k] + shift;
  }
  return bands;
}

BandValues AnnouncementOffsetsDb() {
  return BandsAtDbA(kMaleSpectrumDb, 0);
}

double FieldDbA(double directDb, const BandValues& reverberantDb) {
  const BandValues offsets = AnnouncementOffsetsDb();
  BandValues bands{};
  for (std::size_t k = 0; k < kBands; ++k) {
    bands[k] = 10 * std::log10(std::pow(10.0, (directDb + offsets[k]) / 10) +
                               std::pow(10.0, reverberantDb[k] / 10));
  }
  return AWeightedSumDb(bands);
}

}  // namespace planner
