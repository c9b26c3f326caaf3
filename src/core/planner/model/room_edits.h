// The rules of a room's edits that the first page's picks make: a catalogue model brings its
// figures and its mounting type, another mounting type brings its own angles and height, a room
// type brings its noise level. The project reader and the planner's window share them.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "core/planner/model/project.h"

namespace planner {

// The catalogue model of that name with its power and sensitivity; no value for a name the
// catalogue does not hold.
std::optional<Loudspeaker> CatalogueLoudspeaker(const std::string& model);

// The mounting type a catalogue model is made for; no value for a name the catalogue does not
// hold.
std::optional<MountType> ModelMount(const std::string& model);

// Another mounting type drops the room's own mounting height and angles, so that the type's
// defaults apply; the same type changes nothing.
void SetRoomMount(Room& room, MountType mount);

// The model's figures and its mounting type; false, and the room unchanged, for a name the
// catalogue does not hold.
bool PickRoomModel(Room& room, const std::string& model);

// The room type at `index` of the first page's room list and its noise level.
void PickRoomType(Room& room, std::size_t index);

}  // namespace planner
