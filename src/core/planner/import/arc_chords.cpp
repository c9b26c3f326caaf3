#include "core/planner/import/arc_chords.h"

#include <algorithm>
#include <cmath>

namespace planner {
namespace {

constexpr int kMostChords = 1024;

// The points after `from` up to and including `to` along the segment bent by `bulge`: the arc
// whose included angle is 4·atan(bulge), counter-clockwise when it is positive.
void AppendBent(std::vector<DxfPoint>& points, DxfPoint from, DxfPoint to, double bulge,
                double deviation) {
  const double dx = to.X - from.X;
  const double dy = to.Y - from.Y;
  const double chord = std::hypot(dx, dy);
  if (bulge == 0 || chord == 0 || !std::isfinite(bulge)) {
    points.push_back(to);
    return;
  }
  const double sweep = 4 * std::atan(bulge);
  const double radius = chord * (1 + bulge * bulge) / (4 * std::fabs(bulge));
  // The centre lies on the chord's perpendicular, to the left of it for a counter-clockwise arc.
  const double offset = chord * (1 - bulge * bulge) / (4 * bulge);
  const DxfPoint centre{(from.X + to.X) / 2 - dy / chord * offset,
                        (from.Y + to.Y) / 2 + dx / chord * offset};
  const double start = std::atan2(from.Y - centre.Y, from.X - centre.X);
  std::vector<DxfPoint> arc = ArcChordPoints(centre, radius, start, sweep, deviation);
  // The last point is the corner itself, not its rounded copy.
  arc.back() = to;
  points.insert(points.end(), arc.begin(), arc.end());
}

}  // namespace

std::vector<DxfPoint> ArcChordPoints(DxfPoint centre, double radius, double startRad,
                                     double sweepRad, double deviation) {
  // A chord of the angle a strays r·(1 − cos(a/2)) from its arc in its middle.
  int chords = kMostChords;
  if (deviation > 0 && deviation < radius) {
    const double widest = 2 * std::acos(1 - deviation / radius);
    chords = static_cast<int>(std::ceil(std::fabs(sweepRad) / widest - 1e-9));
  } else if (deviation >= radius) {
    chords = static_cast<int>(std::ceil(std::fabs(sweepRad) / (M_PI / 2) - 1e-9));
  }
  chords = std::clamp(chords, 1, kMostChords);
  std::vector<DxfPoint> points;
  points.reserve(static_cast<std::size_t>(chords));
  for (int i = 1; i <= chords; ++i) {
    const double angle = startRad + sweepRad * i / chords;
    points.push_back({centre.X + radius * std::cos(angle), centre.Y + radius * std::sin(angle)});
  }
  return points;
}

std::vector<DxfPoint> PolylinePoints(const DxfPolyline& polyline, double deviation) {
  std::vector<DxfPoint> points;
  const std::vector<DxfVertex>& v = polyline.Vertices;
  if (v.empty()) {
    return points;
  }
  points.push_back({v[0].X, v[0].Y});
  for (std::size_t i = 0; i + 1 < v.size(); ++i) {
    AppendBent(points, {v[i].X, v[i].Y}, {v[i + 1].X, v[i + 1].Y}, v[i].Bulge, deviation);
  }
  if (polyline.Closed && v.size() > 1) {
    AppendBent(points, {v.back().X, v.back().Y}, {v[0].X, v[0].Y}, v.back().Bulge, deviation);
    points.pop_back();
  }
  return points;
}

}  // namespace planner
