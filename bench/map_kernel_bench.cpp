// The planner's level map beside the reference kernel on one core, for ceiling, wall and horn
// rooms: nanoseconds per point × loudspeaker pair, their ratio, and the planner's fixed cost per
// point. Each figure is the best of several timings, the two kernels taking turns, so that a busy
// machine slows both alike.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

#include "bench/reference_kernel.h"
#include "core/planner/evaluate/level_map.h"

namespace {

using Clock = std::chrono::steady_clock;
using ::MountType;

struct Case {
  std::string Name;
  planner::ResolvedRoom Room;
  planner::RoomLayout Layout;
};

Case MakeCase(std::string name, planner::Room room) {
  planner::RoomLayout layout;
  layout.Speakers = room.Speakers;
  layout.Count = static_cast<int>(room.Speakers.size());
  return {std::move(name), planner::Resolve(room), std::move(layout)};
}

planner::Room Hall(MountType mount, double length, double width, double height) {
  planner::Room room;
  room.Mount = mount;
  room.LengthM = length;
  room.WidthM = width;
  room.CeilingM = height;
  room.Speaker = planner::SpeakerFigures{6, 90};
  return room;
}

// 40 × 40 m, 3 m ceiling, 16 × 16 loudspeakers of 90°.
Case Ceiling(int side) {
  planner::Room room = Hall(MountType::Ceiling, 40, 40, 3);
  room.DirectivityDeg = 90;
  for (int j = 0; j < side; ++j) {
    for (int i = 0; i < side; ++i) {
      room.Speakers.push_back({(i + 0.5) * 40 / side, (j + 0.5) * 40 / side, 3, 0, 0, -1});
    }
  }
  return MakeCase("ceiling", room);
}

// 40 × 20 m, loudspeakers of 90° × 180° at 2.5 m on both long walls, facing across.
Case Wall(int perWall) {
  planner::Room room = Hall(MountType::Wall, 40, 20, 4);
  room.DirectivityDeg = 90;
  room.VerticalDeg = 180;
  for (int i = 0; i < perWall; ++i) {
    const double x = (i + 0.5) * 40 / perWall;
    room.Speakers.push_back({x, 0, 2.5, 0, 1, 0});
    room.Speakers.push_back({x, 20, 2.5, 0, -1, 0});
  }
  if (perWall == 1) {
    room.Speakers.resize(1);
  }
  return MakeCase("wall", room);
}

// 40 × 40 m hall, round horns of 60° × 40° at 6 m on one wall, tilted 30° down.
Case Horn(int count) {
  planner::Room room = Hall(MountType::RoundHorn, 40, 40, 8);
  room.DirectivityDeg = 60;
  room.VerticalDeg = 40;
  const double tilt = std::numbers::pi / 6;
  for (int i = 0; i < count; ++i) {
    room.Speakers.push_back({(i + 0.5) * 40 / count, 0, 6, 0, std::cos(tilt), -std::sin(tilt)});
  }
  return MakeCase("horn", room);
}

// The reference's input, worked out here from the room on its own.
bench::ReferenceRoom ReferenceOf(const Case& c) {
  const planner::MapSource source = planner::MapSourceOf(c.Room);
  const planner::MapGrid grid = planner::MapGridOf(c.Room);
  bench::ReferenceRoom r;
  r.PointsX = grid.PointsX;
  r.PointsY = grid.PointsY;
  r.Step = static_cast<float>(grid.StepM);
  r.Height = static_cast<float>(grid.HeightM);
  r.Energy1m = static_cast<float>(std::pow(10, source.SensitivityDb / 10) * source.TappedPowerW);
  const auto exponent = [](double half) {
    return half < std::numbers::pi / 2 ? -0.3 / std::log10(std::cos(half)) : 0.0;
  };
  const double a = source.HorizontalDeg * std::numbers::pi / 360;
  const double b = source.VerticalDeg * std::numbers::pi / 360;
  r.Round = source.HorizontalDeg == source.VerticalDeg;
  r.Exponent = static_cast<float>(exponent(a));
  r.HalfH = static_cast<float>(a);
  r.HalfV = static_cast<float>(b);
  const double smallest = std::min(exponent(a), exponent(b));
  r.FloorCos2 = smallest > 0 ? static_cast<float>(std::pow(0.01, 1 / smallest)) : 0.0f;
  for (const planner::PlacedSpeaker& s : c.Layout.Speakers) {
    double hx = s.AimY, hy = -s.AimX;
    const double n = std::hypot(hx, hy);
    hx = n > 1e-9 ? hx / n : 1;
    hy = n > 1e-9 ? hy / n : 0;
    const auto put = [](std::vector<float>& to, double v) { to.push_back(static_cast<float>(v)); };
    put(r.X, s.X);
    put(r.Y, s.Y);
    put(r.Z, s.Z);
    put(r.AimX, s.AimX);
    put(r.AimY, s.AimY);
    put(r.AimZ, s.AimZ);
    put(r.HX, hx);
    put(r.HY, hy);
    put(r.UX, hy * s.AimZ);
    put(r.UY, -hx * s.AimZ);
    put(r.UZ, hx * s.AimY - hy * s.AimX);
    put(r.Share, s.PowerShare);
  }
  return r;
}

template <typename Run>
double Nanoseconds(Run&& run) {
  int reps = 1;
  for (;;) {
    const auto start = Clock::now();
    for (int i = 0; i < reps; ++i) {
      run();
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (seconds > 0.05) {
      return seconds * 1e9 / reps;
    }
    reps *= 2;
  }
}

struct Timing {
  double Planner = 1e300, Reference = 1e300;
};

// Best of `rounds`, the two kernels taking turns.
Timing Time(const Case& c, int rounds) {
  const bench::ReferenceRoom reference = ReferenceOf(c);
  Timing best;
  for (int round = 0; round < rounds; ++round) {
    best.Planner = std::min(best.Planner, Nanoseconds([&] {
                              if (planner::SummariseLevelMap(c.Room, c.Layout, 80).PointsX == 0) {
                                std::abort();
                              }
                            }));
    best.Reference = std::min(best.Reference, Nanoseconds([&] {
                                if (!(bench::ReferenceMap(reference).MaxDb > -1e9)) {
                                  std::abort();
                                }
                              }));
  }
  return best;
}

void Row(const Case& many, const Case& one, int rounds) {
  const planner::MapGrid grid = planner::MapGridOf(many.Room);
  const double points = static_cast<double>(grid.PointsX) * grid.PointsY;
  const double n = static_cast<double>(many.Layout.Speakers.size());
  const Timing t = Time(many, rounds);
  const Timing t1 = Time(one, rounds);
  // t = points · (fixed + n · pair): the fixed part from the run with one loudspeaker.
  const double pair = (t.Planner - t1.Planner) / ((n - 1) * points);
  const double fixed = t1.Planner / points - pair;
  const planner::MapSummary s = planner::SummariseLevelMap(many.Room, many.Layout, 80);
  const bench::ReferenceSummary r = bench::ReferenceMap(ReferenceOf(many));
  std::printf("%-8s %8.0f %6.0f %12.3f %12.3f %7.2f %12.2f %14.1e\n", many.Name.c_str(), points, n,
              t.Planner / (points * n), t.Reference / (points * n), t.Planner / t.Reference, fixed,
              std::max(std::fabs(s.MeanDb - r.MeanDb), std::fabs(s.MaxDb - r.MaxDb)));
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  std::printf("Level map kernel, one core: the planner against the reference kernel\n");
  std::printf("%-8s %8s %6s %12s %12s %7s %12s %14s\n", "room", "points", "spk", "planner ns",
              "reference ns", "ratio", "ns per point", "summary diff");
  std::printf("%-8s %8s %6s %12s %12s %7s %12s %14s\n", "", "", "", "per pair", "per pair", "",
              "(fixed)", "dB");
  Row(Ceiling(16), Ceiling(1), rounds);
  Row(Wall(32), Wall(1), rounds);
  Row(Horn(32), Horn(1), rounds);
  return 0;
}
