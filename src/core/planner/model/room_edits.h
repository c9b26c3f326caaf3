// The rules of a room's edits: what the first page's picks bring (a catalogue model its figures
// and mounting type, another mounting type its own angles and height, a room type its noise),
// which values a room lets the user set, and what a typed value drops (a typed noise the room
// type, a typed figure the catalogue model). The project reader and the planner's window share
// them.
#pragma once

#include <cstddef>
#include <string_view>

#include "core/planner/model/project.h"
#include "core/planner/model/resolved_room.h"
#include "core/planner/model/result.h"

namespace planner {

// Another mounting type drops the room's own mounting height and angles, so that the type's
// defaults apply; the same type changes nothing.
void SetRoomMount(Room& room, MountType mount);

// The catalogue model and its mounting type; false, and the room unchanged, for a name the
// catalogue does not hold.
bool PickRoomModel(Room& room, std::string_view model);

// A pick in the loudspeaker list: a catalogue model as PickRoomModel, or "ПРОЧИЕ", which keeps the
// figures the room has as its own, as the first page lets them be typed by hand. Any other name
// is refused and the room stays as it was.
Status PickRoomSpeaker(Room& room, std::string_view name);

// The room type at `index` of the first page's room list and its noise level.
void PickRoomType(Room& room, std::size_t index);

// The numbers of a room that are typed rather than picked.
enum class RoomNumber {
  LengthM,
  WidthM,
  CeilingM,
  MountHeightM,
  NoiseDb,
  OverlapDb,
  DirectivityDeg,
  VerticalDeg,
  TiltDeg,
  ListeningHeightCm,
  HeadHeightM,
  SpeakerPowerW,
  SpeakerSensitivityDb,
};

// Under a ceiling the loudspeakers hang at the ceiling's height, and only a sleeping room is
// checked at head height: those two are not the user's to set there. Every other number is.
bool IsEditable(const Room& room, RoomNumber number);

// The number as the room is worked out with it (a default where the room leaves it open).
double NumberOf(const ResolvedRoom& room, RoomNumber number);

// Sets the number as the room's own. A typed noise is no longer the room type's, and a typed power
// or sensitivity makes the loudspeaker one of its own figures (the other figure kept), no longer
// the catalogue's model.
void SetRoomNumber(Room& room, RoomNumber number, double value);

}  // namespace planner
