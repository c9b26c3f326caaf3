// The plan of one room, to scale (one scene unit is a centimetre): the level map in the core's
// bands of colour with their legend in dB, the line where the level falls below the threshold,
// the outline with its dimensions, the covered zones and every loudspeaker where the layout puts
// it. What it shows is the core's room plan, the one the SVG and DXF plans draw, with its paths
// made off the window's thread (PlanPicture): drawing it only puts them in.
#pragma once

#include <QGraphicsScene>
#include <QPointF>
#include <memory>
#include <optional>

#include "core/numbers/number_locale.h"
#include "core/planner/evaluate/results.h"
#include "core/planner/model/resolved_room.h"
#include "ui/planner/plan_picture.h"

namespace planner {
struct RoomPlan;
}
class PlanUnderlay;

class PlanScene : public QGraphicsScene {
  Q_OBJECT
 public:
  static constexpr double kUnitsPerMetre = kPlanUnitsPerMetre;
  // What an item of the plan stands for, under data(kKindKey): "speaker", "circle" (every zone),
  // "outline", "map", "failing", "legend"; a loudspeaker's number in the layout under
  // data(kIndexKey).
  static constexpr int kKindKey = 0;
  static constexpr int kIndexKey = 1;

  explicit PlanScene(const NumberLocale& locale, QObject* parent = nullptr);

  // Draws the room of `picture` with its results; the same picture is not drawn again.
  void Show(const std::shared_ptr<const PlanPicture>& picture);

  // Which map the plan shows: the level's bands, or the STI's in the bands of IEC 60268-16,
  // annex F, for a room with acoustics (any other room shows its level map meanwhile).
  enum class PlanMap { Level, Sti };
  void ShowMap(PlanMap map);
  PlanMap Map() const { return map_; }
  // Whether the room shown has an STI map, and whether it is the one on show.
  bool HasSti() const;
  bool ShowsSti() const { return map_ == PlanMap::Sti && HasSti(); }
  void Clear();
  // The architect's plan drawn in grey under a room that has a place on the storey; drawn again
  // whenever it changes.
  void SetUnderlay(const PlanUnderlay* underlay);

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
  void DrawMap(const PlanPicture& picture, bool sti);
  void DrawOutline(const planner::RoomPlan& plan);
  void DrawWalls(const planner::RoomPlan& plan);
  void DrawSpeakers(const PlanPicture& picture, bool sti);
  void DrawLegend(const planner::RoomPlan& plan);
  void DrawStiLegend(const planner::RoomPlan& plan);
  // The plan's texts, outline and legend set the plan's rect; the map, the zones and the marks lie
  // within the room.
  void Bound(const QGraphicsItem* item);

  NumberLocale locale_;
  std::optional<planner::ResolvedRoom> room_;
  std::shared_ptr<const PlanPicture> shown_;
  planner::RoomLayout layout_;
  QRectF planRect_;
  QRectF bounds_;
  PlanMap map_ = PlanMap::Level;
  double widthM_ = 0;  // the room's width: the scene's y runs down from its far wall
  const PlanUnderlay* underlay_ = nullptr;
};
