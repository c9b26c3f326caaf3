#include "core/planner/export/band_rectangles.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace planner {
namespace {

// Whether a row starting at `y0` lies right on top of a rectangle reaching up to `y1`: the two are
// the same figure worked out in two ways, so they may differ in the last bits.
bool OnTop(double y1, double y0) {
  return std::abs(y1 - y0) <= 1e-9 * std::max(1.0, std::abs(y0));
}

}  // namespace

std::vector<BandRun> StackedRuns(const std::vector<BandRun>& runs) {
  std::vector<BandRun> stacked;
  stacked.reserve(runs.size());
  std::vector<std::size_t> below;  // the rectangles the last row reached, by their x
  std::vector<std::size_t> row;
  std::size_t at = 0;
  while (at < runs.size()) {
    const double y0 = runs[at].Y0;
    row.clear();
    std::size_t candidate = 0;
    for (; at < runs.size() && runs[at].Y0 == y0; ++at) {
      const BandRun& run = runs[at];
      while (candidate < below.size() && stacked[below[candidate]].X0 < run.X0) {
        ++candidate;
      }
      if (candidate < below.size()) {
        BandRun& under = stacked[below[candidate]];
        if (under.X0 == run.X0 && under.X1 == run.X1 && under.Band == run.Band &&
            OnTop(under.Y1, run.Y0)) {
          under.Y1 = run.Y1;
          row.push_back(below[candidate]);
          continue;
        }
      }
      row.push_back(stacked.size());
      stacked.push_back(run);
    }
    below.swap(row);
  }
  return stacked;
}

std::vector<BandRun> FailingRectangles(const RoomPlan& plan) {
  std::vector<BandRun> stretches;
  for (BandRun run : plan.Runs) {
    if (!plan.Bands[static_cast<std::size_t>(run.Band)].Failing) {
      continue;
    }
    run.Band = 0;
    if (!stretches.empty() && stretches.back().Y0 == run.Y0 && stretches.back().X1 == run.X0) {
      stretches.back().X1 = run.X1;
    } else {
      stretches.push_back(run);
    }
  }
  return StackedRuns(stretches);
}

}  // namespace planner
