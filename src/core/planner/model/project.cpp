// The defaults a room takes from the first page for its mounting type, and the texts of the
// enumerations.
#include "core/planner/model/project.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "core/coverage/coverage_lists.h"

namespace planner {

namespace {

double WholeNumberOf(std::string_view text) {
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// Other mounting types than the ceiling hang at 3 m unless the ceiling is lower.
constexpr double kDefaultMountHeightM = 3;

}  // namespace

Room WithDefaults(const Room& room) {
  Room out = room;
  const MountLook& look = MountLookOf(room.Mount);
  if (!out.DirectivityDeg) {
    out.DirectivityDeg = WholeNumberOf(look.DirAngle);
  }
  if (!out.VerticalDeg) {
    out.VerticalDeg = WholeNumberOf(look.VertAngle);
  }
  if (!out.TiltDeg) {
    out.TiltDeg = look.Tilt ? WholeNumberOf(*look.Tilt) : 0.0;
  }
  if (!out.MountHeightM) {
    out.MountHeightM = room.Mount == MountType::Ceiling
                           ? room.CeilingM
                           : std::min(kDefaultMountHeightM, room.CeilingM);
  }
  if (out.RoomType) {
    for (const RoomType& type : RoomTypes()) {
      if (type.Name == *out.RoomType) {
        out.NoiseDb = type.Noise;
      }
    }
  }
  return out;
}

double CheckHeight(const Room& room) {
  return room.Purpose == RoomPurpose::Sleeping ? room.HeadHeightM : 1.5;
}

const char* MountText(MountType mount) {
  switch (mount) {
    case MountType::Ceiling:
      return "ceiling";
    case MountType::Wall:
      return "wall";
    case MountType::RoundHorn:
      return "horn-round";
    case MountType::SquareHorn:
      return "horn-square";
  }
  return "ceiling";
}

const char* PurposeText(RoomPurpose purpose) {
  switch (purpose) {
    case RoomPurpose::Evacuation:
      return "evacuation";
    case RoomPurpose::Sleeping:
      return "sleeping";
    case RoomPurpose::Background:
      return "background";
  }
  return "evacuation";
}

const char* SpacingText(LayoutSpacing spacing) {
  switch (spacing) {
    case LayoutSpacing::Calculated:
      return "calculated";
    case LayoutSpacing::EdgeToEdge:
      return "edge-to-edge";
    case LayoutSpacing::MinimumOverlap:
      return "minimum-overlap";
    case LayoutSpacing::CentreToCentre:
      return "centre-to-centre";
  }
  return "calculated";
}

const char* LoadText(LineLoadModel load) {
  switch (load) {
    case LineLoadModel::End:
      return "end";
    case LineLoadModel::Spread:
      return "spread";
  }
  return "end";
}

}  // namespace planner
