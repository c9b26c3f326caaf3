// The level map: each loudspeaker's level from its sensitivity, tapped power, distance and
// directivity, the loudspeakers added as energies, at cell centres of the check plane.
#include "core/planner/evaluate/level_map.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <utility>

#include "core/coverage/coverage_level.h"
#include "core/numbers/numbers.h"
#include "core/planner/acoustics/band_levels.h"
#include "core/planner/acoustics/room_acoustics.h"
#include "core/planner/acoustics/sti.h"
#include "core/planner/evaluate/map_kernel.h"
#include "core/planner/evaluate/room_acoustics_figures.h"
#include "core/planner/geometry/outline_geometry.h"

namespace planner {

namespace {

constexpr double kCoarserStepM = 0.05;  // a big room's step grows by this until it fits
constexpr double kFloorEnergy = 0.01;   // 10^(−20 dB / 10)

double Radians(double degrees) {
  return degrees * std::numbers::pi / 180;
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
  double Share;       // of the tapped power, at the voltage of its tap
};

struct Field {
  double Energy1m = 0;     // 10^(S/10) · P: the energy at 1 m on the axis
  double ShareSum = 0;     // Σ of the loudspeakers' shares of the tapped power
  double Reverberant = 0;  // the reverberant field's energy, the same at every point
  double HalfH = 0;        // horizontal half-angle, radians
  double HalfV = 0;        // vertical half-angle
  bool Round = true;       // both half-angles equal
  double Exponent = 0;     // for a round loudspeaker
  // Below this cos²θ the directivity is at its floor whatever the direction: the exponent of
  // the wider angle is the smallest, and its power the largest.
  double FloorCos2 = 0;
  std::vector<Source> Sources;
};

Field FieldOf(const MapSource& source, const RoomLayout& layout) {
  Field f;
  f.Energy1m = std::pow(10.0, source.SensitivityDb / 10) * source.TappedPowerW;
  // A half-angle a rounding away from a right angle (180° in degrees) is one: no fall-off, rather
  // than an exponent of a cosine of 10⁻¹⁶ that the kernel's floats cannot follow.
  const auto half = [](double degrees) {
    const double h = Radians(degrees) / 2;
    return std::fabs(h - std::numbers::pi / 2) < 1e-12 ? std::numbers::pi / 2 : h;
  };
  f.HalfH = half(source.HorizontalDeg);
  f.HalfV = half(source.VerticalDeg);
  f.Round = source.HorizontalDeg == source.VerticalDeg;
  f.Exponent = EnergyExponent(f.HalfH);
  const double smallest = std::min(f.Exponent, EnergyExponent(f.HalfV));
  f.FloorCos2 = smallest > 0 ? std::pow(kFloorEnergy, 1 / smallest) : 0;
  f.Sources.reserve(layout.Speakers.size());
  for (const PlacedSpeaker& s : layout.Speakers) {
    // A share that is not a number gives nothing rather than poisoning every sum.
    const double share = std::isfinite(s.PowerShare) && s.PowerShare > 0 ? s.PowerShare : 0;
    Source src{s.X, s.Y, s.Z, s.AimX, s.AimY, s.AimZ, 1, 0, 0, 0, 0, 0, share};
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
    f.ShareSum += share;
  }
  f.Reverberant = f.Energy1m * f.ShareSum * source.ReverberantShare;
  return f;
}

KernelSpeakers KernelOf(const Field& f) {
  KernelSpeakers k;
  k.Round = f.Round;
  k.Exponent = static_cast<float>(f.Exponent);
  const double a2 = f.HalfH * f.HalfH, b2 = f.HalfV * f.HalfV;
  const double right2 = std::numbers::pi * std::numbers::pi / 4;
  k.WeightH = static_cast<float>(b2);
  k.WeightV = static_cast<float>(a2);
  k.HalfProduct2 = static_cast<float>(a2 * b2);
  k.RestH = static_cast<float>(b2 * (right2 - a2) / right2);
  k.RestV = static_cast<float>(a2 * (right2 - b2) / right2);
  k.FloorCos2 = static_cast<float>(f.FloorCos2);
  for (const Source& s : f.Sources) {
    const auto put = [](std::vector<float>& to, double value) {
      to.push_back(static_cast<float>(value));
    };
    put(k.X, s.X);
    put(k.Y, s.Y);
    put(k.Z, s.Z);
    put(k.AimX, s.AimX);
    put(k.AimY, s.AimY);
    put(k.AimZ, s.AimZ);
    put(k.HX, s.HX);
    put(k.HY, s.HY);
    put(k.UX, s.UX);
    put(k.UY, s.UY);
    put(k.UZ, s.UZ);
    put(k.Share, s.Share);
  }
  return k;
}

// The directivity as an energy factor, for the vector v from the loudspeaker to the point.
double DirectivityEnergy(const Field& f, const Source& s, double vx, double vy, double vz,
                         double d2) {
  const double along = s.AimX * vx + s.AimY * vy + s.AimZ * vz;
  if (!(along > 0) || along * along < f.FloorCos2 * d2) {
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

// The energy at one point, loudspeaker by loudspeaker in double precision: for a level asked at
// a single place (the window's pointer, the fewest search's probes).
double EnergyAt(const Field& f, double x, double y, double z) {
  double sum = 0;
  for (const Source& s : f.Sources) {
    const double vx = x - s.X, vy = y - s.Y, vz = z - s.Z;
    const double d2 = vx * vx + vy * vy + vz * vz;
    const double g = d2 > 0 ? DirectivityEnergy(f, s, vx, vy, vz, d2) : 1;
    sum += s.Share * g / std::max(d2, 1.0);
  }
  return f.Energy1m * sum;
}

// A map's rows one after another: each row's direct energies (relative to Energy1m) and their
// levels with the reverberant field, for `use(j, energies, levels)`.
template <typename Use>
void EachRow(const Field& field, const MapGrid& grid, Use&& use) {
  const KernelSpeakers kernel = KernelOf(field);
  std::vector<float> energies(KernelPoints(grid.PointsX));
  std::vector<float> levels(energies.size());
  for (int j = 0; j < grid.PointsY; ++j) {
    RowEnergies(kernel, grid.StepM, grid.PointsX, grid.Y(j), grid.HeightM, energies.data());
    LevelsOf(energies.data(), grid.PointsX, static_cast<float>(field.Energy1m),
             static_cast<float>(field.Reverberant), levels.data());
    use(j, energies, levels);
  }
}

// What a meter reads: the direct field and the reverberant field together.
double TotalEnergyAt(const Field& f, double x, double y, double z) {
  return EnergyAt(f, x, y, z) + f.Reverberant;
}

double LevelOf(double energy) {
  // An empty layout has no level; the lowest finite figure keeps every sum a number.
  return energy > 0 ? 10 * std::log10(energy) : -std::numeric_limits<double>::max();
}

// A level of no power (no loudspeaker gives any) is the lowest finite one, as for a single point.
double FiniteLevel(float level) {
  return std::isfinite(level) ? double{level} : LevelOf(0);
}

// The direct field alone, for the index of a point.
void DirectLevels(const Field& field, int points, const std::vector<float>& energies,
                  std::vector<float>& levels) {
  LevelsOf(energies.data(), points, static_cast<float>(field.Energy1m), 0, levels.data());
}

}  // namespace

MapSource MapSourceOf(const ResolvedRoom& r) {
  MapSource source;
  source.SensitivityDb = r.Speaker.SensitivityDb;
  // The loudspeaker's transformer gives P × tap; only the first page rounds it to whole watts.
  const double tapped = r.Speaker.PowerW * TapFactor(TapOfPlace(r.Tap));
  source.TappedPowerW = std::isfinite(tapped) && tapped > 0 ? tapped : 1;
  source.HorizontalDeg = r.DirectivityDeg;
  // A ceiling loudspeaker has one angle, the same all round its axis.
  source.VerticalDeg = r.Mount == MountType::Ceiling ? r.DirectivityDeg : r.VerticalDeg;
  if (const auto acoustics = RoomAcousticsOf(r)) {
    source.ReverberantShare =
        ReverberantShare(*acoustics, MolloyQ(source.HorizontalDeg, source.VerticalDeg));
  }
  return source;
}

MapGrid MapGridOf(const ResolvedRoom& room) {
  MapGrid grid;
  grid.HeightM = CheckHeight(room);
  // An outline's lattice covers its enclosing rectangle from the rectangle's corner, as a
  // rectangle's covers the room; only the points on the floor count.
  const double length = std::isfinite(room.BoxLengthM) ? room.BoxLengthM : 0;
  const double width = std::isfinite(room.BoxWidthM) ? room.BoxWidthM : 0;
  const auto points = [&](double step) {
    const auto along = [step](double side) {
      return std::max(1.0, std::round(std::min(side / step, 1e9)));
    };
    return std::pair<double, double>(along(length), along(width));
  };
  // Start at the coarser step that the room's area asks for, then go up until it fits: a few
  // steps at most, whatever the room's size.
  const double needed = std::sqrt(std::max(length * width, 0.0) / kMaxMapPoints);
  double k = std::max(0.0, std::floor((needed - kMapStepM) / kCoarserStepM) - 2);
  double step = kMapStepM + k * kCoarserStepM;
  while (points(step).first * points(step).second > kMaxMapPoints) {
    // Rooms far larger than a file may hold step on by a thousandth of the step at least.
    k += std::max(1.0, std::floor(k / 1000));
    step = kMapStepM + k * kCoarserStepM;
  }
  grid.StepM = step;
  grid.PointsX = static_cast<int>(points(step).first);
  grid.PointsY = static_cast<int>(points(step).second);
  if (!room.Outline.empty()) {
    grid.Inside.resize(static_cast<std::size_t>(grid.PointsX) * grid.PointsY);
    // Column by column: where each crosses the floor, rather than every point asked apart.
    for (int i = 0; i < grid.PointsX; ++i) {
      for (const Span& span : CrossSection(room.Outline, grid.X(i))) {
        const int from = std::max(0, static_cast<int>(std::ceil(span.Y0 / grid.StepM - 0.5)));
        const int to =
            std::min(grid.PointsY - 1, static_cast<int>(std::floor(span.Y1 / grid.StepM - 0.5)));
        for (int j = from; j <= to; ++j) {
          grid.Inside[static_cast<std::size_t>(j) * grid.PointsX + i] = 1;
        }
      }
    }
  }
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
  return LevelOf(TotalEnergyAt(FieldOf(source, layout), x, y, z));
}

int MapGrid::InsidePoints() const {
  if (Inside.empty()) {
    return PointsX * PointsY;
  }
  return static_cast<int>(
      std::count_if(Inside.begin(), Inside.end(), [](std::uint8_t inside) { return inside != 0; }));
}

LevelMap ComputeLevelMap(const ResolvedRoom& room, const RoomLayout& layout) {
  return ComputeLevelMap(room, layout, MapGridOf(room));
}

LevelMap ComputeLevelMap(const ResolvedRoom& room, const RoomLayout& layout, MapGrid grid) {
  const Field field = FieldOf(MapSourceOf(room), layout);
  LevelMap map;
  map.Grid = std::move(grid);
  const MapGrid& g = map.Grid;
  map.Levels.assign(static_cast<std::size_t>(g.PointsX) * g.PointsY,
                    std::numeric_limits<float>::quiet_NaN());
  EachRow(field, g, [&](int j, const std::vector<float>&, const std::vector<float>& levels) {
    for (int i = 0; i < g.PointsX; ++i) {
      if (g.IsInside(i, j)) {
        map.Levels[static_cast<std::size_t>(j) * g.PointsX + i] =
            levels[static_cast<std::size_t>(i)];
      }
    }
  });
  return map;
}

bool ReachesThreshold(double levelDb, double thresholdDb) {
  return std::round(levelDb * 100) / 100 >= std::round(thresholdDb * 100) / 100;
}

namespace {

// The index of the room's points, from what is the same at all of them.
std::optional<StiRoom> StiRoomOf(const ResolvedRoom& room, const MapSource& source,
                                 const Field& field) {
  const auto acoustics = RoomAcousticsOf(room);
  if (!acoustics || !(field.Energy1m * field.ShareSum > 0)) {
    return std::nullopt;
  }
  const double q = MolloyQ(source.HorizontalDeg, source.VerticalDeg);
  const BandValues offsets = AnnouncementOffsetsDb();
  const double powerDb =
      SoundPowerLevelDb(source.SensitivityDb, source.TappedPowerW * field.ShareSum, q);
  return StiRoom(acoustics->ReverberationS,
                 ReverberantBandsDb(powerDb, acoustics->RoomConstantM2, offsets),
                 acoustics->NoiseDb, offsets);
}

}  // namespace

std::optional<double> StiCeiling(const ResolvedRoom& room, const RoomLayout& layout) {
  const MapSource source = MapSourceOf(room);
  const Field field = FieldOf(source, layout);
  const auto acoustics = RoomAcousticsOf(room);
  if (!acoustics || layout.Speakers.empty() || !(field.Energy1m * field.ShareSum > 0)) {
    return std::nullopt;
  }
  // Every loudspeaker on its axis at the nearest distance a listener can have, and no noise: the
  // direct field grows with the count exactly as the reverberant one does, so no count beats this.
  const double height = MapGridOf(room).HeightM;
  double nearest = std::numeric_limits<double>::infinity();
  for (const PlacedSpeaker& s : layout.Speakers) {
    nearest = std::min(nearest, std::fabs(s.Z - height));
  }
  nearest = std::max(nearest, 1.0);
  const double q = MolloyQ(source.HorizontalDeg, source.VerticalDeg);
  const BandValues offsets = AnnouncementOffsetsDb();
  const double powerDb =
      SoundPowerLevelDb(source.SensitivityDb, source.TappedPowerW * field.ShareSum, q);
  BandValues silence{};
  silence.fill(-200);
  const StiRoom sti(acoustics->ReverberationS,
                    ReverberantBandsDb(powerDb, acoustics->RoomConstantM2, offsets), silence,
                    offsets);
  return sti.PointSti(LevelOf(field.Energy1m * field.ShareSum / (nearest * nearest)));
}

MapSummary SummariseLevelMap(const ResolvedRoom& room, const RoomLayout& layout,
                             double thresholdDb) {
  return SummariseLevelMap(room, layout, thresholdDb, MapGridOf(room));
}

MapSummary SummariseLevelMap(const ResolvedRoom& room, const RoomLayout& layout, double thresholdDb,
                             const MapGrid& grid) {
  const MapSource source = MapSourceOf(room);
  const Field field = FieldOf(source, layout);
  const std::optional<StiRoom> sti = StiRoomOf(room, source, field);
  MapSummary summary;
  summary.HeightM = grid.HeightM;
  summary.StepM = grid.StepM;
  summary.PointsX = grid.PointsX;
  summary.PointsY = grid.PointsY;
  summary.ThresholdDb = thresholdDb;
  summary.Reverberant = source.ReverberantShare > 0;
  const int total = grid.InsidePoints();
  summary.Points = total;
  if (layout.Speakers.empty() || total <= 0) {
    return summary;
  }
  // Whether a level reaches the threshold, as ReachesThreshold decides it: its hundredths
  // rounded half away from zero reach the threshold's.
  const double hundredths = std::round(thresholdDb * 100);
  const double cut = hundredths - 0.5;
  const auto reaches = [&](double level) {
    const double x = level * 100;
    return x > cut || (x == cut && cut >= 0);
  };
  float minDb = std::numeric_limits<float>::infinity();
  float maxDb = -minDb;
  double sum = 0;
  int ok = 0;
  const IntelligibilityCriteria& criteria = *FindIntelligibilityCriteria("sti-0.50");
  std::vector<double> direct;
  std::vector<float> directRow(KernelPoints(grid.PointsX));
  EachRow(field, grid,
          [&](int j, const std::vector<float>& energies, const std::vector<float>& levels) {
            if (sti) {
              LevelsOf(energies.data(), grid.PointsX, static_cast<float>(field.Energy1m), 0,
                       directRow.data());
            }
            // Four sums side by side, so that a point does not wait for the one before.
            std::array<double, 4> sums{};
            for (int i = 0; i < grid.PointsX; ++i) {
              if (!grid.IsInside(i, j)) {
                continue;
              }
              const float level = levels[static_cast<std::size_t>(i)];
              minDb = std::min(minDb, level);
              maxDb = std::max(maxDb, level);
              sums[static_cast<std::size_t>(i) & 3] += level;
              ok += reaches(level) ? 1 : 0;
              if (sti) {
                direct.push_back(FiniteLevel(directRow[static_cast<std::size_t>(i)]));
              }
            }
            sum += (sums[0] + sums[1]) + (sums[2] + sums[3]);
          });
  if (sti) {
    double stiMin = 1, stiSum = 0;
    int stiOk = 0;
    PointStis(*sti, direct);
    for (const double point : direct) {
      stiMin = std::min(stiMin, point);
      stiSum += point;
      stiOk += point >= criteria.PointBound ? 1 : 0;
    }
    summary.Sti = StiSummary{total,
                             stiMin,
                             stiSum / total,
                             static_cast<double>(stiOk) / total,
                             criteria.PointBound,
                             criteria.MeanBound,
                             criteria.ShareBound};
  }
  summary.MinDb = FiniteLevel(minDb);
  summary.MaxDb = FiniteLevel(maxDb);
  summary.MeanDb = std::isfinite(sum) ? sum / total : LevelOf(0);
  summary.ShareOk = static_cast<double>(ok) / total;
  summary.FailingPoints = total - ok;
  return summary;
}

std::vector<double> DirectLevelsDb(const ResolvedRoom& room, const RoomLayout& layout,
                                   const MapGrid& grid) {
  const Field field = FieldOf(MapSourceOf(room), layout);
  std::vector<double> levels(static_cast<std::size_t>(grid.PointsX) * grid.PointsY,
                             std::numeric_limits<double>::quiet_NaN());
  std::vector<float> direct(KernelPoints(grid.PointsX));
  EachRow(field, grid, [&](int j, const std::vector<float>& energies, const std::vector<float>&) {
    DirectLevels(field, grid.PointsX, energies, direct);
    for (int i = 0; i < grid.PointsX; ++i) {
      if (grid.IsInside(i, j)) {
        levels[static_cast<std::size_t>(j) * grid.PointsX + i] =
            FiniteLevel(direct[static_cast<std::size_t>(i)]);
      }
    }
  });
  return levels;
}

std::optional<StiRoom> StiRoomOf(const ResolvedRoom& room, const RoomLayout& layout) {
  if (layout.Speakers.empty()) {
    return std::nullopt;
  }
  const MapSource source = MapSourceOf(room);
  return StiRoomOf(room, source, FieldOf(source, layout));
}

void PointStis(const StiRoom& room, std::vector<double>& levelsDb) {
  double low = std::numeric_limits<double>::infinity(), high = -low;
  std::size_t points = 0;
  for (const double level : levelsDb) {
    if (!std::isnan(level)) {
      low = std::min(low, level);
      high = std::max(high, level);
      ++points;
    }
  }
  if (points == 0) {
    return;
  }
  if (2 * StiCurve::Nodes(low, high) >= points) {
    for (double& level : levelsDb) {
      level = std::isnan(level) ? level : room.PointSti(level);
    }
    return;
  }
  const StiCurve curve(room, low, high);
  for (double& level : levelsDb) {
    level = std::isnan(level) ? level : curve.At(level);
  }
}

}  // namespace planner
