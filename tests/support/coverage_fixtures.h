// Inputs and values the coverage tests start from: the page as it comes up, the calculate button's
// two steps run together, and values complete up to the effective range for the mounting-type
// steps.
#pragma once

#include <optional>

#include "core/coverage/coverage_compute.h"
#include "core/coverage/coverage_mount.h"
#include "core/coverage/coverage_parse.h"
#include "core/coverage/coverage_startup.h"

// The texts and options of the first page right after start-up, as the page writes them.
inline CoverageTexts StartupInputs() {
  return CoverageStartupTexts().Inputs;
}

// What the calculate button works out from the texts: the parse, and the result when the parse
// did not stop.
struct PageCalculation {
  CoverageParse Parsed;
  std::optional<CoverageResult> Result;

  std::optional<CoverageStop> Stopped() const {
    return Parsed.Stopped ? Parsed.Stopped : Result->Stopped;
  }
  // The area once the calculation reached it; no value before.
  std::optional<std::optional<double>> Area() const {
    if (!Result || !Result->AreaReached) {
      return std::nullopt;
    }
    return Result->RoomAreaM2;
  }
};

inline PageCalculation Calculate(const CoverageTexts& in, const NumberLocale& locale) {
  PageCalculation c;
  c.Parsed = ParseCoverage(in, locale);
  if (!c.Parsed.Stopped) {
    c.Result = ComputeCoverage(c.Parsed.Values);
  }
  return c;
}

struct Geometry {
  double MountHeight = 4;     // m
  double ListenHeight = 150;  // cm
  double DirAngle = 90;       // degrees
  double VertAngle = 90;
  double TiltAngle = 0;
  double EffRange = 20;   // m
  double RoomLength = 6;  // m
};

// The values a mounting-type step sees.
inline CoverageValues ValuesFor(const Geometry& g, MountType mount) {
  CoverageValues v;
  v.MountHeightM = g.MountHeight;
  v.ListeningHeightCm = g.ListenHeight;
  v.DirectivityDeg = g.DirAngle;
  v.VerticalDeg = g.VertAngle;
  v.TiltDeg = g.TiltAngle;
  v.LengthM = g.RoomLength;
  v.SensitivityDb = 90;
  v.NoiseDb = 70;
  v.Mount = mount;
  return v;
}

inline double HeightAboveEar(const Geometry& g) {
  return g.MountHeight - g.ListenHeight / 100;
}

inline MountStepOutcome RunStep(MountType type, const Geometry& g) {
  const CoverageValues v = ValuesFor(g, type);
  return RunMountStep({v, g.EffRange, HeightAboveEar(g)});
}
