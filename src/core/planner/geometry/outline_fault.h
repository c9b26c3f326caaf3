// What makes a list of corners no floor: too few of them, two on top of each other, walls that
// cross, or no area. The checker names the corner and the file's place.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "core/planner/geometry/plan_point.h"

namespace planner {

// Corners closer than this are one corner typed twice or a wall no plan can draw.
inline constexpr double kMinCornerGapM = 0.01;

struct OutlineFault {
  std::size_t Corner = 0;  // the corner the message is about, from 0
  std::string Message;     // in Russian, naming corners from 1 as the user counts them
};

// The first fault of the outline, or none: corners in order, either winding.
std::optional<OutlineFault> FindOutlineFault(const PlanPolygon& outline);

}  // namespace planner
