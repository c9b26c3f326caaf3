// A room through the first page's calculation: its values as the page's numbers, the options
// chosen as the page would have them, and the four results as the page's captions show them.
#include "core/planner/evaluate/room_calc.h"

#include <algorithm>
#include <cmath>

#include "core/coverage/coverage_angles.h"
#include "core/coverage/coverage_figures.h"
#include "core/coverage/coverage_level.h"

namespace planner {

CoverageValues CoverageValuesOf(const ResolvedRoom& r) {
  CoverageValues v;
  v.DirectivityDeg = r.DirectivityDeg;
  v.VerticalDeg = r.VerticalDeg;
  v.TiltDeg = r.TiltDeg;
  v.OverlapDb = r.OverlapDb;
  v.ListeningHeightCm = r.ListeningHeightCm;
  v.PowerW = r.Speaker.PowerW;
  v.Tap = TapOfPlace(r.Tap);
  v.SensitivityDb = r.Speaker.SensitivityDb;
  v.NoiseDb = r.NoiseDb;
  v.MountHeightM = r.MountHeightM;
  v.LengthM = r.LengthM;
  v.WidthM = r.WidthM;
  v.Mount = r.Mount;
  return v;
}

RoomCalculation CalculateRoom(const ResolvedRoom& room) {
  RoomCalculation calc;
  calc.Values = CoverageValuesOf(room);
  calc.Result = ComputeCoverage(calc.Values);
  if (!calc.Result.Stopped) {
    const CoverageResult& r = calc.Result;
    CoverageFigures figures;
    figures.LevelDb = AsShown(r.LevelDb);
    figures.RangeM = AsShown(r.ShownRangeM());
    figures.AreaM2 = AsShown(r.CoveredAreaM2);
    // A count beyond any layout is kept as a large whole number, never converted out of range.
    figures.Count = static_cast<int>(std::min(AsShown(r.Count), 1e9));
    if (r.ReachM) {
      figures.ReachM = AsShown(*r.ReachM);
    }
    if (room.Mount == MountType::RoundHorn || room.Mount == MountType::SquareHorn) {
      const MountFigures& m = r.Figures;
      const double sinHalf = std::sin(PageRadians(calc.Values.DirectivityDeg) / 2);
      HornFootprint foot;
      foot.NearM = m.NearFoot;
      foot.FarM = m.FarFoot;
      foot.Ellipse = room.Mount == MountType::RoundHorn;
      foot.NearHalfWidthM = foot.Ellipse ? m.FarWidth / 2 : sinHalf * m.NearEdge;
      foot.FarHalfWidthM = foot.Ellipse ? m.FarWidth / 2 : sinHalf * m.FarEdge;
      figures.Footprint = foot;
    }
    calc.Figures = figures;
  }
  return calc;
}

}  // namespace planner
