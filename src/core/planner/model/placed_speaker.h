// One loudspeaker where it hangs, as a layout places it and as a room the engineer laid out keeps
// it.
#pragma once

namespace planner {

// More loudspeakers than this in one room are refused: its map alone would take minutes.
inline constexpr int kMaxRoomSpeakers = 10000;

// x along the room's length, y along its width, z up, from a corner on the floor, in metres. The
// axis points along (AimX, AimY, AimZ), a unit vector: straight down (0, 0, −1) under a ceiling,
// into the room for a wall or a horn. PowerShare is the share of its tapped power the loudspeaker
// gets at the voltage its tap receives, (U_tap / U)²: 1 until the room's line is worked out (and
// in the project, which holds where a loudspeaker hangs, not what its line delivers).
struct PlacedSpeaker {
  double X = 0, Y = 0, Z = 0;
  double AimX = 0, AimY = 0, AimZ = -1;
  double PowerShare = 1;

  bool operator==(const PlacedSpeaker&) const = default;
};

}  // namespace planner
