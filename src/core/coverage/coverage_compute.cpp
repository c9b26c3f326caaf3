// The level budget, then the mounting type's step and the count.
#include "core/coverage/coverage_compute.h"

#include <cmath>

#include "core/coverage/coverage_figures.h"
#include "core/coverage/coverage_level.h"
#include "core/coverage/coverage_messages.h"
#include "core/coverage/coverage_mount.h"
#include "core/coverage/coverage_parse.h"
#include "core/coverage/coverage_results.h"
#include "core/numbers/numbers.h"

namespace {

CoverageResult Stop(CoverageResult out, std::string message, CoverageField field) {
  out.Stopped = CoverageStop{std::move(message), field, std::nullopt};
  return out;
}

}  // namespace

CoverageResult ComputeCoverage(const CoverageValues& v) {
  using Field = CoverageField;
  CoverageResult out;
  out.Stopped = CheckCoverageValues(v);
  if (out.Stopped) {
    return out;
  }
  out.TappedPowerW = *TappedPowerW(v.PowerW, v.Tap);
  out.PowerGainDb = PowerGainDb(out.TappedPowerW);

  // The area is the number as its caption shows it.
  out.AreaReached = true;
  const double product = v.WidthM * v.LengthM;
  const double shownArea = AsShown(product);
  if (!std::isfinite(product) || !std::isfinite(shownArea)) {
    return Stop(std::move(out), kValuesTooLargeMessage,
                std::isfinite(v.WidthM) ? Field::Length : Field::Width);
  }
  out.RoomAreaM2 = shownArea;

  out.LevelDb = IntegerPart(v.SensitivityDb + out.PowerGainDb);
  if (!std::isfinite(out.LevelDb)) {
    return Stop(std::move(out), kValuesTooLargeMessage, Field::Sensitivity);
  }
  out.MarginDb = out.LevelDb - (v.NoiseDb + v.OverlapDb);
  if (!std::isfinite(out.MarginDb)) {
    return Stop(std::move(out), kValuesTooLargeMessage,
                std::isfinite(v.NoiseDb) ? RangeField(v) : Field::Noise);
  }
  const double heightAboveEar = v.MountHeightM - v.ListeningHeightCm / 100;
  if (!std::isfinite(heightAboveEar)) {
    return Stop(std::move(out), kValuesTooLargeMessage, Field::MountHeight);
  }

  // The margin has the overlap subtracted already and must exceed it once more.
  if (!(out.MarginDb > v.OverlapDb)) {
    return Stop(std::move(out), kSpeakerTooWeakMessage, Field::None);
  }
  out.RangeM = 1 + IntegerPart(std::pow(10.0, out.MarginDb / 20));
  if (!std::isfinite(out.RangeM)) {
    return Stop(std::move(out), kValuesTooLargeMessage, RangeField(v));
  }

  MountStepOutcome step = RunMountStep({v, out.RangeM, heightAboveEar});
  out.Warnings = std::move(step.Warnings);
  out.Figures = step.Figures;
  if (step.Stopped) {
    out.Stopped = std::move(step.Stopped);
    return out;
  }
  out.CoveredAreaM2 = step.AreaM2;
  out.HalfWidthM = step.HalfWidthM;
  out.ReachM = step.ReachM;
  out.RowCount = step.RowCount;
  out.Count = SpeakerCount(*out.RoomAreaM2, out.CoveredAreaM2, out.RowCount);
  return out;
}
