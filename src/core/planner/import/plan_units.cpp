#include "core/planner/import/plan_units.h"

#include <string>

namespace planner {
namespace {

// $INSUNITS as CAD programs number them, for the message that refuses one.
const char* InsUnitsName(int code) {
  switch (code) {
    case 1:
      return "дюймы";
    case 2:
      return "футы";
    case 3:
      return "мили";
    case 7:
      return "километры";
    case 8:
      return "микродюймы";
    case 9:
      return "милы";
    case 10:
      return "ярды";
    case 11:
      return "ангстремы";
    case 12:
      return "нанометры";
    case 13:
      return "микроны";
    case 14:
      return "дециметры";
    case 15:
      return "декаметры";
    case 16:
      return "гектометры";
    case 17:
      return "гигаметры";
    case 18:
      return "астрономические единицы";
    case 19:
      return "световые годы";
    case 20:
      return "парсеки";
    default:
      return "неизвестные единицы";
  }
}

}  // namespace

std::optional<PlanUnit> PlanUnitOf(std::string_view text) {
  if (text == "mm") {
    return PlanUnit::Millimetre;
  }
  if (text == "cm") {
    return PlanUnit::Centimetre;
  }
  if (text == "m") {
    return PlanUnit::Metre;
  }
  return std::nullopt;
}

const char* PlanUnitText(PlanUnit unit) {
  switch (unit) {
    case PlanUnit::Millimetre:
      return "мм";
    case PlanUnit::Centimetre:
      return "см";
    case PlanUnit::Metre:
      return "м";
  }
  return "м";
}

double MetresPer(PlanUnit unit) {
  switch (unit) {
    case PlanUnit::Millimetre:
      return 0.001;
    case PlanUnit::Centimetre:
      return 0.01;
    case PlanUnit::Metre:
      return 1;
  }
  return 1;
}

Result<PlanUnit> DrawingUnit(const DxfDrawing& drawing, std::optional<PlanUnit> given) {
  if (given) {
    return *given;
  }
  switch (drawing.InsUnits) {
    case 4:
      return PlanUnit::Millimetre;
    case 5:
      return PlanUnit::Centimetre;
    case 6:
      return PlanUnit::Metre;
    case 0:
      return Error{
          "в чертеже не указаны единицы ($INSUNITS): нужны миллиметры, сантиметры или "
          "метры",
          {}};
    default:
      return Error{"единицы чертежа — " + std::string(InsUnitsName(drawing.InsUnits)) +
                       " ($INSUNITS = " + std::to_string(drawing.InsUnits) +
                       "), а берутся только миллиметры, сантиметры или метры",
                   {}};
  }
}

}  // namespace planner
