// A room through the first page's calculation: its values written as the page's texts with the
// point, the options chosen as the page would have them, and the four captions read back.
#include "core/planner/evaluate/room_calc.h"

#include <algorithm>

#include "core/numbers/numbers.h"

namespace planner {

CoverageInputs CoverageInputsOf(const ResolvedRoom& r) {
  const NumberLocale point = NumberLocale::Point();
  const auto text = [&point](double v) { return FormatNumber(v, point); };
  CoverageInputs in;
  in.CmbGn = text(r.DirectivityDeg);
  in.CmbDv = text(r.VerticalDeg);
  in.CmbUN = text(r.TiltDeg);
  in.CmbUPS = text(r.OverlapDb);
  in.CmbVP = text(r.ListeningHeightCm);
  in.TxtPv = text(r.Speaker.PowerW);
  in.TxtPd = text(r.Speaker.SensitivityDb);
  in.TxtN = text(r.NoiseDb);
  in.TxtH = text(r.MountHeightM);
  in.TxtL = text(r.LengthM);
  in.TxtW = text(r.WidthM);
  in.PowerTapMember = r.Tap;
  in.Mount = r.Mount;
  return in;
}

RoomCalculation CalculateRoom(const ResolvedRoom& room) {
  RoomCalculation calc;
  const NumberLocale point = NumberLocale::Point();
  calc.Outcome = Calculate(calc.State, CoverageInputsOf(room), point);
  if (!calc.Outcome.Stopped) {
    const auto& results = calc.Outcome.Results;
    CoverageFigures figures;
    figures.LevelDb = ParseLeadingNumber(results[0], point);
    figures.RangeM = ParseLeadingNumber(results[1], point);
    figures.AreaM2 = ParseLeadingNumber(results[2], point);
    // A count beyond any layout is kept as a large whole number, never converted out of range.
    figures.Count = static_cast<int>(std::min(ParseLeadingNumber(results[3], point), 1e9));
    calc.Figures = figures;
  }
  return calc;
}

}  // namespace planner
