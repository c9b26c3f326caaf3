// The room's statistical acoustics against figures worked by hand: Eyring and its inverse, the
// room constant, Molloy's directivity factor, the announcement's spectrum and the reverberant
// field's share of a level (Hopkins–Stryker).
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "core/planner/acoustics/band_levels.h"
#include "core/planner/acoustics/room_acoustics.h"

namespace planner {
namespace {

TEST(RoomAcoustics, ShapeOfARectangle) {
  // 10 × 8 × 3 m: V = 240 m³, S = 2(80 + 30 + 24) = 268 m².
  EXPECT_DOUBLE_EQ(RoomVolumeM3(80, 3), 240);
  EXPECT_DOUBLE_EQ(RoomSurfaceM2(80, 36, 3), 268);
}

TEST(RoomAcoustics, EyringByHandAndItsInverse) {
  // V = 300, S = 320, ā = 0.2: T = 48.3 / (320 · 0.22314) = 0.6764 s.
  EXPECT_NEAR(EyringTimeS(300, 320, 0.2, 0), 0.6764, 5e-4);
  // The air shortens it: 4·m·V at 4 kHz (29.7 dB/km) is 4 · 0.006839 · 300 = 8.21 m².
  EXPECT_NEAR(EyringTimeS(300, 320, 0.2, 29.7 / 4343), 48.3 / (71.406 + 8.207), 5e-4);
  for (double a : {0.01, 0.118, 0.5, 0.95}) {
    const double t = EyringTimeS(1200, 760, a, 0);
    EXPECT_NEAR(EyringAbsorption(1200, 760, t), a, 1e-12) << a;
  }
  // A room that absorbs everything has no reverberation, and no time means no reflection.
  EXPECT_EQ(EyringTimeS(300, 320, 1, 0), 0);
  EXPECT_EQ(EyringAbsorption(300, 320, 0), 1);
}

TEST(RoomAcoustics, RoomConstant) {
  // The worked room: 10 × 10 × 3 m, T = 1.2 s: ā = 1 − e^(−0.125781) = 0.118192, R = 42.89 m².
  const double a = EyringAbsorption(300, 320, 1.2);
  EXPECT_NEAR(a, 0.118192, 1e-6);
  EXPECT_NEAR(RoomConstantM2(320, a), 42.89, 0.01);
  EXPECT_TRUE(std::isfinite(RoomConstantM2(320, 1)));
}

TEST(RoomAcoustics, MolloyDirectivity) {
  struct Case {
    double H, V, Q;
  };
  // sin 45°·sin 45° = 1/2 → 180/30 = 6; sin 90°·sin 90° = 1 → 180/90 = 2;
  // sin 30°·sin 30° = 1/4 → 180/14.4775 = 12.433; sin 60°·sin 30° = 0.4330 → 180/25.659 = 7.015.
  for (const Case& c : {Case{90, 90, 6}, Case{180, 180, 2}, Case{60, 60, 12.433},
                        Case{120, 60, 7.015}, Case{60, 120, 7.015}}) {
    EXPECT_NEAR(MolloyQ(c.H, c.V), c.Q, 1e-3) << c.H << " × " << c.V;
  }
}

TEST(RoomAcoustics, SoundPower) {
  // 90 dB, 10 W, Q = 6: 90 + 10 + 10·lg(2.0944) = 103.21 dB.
  EXPECT_NEAR(SoundPowerLevelDb(90, 10, 6), 103.21, 0.005);
}

TEST(Spectra, AnnouncementAndNoiseAtTheirDbA) {
  const BandValues offsets = AnnouncementOffsetsDb();
  EXPECT_NEAR(AWeightedSumDb(offsets), 0, 1e-9);
  // The male spectrum keeps its shape: 500 Hz over 1 kHz by 6 dB, 125 Hz below 250 Hz by 3 dB.
  EXPECT_NEAR(offsets[2] - offsets[3], 6, 1e-12);
  EXPECT_NEAR(offsets[1] - offsets[0], 3, 1e-12);
  // Pink noise at 45 dB(A): the A-weights' sum is 10·lg 4.9948 = 6.985 dB (by hand), so each
  // octave is 38.015 dB.
  const BandValues pink = BandsAtDbA(kPinkNoise, 45);
  for (double band : pink) {
    EXPECT_NEAR(band, 38.015, 0.001);
  }
}

TEST(Spectra, ReverberantFieldRaisesTheLevelByHopkinsStryker) {
  // One loudspeaker, T equal in every band: the A-weighted sum of the direct and reverberant
  // field at r is Lw + 10·lg(Q/(4πr²) + 4/R).
  const double q = 6;
  const double lw = SoundPowerLevelDb(90, 10, q);
  const double r = 3;
  const double roomConstant = 42.89;
  BandValues constants{};
  constants.fill(roomConstant);
  const BandValues reverberant = ReverberantBandsDb(lw, constants, AnnouncementOffsetsDb());
  const double direct = 90 + 10 - 20 * std::log10(r);
  const double expected =
      lw + 10 * std::log10(q / (4 * std::numbers::pi * r * r) + 4 / roomConstant);
  EXPECT_NEAR(FieldDbA(direct, reverberant), expected, 1e-9);
  EXPECT_NEAR(expected, 94.863, 0.001);  // 90.458 and 92.908 dB together
}

}  // namespace
}  // namespace planner
