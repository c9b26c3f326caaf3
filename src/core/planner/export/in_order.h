// Work made on every core and used in its order on the calling thread: the items are made a batch
// at a time, the next batch while the calling thread uses the one before, so that at most two
// batches are held at once whatever the count. What must stay on one thread (a cairo surface and
// its fonts, a sink) stays on the caller's.
#pragma once

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/task_group.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace planner {

// `make(i)` for every i below `count`, on any thread; `use(i, T&&)` for each in order on this
// thread, until it returns false. False when `use` stopped the work.
template <class T, class Make, class Use>
bool MakeInOrder(std::size_t count, std::size_t batch, const Make& make, const Use& use) {
  batch = std::max<std::size_t>(batch, 1);
  std::vector<std::optional<T>> current(batch);
  std::vector<std::optional<T>> next(batch);
  const auto fill = [&make, count, batch](std::vector<std::optional<T>>& slots, std::size_t first) {
    const std::size_t last = std::min(first + batch, count);
    tbb::parallel_for(tbb::blocked_range<std::size_t>(first, last, 1),
                      [&](const tbb::blocked_range<std::size_t>& range) {
                        for (std::size_t i = range.begin(); i != range.end(); ++i) {
                          slots[i - first].emplace(make(i));
                        }
                      });
  };
  if (count == 0) {
    return true;
  }
  fill(current, 0);
  for (std::size_t first = 0; first < count; first += batch) {
    tbb::task_group ahead;
    if (first + batch < count) {
      ahead.run([&fill, &next, first, batch] { fill(next, first + batch); });
    }
    bool going = true;
    const std::size_t last = std::min(first + batch, count);
    for (std::size_t i = first; i < last && going; ++i) {
      going = use(i, std::move(*current[i - first]));
    }
    for (std::optional<T>& slot : current) {
      slot.reset();
    }
    ahead.wait();
    if (!going) {
      return false;
    }
    std::swap(current, next);
  }
  return true;
}

}  // namespace planner
