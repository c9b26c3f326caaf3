// The smallest rectangle around a room's outline and the frame it sets: the room's length lies
// along the rectangle's long side, and its layouts and map are made in that frame.
#pragma once

#include "core/planner/geometry/plan_point.h"

namespace planner {

// The rectangle [0, LengthM] × [0, WidthM] of the frame whose x axis is (Ux, Uy) and whose y axis
// is that turned a quarter counter-clockwise, from Corner, all in the outline's own coordinates.
// LengthM ≥ WidthM.
struct EnclosingRectangle {
  PlanPoint Corner;
  double Ux = 1, Uy = 0;
  double LengthM = 0, WidthM = 0;

  PlanPoint ToFrame(PlanPoint p) const {
    const double dx = p.X - Corner.X, dy = p.Y - Corner.Y;
    return {dx * Ux + dy * Uy, -dx * Uy + dy * Ux};
  }
  PlanPoint FromFrame(PlanPoint q) const {
    return {Corner.X + q.X * Ux - q.Y * Uy, Corner.Y + q.X * Uy + q.Y * Ux};
  }
  // A direction (no translation) from the frame to the outline's coordinates, and back.
  PlanPoint DirectionFromFrame(double x, double y) const {
    return {x * Ux - y * Uy, x * Uy + y * Ux};
  }
  PlanPoint DirectionToFrame(double x, double y) const {
    return {x * Ux + y * Uy, -x * Uy + y * Ux};
  }

  bool operator==(const EnclosingRectangle&) const = default;
};

// The rectangle of least area with a side on an edge of the outline's convex hull (one such
// rectangle is the least of all). Among rectangles as small, one square to the plan's axes is
// taken, so that a room drawn square to them keeps its coordinates. At least three corners that
// enclose an area.
EnclosingRectangle SmallestEnclosingRectangle(const PlanPolygon& outline);

}  // namespace planner
