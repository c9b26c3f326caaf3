// The planner's project: a building as plain data (settings, 100 V lines and rooms), exactly as
// the project file holds it. Everything else takes it by value or by const reference; two
// projects are the same when every value is.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/coverage/coverage_types.h"
#include "core/planner/geometry/plan_point.h"
#include "core/planner/model/loudspeaker.h"
#include "core/planner/model/placed_speaker.h"
#include "core/planner/model/room_acoustics_input.h"

namespace planner {

// What a room's announcement is for: the fire code checks evacuation rooms at 1.5 m above the
// floor, sleeping rooms at head height, and background rooms not at all.
enum class RoomPurpose { Evacuation, Sleeping, Background };

// How the ceiling grid is spaced: `Calculated` takes the first page's count and shapes the grid
// around it; the next three derive the spacing from the covered radius at the check height;
// `Fewest` searches the fewest loudspeakers of any mounting type with which the room's checks
// pass on the level map.
enum class LayoutSpacing { Calculated, EdgeToEdge, MinimumOverlap, CentreToCentre, Fewest };

// Where a line's load sits: all at the far end, or spread evenly along the cable.
enum class LineLoadModel { End, Spread };

// One room as the file or the user gives it. The optional members are left to the mounting type
// when they are missing (Resolve fills them in), and a save leaves them missing. Sizes are in
// metres unless the name says otherwise.
struct Room {
  std::string Name;
  double LengthM = 6;  // ignored when the room has an outline
  double WidthM = 6;
  // The floor polygon in the room's own coordinates, in place of LengthM × WidthM; empty for a
  // rectangle. Its figures (area, enclosing rectangle) are Resolve's.
  PlanPolygon Outline;
  // The storey the room is on (empty: the one storey with no name) and where the room's own
  // (0, 0) lies in that storey's plan.
  std::string Floor;
  std::optional<PlanPoint> Origin;
  double CeilingM = 3;
  MountType Mount = MountType::Ceiling;
  std::optional<double> MountHeightM;  // ceiling: the ceiling; others: 3 m, at most the ceiling
  Loudspeaker Speaker;
  int Tap = 1;  // 1 "1", 2 "1/2", 3 "1/3"
  std::optional<double> DirectivityDeg;
  std::optional<double> VerticalDeg;
  std::optional<double> TiltDeg;
  double OverlapDb = 10;
  double ListeningHeightCm = 150;
  double NoiseDb = 70;
  std::optional<std::string> RoomType;  // the room-list name the noise level was taken from
  RoomPurpose Purpose = RoomPurpose::Evacuation;
  double HeadHeightM = 0.6;  // sleeping rooms: the check height
  LayoutSpacing Spacing = LayoutSpacing::Calculated;
  std::string Line;  // the id of the line the room's loudspeakers hang on; empty: none
  // A layout the engineer owns: a count laid out in the room's usual shape, or the loudspeakers
  // themselves where they hang (then mapped and checked as they are). At most one of the two.
  std::optional<int> Count;
  std::vector<PlacedSpeaker> Speakers;
  // Without acoustics the map is the direct field alone; the noise's seven band levels relative
  // to each other, empty for pink noise.
  std::optional<RoomAcousticsInput> Acoustics;
  std::vector<double> NoiseSpectrumDb;

  bool operator==(const Room&) const = default;
};

// One 100 V line from an amplifier output.
struct Line {
  std::string Id;
  std::string Name;
  double VoltageV = 100;
  std::string Material = "Медь";  // a material of the line page's table
  double SectionMm2 = 1.5;
  double LengthM = 0;  // one way; the loop is twice as long
  double TemperatureC = 20;
  LineLoadModel Load = LineLoadModel::End;
  std::optional<double> AmplifierW;  // the amplifier planned for the line, when known

  bool operator==(const Line&) const = default;
};

struct Project {
  std::string Name;
  std::string Rules = "sp3-2009";  // the id of a fire-code rule set
  double AmplifierHeadroom = 1.25;
  double MaxLossPercent = 10;
  std::string Intelligibility;  // the id of intelligibility criteria; empty: none
  std::vector<Line> Lines;
  std::vector<Room> Rooms;

  bool operator==(const Project&) const = default;
};

// The ids and file texts of the enumerations, as the project file and the JSON output write them.
const char* MountText(MountType mount);
const char* PurposeText(RoomPurpose purpose);
const char* SpacingText(LayoutSpacing spacing);
const char* LoadText(LineLoadModel load);

}  // namespace planner
