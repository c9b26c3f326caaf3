// What the plan's edits do to a room's layout: a loudspeaker dragged, added or deleted makes the
// room hold the loudspeakers it shows as its own; a count can be fixed; and the room can be handed
// back to the search for the fewest loudspeakers.
#pragma once

#include <vector>

#include "core/planner/model/project.h"

namespace planner {

// `shown` is the layout the room's results show (its own loudspeakers, or those laid out). A place
// outside the room is taken to its nearest edge; an index out of range changes nothing.
Room WithSpeakerMoved(const Room& room, const std::vector<PlacedSpeaker>& shown, int index,
                      double xM, double yM);
// The new one hangs at the height of the others and aims as the first does (straight down, and at
// the mounting height, in a room that shows none).
Room WithSpeakerAdded(const Room& room, const std::vector<PlacedSpeaker>& shown, double xM,
                      double yM);
// A room keeps one loudspeaker at least.
Room WithSpeakerRemoved(const Room& room, const std::vector<PlacedSpeaker>& shown, int index);
// The count as it stands, laid out in the mounting type's shape from now on.
Room WithCountFixed(const Room& room, int count);
// Back to the fewest that pass: the count and the loudspeakers of its own dropped.
Room FittedToChecks(const Room& room);

}  // namespace planner
