/*
 * Flattens a drawing into line paths and texts in metres. MakeUnderlay starts a builder with the
 * unit scale; Add then walks the model space and calls itself for inserted blocks, with each
 * block's placement composed onto the current one. Paths and texts share one item cap, and their
 * finite points widen the bounds. Take comes last, as it moves the result out.
 */
#include "core/planner/import/plan_underlay.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "core/planner/import/arc_chords.h"

namespace planner {
namespace {

constexpr double kUnderlayDeviationM = 0.02;
// Inserts are followed at depths 0 to 7, which also stops a block that inserts itself.
constexpr int kDeepestBlocks = 8;

// Drawing units to the storey's metres: a block's placement, scale and turn, then the unit.
struct Placement {
  double A = 1, B = 0, C = 0, D = 1;  // x' = A·x + B·y + E, y' = C·x + D·y + F
  double E = 0, F = 0;

  PlanPoint operator()(double x, double y) const { return {A * x + B * y + E, C * x + D * y + F}; }
  // This placement is applied first and outer second; the order matters, as turns, scales and
  // shifts do not commute.
  Placement Then(const Placement& outer) const {
    return {outer.A * A + outer.B * C,           outer.A * B + outer.B * D,
            outer.C * A + outer.D * C,           outer.C * B + outer.D * D,
            outer.A * E + outer.B * F + outer.E, outer.C * E + outer.D * F + outer.F};
  }
  // The geometric mean of the two axes' scales: 2 by 8 gives 4, and a mirrored block still gives a
  // positive size.
  double Scale() const { return std::sqrt(std::fabs(A * D - B * C)); }
  double AngleDeg() const { return std::atan2(C, A) * 180 / M_PI; }
};

class UnderlayBuilder {
 public:
  explicit UnderlayBuilder(const DxfDrawing& drawing) {
    for (const DxfBlock& block : drawing.Blocks) {
      // Of blocks with one name the first is kept. The pointers lead into the drawing, which must
      // outlive the builder.
      blocks_.emplace(block.Name, &block);
    }
  }

  void Add(const DxfEntities& entities, const Placement& placement, int depth) {
    // The tolerance goes back to drawing units: at 0.001 metres per unit, 0.02 m is 20 units. The
    // floor avoids dividing by a zero scale.
    const double deviation = kUnderlayDeviationM / std::max(placement.Scale(), 1e-12);
    for (const DxfLine& line : entities.Lines) {
      Path({placement(line.From.X, line.From.Y), placement(line.To.X, line.To.Y)});
    }
    for (const DxfArc& arc : entities.Arcs) {
      double sweep = std::fmod(arc.EndDeg - arc.StartDeg, 360.0);
      // From 350 to 10 degrees is -340, made 20; equal angles give 0, made a full circle.
      if (sweep <= 0) {
        sweep += 360;
      }
      const double start = arc.StartDeg * M_PI / 180;
      PlanPolygon path{placement(arc.Centre.X + arc.Radius * std::cos(start),
                                 arc.Centre.Y + arc.Radius * std::sin(start))};
      for (const DxfPoint& point :
           ArcChordPoints(arc.Centre, arc.Radius, start, sweep * M_PI / 180, deviation)) {
        path.push_back(placement(point.X, point.Y));
      }
      Path(std::move(path));
    }
    for (const DxfPolyline& polyline : entities.Polylines) {
      PlanPolygon path;
      for (const DxfPoint& point : PolylinePoints(polyline, deviation)) {
        path.push_back(placement(point.X, point.Y));
      }
      if (polyline.Closed && !path.empty()) {
        path.push_back(path.front());
      }
      Path(std::move(path));
    }
    for (const DxfText& text : entities.Texts) {
      if (Full()) {
        break;
      }
      const PlanPoint at = placement(text.At.X, text.At.Y);
      underlay_.Texts.push_back(
          {at, text.Height * placement.Scale(), text.AngleDeg + placement.AngleDeg(), text.Text});
      Grow(at);
    }
    if (depth >= kDeepestBlocks) {
      return;
    }
    for (const DxfInsert& insert : entities.Inserts) {
      const auto found = blocks_.find(insert.Block);
      if (found == blocks_.end() || Full()) {
        continue;
      }
      const DxfBlock& block = *found->second;
      const double turn = insert.AngleDeg * M_PI / 180;
      const double c = std::cos(turn);
      const double s = std::sin(turn);
      // The block's base point to the insertion point, scaled, then turned.
      Placement local{
          c * insert.ScaleX, -s * insert.ScaleY, s * insert.ScaleX, c * insert.ScaleY, 0, 0};
      // Chosen so that the base lands on the insertion point: base x 1, scale 2, no turn and
      // insertion x 10 give E = 8, and 2·1 + 8 = 10.
      local.E = insert.At.X - (local.A * block.Base.X + local.B * block.Base.Y);
      local.F = insert.At.Y - (local.C * block.Base.X + local.D * block.Base.Y);
      Add(block.Entities, local.Then(placement), depth + 1);
    }
  }

  Underlay Take() { return std::move(underlay_); }

 private:
  bool Full() {
    if (underlay_.Paths.size() + underlay_.Texts.size() >= kMostUnderlayItems) {
      // Set only when something more is asked for, so filling the cap exactly does not set it.
      underlay_.Truncated = true;
      return true;
    }
    return false;
  }

  void Path(PlanPolygon path) {
    if (path.size() < 2 || Full()) {
      return;
    }
    for (const PlanPoint& point : path) {
      Grow(point);
    }
    underlay_.Paths.push_back(std::move(path));
  }

  void Grow(const PlanPoint& point) {
    if (!std::isfinite(point.X) || !std::isfinite(point.Y)) {
      return;
    }
    // The first finite point sets both corners, so no starting value takes part in the bounds.
    if (!any_) {
      underlay_.Low = underlay_.High = point;
      any_ = true;
      return;
    }
    underlay_.Low = {std::min(underlay_.Low.X, point.X), std::min(underlay_.Low.Y, point.Y)};
    underlay_.High = {std::max(underlay_.High.X, point.X), std::max(underlay_.High.Y, point.Y)};
  }

  std::map<std::string, const DxfBlock*> blocks_;
  Underlay underlay_;
  bool any_ = false;
};

}  // namespace

Underlay MakeUnderlay(const DxfDrawing& drawing, double metresPerUnit) {
  UnderlayBuilder builder(drawing);
  const Placement units{metresPerUnit, 0, 0, metresPerUnit, 0, 0};
  builder.Add(drawing.Model, units, 0);
  return builder.Take();
}

}  // namespace planner
