// The level map of a room: the loudspeakers' level at points of the check plane, from each
// loudspeaker's sensitivity, tapped power, distance and directivity, added as energies.
#pragma once

#include <optional>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/planner/acoustics/sti.h"
#include "core/planner/evaluate/results.h"
#include "core/planner/model/resolved_room.h"

namespace planner {

inline constexpr double kMapStepM = 0.25;
inline constexpr int kMaxMapPoints = 40000;
// The directivity term never falls below this, in dB.
inline constexpr double kDirectivityFloorDb = -20;

// What the map needs to know of the loudspeaker model every loudspeaker of the room shares.
struct MapSource {
  double SensitivityDb = 90;
  double TappedPowerW = 1;    // P × tap exactly; the first page's figures keep whole watts
  double HorizontalDeg = 90;  // coverage angle in the horizontal plane of the loudspeaker
  double VerticalDeg = 90;    // and in its vertical plane
  // A room with acoustics: the reverberant field's A-weighted energy per unit of a loudspeaker's
  // energy at 1 m, added at every point; 0 maps the direct field alone.
  double ReverberantShare = 0;
};

MapSource MapSourceOf(const ResolvedRoom& room);

// The points: cell centres of a step of 0.25 m, or the smallest coarser step that keeps the room
// at most 40,000 points.
struct MapGrid {
  double HeightM = 1.5;
  double StepM = kMapStepM;
  int PointsX = 0;
  int PointsY = 0;
  // Which points lie in the room, row by row as LevelMap::Levels (1 inside): a room with an
  // outline leaves out the points of its enclosing rectangle that the outline does not hold.
  // Empty when every point is inside.
  std::vector<std::uint8_t> Inside;
  double X(int i) const { return (i + 0.5) * StepM; }
  double Y(int j) const { return (j + 0.5) * StepM; }
  bool IsInside(int i, int j) const {
    return Inside.empty() || Inside[static_cast<std::size_t>(j) * PointsX + i] != 0;
  }
  // How many points the map counts.
  int InsidePoints() const;
};

MapGrid MapGridOf(const ResolvedRoom& room);

// The directivity term D(θ) = 20·n·lg cos θ, with n chosen so that D is −6 dB at the half-angle,
// never below −20 dB (−20 dB at 90° and beyond). Angles in radians.
double DirectivityDb(double offAxisRad, double halfAngleRad);

// The level in dB at a point of the room, from every loudspeaker of the layout, each at its share
// of the tapped power.
double LevelAt(const MapSource& source, const RoomLayout& layout, double x, double y, double z);

// The whole map, for drawing one room: Levels[j * PointsX + i] is the level at (X(i), Y(j)), not a
// number at a point outside the room.
struct LevelMap {
  MapGrid Grid;
  std::vector<float> Levels;
  double At(int i, int j) const { return Levels[static_cast<std::size_t>(j * Grid.PointsX + i)]; }
};

LevelMap ComputeLevelMap(const ResolvedRoom& room, const RoomLayout& layout);
// The same on a grid the caller already has (MapGridOf of the same room).
LevelMap ComputeLevelMap(const ResolvedRoom& room, const RoomLayout& layout, MapGrid grid);

// Whether a point's level reaches the threshold, compared to a hundredth of a decibel as the
// checks compare their figures, so that the map and the check never disagree on a point.
bool ReachesThreshold(double levelDb, double thresholdDb);

// The map's summary, computed point by point without keeping the map, its points counted against
// `thresholdDb` (see MapThresholdOf).
MapSummary SummariseLevelMap(const ResolvedRoom& room, const RoomLayout& layout,
                             double thresholdDb);
// The same on a grid the caller already has; only the points inside the room count.
MapSummary SummariseLevelMap(const ResolvedRoom& room, const RoomLayout& layout, double thresholdDb,
                             const MapGrid& grid);

// The highest speech transmission index any number of these loudspeakers could give the room,
// its reverberation being what limits it; none without acoustics or loudspeakers.
std::optional<double> StiCeiling(const ResolvedRoom& room, const RoomLayout& layout);

// What an STI map is made of: the direct field alone at the points of `grid` (MapGridOf of the
// same room) in dB, laid out as ComputeLevelMap's Levels and not a number outside the room, in
// full precision so that each point's index is the summary's; and the room's index that turns a
// point's direct level into its STI, none without acoustics or loudspeakers.
std::vector<double> DirectLevelsDb(const ResolvedRoom& room, const RoomLayout& layout,
                                   const MapGrid& grid);
std::optional<StiRoom> StiRoomOf(const ResolvedRoom& room, const RoomLayout& layout);

// Each point's index from its direct level in dB, in place, as the summary counts it: through
// the room's StiCurve where the points outnumber its nodes, point by point otherwise. Not a
// number (a point outside the room) stays so.
void PointStis(const StiRoom& room, std::vector<double>& levelsDb);

}  // namespace planner
