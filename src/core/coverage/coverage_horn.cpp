// The horn step: the zone that a tilted horn's beam cuts out of the listening plane, taken as an
// ellipse for the round horn and as a trapezoid for the square one.
#include "core/coverage/coverage_horn.h"

#include <algorithm>
#include <cmath>

#include "core/coverage/coverage_messages.h"
#include "core/numbers/numbers.h"

namespace {

MountStepOutcome Stop(MountStepOutcome out, std::string message, CoverageControl control,
                      std::optional<std::string> putBack = std::nullopt) {
  out.Stopped = CoverageStop{std::move(message), control, std::move(putBack)};
  return out;
}

// An angle in degrees as the page would write it and read it back.
double AsShown(double degrees, const NumberLocale& locale) {
  return ParseLeadingNumber(FormatNumber(degrees, locale), locale);
}

}  // namespace

MountStepOutcome HornStep(CoverageState& state, MountType mount, double heightAboveEar,
                          const NumberLocale& locale) {
  MountStepOutcome out;
  MountFigures& f = out.Figures;
  const double h = heightAboveEar;
  const double range = state.EffRange;
  if (state.MountHeight <= state.ListenHeight / 100) {
    return Stop(std::move(out), kMountTooLowMessage, CoverageControl::TxtH, "3");
  }
  if (h > range) {
    return Stop(std::move(out), "Высота установки слишком большая", CoverageControl::TxtH);
  }
  const double halfVert = state.VertAngleRad / 2;
  const double tilt = state.TiltAngleRad;
  const double halfDir = state.DirAngleRad / 2;
  const double halfVertShown = AsShown(state.VertAngle / 2, locale);
  const double tiltShown = AsShown(state.TiltAngle, locale);
  // The lower beam edge points at or in front of the vertical below the horn.
  const bool inFront = halfVertShown + tiltShown <= 90;

  if (inFront) {
    f.NearDistance = h / std::sin(halfVert + tilt);
    if (f.NearDistance > range) {
      return Stop(std::move(out),
                  "Попробуйте увеличить угол наглона громкоговорителя\r\n"
                  "или выбрать рупор с большей вертикальной диаграммой направленности",
                  CoverageControl::CmbUN);
    }
  } else {
    f.NearDistance = h / std::cos((halfVert + tilt) - 1.57075);
    if (f.NearDistance > range) {
      out.Warnings.push_back(
          "Высоты установки не достаточно для эффективного перекрытия озвучиваемой площади\r\n"
          "Расчет будет продолжен");
      f.NearDistance = range;
    }
  }

  // The upper beam edge points below the horizontal, so it meets the plane short of infinity.
  if (halfVertShown < tiltShown) {
    f.FarDistance = std::min(h / std::sin(tilt - halfVert), range);
  } else {
    f.FarDistance = range;
  }

  const double farFoot = std::sqrt(f.FarDistance * f.FarDistance - h * h);
  const double nearFoot = std::sqrt(f.NearDistance * f.NearDistance - h * h);
  f.CoverDepth = inFront ? farFoot - nearFoot : nearFoot + farFoot;

  double area = 0;
  if (mount == MountType::RoundHorn) {
    f.FarWidth = 2 * (std::sin(halfDir) * (f.FarDistance / std::cos(halfDir)));
    area = 1 + IntegerPart((f.CoverDepth / 2 * 3.1415) * (f.FarWidth / 2));
  } else {
    f.FarEdge = std::min(f.FarDistance / std::cos(halfDir), range);
    f.NearEdge = std::min(f.NearDistance / std::cos(halfDir), range);
    area =
        1 + IntegerPart(
                f.CoverDepth *
                (2 * (std::sin(halfDir) * f.FarEdge) + 2 * (std::sin(halfDir) * f.NearEdge)) / 2);
  }
  const double halfWidth = 1 + IntegerPart(std::sin(halfDir) * range);
  if (!std::isfinite(f.CoverDepth) || !std::isfinite(area) || !std::isfinite(halfWidth)) {
    return Stop(std::move(out), kValuesTooLargeMessage, RangeBox(state));
  }
  out.RowCount = IntegerPart(state.RoomLength / (2 * halfWidth));
  if (!std::isfinite(out.RowCount)) {
    return Stop(std::move(out), kValuesTooLargeMessage, CoverageControl::TxtL);
  }
  state.SpkArea = area;
  state.SpkHalfWidth = halfWidth;
  return out;
}
