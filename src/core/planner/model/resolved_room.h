// A room with every value its evaluation takes, made once from the room as given: the mounting
// type's angles and height where the room leaves them open, the noise of its room type and its
// loudspeaker's figures. Every step of the evaluation and every plan take this, never the defaults
// again.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/planner/geometry/enclosing_rectangle.h"
#include "core/planner/model/project.h"

namespace planner {

// A room with an outline is laid out, mapped and drawn in the frame of its smallest enclosing
// rectangle: x along the rectangle's long side, y across it, from its corner, so that everything
// made for rectangles holds with the walls cut to the outline. Its own coordinates come back
// through Frame (and the storey's through Origin).
struct ResolvedRoom {
  std::string Name;
  // What the first page takes: the sides, or for an outline the rectangle's long side and the
  // area divided by it, so that length × width is the floor's area.
  double LengthM = 0;
  double WidthM = 0;
  // The rectangle in the frame, [0, BoxLengthM] × [0, BoxWidthM]: the sides themselves for a
  // rectangle.
  double BoxLengthM = 0;
  double BoxWidthM = 0;
  PlanPolygon Outline;       // in the frame, counter-clockwise; empty for a rectangle
  EnclosingRectangle Frame;  // the frame in the room's own coordinates
  std::string Floor;
  PlanPoint Origin;
  double CeilingM = 0;
  MountType Mount = MountType::Ceiling;
  double MountHeightM = 0;
  SpeakerFigures Speaker;
  int Tap = 1;
  double DirectivityDeg = 0;
  double VerticalDeg = 0;
  double TiltDeg = 0;
  double OverlapDb = 0;
  double ListeningHeightCm = 0;
  double NoiseDb = 0;
  RoomPurpose Purpose = RoomPurpose::Evacuation;
  double HeadHeightM = 0;
  LayoutSpacing Spacing = LayoutSpacing::Calculated;
  std::string Line;
  std::optional<int> Count;
  std::vector<PlacedSpeaker> Speakers;  // aims of unit length
  std::optional<RoomAcousticsInput> Acoustics;
  std::vector<double> NoiseSpectrumDb;  // empty: pink

  bool operator==(const ResolvedRoom&) const = default;
};

ResolvedRoom Resolve(const Room& room);

// The height above the floor at which the room is mapped and checked: 1.5 m, or the head height
// in a sleeping room.
double CheckHeight(const ResolvedRoom& room);

// The floor's area: the outline's, or length × width.
double FloorArea(const ResolvedRoom& room);

// The length of the walls around the floor: the outline's, or the rectangle's.
double FloorPerimeter(const ResolvedRoom& room);

// The floor in the frame, counter-clockwise: the outline, or the rectangle's four corners.
PlanPolygon FloorOutline(const ResolvedRoom& room);

// Whether a point of the frame lies on the floor, walls within `toleranceM` included.
bool OnFloor(const ResolvedRoom& room, PlanPoint point, double toleranceM = 1e-9);

}  // namespace planner
