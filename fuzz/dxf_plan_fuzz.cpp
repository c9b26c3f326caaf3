// Fuzzes the architect's plan reader with arbitrary bytes: every input is refused with a reason
// or read into a drawing whose layers list and whose rooms on every layer come out whole, each
// room a finite outline of at least three corners from its origin.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/planner/import/dxf_reader.h"
#include "core/planner/import/plan_import.h"
#include "core/planner/import/plan_layers.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  // Small bounds, so that an input reaches them within the fuzzer's time.
  planner::DxfLimits limits;
  limits.MaxEntities = 500;
  limits.MaxVertices = 5000;
  limits.MaxPolylineVertices = 1000;
  const planner::Result<planner::DxfDrawing> drawing = planner::ReadDxfDrawing(input, limits);
  if (!drawing) {
    fuzz::Check(!drawing.Err().Message.empty(), "a refusal without its reason", input);
    return 0;
  }
  const std::vector<planner::PlanLayer> layers = planner::PlanLayers(*drawing);
  fuzz::Check(!planner::PlanLayersText(layers).empty(), "no layers text", input);
  for (const planner::PlanLayer& layer : layers) {
    const planner::Result<planner::PlanImport> plan =
        planner::ImportPlan(*drawing, {layer.Name, layer.Name, planner::PlanUnit::Millimetre});
    fuzz::Check(plan.Ok(), "a listed layer refused", input);
    for (const planner::PlanRoom& room : plan->Rooms) {
      fuzz::Check(!room.Name.empty() && room.Outline.size() >= 3,
                  "a room without a name or an outline", input);
      fuzz::Check(std::isfinite(room.Origin.X) && std::isfinite(room.Origin.Y) &&
                      std::isfinite(room.AreaM2) && room.AreaM2 > 0,
                  "a room's origin or area not finite", input);
      for (const planner::PlanPoint& corner : room.Outline) {
        fuzz::Check(
            std::isfinite(corner.X) && std::isfinite(corner.Y) && corner.X >= 0 && corner.Y >= 0,
            "a corner not finite or left of its origin", input);
      }
    }
  }
  return 0;
}
