// The second step of the calculate button: from the inputs as numbers to the level, the effective
// range, the area one loudspeaker covers and the count the room needs, or a stop. The page and the
// planner both call it; neither reads a figure back from a text.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/coverage/coverage_step.h"
#include "core/coverage/coverage_values.h"

struct CoverageResult {
  // The room area as its caption shows it, once the calculation got as far as the area (even when
  // a later step stops). No value before it, and none when the sizes multiply beyond the range
  // of numbers: the caption is then emptied.
  std::optional<double> RoomAreaM2;
  bool AreaReached = false;
  std::vector<std::string> Warnings;  // shown in turn on the way; the calculation went on
  std::optional<CoverageStop> Stopped;

  // The figures below hold when nothing stopped. Every one is a whole number except PowerGainDb.
  std::int32_t TappedPowerW = 0;
  double PowerGainDb = 0;        // 10 lg of the tapped power
  double LevelDb = 0;            // the total sound pressure level at 1 m, rounded down
  double MarginDb = 0;           // LevelDb − (noise + overlap)
  double RangeM = 0;             // the effective range
  std::optional<double> ReachM;  // wall: the horizontal reach of that range
  double CoveredAreaM2 = 0;      // by one loudspeaker
  double HalfWidthM = 0;         // wall and horns: half the width one loudspeaker covers
  double RowCount = 0;           // loudspeakers along the room length
  double Count = 0;              // loudspeakers the room needs
  MountFigures Figures;

  // The range the page shows and prints: the wall's reach, the effective range for the others.
  double ShownRangeM() const { return ReachM.value_or(RangeM); }
};

// Checks the values (CheckCoverageValues) and computes.
CoverageResult ComputeCoverage(const CoverageValues& values);
