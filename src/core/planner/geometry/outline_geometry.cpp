#include "core/planner/geometry/outline_geometry.h"

#include <algorithm>
#include <cmath>

#include "core/planner/geometry/boost_outline.h"

namespace planner {

using namespace geometry_detail;

double OutlineArea(const PlanPolygon& outline) {
  if (outline.size() < 3) {
    return 0;
  }
  return std::fabs(bg::area(PolygonOf(outline)));
}

bool OutlineCovers(const PlanPolygon& outline, PlanPoint point, double toleranceM) {
  if (outline.size() < 3) {
    return false;
  }
  const Polygon polygon = PolygonOf(outline);
  if (bg::covered_by(point, polygon)) {
    return true;
  }
  return toleranceM > 0 && bg::distance(point, polygon) <= toleranceM;
}

double DistanceToWall(const PlanPolygon& outline, PlanPoint point) {
  const Polygon polygon = PolygonOf(outline);
  bg::model::linestring<PlanPoint> walls(polygon.outer().begin(), polygon.outer().end());
  return bg::distance(point, walls);
}

PlanPolygon ConvexHull(const PlanPolygon& outline) {
  Ring hull;
  bg::convex_hull(PolygonOf(outline), hull);
  bg::correct(hull);
  return CornersOf(hull);
}

PlanPolygon CounterClockwise(const PlanPolygon& outline) {
  if (outline.size() < 3) {
    return outline;
  }
  Polygon polygon;
  polygon.outer().assign(outline.begin(), outline.end());
  polygon.outer().push_back(outline.front());
  if (bg::area(polygon) >= 0) {
    return outline;
  }
  PlanPolygon reversed(outline.rbegin(), outline.rend());
  // Keep the first corner first, so that the n-th wall stays the one from the n-th corner.
  std::rotate(reversed.begin(), reversed.end() - 1, reversed.end());
  return reversed;
}

std::vector<PlanPolygon> ClipToOutline(const PlanPolygon& zone, const PlanPolygon& outline) {
  std::vector<PlanPolygon> parts;
  if (zone.size() < 3 || outline.size() < 3) {
    return parts;
  }
  MultiPolygon cut;
  bg::intersection(PolygonOf(zone), PolygonOf(outline), cut);
  for (const Polygon& part : cut) {
    Ring ring = part.outer();
    bg::correct(ring);
    if (PlanPolygon corners = CornersOf(ring); corners.size() >= 3) {
      parts.push_back(std::move(corners));
    }
  }
  return parts;
}

}  // namespace planner
