#include "core/planner/model/layout_edits.h"

#include <algorithm>
#include <cmath>

#include "core/planner/geometry/outline_geometry.h"
#include "core/planner/model/resolved_room.h"

namespace planner {

namespace {

// The plan shows an outline room in its enclosing rectangle's frame; the room keeps its own
// loudspeakers in its own coordinates, as the file gives them.
PlacedSpeaker InRoomCoordinates(const ResolvedRoom& resolved, PlacedSpeaker s) {
  if (!resolved.Outline.empty()) {
    const PlanPoint at = resolved.Frame.FromFrame({s.X, s.Y});
    const PlanPoint aim = resolved.Frame.DirectionFromFrame(s.AimX, s.AimY);
    s.X = at.X;
    s.Y = at.Y;
    s.AimX = aim.X;
    s.AimY = aim.Y;
  }
  return s;
}

// The room as the owner of what it shows; what a line delivers is no part of where it hangs.
Room Owning(const Room& room, const ResolvedRoom& resolved,
            const std::vector<PlacedSpeaker>& shown) {
  Room out = room;
  out.Count.reset();
  out.Speakers.clear();
  for (const PlacedSpeaker& s : shown) {
    out.Speakers.push_back(InRoomCoordinates(resolved, s));
    out.Speakers.back().PowerShare = 1;
  }
  return out;
}

bool Within(const std::vector<PlacedSpeaker>& shown, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < shown.size();
}

double Clamped(double v, double high) {
  return std::isfinite(v) ? std::clamp(v, 0.0, high) : 0.0;
}

// A place on the plan taken to the floor, in the room's own coordinates: a rectangle's nearest
// edge, or an outline's nearest wall.
PlanPoint OnTheFloor(const Room& room, const ResolvedRoom& resolved, double xM, double yM) {
  if (resolved.Outline.empty()) {
    return {Clamped(xM, room.LengthM), Clamped(yM, room.WidthM)};
  }
  const PlanPoint at{std::isfinite(xM) ? xM : 0.0, std::isfinite(yM) ? yM : 0.0};
  return resolved.Frame.FromFrame(NearestOnFloor(resolved.Outline, at));
}

}  // namespace

Room WithSpeakerMoved(const Room& room, const std::vector<PlacedSpeaker>& shown, int index,
                      double xM, double yM) {
  if (!Within(shown, index)) {
    return room;
  }
  const ResolvedRoom resolved = Resolve(room);
  Room out = Owning(room, resolved, shown);
  PlacedSpeaker& s = out.Speakers[static_cast<std::size_t>(index)];
  const PlanPoint at = OnTheFloor(room, resolved, xM, yM);
  s.X = at.X;
  s.Y = at.Y;
  return out;
}

Room WithSpeakerAdded(const Room& room, const std::vector<PlacedSpeaker>& shown, double xM,
                      double yM) {
  if (shown.size() >= static_cast<std::size_t>(kMaxRoomSpeakers)) {
    return room;
  }
  const ResolvedRoom resolved = Resolve(room);
  Room out = Owning(room, resolved, shown);
  PlacedSpeaker added;
  if (!out.Speakers.empty()) {
    added = out.Speakers.front();
  } else {
    added.Z = resolved.MountHeightM;
  }
  const PlanPoint at = OnTheFloor(room, resolved, xM, yM);
  added.X = at.X;
  added.Y = at.Y;
  out.Speakers.push_back(added);
  return out;
}

Room WithSpeakerRemoved(const Room& room, const std::vector<PlacedSpeaker>& shown, int index) {
  if (!Within(shown, index) || shown.size() < 2) {
    return room;
  }
  Room out = Owning(room, Resolve(room), shown);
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
