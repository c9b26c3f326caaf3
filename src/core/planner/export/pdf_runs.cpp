#include "core/planner/export/pdf_runs.h"

#include <algorithm>

namespace planner::pdf {

std::vector<PageRun> PageRuns(int pages, int workers) {
  pages = std::max(pages, 0);
  if (workers <= 1 || pages < 2 * kShortestRun) {
    return {{0, pages}};
  }
  // Each run a share of the pages left, so that while the last runs are drawn every worker
  // still has about half a run of its own to finish.
  const int share = 2 * std::min(workers, 1 << 16);
  std::vector<PageRun> runs;
  for (int first = 0; first < pages;) {
    const int left = pages - first;
    int size = std::max(kShortestRun, left / share);
    if (left - size < kShortestRun) {
      size = left;
    }
    runs.push_back({first, first + size});
    first += size;
  }
  return runs;
}

}  // namespace planner::pdf
