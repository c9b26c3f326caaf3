// Inputs and states the coverage tests start from: the page as it comes up, and a state filled
// up to the effective range for the mounting-type steps.
#pragma once

#include "core/coverage/coverage_calc.h"
#include "core/coverage/coverage_state.h"

// The texts and options of the first page right after start-up: a 3 W, 90 dB ceiling
// loudspeaker at the tap "1", noise 70 dB, overlap 10 dB, a 6 m × 6 m room with a 3 m ceiling,
// listening height 150 cm.
inline CoverageInputs StartupInputs() {
  CoverageInputs in;
  in.CmbGn = "90";
  in.CmbDv = "90";
  in.CmbUN = "0";
  in.CmbUPS = "10";
  in.CmbVP = "150";
  in.TxtPv = "3";
  in.TxtPd = "90";
  in.TxtN = "70";
  in.TxtH = "3";
  in.TxtL = "6";
  in.TxtW = "6";
  in.PowerTapMember = 1;
  in.Mount = MountType::Ceiling;
  return in;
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
