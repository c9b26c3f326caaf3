// The length unit of an architect's drawing: given by the user, or the drawing's own $INSUNITS.
// The planner works in metres; a drawing in millimetres, centimetres or metres is taken.
#pragma once

#include <optional>
#include <string_view>

#include "core/planner/import/dxf_drawing.h"
#include "core/planner/model/result.h"

namespace planner {

enum class PlanUnit { Millimetre, Centimetre, Metre };

// "mm", "cm" or "m"; no value for anything else.
std::optional<PlanUnit> PlanUnitOf(std::string_view text);
const char* PlanUnitText(PlanUnit unit);  // "мм", "см", "м"
double MetresPer(PlanUnit unit);

// The given unit, else the drawing's ($INSUNITS 4, 5 or 6). A drawing without units, or in
// others (inches, feet, decimetres …), is refused with the units that are taken; the caller adds
// how the user gives one.
Result<PlanUnit> DrawingUnit(const DxfDrawing& drawing, std::optional<PlanUnit> given);

}  // namespace planner
