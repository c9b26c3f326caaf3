// The underlay as one item of a scene: the plan's lines in thin grey and its texts, each point
// put where `toScene` says (the room's plan turns the storey into the room's frame, the overview
// only flips y), only what lies within `keep` (metres of the storey) so that a large storey does
// not weigh on a room's plan.
#pragma once

#include <QGraphicsItem>
#include <QPointF>
#include <functional>

#include "core/planner/import/plan_underlay.h"

inline constexpr double kUnderlayZ = -10;

QGraphicsItem* MakeUnderlayItem(const planner::Underlay& underlay,
                                const std::function<QPointF(const planner::PlanPoint&)>& toScene,
                                double unitsPerMetre, planner::PlanPoint keepLow,
                                planner::PlanPoint keepHigh);
