// The horn step: the zone that a tilted horn's beam cuts out of the listening plane, taken as an
// ellipse for the round horn and as a trapezoid for the square one.
#include "core/coverage/coverage_horn.h"

#include <algorithm>
#include <cmath>

#include "core/coverage/coverage_angles.h"
#include "core/coverage/coverage_figures.h"
#include "core/coverage/coverage_messages.h"
#include "core/numbers/numbers.h"

namespace {

MountStepOutcome Stop(MountStepOutcome out, std::string message, CoverageField field,
                      std::optional<std::string> putBack = std::nullopt) {
  out.Stopped = CoverageStop{std::move(message), field, std::move(putBack)};
  return out;
}

}  // namespace

MountStepOutcome HornStep(const MountStart& start) {
  const CoverageValues& v = start.Values;
  MountStepOutcome out;
  MountFigures& f = out.Figures;
  const double h = start.HeightAboveEarM;
  const double range = start.RangeM;
  if (v.MountHeightM <= v.ListeningHeightCm / 100) {
    return Stop(std::move(out), kMountTooLowMessage, CoverageField::MountHeight, "3");
  }
  if (h > range) {
    return Stop(std::move(out), "Высота установки слишком большая", CoverageField::MountHeight);
  }
  const double halfVert = PageRadians(v.VerticalDeg) / 2;
  const double tilt = PageRadians(v.TiltDeg);
  const double halfDir = PageRadians(v.DirectivityDeg) / 2;
  // The angles compared as the page would write them and read them back.
  const double halfVertShown = AsShown(v.VerticalDeg / 2);
  const double tiltShown = AsShown(v.TiltDeg);
  // The lower beam edge points at or in front of the vertical below the horn.
  const bool inFront = halfVertShown + tiltShown <= 90;

  if (inFront) {
    f.NearDistance = h / std::sin(halfVert + tilt);
    if (f.NearDistance > range) {
      return Stop(std::move(out),
                  "Попробуйте увеличить угол наглона громкоговорителя\r\n"
                  "или выбрать рупор с большей вертикальной диаграммой направленности",
                  CoverageField::Tilt);
    }
  } else {
    f.NearDistance = h / std::cos((halfVert + tilt) - kPagePi / 2);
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
  f.NearFoot = inFront ? nearFoot : -nearFoot;
  f.FarFoot = farFoot;

  double area = 0;
  if (v.Mount == MountType::RoundHorn) {
    f.FarWidth = 2 * (std::sin(halfDir) * (f.FarDistance / std::cos(halfDir)));
    area = 1 + IntegerPart((f.CoverDepth / 2 * kPagePi) * (f.FarWidth / 2));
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
    return Stop(std::move(out), kValuesTooLargeMessage, RangeField(v));
  }
  out.RowCount = IntegerPart(v.LengthM / (2 * halfWidth));
  if (!std::isfinite(out.RowCount)) {
    return Stop(std::move(out), kValuesTooLargeMessage, CoverageField::Length);
  }
  out.AreaM2 = area;
  out.HalfWidthM = halfWidth;
  return out;
}
