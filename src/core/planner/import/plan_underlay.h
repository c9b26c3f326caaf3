// The architect's plan as an underlay: its lines, arcs, polylines and texts in metres in the
// storey's coordinates, the blocks' contents put in place, for drawing in grey under the rooms.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/planner/geometry/plan_point.h"
#include "core/planner/import/dxf_drawing.h"

namespace planner {

struct UnderlayText {
  PlanPoint At;
  double HeightM = 0;
  double AngleDeg = 0;
  std::string Text;
};

struct Underlay {
  std::vector<PlanPolygon> Paths;  // open runs of corners; a closed polyline repeats its first
  std::vector<UnderlayText> Texts;
  PlanPoint Low, High;     // the bounding box of every path and text point
  bool Truncated = false;  // the drawing held more than the underlay keeps

  bool Empty() const { return Paths.empty() && Texts.empty(); }
};

// At most this many paths and texts together: more is no longer drawn at a window's pace.
inline constexpr std::size_t kMostUnderlayItems = 1'000'000;

// The model space's entities, each block reference's contents placed, scaled and turned as it
// says (nested up to 8 deep), arcs as chords within 2 cm.
Underlay MakeUnderlay(const DxfDrawing& drawing, double metresPerUnit);

}  // namespace planner
