// What the plan of a room draws, worked out whole off the window's thread: the core's room plan
// (its level map computed for it), the map's cells as a picture, and the paths of the line where
// the level falls below the threshold and of the covered zones, in the scene's units. The
// window's thread only puts them into the scene: thousands of cells and zones as items or paths
// of their own would take it longer than a frame to draw.
#pragma once

#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <memory>
#include <vector>

#include "core/numbers/number_locale.h"
#include "core/planner/evaluate/results.h"
#include "core/planner/export/room_plan.h"
#include "core/planner/model/project.h"

// One scene unit is a centimetre; the scene's y runs down from the room's far wall, so that the
// plan shows x to the right and y up from the corner at the bottom left, as the drawings do.
inline constexpr double kPlanUnitsPerMetre = 100;

struct PlanPicture {
  planner::Room Room;
  planner::RoomResult Result;
  planner::RoomPlan Plan;
  // The map's cells in their bands' colours, one pixel each, the far wall's row at the top; the
  // last column and row reach the walls however the room's sides divide by the step.
  QImage Map;
  // A room with acoustics: the STI of the same cells in the bands of IEC 60268-16, annex F.
  QImage StiMap;
  double StepM = 0;
  QPainterPath Failing;  // the edge of the cells below the threshold, as lines
  QPainterPath Zones;    // every zone's outline

  QPointF SceneOf(double xM, double yM) const {
    return {xM * kPlanUnitsPerMetre, (Plan.WidthM - yM) * kPlanUnitsPerMetre};
  }
};

// The picture of `room` with its results, the texts' figures in `numbers`. The level map is
// computed here: this is the work the window hands to a worker.
std::shared_ptr<const PlanPicture> MakePlanPicture(const planner::Room& room,
                                                   const planner::RoomResult& result,
                                                   const NumberLocale& numbers);
