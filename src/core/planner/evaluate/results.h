// What the planner works out for a project: per room the first page's figures, the layout, the
// level map's summary and the fire-code checks; per line the load, amplifier and loss; the bill.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/planner/geometry/enclosing_rectangle.h"
#include "core/planner/model/placed_speaker.h"

namespace planner {

// Rows run along the length (a row is one y), columns across it. For a wall or horn layout, Rows
// is the number of walls used (1 or 2) and Columns the loudspeakers on the fuller one.
struct RoomLayout {
  int Count = 0;
  int Rows = 0;
  int Columns = 0;
  std::vector<PlacedSpeaker> Speakers;

  bool operator==(const RoomLayout&) const = default;
};

// A horn's footprint on the listening plane as the calculation takes it: from NearM to FarM along
// its aim from the foot of the horn (NearM negative when the lower beam edge points back under
// it), NearHalfWidthM and FarHalfWidthM across the aim at those ends. A round horn's is the
// ellipse in that box, as wide as at its far end.
struct HornFootprint {
  double NearM = 0;
  double FarM = 0;
  double NearHalfWidthM = 0;
  double FarHalfWidthM = 0;
  bool Ellipse = false;

  bool operator==(const HornFootprint&) const = default;
};

// The first page's four results as its captions show them (15 significant digits).
struct CoverageFigures {
  double LevelDb = 0;
  double RangeM = 0;  // the wall's reach, the effective range for the others
  double AreaM2 = 0;  // covered by one loudspeaker
  int Count = 0;
  std::optional<double> ReachM;            // wall: the horizontal reach on the listening plane
  std::optional<HornFootprint> Footprint;  // horns

  bool operator==(const CoverageFigures&) const = default;
};

// The level map reduced as it was computed. ShareOk is the share of the points whose level
// reaches the threshold, the bound of the rule the room is checked by at every point (see
// MapThresholdOf). Levels are the loudspeakers' alone, without the noise.
// The speech transmission index over the map's points, for a room with acoustics.
struct StiSummary {
  int Points = 0;
  double MinSti = 0;
  double MeanSti = 0;
  double ShareOk = 0;     // of the points at or above PointBound
  double PointBound = 0;  // the criteria's figure for one point
  double MeanBound = 0;   // and for the mean
  double ShareBound = 0;  // the share of points that must reach PointBound

  bool operator==(const StiSummary&) const = default;
};

struct MapSummary {
  double HeightM = 0;
  double StepM = 0;
  int PointsX = 0;
  int PointsY = 0;
  double MinDb = 0;
  double MaxDb = 0;
  double MeanDb = 0;
  double ShareOk = 0;
  int FailingPoints = 0;  // points below the threshold
  double ThresholdDb = 0;
  std::string ThresholdClause;  // the rule's clause ("4.2"), empty for noise + overlap
  bool Reverberant = false;     // the levels are the direct and reverberant field together
  std::optional<StiSummary> Sti;
  int Points = 0;  // of the lattice, those on the floor: every point of a rectangle

  bool operator==(const MapSummary&) const = default;
};

// One rule of the fire code applied to a room: its clause, whether the room meets it, and a
// Russian text with the figures ("уровень 78,4 дБА ≥ 75 дБА").
struct CheckResult {
  std::string Clause;
  bool Ok = false;
  std::string Text;
  double Value = 0;  // the figure compared
  double Bound = 0;  // the bound it is compared with
  // Decimals the text gives the figure and the bound with; -1 where it gives them as they come.
  int ValueDecimals = -1;
  int BoundDecimals = -1;

  bool operator==(const CheckResult&) const = default;
};

// A room's acoustics as the outputs show them, per octave band from 125 Hz.
struct RoomAcousticsResult {
  double VolumeM3 = 0;
  double SurfaceM2 = 0;
  std::array<double, 7> ReverberationS{};
  std::array<double, 7> RoomConstantM2{};

  bool operator==(const RoomAcousticsResult&) const = default;
};

struct RoomResult {
  std::string Name;
  std::optional<std::string> Stopped;  // the calculation's message when it stopped
  std::vector<std::string> Warnings;   // shown on the way; the calculation went on
  std::optional<CoverageFigures> Figures;
  // A sleeping room: the page's figures at the head height, for which it is laid out.
  std::optional<CoverageFigures> HeadFigures;
  int TappedPowerW = 0;   // one loudspeaker's tapped power in whole watts, as the level takes it
  double LinePowerW = 0;  // one loudspeaker's tapped power as the line sees it, P × tap
  RoomLayout Layout;      // empty when the calculation stopped
  std::optional<MapSummary> Map;
  std::vector<CheckResult> Checks;  // empty for background and stopped rooms
  std::optional<RoomAcousticsResult> Acoustics;
  // A room with an outline: the frame its layout is given in (its enclosing rectangle's, as the
  // resolved room's), so that an output can name the loudspeakers in the room's own coordinates.
  std::optional<EnclosingRectangle> Frame;

  bool ChecksOk() const;

  bool operator==(const RoomResult&) const = default;
};

struct LineResult {
  std::string Id;
  std::string Name;
  int Speakers = 0;          // N, the loudspeakers on the line
  double LoadW = 0;          // Σ layout count × tapped power, at the nominal voltage
  double AmplifierMinW = 0;  // LoadW × headroom
  std::optional<double> AmplifierW;
  bool AmplifierOk = true;   // no amplifier given, or it is at least AmplifierMinW
  double ResistanceOhm = 0;  // the loop at the line's temperature, before the load model
  // The resistance that, with the whole load Z at the end, would take the same share of the power
  // as the cable does: R itself for the load at the end.
  double EffectiveResistanceOhm = 0;
  double LoadImpedanceOhm = 0;  // Z = U² / load; 0 when there is no load
  double LossPercent = 0;       // the share of the amplifier's power the cable takes
  double LossDb = 0;            // the level drop at the farthest loudspeaker, 20·lg(U / U_end)
  double EndVoltageV = 0;       // at the farthest loudspeaker
  // Each loudspeaker's voltage at its tap, in the project's order of rooms and each room's
  // layout order; empty when the figures could not be worked out.
  std::vector<double> TapVoltageV;
  double CurrentA = 0;
  std::optional<double> CurrentNormA;  // the table norm of the section, when the table has one
  double LossBoundPercent = 10;        // the project's bound the loss is held to
  bool LossOk = true;
  bool CurrentOk = true;
  std::optional<std::string> Problem;  // why the figures could not be worked out (unknown material)

  bool Ok() const;
};

struct BillItem {
  std::string Item;
  double Quantity = 0;
  std::string Unit;  // "шт", "м"
};

struct ProjectResults {
  std::string Name;               // the project's
  std::string Rules;              // the rule set's id
  std::vector<RoomResult> Rooms;  // in the project's order
  std::vector<LineResult> Lines;  // in the project's order
  std::vector<BillItem> Bill;

  // Every room's checks pass and every line is within its bounds.
  bool AllOk() const;
};

}  // namespace planner
