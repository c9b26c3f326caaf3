// Arcs drawn as straight chords: as few as keep every chord within a given distance of the arc
// (the planner takes 5 cm), so that an outline with a curved wall stays a polygon.
#pragma once

#include <vector>

#include "core/planner/import/dxf_drawing.h"

namespace planner {

// The points after the arc's start up to and including its end, counter-clockwise for a positive
// sweep (radians). At most 1024 chords, however large the arc.
std::vector<DxfPoint> ArcChordPoints(DxfPoint centre, double radius, double startRad,
                                     double sweepRad, double deviation);

// A polyline's corners with every bent segment (a vertex's bulge) replaced by its chords; a
// closed polyline's last segment, back to the first corner, is bent too, and the first corner is
// not repeated at the end.
std::vector<DxfPoint> PolylinePoints(const DxfPolyline& polyline, double deviation);

}  // namespace planner
