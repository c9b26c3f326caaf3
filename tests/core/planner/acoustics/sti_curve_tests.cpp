// The index of many points through a room's curve of the direct level, against the index point by
// point: the same to 10⁻⁴ over the whole span, where a band's MTI leaves 0 and across the masking
// table's step at 100 dB too.
#include <gtest/gtest.h>

#include <cmath>

#include "core/planner/acoustics/sti.h"

namespace planner {
namespace {

struct CurveCase {
  const char* Name;
  double ReverberationS;
  double ReverberantDb;  // every band
  double NoiseDb;        // every band but the lowest
  double LowestNoiseDb;  // the 125 Hz band
  double FromDb, ToDb;   // the span of direct levels
};

TEST(StiCurve, FollowsThePointByPointIndex) {
  const CurveCase cases[] = {
      {"a class room", 1.2, 62, 38, 38, 55, 100},
      // The lowest band drowns in its noise until the direct level is well above it.
      {"a loud low band", 0.8, 55, 35, 95, 60, 110},
      // Every band's level passes 100 dB: the masking slope steps there.
      {"a loud hall", 2.0, 80, 50, 50, 95, 118},
  };
  for (const CurveCase& c : cases) {
    BandValues time{}, reverberant{}, noise{}, offsets{};
    time.fill(c.ReverberationS);
    reverberant.fill(c.ReverberantDb);
    noise.fill(c.NoiseDb);
    noise[0] = c.LowestNoiseDb;
    offsets = {-2.5, -3.5, -4.5, -6.5, -9.5, -13.5, -18.5};
    const StiRoom room(time, reverberant, noise, offsets);
    const StiCurve curve(room, c.FromDb, c.ToDb);
    double worst = 0;
    for (double level = c.FromDb; level <= c.ToDb; level += 0.001) {
      worst = std::max(worst, std::fabs(curve.At(level) - room.PointSti(level)));
    }
    EXPECT_LT(worst, 1e-4) << c.Name;
    // Outside its span the curve holds its ends.
    EXPECT_DOUBLE_EQ(curve.At(c.FromDb - 5), room.PointSti(c.FromDb)) << c.Name;
  }
}

}  // namespace
}  // namespace planner
