// The plan's points as Boost.Geometry sees them, for the geometry's own sources only: the rest of
// the planner takes plain corners and never includes Boost.
#pragma once

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/register/point.hpp>

#include "core/planner/geometry/plan_point.h"

BOOST_GEOMETRY_REGISTER_POINT_2D(planner::PlanPoint, double, boost::geometry::cs::cartesian, X, Y)

namespace planner::geometry_detail {

namespace bg = boost::geometry;

// Counter-clockwise and closed: what the outputs draw and what Boost closes itself.
using Polygon = bg::model::polygon<PlanPoint, false, true>;
using MultiPolygon = bg::model::multi_polygon<Polygon>;
using Ring = bg::model::ring<PlanPoint, false, true>;

// The outline as a corrected polygon: counter-clockwise, closed.
inline Polygon PolygonOf(const PlanPolygon& corners) {
  Polygon polygon;
  polygon.outer().assign(corners.begin(), corners.end());
  bg::correct(polygon);
  return polygon;
}

// The corners of a ring without the closing repeat of the first.
inline PlanPolygon CornersOf(const Ring& ring) {
  PlanPolygon corners(ring.begin(), ring.end());
  if (corners.size() > 1 && corners.front() == corners.back()) {
    corners.pop_back();
  }
  return corners;
}

}  // namespace planner::geometry_detail
