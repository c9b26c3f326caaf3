// The rules of a room's edits: what the first page's picks bring (a catalogue model its figures
// and mounting type, another mounting type its own angles and height, a room type its noise),
// which values a room lets the user set, and what a typed value drops (a typed noise the room
// type, a typed figure the catalogue model). The project reader and the planner's window share
// them.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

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

// What a room's acoustics are given by: nothing (its map is the direct field alone), a
// reverberation time, or the finishes of its floor, ceiling and walls.
enum class AcousticsKind { None, Reverberation, Surfaces };
enum class RoomSurface { Floor, Ceiling, Walls };

AcousticsKind AcousticsKindOf(const Room& room);

// Another kind starts from its own defaults: a second of reverberation in every band, or a
// linoleum floor, a suspended ceiling of mineral tiles and plastered walls. The same kind changes
// nothing. The noise's spectrum stays as it is.
void SetRoomAcousticsKind(Room& room, AcousticsKind kind);

// One time for every octave band, or seven from 125 Hz; the room's acoustics become a
// reverberation time (people go: the time already holds them). The checker bounds the figures.
void SetRoomReverberation(Room& room, std::vector<double> seconds);

// The finish of the finishes' table by its id; a room not yet given by its finishes takes the
// defaults for the other two surfaces. An id the table does not hold is refused, the room kept.
Status SetRoomFinish(Room& room, RoomSurface surface, std::string_view id);
// The people in a room given by its finishes; none is 0, which the file leaves out. Refused for
// a room of another kind, whose reverberation time holds its people already.
Status SetRoomPeople(Room& room, int people);

}  // namespace planner
