// What the planner asks of a room's floor polygon: its area, whether a point lies on the floor,
// its convex hull and a zone cut to it. Boost.Geometry does the work.
#pragma once

#include <vector>

#include "core/planner/geometry/plan_point.h"

namespace planner {

// The area enclosed, whichever the winding; 0 for fewer than three corners.
double OutlineArea(const PlanPolygon& outline);

// Whether the point lies inside the outline or on its wall, a wall within `toleranceM` counting
// as on it (a loudspeaker on the wall is at the wall to a rounding).
bool OutlineCovers(const PlanPolygon& outline, PlanPoint point, double toleranceM = 0);

// The point itself where it lies on the floor, else the nearest point of the walls.
PlanPoint NearestOnFloor(const PlanPolygon& outline, PlanPoint point);

// The distance from the point to the nearest wall.
double DistanceToWall(const PlanPolygon& outline, PlanPoint point);

// The convex hull, counter-clockwise, without the closing repeat of the first corner.
PlanPolygon ConvexHull(const PlanPolygon& outline);

// The outline counter-clockwise, starting at the same corner: the order the walls' inward
// normals are taken in.
PlanPolygon CounterClockwise(const PlanPolygon& outline);

// The parts of `zone` that lie on the floor, each counter-clockwise (a zone can fall apart where
// a wall juts into it); none when it lies wholly outside.
std::vector<PlanPolygon> ClipToOutline(const PlanPolygon& zone, const PlanPolygon& outline);

// A point on the floor of a part cut from it: its centroid where that lies on it (a convex part),
// else the middle of the widest span across it there.
PlanPoint PointOnFloor(const PlanPolygon& part);

// Where the line x = `x` crosses the floor: the intervals [Y0, Y1] of y that lie on it, from the
// lowest up; none beside the outline.
struct Span {
  double Y0 = 0, Y1 = 0;
};
std::vector<Span> CrossSection(const PlanPolygon& outline, double x);

}  // namespace planner
