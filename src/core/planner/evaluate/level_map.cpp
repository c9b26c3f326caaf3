// The level map: each loudspeaker's level from its sensitivity, tapped power, distance and
// directivity, the loudspeakers added as energies, at cell centres of the check plane.
#include "core/planner/evaluate/level_map.h"

#include <algorithm>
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

  // Every loudspeaker's position again, padded to whole blocks, for the floor term that every
  // pair of point and loudspeaker gets.
  std::vector<float> BlockX, BlockY, BlockZ, BlockShare;
  // The loudspeakers aimed straight down, by square cells of the plan, so that a point looks
  // only at those near enough to be above the floor; the others are looked at one by one.
  double CellM = 0;
  int CellsX = 0, CellsY = 0;
  std::vector<std::vector<int>> Cells;
  double HighestDownZ = 0;
  std::vector<int> Others;
};

constexpr std::size_t kBlock = 8;
// A position for the padding of the blocks: so far away that its floor term is nothing.
constexpr float kFarAway = 1e15f;

bool AimedDown(const Source& s) {
  return s.AimX == 0 && s.AimY == 0 && s.AimZ < 0;
}

// The radius, on the plan, within which a loudspeaker aimed down `height` above a point leaves
// the floor of its directivity: cos²θ ≥ FloorCos2.
double AboveFloorRadius(const Field& f, double height) {
  return height * std::sqrt(1 / f.FloorCos2 - 1);
}

void IndexSources(Field& f) {
  const std::size_t n = f.Sources.size();
  const std::size_t padded = (n + kBlock - 1) / kBlock * kBlock;
  f.BlockX.assign(padded, kFarAway);
  f.BlockY.assign(padded, kFarAway);
  f.BlockZ.assign(padded, kFarAway);
  f.BlockShare.assign(padded, 0);
  double maxX = 0, maxY = 0;
  for (std::size_t k = 0; k < n; ++k) {
    f.BlockX[k] = static_cast<float>(f.Sources[k].X);
    f.BlockY[k] = static_cast<float>(f.Sources[k].Y);
    f.BlockZ[k] = static_cast<float>(f.Sources[k].Z);
    f.BlockShare[k] = static_cast<float>(f.Sources[k].Share);
    if (AimedDown(f.Sources[k])) {
      f.HighestDownZ = std::max(f.HighestDownZ, f.Sources[k].Z);
      maxX = std::max(maxX, f.Sources[k].X);
      maxY = std::max(maxY, f.Sources[k].Y);
    }
  }
  // Cells as large as the radius at 1.5 m below the highest loudspeaker: a point looks at a few
  // cells around it. Without a floor every loudspeaker is near.
  double cell = f.FloorCos2 > 0 ? AboveFloorRadius(f, 1.5) : 0;
  // No more cells than a few per loudspeaker: larger cells only mean more loudspeakers to look at.
  const double cellLimit = 4.0 * std::max<double>(static_cast<double>(n), 64);
  const auto cells = [&](double size) { return (maxX / size + 1) * (maxY / size + 1); };
  if (cell > 0 && std::isfinite(cell) && cells(cell) > cellLimit) {
    cell = std::sqrt((maxX + 1) * (maxY + 1) / cellLimit) * 1.01;
    while (cells(cell) > cellLimit) {
      cell *= 1.5;
    }
  }
  const bool gridded = cell > 0 && std::isfinite(cell) && cells(cell) <= cellLimit;
  if (gridded) {
    f.CellM = cell;
    f.CellsX = static_cast<int>(maxX / cell) + 1;
    f.CellsY = static_cast<int>(maxY / cell) + 1;
    f.Cells.resize(static_cast<std::size_t>(f.CellsX) * f.CellsY);
  }
  for (std::size_t k = 0; k < n; ++k) {
    const Source& s = f.Sources[k];
    if (gridded && AimedDown(s) && s.X >= 0 && s.Y >= 0) {
      const int cx = static_cast<int>(s.X / cell), cy = static_cast<int>(s.Y / cell);
      f.Cells[static_cast<std::size_t>(cy) * f.CellsX + cx].push_back(static_cast<int>(k));
    } else {
      f.Others.push_back(static_cast<int>(k));
    }
  }
}

Field FieldOf(const MapSource& source, const RoomLayout& layout) {
  Field f;
  f.Energy1m = std::pow(10.0, source.SensitivityDb / 10) * source.TappedPowerW;
  f.HalfH = Radians(source.HorizontalDeg) / 2;
  f.HalfV = Radians(source.VerticalDeg) / 2;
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
  IndexSources(f);
  return f;
}

// The directivity as an energy factor, for the vector v from the loudspeaker to the point.
double DirectivityEnergy(const Field& f, const Source& s, double vx, double vy, double vz,
                         double d2) {
  const double along = s.AimX * vx + s.AimY * vy + s.AimZ * vz;
  // Behind the loudspeaker, and far off its axis (most pairs in a big room), the floor holds:
  // no power to work out.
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
  // Single precision is ample here (a relative 1e-7 is a millionth of a decibel) and twice as fast.
  return std::max(
      static_cast<double>(std::pow(static_cast<float>(cos2), static_cast<float>(exponent))),
      kFloorEnergy);
}

// Four lanes, the width every x86-64 processor has; two of them per block of eight.
using Lanes = float __attribute__((vector_size(4 * sizeof(float))));

// Σ floor · share / max(d², 1) over every loudspeaker, eight at a time in single precision: the
// floor term is at most a hundredth of a loudspeaker's energy, so its rounding (a relative 1e-7 per
// term) stays far below a thousandth of a decibel.
double FloorSum(const Field& f, double x, double y, double z) {
  Lanes low{}, high{};
  const Lanes one = Lanes{} + 1.0f;
  const Lanes floor = Lanes{} + static_cast<float>(kFloorEnergy);
  const Lanes px = Lanes{} + static_cast<float>(x), py = Lanes{} + static_cast<float>(y),
              pz = Lanes{} + static_cast<float>(z);
  const auto term = [&](std::size_t k) {
    Lanes sx, sy, sz, share;
    std::memcpy(&sx, &f.BlockX[k], sizeof sx);
    std::memcpy(&sy, &f.BlockY[k], sizeof sy);
    std::memcpy(&sz, &f.BlockZ[k], sizeof sz);
    std::memcpy(&share, &f.BlockShare[k], sizeof share);
    const Lanes dx = px - sx, dy = py - sy, dz = pz - sz;
    const Lanes d2 = dx * dx + dy * dy + dz * dz;
    return floor * share / (d2 < one ? one : d2);
  };
  for (std::size_t k = 0; k < f.BlockX.size(); k += kBlock) {
    low += term(k);
    high += term(k + 4);
  }
  const Lanes sum = low + high;
  return static_cast<double>(sum[0]) + sum[1] + sum[2] + sum[3];
}

// What one loudspeaker adds above the floor term at the point.
double AboveFloor(const Field& f, const Source& s, double x, double y, double z) {
  const double vx = x - s.X, vy = y - s.Y, vz = z - s.Z;
  const double d2 = vx * vx + vy * vy + vz * vz;
  const double g = d2 > 0 ? DirectivityEnergy(f, s, vx, vy, vz, d2) : 1;
  return s.Share * (g - kFloorEnergy) / std::max(d2, 1.0);
}

// The energy at a point: the floor term of every loudspeaker, and what the loudspeakers the
// point sees above their floor add to it.
double EnergyAt(const Field& f, double x, double y, double z) {
  double sum = FloorSum(f, x, y, z);
  if (!f.Cells.empty() && f.HighestDownZ > z) {
    const double r = AboveFloorRadius(f, f.HighestDownZ - z);
    const int x0 = std::max(0, static_cast<int>(std::floor((x - r) / f.CellM)));
    const int x1 = std::min(f.CellsX - 1, static_cast<int>(std::floor((x + r) / f.CellM)));
    const int y0 = std::max(0, static_cast<int>(std::floor((y - r) / f.CellM)));
    const int y1 = std::min(f.CellsY - 1, static_cast<int>(std::floor((y + r) / f.CellM)));
    for (int cy = y0; cy <= y1; ++cy) {
      for (int cx = x0; cx <= x1; ++cx) {
        for (const int k : f.Cells[static_cast<std::size_t>(cy) * f.CellsX + cx]) {
          sum += AboveFloor(f, f.Sources[static_cast<std::size_t>(k)], x, y, z);
        }
      }
    }
  }
  for (const int k : f.Others) {
    sum += AboveFloor(f, f.Sources[static_cast<std::size_t>(k)], x, y, z);
  }
  return f.Energy1m * sum;
}

// What a meter reads: the direct field and the reverberant field together.
double TotalEnergyAt(const Field& f, double x, double y, double z) {
  return EnergyAt(f, x, y, z) + f.Reverberant;
}

double LevelOf(double energy) {
  // An empty layout has no level; the lowest finite figure keeps every sum a number.
  return energy > 0 ? 10 * std::log10(energy) : -std::numeric_limits<double>::max();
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
  map.Levels.reserve(static_cast<std::size_t>(map.Grid.PointsX) * map.Grid.PointsY);
  for (int j = 0; j < map.Grid.PointsY; ++j) {
    for (int i = 0; i < map.Grid.PointsX; ++i) {
      map.Levels.push_back(map.Grid.IsInside(i, j)
                               ? static_cast<float>(LevelOf(TotalEnergyAt(
                                     field, map.Grid.X(i), map.Grid.Y(j), map.Grid.HeightM)))
                               : std::numeric_limits<float>::quiet_NaN());
    }
  }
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
  double minDb = std::numeric_limits<double>::infinity();
  double maxDb = -minDb;
  double sum = 0;
  int ok = 0;
  const IntelligibilityCriteria& criteria = *FindIntelligibilityCriteria("sti-0.50");
  double stiMin = 1, stiSum = 0;
  int stiOk = 0;
  for (int j = 0; j < grid.PointsY; ++j) {
    for (int i = 0; i < grid.PointsX; ++i) {
      if (!grid.IsInside(i, j)) {
        continue;
      }
      const double direct = EnergyAt(field, grid.X(i), grid.Y(j), grid.HeightM);
      const double level = LevelOf(direct + field.Reverberant);
      if (sti) {
        const double point = sti->PointSti(LevelOf(direct));
        stiMin = std::min(stiMin, point);
        stiSum += point;
        stiOk += point >= criteria.PointBound ? 1 : 0;
      }
      minDb = std::min(minDb, level);
      maxDb = std::max(maxDb, level);
      sum += level;
      ok += ReachesThreshold(level, thresholdDb) ? 1 : 0;
    }
  }
  summary.MinDb = minDb;
  summary.MaxDb = maxDb;
  summary.MeanDb = sum / total;
  summary.ShareOk = static_cast<double>(ok) / total;
  summary.FailingPoints = total - ok;
  if (sti) {
    summary.Sti = StiSummary{total,
                             stiMin,
                             stiSum / total,
                             static_cast<double>(stiOk) / total,
                             criteria.PointBound,
                             criteria.MeanBound,
                             criteria.ShareBound};
  }
  return summary;
}

std::vector<double> DirectLevelsDb(const ResolvedRoom& room, const RoomLayout& layout,
                                   const MapGrid& grid) {
  const Field field = FieldOf(MapSourceOf(room), layout);
  std::vector<double> levels;
  levels.reserve(static_cast<std::size_t>(grid.PointsX) * grid.PointsY);
  for (int j = 0; j < grid.PointsY; ++j) {
    for (int i = 0; i < grid.PointsX; ++i) {
      levels.push_back(grid.IsInside(i, j)
                           ? LevelOf(EnergyAt(field, grid.X(i), grid.Y(j), grid.HeightM))
                           : std::numeric_limits<double>::quiet_NaN());
    }
  }
  return levels;
}

std::optional<StiRoom> StiRoomOf(const ResolvedRoom& room, const RoomLayout& layout) {
  if (layout.Speakers.empty()) {
    return std::nullopt;
  }
  const MapSource source = MapSourceOf(room);
  return StiRoomOf(room, source, FieldOf(source, layout));
}

}  // namespace planner
