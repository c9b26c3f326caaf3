// A room with every value its evaluation takes, made once from the room as given: the mounting
// type's angles and height where the room leaves them open, the noise of its room type and its
// loudspeaker's figures. Every step of the evaluation and every plan take this, never the defaults
// again.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/planner/model/project.h"

namespace planner {

struct ResolvedRoom {
  std::string Name;
  double LengthM = 0;
  double WidthM = 0;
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

}  // namespace planner
