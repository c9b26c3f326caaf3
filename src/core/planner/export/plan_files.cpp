#include "core/planner/export/plan_files.h"

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

#include <algorithm>
#include <atomic>
#include <limits>
#include <mutex>
#include <optional>
#include <vector>

#include "core/planner/export/exporters.h"

namespace planner {
namespace {

// The failure of the lowest room met so far; the rooms after it are no longer drawn.
class FirstFailure {
 public:
  bool Before(std::size_t item) const { return item < first_.load(std::memory_order_relaxed); }
  void Set(std::size_t item, Error error) {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (item < first_.load(std::memory_order_relaxed)) {
      first_.store(item, std::memory_order_relaxed);
      error_ = std::move(error);
    }
  }
  const std::optional<Error>& Get() const { return error_; }

 private:
  std::atomic<std::size_t> first_{std::numeric_limits<std::size_t>::max()};
  std::mutex mutex_;
  std::optional<Error> error_;
};

std::size_t Rooms(const Project& project, const ProjectResults& results) {
  return std::min(project.Rooms.size(), results.Rooms.size());
}

}  // namespace

std::size_t PlanCount(const Project& project, const ProjectResults& results) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < Rooms(project, results); ++i) {
    count += results.Rooms[i].Layout.Count > 0 ? 1 : 0;
  }
  return count;
}

Status StagePlans(StagedFiles& staged, const std::string& folder, const Project& project,
                  const ProjectResults& results, PlanDrawer draw, std::string_view extension,
                  const ExportOptions& options, std::size_t& done, std::size_t total) {
  // Every place is taken first, in the rooms' order, so that a name that cannot be written stops
  // the export before any plan is drawn, and the files are put in place in that order.
  struct Item {
    std::size_t Room;
    StagedFiles::Place Place;
  };
  std::vector<Item> items;
  const std::string suffix(extension);
  for (std::size_t i = 0; i < Rooms(project, results); ++i) {
    if (results.Rooms[i].Layout.Count == 0) {
      continue;
    }
    Result<StagedFiles::Place> place = staged.PlaceInFolder(
        folder, SafeFileName(static_cast<int>(i) + 1, project.Rooms[i].Name, suffix));
    if (!place) {
      return place.Err();
    }
    items.push_back({i, *place});
  }

  FirstFailure failure;
  std::atomic<bool> stopped{false};
  std::atomic<std::size_t> made{done};
  tbb::parallel_for(
      tbb::blocked_range<std::size_t>(0, items.size(), 1),
      [&](const tbb::blocked_range<std::size_t>& range) {
        for (std::size_t k = range.begin(); k != range.end(); ++k) {
          if (!failure.Before(k)) {
            continue;
          }
          if (options.Cancel != nullptr && options.Cancel->load()) {
            stopped = true;
            continue;
          }
          const Item& item = items[k];
          Result<std::string> bytes = draw(project.Rooms[item.Room], results.Rooms[item.Room]);
          Status filled = bytes ? staged.Fill(item.Place, *bytes) : Status(bytes.Err());
          if (!filled) {
            failure.Set(k, filled.Err());
            continue;
          }
          const std::size_t now = ++made;
          if (options.Progress) {
            options.Progress("Планы", now, total);
          }
        }
      });
  done = made;
  if (failure.Get()) {
    return *failure.Get();
  }
  if (stopped) {
    return Error{kExportStopped, ""};
  }
  return {};
}

}  // namespace planner
