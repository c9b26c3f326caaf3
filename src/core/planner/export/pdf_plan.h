// A room's plan on a report page: the room fitted to the sheet at a ratio of the usual series
// (1:50, 1:100, 1:200, …), x to the right and y up from the room's corner as the DXF draws it,
// with its dimensions, the level map, the covered zones cut at the walls, the loudspeakers, a
// legend and a scale bar; or, on a second page of a room with acoustics, its STI map in the
// qualification bands with their legend. Texts keep their paper size at every scale.
#pragma once

#include <cairo.h>

#include <string>

#include "core/planner/evaluate/level_map.h"
#include "core/planner/export/room_plan.h"

namespace planner::pdf {

// A round length for the scale bar: at most `maxPt` of paper at 1:`scale`.
double ScaleBarM(double scale, double maxPt);

struct PlanHeading {
  std::string Title;    // "3. Спортзал"
  std::string Verdict;  // the room's verdict in words
  bool Failing = false;
  bool Sti = false;  // the plan's STI map in place of its level map
};

// Draws the plan page's content between the top of the content area and its bottom; `grid` is
// the lattice the plan's map was worked out on (MapGridOf of the room).
void DrawPlanPage(cairo_t* cr, const PlanHeading& heading, const RoomPlan& plan,
                  const MapGrid& grid);

}  // namespace planner::pdf
