// The loudspeaker count: the room area over the area of one loudspeaker, rounded half up, at
// least one, and never fewer than fit in one row along the room.
#include "core/coverage/coverage_results.h"

#include "core/numbers/numbers.h"

std::array<std::string, 4> FinishResults(CoverageState& state, double rowCount,
                                         const NumberLocale& locale) {
  double count = state.RoomArea / state.SpkArea;
  const double whole = IntegerPart(count);
  count = count >= whole + 0.5 ? whole + 1 : whole;
  if (count == 0) {
    count = 1;
  }
  if (rowCount > count) {
    count = rowCount;
  }
  state.SpkCount = count;
  std::array<std::string, 4> captions = {
      FormatNumber(state.SplTotal, locale), FormatNumber(state.EffRange, locale),
      FormatNumber(state.SpkArea, locale), FormatNumber(state.SpkCount, locale)};
  state.CalcDone = true;
  return captions;
}
