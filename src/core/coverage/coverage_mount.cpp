// The ceiling and wall steps, and the choice of the step by the mounting type.
#include "core/coverage/coverage_mount.h"

#include <cmath>

#include "core/coverage/coverage_angles.h"
#include "core/coverage/coverage_horn.h"
#include "core/coverage/coverage_messages.h"
#include "core/numbers/numbers.h"

namespace {

MountStepOutcome Stop(MountStepOutcome out, std::string message, CoverageField field) {
  out.Stopped = CoverageStop{std::move(message), field, std::nullopt};
  return out;
}

bool MountedTooLow(const CoverageValues& v) {
  return v.MountHeightM <= v.ListeningHeightCm / 100;
}

}  // namespace

CeilingCover CeilingCoverOf(double dropM, double halfAngleRad) {
  CeilingCover cover;
  cover.EdgeM = dropM / std::cos(halfAngleRad);
  cover.RadiusM = std::sin(halfAngleRad) * cover.EdgeM;
  return cover;
}

MountStepOutcome RunMountStep(const MountStart& start) {
  switch (start.Values.Mount) {
    case MountType::Ceiling:
      return CeilingStep(start);
    case MountType::Wall:
      return WallStep(start);
    case MountType::RoundHorn:
    case MountType::SquareHorn:
      break;
  }
  return HornStep(start);
}

MountStepOutcome CeilingStep(const MountStart& start) {
  const CoverageValues& v = start.Values;
  MountStepOutcome out;
  if (MountedTooLow(v)) {
    return Stop(std::move(out), "Слишком низкая высота потолков", CoverageField::None);
  }
  const CeilingCover cover =
      CeilingCoverOf(start.HeightAboveEarM, PageRadians(v.DirectivityDeg) / 2);
  out.Figures.EdgeDistance = cover.EdgeM;
  // An edge too far to be a number is beyond every effective range as well.
  if (start.RangeM < cover.EdgeM) {
    return Stop(std::move(out), kSpeakerTooWeakMessage, CoverageField::None);
  }
  const double radius = cover.RadiusM;
  out.Figures.CoverRadius = radius;
  const double area = 1 + IntegerPart(radius * radius * kPagePi);
  if (!std::isfinite(area)) {
    return Stop(std::move(out), kValuesTooLargeMessage, CoverageField::MountHeight);
  }
  out.RowCount = 1 + IntegerPart(v.LengthM / (2 * radius));
  if (!std::isfinite(out.RowCount)) {
    return Stop(std::move(out), kValuesTooLargeMessage, CoverageField::Length);
  }
  out.AreaM2 = area;
  return out;
}

MountStepOutcome WallStep(const MountStart& start) {
  const CoverageValues& v = start.Values;
  const double range = start.RangeM;
  const double h = start.HeightAboveEarM;
  MountStepOutcome out;
  if (MountedTooLow(v)) {
    return Stop(std::move(out), kMountTooLowMessage, CoverageField::None);
  }
  if (h > range) {
    return Stop(std::move(out), kSpeakerTooWeakMessage, CoverageField::None);
  }
  const double dirRad = PageRadians(v.DirectivityDeg);
  // The horizontal reach at which the slant distance equals the effective range.
  const double reach = IntegerPart(std::sqrt(range * range - h * h));
  const double area = 1 + IntegerPart(dirRad * (reach * reach * kPagePi) / (2 * kPagePi));
  const double halfWidth = 1 + IntegerPart(std::sin(dirRad / 2) * reach);
  if (!std::isfinite(reach) || !std::isfinite(area) || !std::isfinite(halfWidth)) {
    return Stop(std::move(out), kValuesTooLargeMessage, RangeField(v));
  }
  out.RowCount = IntegerPart(v.LengthM / (2 * halfWidth));
  if (!std::isfinite(out.RowCount)) {
    return Stop(std::move(out), kValuesTooLargeMessage, CoverageField::Length);
  }
  out.ReachM = reach;
  out.AreaM2 = area;
  out.HalfWidthM = halfWidth;
  return out;
}
