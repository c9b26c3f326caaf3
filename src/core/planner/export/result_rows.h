// A room's and a line's results as every output lists them: which figures exist (a stopped room
// has no layout, a line whose cable is unknown no loss), how the layout reads, and the verdict.
// The outputs choose their columns and the decimals of their numbers; none decides anew whether a
// figure is there, so that no output shows a zero where another shows nothing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/planner/evaluate/results.h"
#include "core/planner/export/verdicts.h"

namespace planner {

// The loudspeakers as laid out, when there is a layout.
struct LayoutFigures {
  int Count = 0;
  int Rows = 0;
  int Columns = 0;
  int TappedPowerW = 0;

  std::string Text() const;  // "20 (4×5)"
};

// The speech transmission index over a room's map, for a room with acoustics. A figure fails only
// where the project's criteria check the room and that figure misses its bound.
struct StiFigures {
  double Min = 0;
  double Mean = 0;
  double SharePercent = 0;  // of the points at or above the criteria's bound for one point
  bool MeanFailing = false;
  bool ShareFailing = false;
};

struct RoomRow {
  int Number = 0;  // the room's place in the project, from 1
  std::string Name;
  std::optional<CoverageFigures> Figures;  // none when the calculation stopped
  std::optional<LayoutFigures> Layout;     // none without a layout
  std::optional<MapSummary> Map;
  std::optional<StiFigures> Sti;
  Verdict Assessment;
  std::optional<std::string> Stopped;
  std::vector<std::string> Warnings;
};

// What the cable's figures give; none when they could not be worked out.
struct CableFigures {
  double ResistanceOhm = 0;
  double EffectiveResistanceOhm = 0;
  std::optional<double> LoadImpedanceOhm;  // none for a line that carries nothing
  double LossPercent = 0;
  double LossDb = 0;
  double EndVoltageV = 0;
  double CurrentA = 0;
  std::optional<double> CurrentNormA;
};

struct LineRow {
  std::string Id;
  std::string Name;
  int Speakers = 0;
  double LoadW = 0;
  double AmplifierMinW = 0;
  std::optional<double> AmplifierW;
  std::optional<CableFigures> Cable;
  Verdict Assessment;
  std::optional<std::string> Problem;
};

RoomRow MakeRoomRow(int number, const RoomResult& room);
// None for a room without acoustics or without a map.
std::optional<StiFigures> StiFiguresOf(const RoomResult& room);
LineRow MakeLineRow(const LineResult& line);

std::vector<RoomRow> RoomRows(const ProjectResults& results);
std::vector<LineRow> LineRows(const ProjectResults& results);

// The STI one point is counted against in the rooms' summaries, "0,45", for the headers of the
// share of points that reach it.
std::string StiPointBoundText(const ProjectResults& results);

}  // namespace planner
