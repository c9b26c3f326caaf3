// A 100 V line's load, the amplifier it needs and the loss in its cable: the loop of both
// conductors at the line's temperature, the load at the end or spread evenly along it.
#pragma once

#include <optional>
#include <span>

#include "core/planner/evaluate/results.h"
#include "core/planner/model/project.h"

namespace planner {

// The loudspeakers one room puts on its line.
struct LineLoad {
  int Speakers = 0;
  double PowerW = 0;  // Σ layout count × tapped power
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
