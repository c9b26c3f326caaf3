#include "core/planner/geometry/enclosing_rectangle.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/planner/geometry/outline_geometry.h"

namespace planner {

namespace {

// Areas this close count as one: the rounding of the corners' coordinates, not a real difference.
constexpr double kSameArea = 1e-9;
// A direction this close to an axis is that axis.
constexpr double kOnAxis = 1e-12;

struct Candidate {
  double Ux = 1, Uy = 0;
  double Area = std::numeric_limits<double>::infinity();
  bool Square = false;  // square to the plan's axes
};

EnclosingRectangle RectangleAlong(const PlanPolygon& hull, double ux, double uy) {
  EnclosingRectangle r;
  r.Ux = ux;
  r.Uy = uy;
  double minX = std::numeric_limits<double>::infinity(), maxX = -minX, minY = minX, maxY = -minX;
  for (const PlanPoint& p : hull) {
    const double x = p.X * ux + p.Y * uy, y = -p.X * uy + p.Y * ux;
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
    minY = std::min(minY, y);
    maxY = std::max(maxY, y);
  }
  r.LengthM = maxX - minX;
  r.WidthM = maxY - minY;
  r.Corner = {minX * ux - minY * uy, minX * uy + minY * ux};
  return r;
}

}  // namespace

EnclosingRectangle SmallestEnclosingRectangle(const PlanPolygon& outline) {
  const PlanPolygon hull = ConvexHull(outline);
  std::vector<Candidate> candidates;
  for (std::size_t i = 0; i < hull.size(); ++i) {
    const PlanPoint& a = hull[i];
    const PlanPoint& b = hull[(i + 1) % hull.size()];
    const double length = std::hypot(b.X - a.X, b.Y - a.Y);
    if (!(length > 0)) {
      continue;
    }
    Candidate c;
    c.Ux = (b.X - a.X) / length;
    c.Uy = (b.Y - a.Y) / length;
    if (std::fabs(c.Uy) < kOnAxis || std::fabs(c.Ux) < kOnAxis) {
      // Every side of a rectangle square to the axes gives the same frame up to a quarter turn.
      c.Ux = 1;
      c.Uy = 0;
      c.Square = true;
    }
    const EnclosingRectangle r = RectangleAlong(hull, c.Ux, c.Uy);
    c.Area = r.LengthM * r.WidthM;
    candidates.push_back(c);
  }
  if (candidates.empty()) {
    return {};
  }
  double least = candidates.front().Area;
  for (const Candidate& c : candidates) {
    least = std::min(least, c.Area);
  }
  const Candidate* best = nullptr;
  for (const Candidate& c : candidates) {
    if (c.Area <= least * (1 + kSameArea) && (best == nullptr || (c.Square && !best->Square))) {
      best = &c;
    }
  }
  EnclosingRectangle r = RectangleAlong(hull, best->Ux, best->Uy);
  if (r.WidthM > r.LengthM) {
    // The length lies along x: turn the frame a quarter, its x axis up the old y.
    r = best->Square ? RectangleAlong(hull, 0, 1) : RectangleAlong(hull, -best->Uy, best->Ux);
  }
  return r;
}

}  // namespace planner
