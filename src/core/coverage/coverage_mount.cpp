// The ceiling and wall steps, and the choice of the step by the mounting type.
#include "core/coverage/coverage_mount.h"

#include <cmath>

#include "core/coverage/coverage_horn.h"
#include "core/coverage/coverage_messages.h"
#include "core/numbers/numbers.h"

namespace {

MountStepOutcome Stop(MountStepOutcome out, std::string message, CoverageControl control) {
  out.Stopped = CoverageStop{std::move(message), control, std::nullopt};
  return out;
}

}  // namespace

MountStepOutcome RunMountStep(CoverageState& state, MountType mount, double heightAboveEar,
                              const NumberLocale& locale) {
  switch (mount) {
    case MountType::Ceiling:
      return CeilingStep(state, heightAboveEar);
    case MountType::Wall:
      return WallStep(state, heightAboveEar);
    case MountType::RoundHorn:
    case MountType::SquareHorn:
      break;
  }
  return HornStep(state, mount, heightAboveEar, locale);
}

MountStepOutcome CeilingStep(CoverageState& state, double heightAboveEar) {
  MountStepOutcome out;
  if (state.MountHeight <= state.ListenHeight / 100) {
    return Stop(std::move(out), "Слишком низкая высота потолков", CoverageControl::None);
  }
  const double halfAngle = state.DirAngleRad / 2;
  out.Figures.EdgeDistance = heightAboveEar / std::cos(halfAngle);
  // An edge too far to be a number is beyond every effective range as well.
  if (state.EffRange < out.Figures.EdgeDistance) {
    return Stop(std::move(out), kSpeakerTooWeakMessage, CoverageControl::None);
  }
  const double radius = std::sin(halfAngle) * out.Figures.EdgeDistance;
  out.Figures.CoverRadius = radius;
  const double area = 1 + IntegerPart(radius * radius * 3.1415);
  if (!std::isfinite(area)) {
    return Stop(std::move(out), kValuesTooLargeMessage, CoverageControl::TxtH);
  }
  out.RowCount = 1 + IntegerPart(state.RoomLength / (2 * radius));
  if (!std::isfinite(out.RowCount)) {
    return Stop(std::move(out), kValuesTooLargeMessage, CoverageControl::TxtL);
  }
  state.SpkArea = area;
  return out;
}

MountStepOutcome WallStep(CoverageState& state, double heightAboveEar) {
  MountStepOutcome out;
  if (state.MountHeight <= state.ListenHeight / 100) {
    return Stop(std::move(out), kMountTooLowMessage, CoverageControl::None);
  }
  if (heightAboveEar > state.EffRange) {
    return Stop(std::move(out), kSpeakerTooWeakMessage, CoverageControl::None);
  }
  // The horizontal reach at which the slant distance equals the effective range.
  const double reach =
      IntegerPart(std::sqrt(state.EffRange * state.EffRange - heightAboveEar * heightAboveEar));
  const double area = 1 + IntegerPart(state.DirAngleRad * (reach * reach * 3.1415) / 6.283);
  const double halfWidth = 1 + IntegerPart(std::sin(state.DirAngleRad / 2) * reach);
  if (!std::isfinite(reach) || !std::isfinite(area) || !std::isfinite(halfWidth)) {
    return Stop(std::move(out), kValuesTooLargeMessage, RangeBox(state));
  }
  out.RowCount = IntegerPart(state.RoomLength / (2 * halfWidth));
  if (!std::isfinite(out.RowCount)) {
    return Stop(std::move(out), kValuesTooLargeMessage, CoverageControl::TxtL);
  }
  state.EffRange = reach;
  state.SpkArea = area;
  state.SpkHalfWidth = halfWidth;
  return out;
}
