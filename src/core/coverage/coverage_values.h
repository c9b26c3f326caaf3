// The first page's inputs as numbers, named by what they are: what the calculation takes, read from
// the page's texts or handed over by the planner.
#pragma once

#include "core/coverage/coverage_types.h"

struct CoverageValues {
  double DirectivityDeg = 90;  // the directivity, horizontal for the horns
  double VerticalDeg = 90;     // the horns' vertical directivity
  double TiltDeg = 0;          // the horns' and the wall loudspeaker's tilt below the horizontal
  double OverlapDb = 10;       // how far the signal must stand above the noise
  double ListeningHeightCm = 150;
  double PowerW = 3;  // the loudspeaker's rated power
  PowerTap Tap = PowerTap::Full;
  double SensitivityDb = 90;  // at 1 W and 1 m
  double NoiseDb = 70;        // the room's noise level
  double MountHeightM = 3;  // the ceiling height, or the height a wall loudspeaker or horn hangs at
  double LengthM = 6;
  double WidthM = 6;
  MountType Mount = MountType::Ceiling;
};
