// The texts of the enumerations.
#include "core/planner/model/project.h"

namespace planner {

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
    case LayoutSpacing::Fewest:
      return "fewest";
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
