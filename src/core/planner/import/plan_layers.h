// The layers of an architect's drawing with what each holds, so that the user can choose the
// rooms' layer and the names' layer.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/planner/import/dxf_drawing.h"

namespace planner {

struct PlanLayer {
  std::string Name;
  std::size_t ClosedPolylines = 0;  // closed as IsClosedOutline takes them
  std::size_t OpenPolylines = 0;
  std::size_t Lines = 0;  // lines and arcs
  std::size_t Texts = 0;
};

// Every layer of the table in its order, then those only the entities name; the model space only.
std::vector<PlanLayer> PlanLayers(const DxfDrawing& drawing);

// The layers list for a terminal: one line per layer with its counts, then, where no layer holds
// a closed polyline, that the plan draws its walls as lines and how to trace the rooms instead.
std::string PlanLayersText(const std::vector<PlanLayer>& layers);

}  // namespace planner
