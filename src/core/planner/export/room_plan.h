// What a room's plan shows, worked out once for both drawings (SVG and DXF): the covered zones,
// the level map cut into bands of colour, and the legend. Coordinates are the layout's: metres
// from a corner on the floor, x along the length, y along the width.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/numbers/number_locale.h"
#include "core/planner/evaluate/level_map.h"
#include "core/planner/evaluate/results.h"
#include "core/planner/geometry/plan_point.h"
#include "core/planner/model/resolved_room.h"

namespace planner {

// A loudspeaker's covered zone on the check plane: a circle under a ceiling loudspeaker, a sector
// of the horizontal angle around the aim for a wall loudspeaker, and for a horn the footprint the
// calculation takes between the near and far edge of its tilted beam (an ellipse for a round horn,
// a trapezoid for a square one). Outline is what every plan draws: the zone's edge cut at the
// walls, counter-clockwise; a zone that lies wholly outside the room has none.
struct CoveredZone {
  double X = 0, Y = 0;
  double RadiusM = 0;
  bool Circle = true;
  double FromRad = 0, ToRad = 0;  // a sector, counter-clockwise from the x axis
  std::vector<PlanPoint> Outline;
  // A circle around its loudspeaker, before the walls cut it (a ceiling loudspeaker's, or a wall
  // loudspeaker's of 360°): the report draws it as a circle under the floor's clip.
  bool Round = false;
  // A circle no wall cuts: the drawings draw it as the circle it is, not as its outline's corners.
  bool Whole = false;
};

// A band of the map's levels: [FromDb, ToDb), either end open at the extremes of the legend.
struct LevelBand {
  int Index = 0;  // 0 is the band that starts at the threshold, below it negative
  double FromDb = 0;
  double ToDb = 0;
  bool OpenBelow = false;
  bool OpenAbove = false;
  int Aci = 7;           // the CAD colour index
  unsigned Rgb = 0;      // the same colour as 0xRRGGBB
  bool Failing = false;  // below the threshold
  std::string Label;     // "80–83 дБ"
};

// Cells of one map row that fall into the same band, merged into one rectangle.
struct BandRun {
  double X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
  int Band = 0;  // an index into RoomPlan::Bands
};

// The speech transmission index of the map's points in the qualification bands (StiBands), for
// a room with acoustics: a second drawing of the same room beside the level map.
struct StiPlan {
  std::vector<BandRun> Runs;  // Band: an index into StiBands()
  std::string Title;          // "Разборчивость речи, STI"
  std::string Subtitle;       // the map's figures: mean, least, share at the point bound
};

// One wall's dimension: the wall from corner to corner, the unit normal pointing out of the room
// (each drawing sets its dimension line that far out at its own scale) and the wall's length.
struct WallDimension {
  PlanPoint From, To;
  double OutX = 0, OutY = 0;
  std::string Text;  // "4 м"
};

struct RoomPlan {
  // The rectangle the drawing spans: the room's sides, or the enclosing rectangle of an outline.
  double LengthM = 0;
  double WidthM = 0;
  // A room with an outline: its floor counter-clockwise in the plan's coordinates (the enclosing
  // rectangle's frame, x along its long side), and a dimension on each wall. Empty for a
  // rectangle, which is drawn with its two sides' dimensions.
  PlanPolygon Outline;
  std::vector<WallDimension> Walls;
  double CheckHeightM = 1.5;
  // The level the room is held to at every point, as its checks hold it (MapThresholdOf), and
  // what it is in words for the legend: "п. 4.2: не ниже 75 дБ".
  double ThresholdDb = 0;
  std::string ThresholdClause;  // empty for noise + overlap
  std::string ThresholdText;
  std::vector<PlacedSpeaker> Speakers;
  std::vector<CoveredZone> Zones;
  std::vector<LevelBand> Bands;  // the bands the map uses, from the lowest up
  std::vector<BandRun> Runs;
  int MapPoints = 0;
  int FailingPoints = 0;       // of them, below the threshold
  std::string Title;           // the room's name
  std::string Subtitle;        // what the map shows, or why the room has no plan
  std::optional<StiPlan> Sti;  // a room with acoustics and loudspeakers
};

// The separators the drawings write their figures with: the decimal comma, no grouping.
NumberLocale PlanNumbers();

// The plan, its texts' figures written with `numbers` (the window passes the user's).
RoomPlan MakeRoomPlan(const ResolvedRoom& room, const RoomResult& result,
                      const NumberLocale& numbers = PlanNumbers());
// The same from the room's level map worked out already (ComputeLevelMap of the room and the
// result's layout): the window has it made on a worker thread. Without a map the plan has no
// bands.
RoomPlan MakeRoomPlan(const ResolvedRoom& room, const RoomResult& result, const LevelMap* map,
                      const NumberLocale& numbers);

// Metres as a plan writes them: up to two decimals, by default the drawings' decimal comma
// ("2,4").
std::string PlanLength(double metres, const NumberLocale& numbers = PlanNumbers());

}  // namespace planner
