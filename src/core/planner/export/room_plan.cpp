// The content of a room's plan. The level map is computed again here (the evaluation keeps only
// its summary) and cut into bands whose edges sit on the threshold, so that the colours say at a
// glance where the announcement is not heard over the noise.
#include "core/planner/export/room_plan.h"
#include "core/planner/export/shown_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

#include "core/coverage/coverage_mount.h"
#include "core/numbers/numbers.h"
#include "core/planner/evaluate/level_map.h"
#include "core/planner/evaluate/sti_map.h"
#include "core/planner/export/sti_bands.h"
#include "core/planner/geometry/outline_geometry.h"

namespace planner {
namespace {

const NumberLocale kComma{",", ""};

// Bands run from kLowestBand below the threshold to kHighestBand above it; the outermost ones are
// open. The band width is the smallest of these that keeps the map within them.
constexpr int kLowestBand = -4;
constexpr int kHighestBand = 5;
constexpr std::array<double, 6> kBandWidthsDb{1, 2, 3, 5, 10, 20};

struct BandColour {
  int Aci;
  unsigned Rgb;
};

// Red to amber below the threshold, green to blue from it up: the CAD palette's full-strength
// hues, so that the drawing and the picture show the same colours.
constexpr std::array<BandColour, 10> kBandColours{{
    {10, 0xFF0000},
    {20, 0xFF3F00},
    {30, 0xFF7F00},
    {40, 0xFFBF00},
    {90, 0x00FF00},
    {110, 0x00FF7F},
    {130, 0x00FFFF},
    {140, 0x00BFFF},
    {150, 0x007FFF},
    {170, 0x0000FF},
}};

std::string Db(double value, const NumberLocale& numbers) {
  return FormatNumber(value, numbers) + " дБ";
}

double BandWidth(double minDb, double maxDb, double thresholdDb) {
  for (double width : kBandWidthsDb) {
    if (minDb >= thresholdDb + kLowestBand * width &&
        maxDb < thresholdDb + (kHighestBand + 1) * width) {
      return width;
    }
  }
  return kBandWidthsDb.back();
}

int BandIndex(double level, double thresholdDb, double width) {
  const double k = std::floor((level - thresholdDb) / width);
  return static_cast<int>(std::clamp(k, double{kLowestBand}, double{kHighestBand}));
}

LevelBand MakeBand(int index, double thresholdDb, double width, bool openBelow, bool openAbove,
                   const NumberLocale& numbers) {
  LevelBand band;
  band.Index = index;
  band.FromDb = thresholdDb + index * width;
  band.ToDb = band.FromDb + width;
  band.OpenBelow = openBelow;
  band.OpenAbove = openAbove;
  const BandColour colour = kBandColours[static_cast<std::size_t>(index - kLowestBand)];
  band.Aci = colour.Aci;
  band.Rgb = colour.Rgb;
  band.Failing = index < 0;
  if (openBelow) {
    band.Label = "ниже " + Db(band.ToDb, numbers);
  } else if (openAbove) {
    band.Label = Db(band.FromDb, numbers) + " и выше";
  } else {
    band.Label = FormatNumber(band.FromDb, numbers) + "–" + Db(band.ToDb, numbers);
  }
  return band;
}

// Points along an arc around (cx, cy), counter-clockwise from `from` to `to`.
void AddArc(std::vector<PlanPoint>& out, double cx, double cy, double r, double from, double to) {
  constexpr int kStepsPerTurn = 96;
  const int steps = std::max(
      4, static_cast<int>(std::ceil(kStepsPerTurn * (to - from) / (2 * std::numbers::pi))));
  for (int k = 0; k <= steps; ++k) {
    const double a = from + (to - from) * k / steps;
    out.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
}

// A horn's footprint turned to its aim: (along, across) from the foot of the horn.
std::vector<PlanPoint> Footprint(const HornFootprint& f, const PlacedSpeaker& s) {
  const double aim = std::atan2(s.AimY, s.AimX);
  const double ux = std::cos(aim), uy = std::sin(aim);
  std::vector<PlanPoint> local;
  if (f.Ellipse) {
    const double centre = (f.NearM + f.FarM) / 2;
    const double depth = (f.FarM - f.NearM) / 2;
    constexpr int kSteps = 96;
    for (int k = 0; k < kSteps; ++k) {
      const double a = 2 * std::numbers::pi * k / kSteps;
      local.push_back({centre + depth * std::cos(a), f.FarHalfWidthM * std::sin(a)});
    }
  } else {
    local = {{f.NearM, -f.NearHalfWidthM},
             {f.FarM, -f.FarHalfWidthM},
             {f.FarM, f.FarHalfWidthM},
             {f.NearM, f.NearHalfWidthM}};
  }
  std::vector<PlanPoint> out;
  for (const PlanPoint& p : local) {
    out.push_back({s.X + p.X * ux - p.Y * uy, s.Y + p.X * uy + p.Y * ux});
  }
  return out;
}

// The polygon cut at one side of the room (Sutherland and Hodgman): `inside` says whether a point
// is on the room's side, `cross` where an edge meets the wall.
template <typename Inside, typename Cross>
std::vector<PlanPoint> CutAt(const std::vector<PlanPoint>& polygon, Inside inside, Cross cross) {
  std::vector<PlanPoint> out;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const PlanPoint& a = polygon[i];
    const PlanPoint& b = polygon[(i + 1) % polygon.size()];
    if (inside(a)) {
      out.push_back(a);
      if (!inside(b)) {
        out.push_back(cross(a, b));
      }
    } else if (inside(b)) {
      out.push_back(cross(a, b));
    }
  }
  return out;
}

std::vector<PlanPoint> ClippedToRoom(std::vector<PlanPoint> polygon, double length, double width) {
  const auto atX = [](double x) {
    return [x](const PlanPoint& a, const PlanPoint& b) {
      return PlanPoint{x, a.Y + (b.Y - a.Y) * (x - a.X) / (b.X - a.X)};
    };
  };
  const auto atY = [](double y) {
    return [y](const PlanPoint& a, const PlanPoint& b) {
      return PlanPoint{a.X + (b.X - a.X) * (y - a.Y) / (b.Y - a.Y), y};
    };
  };
  polygon = CutAt(
      polygon, [](const PlanPoint& p) { return p.X >= 0; }, atX(0));
  polygon = CutAt(
      polygon, [&](const PlanPoint& p) { return p.X <= length; }, atX(length));
  polygon = CutAt(
      polygon, [](const PlanPoint& p) { return p.Y >= 0; }, atY(0));
  polygon = CutAt(
      polygon, [&](const PlanPoint& p) { return p.Y <= width; }, atY(width));
  return polygon.size() >= 3 ? polygon : std::vector<PlanPoint>{};
}

// Of a zone cut at an outline's walls, the part a drawing shows: where a wall juts into the zone
// it may fall apart, and the largest part is the one around its loudspeaker.
std::vector<PlanPoint> LargestPart(const std::vector<PlanPolygon>& parts) {
  const PlanPolygon* largest = nullptr;
  double area = 0;
  for (const PlanPolygon& part : parts) {
    if (const double a = OutlineArea(part); a > area) {
      area = a;
      largest = &part;
    }
  }
  return largest != nullptr ? *largest : std::vector<PlanPoint>{};
}

std::vector<WallDimension> WallDimensions(const PlanPolygon& outline, const NumberLocale& numbers) {
  std::vector<WallDimension> walls;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const PlanPoint& a = outline[i];
    const PlanPoint& b = outline[(i + 1) % outline.size()];
    const double length = std::hypot(b.X - a.X, b.Y - a.Y);
    if (!(length > 0)) {
      continue;
    }
    // Counter-clockwise the floor lies to the left of each wall, so out is to the right.
    walls.push_back(
        {a, b, (b.Y - a.Y) / length, -(b.X - a.X) / length, PlanLength(length, numbers) + " м"});
  }
  return walls;
}

// Whether the circle around `centre` lies within the room's walls.
bool Inside(const ResolvedRoom& room, PlanPoint centre, double radius) {
  if (room.Outline.empty()) {
    return centre.X - radius >= 0 && centre.X + radius <= room.LengthM && centre.Y - radius >= 0 &&
           centre.Y + radius <= room.WidthM;
  }
  return OutlineCovers(room.Outline, centre) && DistanceToWall(room.Outline, centre) >= radius;
}

std::vector<CoveredZone> Zones(const ResolvedRoom& room, const RoomResult& result,
                               double checkHeight) {
  std::vector<CoveredZone> zones;
  const double halfAngle = room.DirectivityDeg / 2 * std::numbers::pi / 180;
  for (const auto& speaker : result.Layout.Speakers) {
    CoveredZone zone;
    zone.X = speaker.X;
    zone.Y = speaker.Y;
    const double drop = speaker.Z - checkHeight;
    std::vector<PlanPoint> outline;
    if (room.Mount == MountType::Ceiling) {
      zone.RadiusM = drop > 0 ? CeilingCoverOf(drop, std::min(halfAngle, 1.5)).RadiusM : 0;
      AddArc(outline, zone.X, zone.Y, zone.RadiusM, 0, 2 * std::numbers::pi);
      outline.pop_back();
    } else if (result.Figures) {
      // A wall loudspeaker reaches its horizontal reach on the plane; a horn's range is slant.
      const CoverageFigures& f = *result.Figures;
      zone.RadiusM =
          f.ReachM ? *f.ReachM : std::sqrt(std::max(0.0, f.RangeM * f.RangeM - drop * drop));
      zone.Circle = halfAngle >= std::numbers::pi;
      const double aim = std::atan2(speaker.AimY, speaker.AimX);
      zone.FromRad = aim - halfAngle;
      zone.ToRad = aim + halfAngle;
      if (f.Footprint) {
        outline = Footprint(*f.Footprint, speaker);
      } else if (zone.Circle) {
        AddArc(outline, zone.X, zone.Y, zone.RadiusM, 0, 2 * std::numbers::pi);
        outline.pop_back();
      } else {
        outline.push_back({zone.X, zone.Y});
        AddArc(outline, zone.X, zone.Y, zone.RadiusM, zone.FromRad, zone.ToRad);
      }
    }
    const bool finite = std::all_of(outline.begin(), outline.end(), [](const PlanPoint& p) {
      return std::isfinite(p.X) && std::isfinite(p.Y);
    });
    const bool round = room.Mount == MountType::Ceiling ||
                       (result.Figures && zone.Circle && !result.Figures->Footprint);
    if (zone.RadiusM > 0 && std::isfinite(zone.RadiusM) && finite) {
      zone.Round = round;
      zone.Whole = round && Inside(room, {zone.X, zone.Y}, zone.RadiusM);
      zone.Outline = room.Outline.empty()
                         ? ClippedToRoom(std::move(outline), room.LengthM, room.WidthM)
                         : LargestPart(ClipToOutline(outline, room.Outline));
      zones.push_back(std::move(zone));
    }
  }
  return zones;
}

// Cells of each map row that fall into the same band, merged into one run; `bandOf` gives a
// cell's band, or none for a point outside the room. The cells of the last column and row reach
// the walls however the room's sides divide by the step.
template <typename BandOf>
std::vector<BandRun> MergedRuns(const MapGrid& grid, double lengthM, double widthM, BandOf bandOf) {
  std::vector<BandRun> runs;
  for (int j = 0; j < grid.PointsY; ++j) {
    const double y0 = j * grid.StepM;
    const double y1 = j + 1 == grid.PointsY ? widthM : std::min(widthM, y0 + grid.StepM);
    int runStart = -1;
    int runBand = 0;
    const auto close = [&](int end) {
      if (runStart >= 0) {
        const double x1 = end == grid.PointsX ? lengthM : std::min(lengthM, end * grid.StepM);
        runs.push_back({runStart * grid.StepM, y0, x1, y1, runBand});
      }
      runStart = -1;
    };
    for (int i = 0; i < grid.PointsX; ++i) {
      const std::optional<int> band = bandOf(i, j);
      if (!band) {
        close(i);
        continue;
      }
      if (runStart >= 0 && *band != runBand) {
        close(i);
      }
      if (runStart < 0) {
        runStart = i;
        runBand = *band;
      }
    }
    close(grid.PointsX);
  }
  return runs;
}

// The map as bands and merged runs of cells.
void AddMap(RoomPlan& plan, const LevelMap& map, const NumberLocale& numbers) {
  const MapGrid& grid = map.Grid;
  const auto points =
      static_cast<std::size_t>(grid.PointsX) * static_cast<std::size_t>(grid.PointsY);
  if (grid.PointsX <= 0 || grid.PointsY <= 0 || map.Levels.size() != points) {
    return;
  }
  double minDb = std::numeric_limits<double>::infinity();
  double maxDb = -minDb;
  for (float level : map.Levels) {
    if (std::isfinite(level)) {
      minDb = std::min(minDb, double{level});
      maxDb = std::max(maxDb, double{level});
    }
  }
  if (!std::isfinite(minDb)) {
    return;
  }
  const double width = BandWidth(minDb, maxDb, plan.ThresholdDb);
  const int lowest = BandIndex(minDb, plan.ThresholdDb, width);
  const int highest = BandIndex(maxDb, plan.ThresholdDb, width);
  for (int k = lowest; k <= highest; ++k) {
    plan.Bands.push_back(
        MakeBand(k, plan.ThresholdDb, width, k == kLowestBand, k == kHighestBand, numbers));
  }
  plan.Runs = MergedRuns(grid, plan.LengthM, plan.WidthM, [&](int i, int j) -> std::optional<int> {
    // To a hundredth of a decibel, as the checks and the summary count the points.
    const double level = std::round(map.At(i, j) * 100) / 100;
    if (!std::isfinite(level)) {
      return std::nullopt;
    }
    ++plan.MapPoints;
    plan.FailingPoints += ReachesThreshold(level, plan.ThresholdDb) ? 0 : 1;
    return BandIndex(level, plan.ThresholdDb, width) - lowest;
  });
}

// The STI drawing: the map's points in their bands, and the summary's figures, which are the
// check's.
void AddStiMap(RoomPlan& plan, const StiMap& map, const RoomResult& result,
               const NumberLocale& numbers) {
  const MapGrid& grid = map.Grid;
  if (grid.PointsX <= 0 || grid.PointsY <= 0 ||
      map.Sti.size() != static_cast<std::size_t>(grid.PointsX) * grid.PointsY) {
    return;
  }
  StiPlan sti;
  sti.Title = "Разборчивость речи, STI";
  sti.Runs = MergedRuns(grid, plan.LengthM, plan.WidthM, [&](int i, int j) -> std::optional<int> {
    const double point = map.At(i, j);
    if (std::isnan(point)) {
      return std::nullopt;
    }
    return StiBandIndexOf(point);
  });
  sti.Subtitle = "STI на высоте " + PlanLength(grid.HeightM, numbers) + " м, шаг " +
                 PlanLength(grid.StepM, numbers) + " м";
  if (result.Map && result.Map->Sti) {
    const StiSummary& s = *result.Map->Sti;
    // A figure short of its bound never reads as the bound, as the check writes it.
    const auto figure = [&numbers](double value, double bound, int decimals) {
      while (value < bound && decimals < 4 &&
             FormatFixed(value, decimals, numbers) == FormatFixed(bound, decimals, numbers)) {
        ++decimals;
      }
      return FormatFixed(value, decimals, numbers);
    };
    sti.Subtitle += ": среднее " + figure(s.MeanSti, s.MeanBound, 2) + ", наименьшее " +
                    FormatFixed(s.MinSti, 2, numbers) + ", не ниже " +
                    FormatFixed(s.PointBound, 2, numbers) + " в " +
                    figure(s.ShareOk * 100, s.ShareBound * 100, 0) + " % точек";
  }
  plan.Sti = std::move(sti);
}

}  // namespace

NumberLocale PlanNumbers() {
  return kComma;
}

std::string PlanLength(double metres, const NumberLocale& numbers) {
  return FormatNumber(std::round(metres * 100) / 100, numbers);
}

RoomPlan MakeRoomPlan(const ResolvedRoom& room, const RoomResult& result,
                      const NumberLocale& numbers) {
  if (result.Stopped || result.Layout.Speakers.empty()) {
    return MakeRoomPlan(room, result, nullptr, numbers);
  }
  const LevelMap map = ComputeLevelMap(room, result.Layout);
  return MakeRoomPlan(room, result, &map, numbers);
}

RoomPlan MakeRoomPlan(const ResolvedRoom& room, const RoomResult& result, const LevelMap* map,
                      const NumberLocale& numbers) {
  RoomPlan plan;
  plan.LengthM = room.BoxLengthM;
  plan.WidthM = room.BoxWidthM;
  plan.Outline = room.Outline;
  plan.Walls = WallDimensions(room.Outline, numbers);
  plan.CheckHeightM = CheckHeight(room);
  // The evaluation worked the threshold out from the room's rules; a room without a map is held
  // to noise + overlap, which only the subtitle shows.
  plan.ThresholdDb = room.NoiseDb + room.OverlapDb;
  if (result.Map) {
    plan.ThresholdDb = result.Map->ThresholdDb;
    plan.ThresholdClause = result.Map->ThresholdClause;
  }
  const std::string& clause = plan.ThresholdClause;
  plan.ThresholdText = (clause.empty() ? std::string("шум + перекрытие") : "п. " + clause) +
                       ": не ниже " + Db(plan.ThresholdDb, numbers);
  plan.Title = ShownText(result.Name.empty() ? room.Name : result.Name);
  if (result.Stopped) {
    plan.Subtitle = "Расчет остановлен: " + *result.Stopped;
    return plan;
  }
  plan.Speakers = result.Layout.Speakers;
  plan.Zones = Zones(room, result, plan.CheckHeightM);
  if (!plan.Speakers.empty() && map != nullptr) {
    AddMap(plan, *map, numbers);
    if (const auto sti = ComputeStiMap(room, result.Layout, map->Grid)) {
      AddStiMap(plan, *sti, result, numbers);
    }
    const std::string why = clause.empty()
                                ? " (шум " + FormatNumber(room.NoiseDb, numbers) +
                                      " + перекрытие " + FormatNumber(room.OverlapDb, numbers) + ")"
                                : " по п. " + clause;
    plan.Subtitle = "Уровень на высоте " + PlanLength(map->Grid.HeightM, numbers) + " м, шаг " +
                    PlanLength(map->Grid.StepM, numbers) + " м; порог " +
                    Db(plan.ThresholdDb, numbers) + why;
  }
  return plan;
}

}  // namespace planner
