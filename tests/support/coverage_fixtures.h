// Inputs and states the coverage tests start from: the page as it comes up, and a state filled
// up to the effective range for the mounting-type steps.
#pragma once

#include "core/coverage/coverage_calc.h"
#include "core/coverage/coverage_startup.h"
#include "core/coverage/coverage_state.h"

// The texts and options of the first page right after start-up, as the page writes them.
inline CoverageInputs StartupInputs() {
  return CoverageStartupTexts().Inputs;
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

// A state as the calculation hands it to a mounting-type step.
inline CoverageState StateFor(const Geometry& g) {
  CoverageState s;
  s.MountHeight = g.MountHeight;
  s.ListenHeight = g.ListenHeight;
  s.DirAngle = g.DirAngle;
  s.DirAngleRad = g.DirAngle * 3.1415 / 180;
  s.VertAngle = g.VertAngle;
  s.VertAngleRad = g.VertAngle * 3.1415 / 180;
  s.TiltAngle = g.TiltAngle;
  s.TiltAngleRad = g.TiltAngle * 3.1415 / 180;
  s.EffRange = g.EffRange;
  s.RoomLength = g.RoomLength;
  s.SpkSens = 90;
  s.NoiseLevel = 70;
  return s;
}

inline double HeightAboveEar(const Geometry& g) {
  return g.MountHeight - g.ListenHeight / 100;
}
