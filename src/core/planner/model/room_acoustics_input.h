// A room's acoustics as the project file gives them: a reverberation time, or the finishes of its
// surfaces and the people in it; and the project's intelligibility criteria, as data.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace planner {

// The finishes' ids of the finishes' table.
struct SurfaceFinishes {
  std::string Floor;
  std::string Ceiling;
  std::string Walls;

  bool operator==(const SurfaceFinishes&) const = default;
};

// Either a reverberation time (one figure for every octave band or seven, 125 Hz to 8 kHz) or
// surfaces, with the people in the room.
struct RoomAcousticsInput {
  std::vector<double> ReverberationS;
  std::optional<SurfaceFinishes> Surfaces;
  std::optional<int> People;

  bool operator==(const RoomAcousticsInput&) const = default;
};

// What a project's "intelligibility" names: the mean STI of a room's map at least MeanBound, and
// at least PointBound at ShareBound of its points or more.
struct IntelligibilityCriteria {
  const char* Id;
  double MeanBound;
  double PointBound;
  double ShareBound;
};

std::span<const IntelligibilityCriteria> AllIntelligibilityCriteria();
const IntelligibilityCriteria* FindIntelligibilityCriteria(std::string_view id);
std::string IntelligibilityIds();  // "sti-0.50, …", for a message

}  // namespace planner
