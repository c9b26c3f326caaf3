// The first page's fixed lists: the room types with their noise levels, the items of the angle,
// overlap and listening-height lists, and what each mounting type puts into the page.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "core/coverage/coverage_types.h"

struct RoomType {
  std::string_view Name;
  int Noise = 0;  // dB
};

inline constexpr std::size_t kRoomTypes = 15;
// The last room type, the one whose noise level the user may type.
inline constexpr std::size_t kOtherRoomIndex = 14;

// The items of the room-type list in list order, each with its noise level: the one table a pick
// in the list and the planner's room types read.
const std::array<RoomType, kRoomTypes>& RoomTypes();

// The noise level of the room type of that name; no value for a name the list lacks.
std::optional<int> RoomTypeNoiseDb(std::string_view name);

// The items of the directivity lists (horizontal and vertical), the tilt, overlap and
// listening-height lists, in list order.
std::span<const std::string_view> DirectivityItems();
std::span<const std::string_view> TiltItems();
std::span<const std::string_view> OverlapItems();
std::span<const std::string_view> ListenHeightItems();

// What choosing a mounting type writes: the captions beside the height box and the directivity
// list, the default angles, the tilt (only the wall type fixes it) and which angle lists open.
struct MountLook {
  std::string_view HeightCaption;        // beside the height box
  std::string_view DirectivityCaption;   // beside the directivity list
  std::string_view DirAngle;             // the directivity list
  std::string_view VertAngle;            // the vertical directivity list
  std::optional<std::string_view> Tilt;  // the tilt list; no value: its text stays
  bool VertOpen = false;                 // the vertical directivity list enabled
  bool TiltOpen = false;                 // the tilt list enabled
};
const MountLook& MountLookOf(MountType type);
