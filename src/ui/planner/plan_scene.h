// The plan of one room, to scale (one scene unit is a centimetre): the level map in the core's
// bands of colour with their legend in dB, the line where the level falls below the threshold,
// the outline with its dimensions, the covered zones and every loudspeaker where the layout puts
// it. What it shows is the core's room plan, the one the SVG and DXF plans draw.
#pragma once

#include <QGraphicsScene>
#include <QPointF>
#include <optional>
#include <utility>

#include "core/numbers/number_locale.h"
#include "core/planner/evaluate/results.h"
#include "core/planner/model/resolved_room.h"

namespace planner {
struct RoomPlan;
}

class PlanScene : public QGraphicsScene {
  Q_OBJECT
 public:
  static constexpr double kUnitsPerMetre = 100;
  // What an item of the plan stands for, under data(kKindKey): "speaker", "circle", "outline",
  // "map", "failing", "legend"; a loudspeaker's number in the layout under data(kIndexKey).
  static constexpr int kKindKey = 0;
  static constexpr int kIndexKey = 1;

  explicit PlanScene(const NumberLocale& locale, QObject* parent = nullptr);

  // Draws `room` with its results; an empty scene for no room. The same room with the same
  // results is not drawn again: its map would be worked out anew for nothing.
  void Show(const planner::Room& room, const planner::RoomResult& result);
  void Clear();

  // The loudspeakers' level at a point of the plan, at the room's check height; no value outside
  // the room or for a room without a layout.
  std::optional<double> LevelAt(const QPointF& scenePoint) const;
  // The plan is drawn as the SVG, DXF and PDF plans draw it: x along the length to the right, y
  // along the width up, from the room's corner at the bottom left. The room's metres of a point
  // of the scene, and the point of a room's metres.
  QPointF MetresOf(const QPointF& scenePoint) const;
  QPointF SceneOf(double xM, double yM) const;

  // The part of the scene the room and its legend take.
  QRectF PlanRect() const { return planRect_; }

 signals:
  // The plan was drawn anew or emptied: every item of the one before is gone.
  void Drawn();

 private:
  void ClearItems();
  void DrawMap(const planner::RoomPlan& plan);
  void DrawOutline(const planner::RoomPlan& plan);
  void DrawWalls(const planner::RoomPlan& plan);
  void DrawSpeakers(const planner::RoomPlan& plan);
  void DrawLegend(const planner::RoomPlan& plan);

  NumberLocale locale_;
  std::optional<planner::ResolvedRoom> room_;
  std::optional<std::pair<planner::Room, planner::RoomResult>> shown_;
  planner::RoomLayout layout_;
  QRectF planRect_;
  double widthM_ = 0;  // the room's width: the scene's y runs down from its far wall
};
