// Rooms from an architect's drawing: every closed polyline on the rooms' layer becomes a room
// with that outline, named by the text inside it on the names' layer. What could not be used is
// reported line by line, in Russian, with the entity's handle, layer and place in the drawing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/planner/geometry/plan_point.h"
#include "core/planner/import/dxf_drawing.h"
#include "core/planner/import/plan_units.h"
#include "core/planner/model/result.h"

namespace planner {

struct PlanImportOptions {
  std::string Layer;              // the rooms' closed polylines
  std::string NamesLayer;         // the rooms' names; empty: every room "Помещение N"
  std::optional<PlanUnit> Units;  // empty: the drawing's $INSUNITS
};

// A room found in the drawing, in metres: its place in the storey's plan (the lower left corner
// of the outline's bounding box) and its corners from there, so that none is negative.
struct PlanRoom {
  std::string Name;
  std::string Handle;  // of its polyline, for the report
  PlanPoint Origin;
  PlanPolygon Outline;
  double AreaM2 = 0;
};

struct PlanImport {
  PlanUnit Unit = PlanUnit::Metre;
  std::vector<PlanRoom> Rooms;
  std::vector<std::string> Report;  // what was left out and why, one line each
};

// An outline of more corners is refused: the checks look at every pair of its walls.
inline constexpr std::size_t kMostImportedCorners = 2000;

// Closed as the planner takes it: the polyline's closed flag, or its last corner on its first.
bool IsClosedOutline(const DxfPolyline& polyline);

// The rooms of the drawing's model space. Fails only when the units are unknown or the layer is
// not in the drawing; a layer with nothing usable gives no rooms and the report says why.
Result<PlanImport> ImportPlan(const DxfDrawing& drawing, const PlanImportOptions& options);

}  // namespace planner
