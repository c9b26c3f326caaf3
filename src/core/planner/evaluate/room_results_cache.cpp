#include "core/planner/evaluate/room_results_cache.h"

#include <functional>
#include <utility>

namespace planner {

std::size_t RoomResultCache::RoomHash::operator()(const Room& room) const {
  std::size_t hash = std::hash<std::string>{}(room.Name);
  for (const double value : {room.LengthM, room.WidthM, room.CeilingM, room.NoiseDb}) {
    hash ^= std::hash<double>{}(value) + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
  }
  return hash;
}

std::vector<std::size_t> RoomResultCache::Missing(const Project& project) const {
  std::vector<std::size_t> missing;
  const bool sameRules = project.Rules == rules_ && project.Intelligibility == intelligibility_;
  for (std::size_t i = 0; i < project.Rooms.size(); ++i) {
    if (!sameRules || !kept_.contains(project.Rooms[i])) {
      missing.push_back(i);
    }
  }
  return missing;
}

ProjectResults RoomResultCache::Complete(const Project& project,
                                         std::span<const std::size_t> missing,
                                         std::vector<RoomResult> fresh,
                                         const EvaluateOptions& options) {
  if (project.Rules != rules_ || project.Intelligibility != intelligibility_) {
    kept_.clear();  // every room was missing: checked by another rule set or other criteria
    rules_ = project.Rules;
    intelligibility_ = project.Intelligibility;
  }
  Map next;
  next.reserve(project.Rooms.size());
  std::vector<RoomResult> rooms(project.Rooms.size());
  std::size_t f = 0;
  for (std::size_t i = 0; i < project.Rooms.size(); ++i) {
    const Room& room = project.Rooms[i];
    if (f < missing.size() && missing[f] == i && f < fresh.size()) {
      rooms[i] = std::move(fresh[f++]);
      next.try_emplace(room, rooms[i]);
      continue;
    }
    // Two rooms of the same value share one entry: the first took it over already.
    if (const auto taken = next.find(room); taken != next.end()) {
      rooms[i] = taken->second;
      continue;
    }
    auto node = kept_.extract(room);
    if (node.empty()) {
      // Not kept and not given: only a caller that did not ask Missing first gets here.
      rooms[i] = EvaluateRooms(project, std::span<const std::size_t>(&i, 1))->front();
      next.try_emplace(room, rooms[i]);
      continue;
    }
    rooms[i] = node.mapped();
    next.insert(std::move(node));
  }
  kept_ = std::move(next);
  return CombineRooms(project, std::move(rooms), options);
}

void RoomResultCache::Clear() {
  kept_.clear();
  rules_.clear();
  intelligibility_.clear();
}

ProjectResults EvaluateKept(RoomResultCache& cache, const Project& project,
                            const EvaluateOptions& options) {
  const std::vector<std::size_t> missing = cache.Missing(project);
  auto fresh = EvaluateRooms(project, missing, options);
  if (!fresh) {
    return Evaluate(project, options);  // cancelled: the same empty rooms Evaluate gives
  }
  return cache.Complete(project, missing, std::move(*fresh), options);
}

}  // namespace planner
