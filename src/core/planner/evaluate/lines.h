// A 100 V line's load, the amplifier it needs and the loss in its cable: the loop of both
// conductors at the line's temperature, the load at the end or tapped at equal steps along it,
// and the voltage each loudspeaker receives.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "core/planner/evaluate/ladder.h"
#include "core/planner/evaluate/results.h"
#include "core/planner/model/project.h"

namespace planner {

// The loudspeakers the rooms put on a line, in the order they are tapped from the amplifier out.
struct LineLoad {
  int Speakers = 0;
  double PowerW = 0;  // Σ layout count × tapped power
  // Runs of loudspeakers of one power, one per room; without them the line's loudspeakers are
  // taken as Speakers of PowerW / Speakers each.
  std::vector<TapRun> Runs;
};

// The line's figures for the load its rooms put on it, checked against the project's headroom
// and loss bound.
LineResult EvaluateLine(const Line& line, const LineLoad& load, const Project& project);

// The loop resistance R = 2·ρ·length/section·(1 + α·(t − 18 °C)) of the line page's material table;
// no value for a material the table does not hold.
std::optional<double> LoopResistance(const Line& line);

// The table norm of the current for the section (aluminium carries 0.75 of copper's); no value
// for a section or material the table does not hold.
std::optional<double> CurrentNorm(const Line& line);

}  // namespace planner
