// Each room's loudspeakers take their voltages from their line's taps in the order the line's
// load was made of them: the project's order of rooms, each room's layout order.
#include "core/planner/evaluate/line_feed.h"

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <string>

#include "core/planner/model/resolved_room.h"
#include "core/planner/model/rule_sets.h"

namespace planner {

namespace {

double ShareOf(double tapV, double lineV) {
  const double share = (tapV / lineV) * (tapV / lineV);
  return std::isfinite(share) ? std::max(share, kLeastPowerShare) : 1;
}

}  // namespace

void FeedRooms(const Project& project, const std::vector<LineResult>& lines,
               std::vector<RoomResult>& rooms, const EvaluateOptions& options) {
  struct Feed {
    const LineResult* Result;
    double VoltageV;
    std::size_t Next = 0;  // the first tap not yet given to a room
  };
  std::map<std::string, Feed> feeds;
  for (std::size_t l = 0; l < project.Lines.size() && l < lines.size(); ++l) {
    feeds.try_emplace(project.Lines[l].Id, Feed{&lines[l], project.Lines[l].VoltageV});
  }
  std::vector<std::size_t> changed;
  for (std::size_t i = 0; i < project.Rooms.size() && i < rooms.size(); ++i) {
    auto found = feeds.find(project.Rooms[i].Line);
    std::vector<PlacedSpeaker>& speakers = rooms[i].Layout.Speakers;
    if (speakers.empty()) {
      continue;
    }
    if (found == feeds.end()) {
      // Loudspeakers that no amplifier drives announce nothing, whatever their map says.
      rooms[i].Checks.push_back({"", false, std::string(kNotOnALine), 0, 0});
      continue;
    }
    Feed& feed = found->second;
    const std::vector<double>& taps = feed.Result->TapVoltageV;
    const std::size_t first = feed.Next;
    feed.Next += speakers.size();
    // A room on a line comes unmapped from the evaluation of the rooms: it is mapped here even
    // where the line loses nothing or could not be worked out.
    bool any = !rooms[i].Map.has_value();
    if (feed.Next <= taps.size() && feed.VoltageV > 0) {
      for (std::size_t k = 0; k < speakers.size(); ++k) {
        speakers[k].PowerShare = ShareOf(taps[first + k], feed.VoltageV);
        any = any || speakers[k].PowerShare != 1;
      }
    }
    if (any) {
      changed.push_back(i);
    }
  }

  const RuleSet* found = FindRuleSet(project.Rules);
  static constexpr RuleSet kNoRules{"", "", {}};
  const RuleSet& rules = found != nullptr ? *found : kNoRules;
  const auto feedRoom = [&](std::size_t c) {
    if (options.Cancel != nullptr && options.Cancel->load(std::memory_order_relaxed)) {
      return;
    }
    const std::size_t i = changed[c];
    MapAndCheckRoom(Resolve(project.Rooms[i]), rules, rooms[i]);
  };
  if (options.Threads == 1) {
    for (std::size_t c = 0; c < changed.size(); ++c) {
      feedRoom(c);
    }
    return;
  }
  tbb::task_arena arena(options.Threads == 0 ? tbb::task_arena::automatic
                                             : static_cast<int>(options.Threads));
  arena.execute([&] {
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, changed.size(), 1),
                      [&](const tbb::blocked_range<std::size_t>& range) {
                        for (std::size_t c = range.begin(); c != range.end(); ++c) {
                          feedRoom(c);
                        }
                      });
  });
}

}  // namespace planner
