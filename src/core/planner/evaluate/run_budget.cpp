// The count comes from the room's own calculation and layout, which cost microseconds; only the
// maps are the expensive part, and they are what is counted.
#include "core/planner/evaluate/run_budget.h"

#include <cmath>
#include <string>
#include <variant>

#include "core/numbers/numbers.h"

#include "core/planner/evaluate/layout.h"
#include "core/planner/evaluate/level_map.h"
#include "core/planner/evaluate/room_calc.h"
#include "core/planner/model/resolved_room.h"

namespace planner {

double MapPairs(const Project& project) {
  double pairs = 0;
  for (const Room& room : project.Rooms) {
    const ResolvedRoom r = Resolve(room);
    const RoomCalculation calc = CalculateRoom(r);
    if (!calc.Figures) {
      continue;
    }
    const Result<RoomLayout> layout = TryLayOut(r, calc.Figures->Count, calc.Result);
    if (const RoomLayout* laidOut = layout ? &layout.Value() : nullptr) {
      const MapGrid grid = MapGridOf(r);
      pairs += static_cast<double>(grid.PointsX) * grid.PointsY *
               static_cast<double>(laidOut->Speakers.size());
    }
  }
  return pairs;
}

namespace {

// A large count as people write it: "2,35·10¹²".
std::string PowerOfTen(double value) {
  static constexpr const char* kSuperscript[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
  int exponent = static_cast<int>(std::floor(std::log10(value)));
  std::string mantissa = FormatFixed(value / std::pow(10.0, exponent), 2, NumberLocale::Russian());
  if (mantissa == "10,00") {
    mantissa = "1,00";
    ++exponent;
  }
  std::string power;
  for (const char digit : std::to_string(exponent)) {
    power += kSuperscript[digit - '0'];
  }
  return mantissa + "·10" + power;
}

}  // namespace

std::string MapPairsText(double pairs) {
  static_assert(kMaxMapPairs == 1e12, "the text names the bound");
  return "карты уровня требуют " + PowerOfTen(pairs) +
         " пар «точка × громкоговоритель», больше допустимых 10¹²: расчет займет часы и много "
         "памяти";
}

}  // namespace planner
