#include "core/planner/geometry/outline_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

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

PlanPoint NearestOnFloor(const PlanPolygon& outline, PlanPoint point) {
  if (outline.size() < 3 || OutlineCovers(outline, point)) {
    return point;
  }
  // The foot of the point on each wall, the nearest of them.
  PlanPoint nearest = outline.front();
  double best = std::numeric_limits<double>::infinity();
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const PlanPoint& a = outline[i];
    const PlanPoint& b = outline[(i + 1) % outline.size()];
    const double dx = b.X - a.X, dy = b.Y - a.Y;
    const double length2 = dx * dx + dy * dy;
    const double t =
        length2 > 0 ? std::clamp(((point.X - a.X) * dx + (point.Y - a.Y) * dy) / length2, 0.0, 1.0)
                    : 0.0;
    const PlanPoint foot{a.X + t * dx, a.Y + t * dy};
    const double d = std::hypot(point.X - foot.X, point.Y - foot.Y);
    if (d < best) {
      best = d;
      nearest = foot;
    }
  }
  return nearest;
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

PlanPoint PointOnFloor(const PlanPolygon& part) {
  const Polygon polygon = PolygonOf(part);
  PlanPoint centre;
  bg::centroid(polygon, centre);
  if (bg::covered_by(centre, polygon)) {
    return centre;
  }
  // The middle of the widest span across the part where the centroid stands.
  PlanPoint inside = centre;
  double widest = -1;
  for (const Span& span : CrossSection(part, centre.X)) {
    if (span.Y1 - span.Y0 > widest) {
      widest = span.Y1 - span.Y0;
      inside = {centre.X, (span.Y0 + span.Y1) / 2};
    }
  }
  return inside;
}

std::vector<Span> CrossSection(const PlanPolygon& outline, double x) {
  std::vector<Span> spans;
  if (outline.size() < 3) {
    return spans;
  }
  const Polygon polygon = PolygonOf(outline);
  bg::model::box<PlanPoint> bounds;
  bg::envelope(polygon, bounds);
  const double below = bounds.min_corner().Y - 1, above = bounds.max_corner().Y + 1;
  const bg::model::linestring<PlanPoint> line{{x, below}, {x, above}};
  bg::model::multi_linestring<bg::model::linestring<PlanPoint>> cut;
  bg::intersection(line, polygon, cut);
  for (const auto& piece : cut) {
    if (piece.empty()) {
      continue;
    }
    double y0 = piece.front().Y, y1 = y0;
    for (const PlanPoint& p : piece) {
      y0 = std::min(y0, p.Y);
      y1 = std::max(y1, p.Y);
    }
    spans.push_back({y0, y1});
  }
  std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.Y0 < b.Y0; });
  return spans;
}

}  // namespace planner
