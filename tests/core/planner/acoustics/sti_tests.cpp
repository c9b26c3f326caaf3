// The speech transmission index against the standard's own checks (the weights, a uniform
// modulation) and the worked case of one loudspeaker in a reverberant room.
#include "core/planner/acoustics/sti.h"

#include <cmath>

#include <gtest/gtest.h>

#include "core/planner/acoustics/band_levels.h"
#include "core/planner/acoustics/room_acoustics.h"

namespace planner {
namespace {

TEST(Sti, TwoAdjacentBandsAtOneGiveTheirWeightsLessTheirRedundancy) {
  const double expected[] = {0.127, 0.279, 0.398, 0.531, 0.486, 0.302};
  for (std::size_t k = 0; k + 1 < kBands; ++k) {
    BandValues mti{};
    mti[k] = 1;
    mti[k + 1] = 1;
    EXPECT_NEAR(StiOfMti(mti), expected[k], 5e-4) << "bands " << k << ", " << k + 1;
  }
}

TEST(Sti, TheSameModulationEverywhereGivesItsIndex) {
  struct Case {
    double M, Sti;
  };
  for (const Case& c : {Case{0.5, 0.50}, Case{0.88818, 0.80}, Case{0.99, 1}, Case{0.01, 0}}) {
    ModulationTable table{};
    for (auto& band : table) {
      band.fill(c.M);
    }
    EXPECT_NEAR(StiOfModulation(table), c.Sti, 5e-4) << c.M;
  }
}

TEST(Sti, TransmissionIndexClipsAtFifteenDecibels) {
  EXPECT_EQ(TransmissionIndex(0), 0);
  EXPECT_EQ(TransmissionIndex(1), 1);
  EXPECT_NEAR(TransmissionIndex(0.5), 0.5, 1e-12);
  // m = 0.8: 10·lg 4 = 6.0206 dB → (6.0206 + 15) / 30.
  EXPECT_NEAR(TransmissionIndex(0.8), 0.70069, 1e-5);
  EXPECT_EQ(TransmissionIndex(0.999), 1);
  EXPECT_EQ(TransmissionIndex(0.001), 0);
}

TEST(Sti, MaskingSlopeJoinsAtItsBounds) {
  struct Case {
    double L, AmDb;
  };
  // Each row by hand, and the rows meet at 63 and 67 dB.
  for (const Case& c : {Case{50, -40}, Case{63, -33.5}, Case{65, -29.9}, Case{67, -26.3},
                        Case{80, -19.8}, Case{99, -10.3}, Case{100, -10}, Case{120, -10}}) {
    EXPECT_NEAR(MaskingSlopeDb(c.L), c.AmDb, 1e-9) << c.L;
  }
  EXPECT_NEAR(MaskingSlopeDb(63 - 1e-9), -33.5, 1e-6);
  EXPECT_NEAR(MaskingSlopeDb(67 - 1e-9), -26.3, 1e-6);
}

// One loudspeaker of 10 W, 90 dB, 90° × 90° in a 10 × 10 × 3 m room with 1.2 s in every band
// and 45 dB(A) of pink noise; the point 3 m from it on its axis (direct 90.46 dB).
StiRoom WorkedRoom(double reverberationS, double noiseDbA) {
  const double volume = RoomVolumeM3(100, 3);
  const double surface = RoomSurfaceM2(100, 40, 3);
  BandValues time{};
  time.fill(reverberationS);
  BandValues constants{};
  constants.fill(RoomConstantM2(surface, EyringAbsorption(volume, surface, reverberationS)));
  const BandValues offsets = AnnouncementOffsetsDb();
  const double lw = SoundPowerLevelDb(90, 10, MolloyQ(90, 90));
  return StiRoom(time, ReverberantBandsDb(lw, constants, offsets), BandsAtDbA(kPinkNoise, noiseDbA),
                 offsets);
}

TEST(Sti, WorkedCase) {
  const double direct = 90 + 10 - 20 * std::log10(3.0);
  EXPECT_NEAR(WorkedRoom(1.2, 45).PointSti(direct), 0.566, 0.005);
}

TEST(Sti, ReverberationNoiseAndDistanceEachLowerTheIndex) {
  const double direct = 90 + 10 - 20 * std::log10(3.0);
  const double worked = WorkedRoom(1.2, 45).PointSti(direct);
  EXPECT_LT(WorkedRoom(2.5, 45).PointSti(direct), worked - 0.05);
  EXPECT_LT(WorkedRoom(1.2, 85).PointSti(direct), worked - 0.05);
  EXPECT_LT(WorkedRoom(1.2, 45).PointSti(direct - 12), worked - 0.05);
  // Far from every loudspeaker the reverberant field alone still carries something; a point
  // with no field at all carries nothing, and still gives a number.
  const double far = WorkedRoom(1.2, 45).PointSti(-400);
  EXPECT_GT(far, 0.2);
  EXPECT_LT(far, worked);
}

}  // namespace
}  // namespace planner
