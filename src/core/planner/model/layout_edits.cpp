#include "core/planner/model/layout_edits.h"

#include <algorithm>
#include <cmath>

#include "core/planner/model/resolved_room.h"

namespace planner {

namespace {

// The room as the owner of what it shows; what a line delivers is no part of where it hangs.
Room Owning(const Room& room, const std::vector<PlacedSpeaker>& shown) {
  Room out = room;
  out.Count.reset();
  out.Speakers = shown;
  for (PlacedSpeaker& s : out.Speakers) {
    s.PowerShare = 1;
  }
  return out;
}

bool Within(const std::vector<PlacedSpeaker>& shown, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < shown.size();
}

double Clamped(double v, double high) {
  return std::isfinite(v) ? std::clamp(v, 0.0, high) : 0.0;
}

}  // namespace

Room WithSpeakerMoved(const Room& room, const std::vector<PlacedSpeaker>& shown, int index,
                      double xM, double yM) {
  if (!Within(shown, index)) {
    return room;
  }
  Room out = Owning(room, shown);
  PlacedSpeaker& s = out.Speakers[static_cast<std::size_t>(index)];
  s.X = Clamped(xM, room.LengthM);
  s.Y = Clamped(yM, room.WidthM);
  return out;
}

Room WithSpeakerAdded(const Room& room, const std::vector<PlacedSpeaker>& shown, double xM,
                      double yM) {
  if (shown.size() >= static_cast<std::size_t>(kMaxRoomSpeakers)) {
    return room;
  }
  Room out = Owning(room, shown);
  PlacedSpeaker added;
  if (!shown.empty()) {
    added = shown.front();
    added.PowerShare = 1;
  } else {
    added.Z = Resolve(room).MountHeightM;
  }
  added.X = Clamped(xM, room.LengthM);
  added.Y = Clamped(yM, room.WidthM);
  out.Speakers.push_back(added);
  return out;
}

Room WithSpeakerRemoved(const Room& room, const std::vector<PlacedSpeaker>& shown, int index) {
  if (!Within(shown, index) || shown.size() < 2) {
    return room;
  }
  Room out = Owning(room, shown);
  out.Speakers.erase(out.Speakers.begin() + index);
  return out;
}

Room WithCountFixed(const Room& room, int count) {
  Room out = room;
  out.Speakers.clear();
  out.Count = std::clamp(count, 1, kMaxRoomSpeakers);
  return out;
}

Room FittedToChecks(const Room& room) {
  Room out = room;
  out.Speakers.clear();
  out.Count.reset();
  out.Spacing = LayoutSpacing::Fewest;
  return out;
}

}  // namespace planner
