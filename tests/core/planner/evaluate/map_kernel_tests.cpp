// The vectorised level map against a plain double-precision evaluation of the same physics, written
// from the angles (acos, cos, lg) rather than from powers of cos²θ: random rooms of every mounting
// type, loudspeakers aimed anywhere and fed at any share of their power.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "core/planner/evaluate/level_map.h"

namespace planner {
namespace {

constexpr double kPi = std::numbers::pi;

struct Shape {
  double HalfH, HalfV;  // radians
};

// D(θ) = max(20·n·lg cos θ, −20) with n from D(half) = −6, the half-angle of the ellipse between
// the horizontal and the vertical one in the direction φ of the point around the axis.
double DirectivityDb(const Shape& shape, double theta, double phi) {
  if (!(theta < kPi / 2)) {
    return -20;
  }
  const double a = shape.HalfH, b = shape.HalfV;
  const double half = a * b / std::hypot(b * std::cos(phi), a * std::sin(phi));
  if (!(half < kPi / 2)) {
    return 0;
  }
  const double n = -6 / (20 * std::log10(std::cos(half)));
  return std::max(20 * n * std::log10(std::cos(theta)), -20.0);
}

double ReferenceLevel(const MapSource& source, const std::vector<PlacedSpeaker>& speakers, double x,
                      double y, double z) {
  const Shape shape{source.HorizontalDeg * kPi / 360, source.VerticalDeg * kPi / 360};
  double energy = 0;
  for (const PlacedSpeaker& s : speakers) {
    const double vx = x - s.X, vy = y - s.Y, vz = z - s.Z;
    const double d = std::sqrt(vx * vx + vy * vy + vz * vz);
    const double theta =
        std::acos(std::clamp((s.AimX * vx + s.AimY * vy + s.AimZ * vz) / d, -1.0, 1.0));
    // Across the axis: horizontally (aim × up, or along x for an axis straight down) and
    // vertically (h × aim).
    double hx = s.AimY, hy = -s.AimX;
    const double hn = std::hypot(hx, hy);
    hx = hn > 1e-9 ? hx / hn : 1;
    hy = hn > 1e-9 ? hy / hn : 0;
    const double ux = hy * s.AimZ, uy = -hx * s.AimZ, uz = hx * s.AimY - hy * s.AimX;
    const double phi = std::atan2(ux * vx + uy * vy + uz * vz, hx * vx + hy * vy);
    const double db = source.SensitivityDb + 10 * std::log10(source.TappedPowerW * s.PowerShare) -
                      10 * std::log10(std::max(d * d, 1.0)) + DirectivityDb(shape, theta, phi);
    energy += std::pow(10, db / 10);
  }
  return 10 * std::log10(energy);
}

TEST(MapKernel, EveryPointAsThePlainSumToAThousandthOfADecibel) {
  std::mt19937 random(20241231);
  const auto uniform = [&](double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random);
  };
  const MountType mounts[] = {MountType::Ceiling, MountType::Wall, MountType::RoundHorn,
                              MountType::SquareHorn};
  for (const MountType mount : mounts) {
    for (int trial = 0; trial < 6; ++trial) {
      Room room;
      room.Mount = mount;
      room.LengthM = uniform(2, 45);
      room.WidthM = uniform(2, 30);
      room.CeilingM = uniform(2.6, 8);
      room.Speaker = SpeakerFigures{uniform(1, 30), uniform(84, 100)};
      room.DirectivityDeg = uniform(30, 200);
      // A wall loudspeaker's vertical angle is often 180°: no floor to cull by.
      room.VerticalDeg = trial % 2 == 0 && mount == MountType::Wall ? 180 : uniform(20, 190);
      const int count = std::uniform_int_distribution<int>(1, 40)(random);
      for (int k = 0; k < count; ++k) {
        PlacedSpeaker s;
        s.X = uniform(-1, room.LengthM + 1);
        s.Y = uniform(-1, room.WidthM + 1);
        s.Z = mount == MountType::Ceiling ? room.CeilingM : uniform(1, room.CeilingM);
        if (mount != MountType::Ceiling) {
          const double azimuth = uniform(0, 2 * kPi), tilt = uniform(-kPi / 2, kPi / 6);
          s.AimX = std::cos(tilt) * std::cos(azimuth);
          s.AimY = std::cos(tilt) * std::sin(azimuth);
          s.AimZ = std::sin(tilt);
        }
        s.PowerShare = k % 3 == 0 ? uniform(0.1, 1) : 1;
        room.Speakers.push_back(s);
      }
      const ResolvedRoom r = Resolve(room);
      RoomLayout layout;
      layout.Count = count;
      layout.Speakers = room.Speakers;
      const MapSource source = MapSourceOf(r);
      const LevelMap map = ComputeLevelMap(r, layout);
      double worst = 0;
      double lowest = 1e9, highest = -1e9;
      for (int j = 0; j < map.Grid.PointsY; ++j) {
        for (int i = 0; i < map.Grid.PointsX; ++i) {
          const double expected = ReferenceLevel(source, layout.Speakers, map.Grid.X(i),
                                                 map.Grid.Y(j), map.Grid.HeightM);
          worst = std::max(worst, std::fabs(map.At(i, j) - expected));
          lowest = std::min(lowest, expected);
          highest = std::max(highest, expected);
        }
      }
      SCOPED_TRACE(testing::Message() << "mount " << static_cast<int>(mount) << ", trial " << trial
                                      << ", " << count << " loudspeakers");
      EXPECT_LT(worst, 1e-3);
      const MapSummary summary = SummariseLevelMap(r, layout, 80);
      EXPECT_NEAR(summary.MinDb, lowest, 1e-3);
      EXPECT_NEAR(summary.MaxDb, highest, 1e-3);
      // A point on its own, in double precision, agrees too.
      const double x = map.Grid.X(map.Grid.PointsX / 3), y = map.Grid.Y(map.Grid.PointsY / 2);
      EXPECT_NEAR(LevelAt(source, layout, x, y, map.Grid.HeightM),
                  ReferenceLevel(source, layout.Speakers, x, y, map.Grid.HeightM), 1e-6);
    }
  }
}

// A wall loudspeaker of 180° vertically has no fall-off exactly in its vertical plane and a
// steep one just beside it: the points level with it must be exactly so on a step of 0.3 m, which
// a float does not hold.
TEST(MapKernel, APointInAWideLoudspeakersVerticalPlaneIsInIt) {
  Room room;
  room.Mount = MountType::Wall;
  room.LengthM = 60;
  room.WidthM = 50;
  room.CeilingM = 4;
  room.Speaker = SpeakerFigures{10, 90};
  room.DirectivityDeg = 120;
  room.VerticalDeg = 180;
  room.Speakers = {{27.75, 0, 3, 0, 1, 0}};
  const ResolvedRoom r = Resolve(room);
  RoomLayout layout;
  layout.Count = 1;
  layout.Speakers = room.Speakers;
  const LevelMap map = ComputeLevelMap(r, layout);
  ASSERT_EQ(map.Grid.StepM, 0.3);
  ASSERT_DOUBLE_EQ(map.Grid.X(92), 27.75);
  for (int j = 0; j < 5; ++j) {
    EXPECT_NEAR(map.At(92, j),
                ReferenceLevel(MapSourceOf(r), layout.Speakers, 27.75, map.Grid.Y(j), 1.5), 1e-3)
        << j;
  }
}

}  // namespace
}  // namespace planner
