// The report's pages cut into runs of consecutive pages, each drawn on a worker onto a PDF of its
// own and joined afterwards. The workers take the runs in turn, so the runs shrink towards the
// end (each a share of the pages left): a worker that drew cheap pages takes the next run while
// another is still on a big room's, and the last runs end close together. None is so short that
// its fonts and its part of the join cost more than its pages.
#pragma once

#include <vector>

namespace planner::pdf {

// Pages [First, Last).
struct PageRun {
  int First = 0;
  int Last = 0;
};

// The fewest pages a run of several has.
inline constexpr int kShortestRun = 8;

// Consecutive runs covering every page in order, shorter towards the end and none under
// kShortestRun pages; one run for a report too small to share out, or for one worker.
std::vector<PageRun> PageRuns(int pages, int workers);

}  // namespace planner::pdf
