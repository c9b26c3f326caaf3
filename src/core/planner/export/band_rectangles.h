// A map's runs of cells (RoomPlan::Runs, row by row) stacked: runs of the same band with the same
// ends in rows one above the other become one rectangle. The drawings that write a shape per
// rectangle (SVG, DXF) write a quarter fewer; the picture is the same.
#pragma once

#include <vector>

#include "core/planner/export/room_plan.h"

namespace planner {

// `runs` as MergedRuns makes them: rows from y = 0 up, each row's runs from x = 0 along, a row's
// runs sharing one Y0. Each rectangle is listed where its lowest row was.
std::vector<BandRun> StackedRuns(const std::vector<BandRun>& runs);

// The level map's cells below the threshold, whatever their band, stacked the same way (each
// rectangle's Band is 0): the stretch two failing bands make side by side is one, with no edge
// between them.
std::vector<BandRun> FailingRectangles(const RoomPlan& plan);

}  // namespace planner
