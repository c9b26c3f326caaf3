// The ladder solved from its far end: with the last tap at 1 V the currents and voltages follow
// one piece of cable at a time back to the amplifier, and the amplifier's voltage scales them all.
// A long, heavily loaded cable makes the voltages grow without bound on the way back, so they are
// brought down together whenever they grow large, and the scale is kept as a power of ten.
#include "core/planner/evaluate/ladder.h"

#include <cmath>

namespace planner {

namespace {

// Low enough that r·i² of the largest cable and load the project file allows stays a number.
constexpr double kRescaleAbove = 1e100;
constexpr double kRescaleBy = 1e-100;
constexpr double kRescaleDecades = 100;

}  // namespace

LadderSolution SolveLadder(double voltageV, double loopOhm, std::span<const TapRun> runs,
                           bool atEnd) {
  LadderSolution s;
  std::size_t taps = 0;
  double totalW = 0;
  for (const TapRun& run : runs) {
    taps += run.Speakers;
    totalW += static_cast<double>(run.Speakers) * run.PowerW;
  }
  if (taps == 0 || !(voltageV > 0)) {
    s.TapVoltageV.assign(taps, voltageV);
    return s;
  }
  const double u2 = voltageV * voltageV;
  // Admittances rather than impedances: a loudspeaker of no power is an open tap, not 1/0.
  const auto admittance = [u2](double powerW) { return powerW > 0 ? powerW / u2 : 0; };

  // Nodes from the far end back: their admittance and the piece of cable before each.
  std::vector<double> v;  // node voltages, far end first, in the sweep's scale
  double current = 0;     // through the piece of cable before the node just added
  double heat = 0;        // Σ r·i² of the pieces so far, in the square of that scale
  double delivered = 0;   // Σ g·v² of the taps so far, likewise
  double decades = 0;     // how far the scale has been brought down, in powers of ten
  const std::size_t nodes = atEnd ? 1 : taps;
  const double piece = loopOhm / static_cast<double>(nodes);
  v.reserve(nodes);
  // The tap of node n (counted from the far end) belongs to the run that holds that loudspeaker.
  std::size_t run = runs.size();
  std::size_t leftInRun = 0;
  double volts = 1;
  for (std::size_t n = 0; n < nodes; ++n) {
    if (n > 0) {
      volts += piece * current;
    }
    double g = 0;
    if (atEnd) {
      g = admittance(totalW);  // every loudspeaker at the far end: one node, their sum
    } else {
      while (leftInRun == 0) {
        leftInRun = runs[--run].Speakers;
      }
      --leftInRun;
      g = admittance(runs[run].PowerW);
    }
    current += g * volts;
    delivered += g * volts * volts;
    heat += piece * current * current;
    v.push_back(volts);
    if (volts > kRescaleAbove || current > kRescaleAbove) {
      for (double& x : v) {
        x *= kRescaleBy;
      }
      volts *= kRescaleBy;
      current *= kRescaleBy;
      heat *= kRescaleBy * kRescaleBy;
      delivered *= kRescaleBy * kRescaleBy;
      decades += kRescaleDecades;
    }
  }
  const double source = volts + piece * current;  // the amplifier's node, in the sweep's scale
  const double scale = voltageV / source;
  s.CurrentA = current * scale;
  s.InputPowerW = voltageV * s.CurrentA;
  // Both in the sweep's scale squared: heat over input.
  const double input = source * current;
  s.WireShare = input > 0 ? heat / input : 0;
  s.LoadShare = input > 0 ? delivered / input : 1;
  s.FarDropDb = 20 * (std::log10(source) + decades);
  s.TapVoltageV.reserve(taps);
  if (atEnd) {
    s.TapVoltageV.assign(taps, v.front() * scale);
  } else {
    for (std::size_t k = v.size(); k-- > 0;) {
      s.TapVoltageV.push_back(v[k] * scale);
    }
  }
  return s;
}

}  // namespace planner
