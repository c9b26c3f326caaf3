/*
 * Counts what each layer of the model space holds and prints the counts as a Russian list.
 * PlanLayers goes once over the layer table and once over each kind of entity it counts;
 * PlanLayersText only formats the result and looks at no drawing.
 */
#include "core/planner/import/plan_layers.h"

#include <algorithm>

#include "core/planner/import/plan_import.h"

namespace planner {

std::vector<PlanLayer> PlanLayers(const DxfDrawing& drawing) {
  std::vector<PlanLayer> layers;
  // The reference points into the vector, which a later call may grow, so it must be used before
  // calling again.
  const auto layerOf = [&layers](const std::string& name) -> PlanLayer& {
    const auto found = std::find_if(layers.begin(), layers.end(),
                                    [&](const PlanLayer& layer) { return layer.Name == name; });
    if (found != layers.end()) {
      return *found;
    }
    layers.push_back({name});
    return layers.back();
  };
  // Called for its side effect: going first keeps the table's order and lists layers with no
  // entities too.
  for (const std::string& name : drawing.Layers) {
    layerOf(name);
  }
  const DxfEntities& model = drawing.Model;
  for (const DxfPolyline& polyline : model.Polylines) {
    PlanLayer& layer = layerOf(polyline.Layer);
    // The conditional picks the counter itself, so exactly one of the two grows.
    ++(IsClosedOutline(polyline) ? layer.ClosedPolylines : layer.OpenPolylines);
  }
  for (const DxfLine& line : model.Lines) {
    ++layerOf(line.Layer).Lines;
  }
  for (const DxfArc& arc : model.Arcs) {
    ++layerOf(arc.Layer).Lines;
  }
  for (const DxfText& text : model.Texts) {
    ++layerOf(text.Layer).Texts;
  }
  return layers;
}

std::string PlanLayersText(const std::vector<PlanLayer>& layers) {
  std::string text = "Слои чертежа (замкнутые полилинии — будущие помещения):\n";
  std::size_t closed = 0;
  for (const PlanLayer& layer : layers) {
    closed += layer.ClosedPolylines;
    text += "  " + layer.Name + ": замкнутых полилиний " + std::to_string(layer.ClosedPolylines) +
            ", незамкнутых " + std::to_string(layer.OpenPolylines) + ", линий и дуг " +
            std::to_string(layer.Lines) + ", текстов " + std::to_string(layer.Texts) + "\n";
  }
  if (closed == 0) {
    text +=
        "Ни на одном слое нет замкнутой полилинии: стены плана начерчены отрезками, контуров "
        "помещений в нем нет. Обведите помещения в окне планировщика: «Файл → Импорт плана "
        "(DXF)…» покажет план подложкой, и контур помещения ставится щелчками по его углам.\n";
  }
  return text;
}

}  // namespace planner
