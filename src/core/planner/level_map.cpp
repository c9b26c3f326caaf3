// The level map: each loudspeaker's level from its sensitivity, tapped power, distance and
// directivity, the loudspeakers added as energies, at cell centres of the check plane.
#include "core/planner/level_map.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "core/numbers/numbers.h"

namespace planner {

namespace {

constexpr double kCoarserStepM = 0.05;  // a big room's step grows by this until it fits
constexpr double kFloorEnergy = 0.01;   // 10^(−20 dB / 10)

double Radians(double degrees) {
  return degrees * std::numbers::pi / 180;
}

double TapFactor(int tap) {
  return tap == 2 ? 0.5 : tap == 3 ? 1.0 / 3 : 1.0;
}

// The exponent m with 10^(D/10) = (cos²θ)^m: D = −6 dB at the half-angle gives
// m = −0.3 / lg cos(half). A half-angle of a right angle or more has no fall-off before 90°.
double EnergyExponent(double halfAngleRad) {
  if (!(halfAngleRad < std::numbers::pi / 2)) {
    return 0;
  }
  return -0.3 / std::log10(std::cos(halfAngleRad));
}

// One loudspeaker, ready for many points: the axis, the two planes of its coverage angles, and
// the exponent when both angles are the same.
struct Source {
  double X, Y, Z;
  double AimX, AimY, AimZ;
  double HX, HY, HZ;  // across the axis in the horizontal plane of the loudspeaker
  double UX, UY, UZ;  // across the axis in its vertical plane
};

struct Field {
  double Energy1m = 0;  // 10^(S/10) · P: the energy at 1 m on the axis
  double HalfH = 0;     // horizontal half-angle, radians
  double HalfV = 0;     // vertical half-angle
  bool Round = true;    // both half-angles equal
  double Exponent = 0;  // for a round loudspeaker
  std::vector<Source> Sources;
};

Field FieldOf(const MapSource& source, const RoomLayout& layout) {
  Field f;
  f.Energy1m = std::pow(10.0, source.SensitivityDb / 10) * source.TappedPowerW;
  f.HalfH = Radians(source.HorizontalDeg) / 2;
  f.HalfV = Radians(source.VerticalDeg) / 2;
  f.Round = source.HorizontalDeg == source.VerticalDeg;
  f.Exponent = EnergyExponent(f.HalfH);
  f.Sources.reserve(layout.Speakers.size());
  for (const PlacedSpeaker& s : layout.Speakers) {
    Source src{s.X, s.Y, s.Z, s.AimX, s.AimY, s.AimZ, 1, 0, 0, 0, 0, 0};
    // Horizontal across-axis: aim × up; for an axis straight up or down, along the length.
    double hx = s.AimY, hy = -s.AimX;
    const double hn = std::hypot(hx, hy);
    if (hn > 1e-9) {
      hx /= hn;
      hy /= hn;
    } else {
      hx = 1;
      hy = 0;
    }
    src.HX = hx;
    src.HY = hy;
    src.HZ = 0;
    // Vertical across-axis: h × aim.
    src.UX = hy * s.AimZ;
    src.UY = -hx * s.AimZ;
    src.UZ = hx * s.AimY - hy * s.AimX;
    f.Sources.push_back(src);
  }
  return f;
}

// The directivity as an energy factor, for the vector v from the loudspeaker to the point.
double DirectivityEnergy(const Field& f, const Source& s, double vx, double vy, double vz,
                         double d2) {
  const double along = s.AimX * vx + s.AimY * vy + s.AimZ * vz;
  if (!(along > 0)) {
    return kFloorEnergy;
  }
  const double cos2 = along * along / d2;
  double exponent = f.Exponent;
  if (!f.Round) {
    const double ph = s.HX * vx + s.HY * vy + s.HZ * vz;
    const double pu = s.UX * vx + s.UY * vy + s.UZ * vz;
    const double perp2 = ph * ph + pu * pu;
    if (perp2 <= 0) {
      return 1;
    }
    // The half-angle in the direction of the point, on the ellipse between the two angles.
    const double a = f.HalfH, b = f.HalfV;
    const double half = a * b / std::sqrt((b * b * ph * ph + a * a * pu * pu) / perp2);
    exponent = EnergyExponent(half);
  }
  if (exponent == 0) {
    return 1;
  }
  return std::max(std::pow(cos2, exponent), kFloorEnergy);
}

double EnergyAt(const Field& f, double x, double y, double z) {
  double sum = 0;
  for (const Source& s : f.Sources) {
    const double vx = x - s.X, vy = y - s.Y, vz = z - s.Z;
    const double d2 = vx * vx + vy * vy + vz * vz;
    const double g = d2 > 0 ? DirectivityEnergy(f, s, vx, vy, vz, d2) : 1;
    sum += g / std::max(d2, 1.0);
  }
  return f.Energy1m * sum;
}

double LevelOf(double energy) {
  // An empty layout has no level; the lowest finite figure keeps every sum a number.
  return energy > 0 ? 10 * std::log10(energy) : -std::numeric_limits<double>::max();
}

}  // namespace

MapSource MapSourceOf(const Room& room) {
  const Room r = WithDefaults(room);
  MapSource source;
  source.SensitivityDb = r.Speaker.SensitivityDb;
  source.TappedPowerW = std::max<int>(ToInt32(r.Speaker.PowerW * TapFactor(r.Tap)).value_or(1), 1);
  source.HorizontalDeg = *r.DirectivityDeg;
  // A ceiling loudspeaker has one angle, the same all round its axis.
  source.VerticalDeg = r.Mount == MountType::Ceiling ? *r.DirectivityDeg : *r.VerticalDeg;
  return source;
}

MapGrid MapGridOf(const Room& room) {
  MapGrid grid;
  grid.HeightM = CheckHeight(room);
  const auto points = [&room](double step) {
    return std::pair<long, long>(std::max(1L, std::lround(room.LengthM / step)),
                                 std::max(1L, std::lround(room.WidthM / step)));
  };
  double step = kMapStepM;
  for (int k = 1; points(step).first * points(step).second > kMaxMapPoints; ++k) {
    step = kMapStepM + k * kCoarserStepM;
  }
  grid.StepM = step;
  grid.PointsX = static_cast<int>(points(step).first);
  grid.PointsY = static_cast<int>(points(step).second);
  return grid;
}

double DirectivityDb(double offAxisRad, double halfAngleRad) {
  if (!(offAxisRad < std::numbers::pi / 2)) {
    return kDirectivityFloorDb;
  }
  const double exponent = EnergyExponent(halfAngleRad);
  const double db = 10 * exponent * std::log10(std::pow(std::cos(offAxisRad), 2));
  return std::max(db, kDirectivityFloorDb);
}

double LevelAt(const MapSource& source, const RoomLayout& layout, double x, double y, double z) {
  return LevelOf(EnergyAt(FieldOf(source, layout), x, y, z));
}

LevelMap ComputeLevelMap(const Room& room, const RoomLayout& layout) {
  const Field field = FieldOf(MapSourceOf(room), layout);
  LevelMap map;
  map.Grid = MapGridOf(room);
  map.Levels.reserve(static_cast<std::size_t>(map.Grid.PointsX) * map.Grid.PointsY);
  for (int j = 0; j < map.Grid.PointsY; ++j) {
    for (int i = 0; i < map.Grid.PointsX; ++i) {
      map.Levels.push_back(static_cast<float>(
          LevelOf(EnergyAt(field, map.Grid.X(i), map.Grid.Y(j), map.Grid.HeightM))));
    }
  }
  return map;
}

MapSummary SummariseLevelMap(const Room& room, const RoomLayout& layout, double thresholdDb) {
  const Field field = FieldOf(MapSourceOf(room), layout);
  const MapGrid grid = MapGridOf(room);
  MapSummary summary;
  summary.HeightM = grid.HeightM;
  summary.StepM = grid.StepM;
  summary.PointsX = grid.PointsX;
  summary.PointsY = grid.PointsY;
  if (layout.Speakers.empty()) {
    return summary;
  }
  double minDb = std::numeric_limits<double>::infinity();
  double maxDb = -minDb;
  double sum = 0;
  int ok = 0;
  for (int j = 0; j < grid.PointsY; ++j) {
    for (int i = 0; i < grid.PointsX; ++i) {
      const double level = LevelOf(EnergyAt(field, grid.X(i), grid.Y(j), grid.HeightM));
      minDb = std::min(minDb, level);
      maxDb = std::max(maxDb, level);
      sum += level;
      ok += level >= thresholdDb ? 1 : 0;
    }
  }
  const int total = grid.PointsX * grid.PointsY;
  summary.MinDb = minDb;
  summary.MaxDb = maxDb;
  summary.MeanDb = sum / total;
  summary.ShareOk = static_cast<double>(ok) / total;
  summary.FailingPoints = total - ok;
  return summary;
}

}  // namespace planner
