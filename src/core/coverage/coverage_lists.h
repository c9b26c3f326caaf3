// The first page's fixed lists: the room types with their noise levels, the items of the angle,
// overlap and listening-height lists, and what each mounting type puts into the page.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "core/coverage/coverage_state.h"

struct RoomType {
  std::string_view Name;
  int Noise = 0;  // dB
};

inline constexpr std::size_t kRoomTypes = 15;
// The last room type, the one whose noise level the user may type.
inline constexpr std::size_t kOtherRoomIndex = 14;

// The items of CmbOn in list order; entry i gives RoomNoise[i].
const std::array<RoomType, kRoomTypes>& RoomTypes();

// The items of CmbGn and CmbDv, CmbUN, CmbUPS and CmbVP, in list order.
std::span<const std::string_view> DirectivityItems();
std::span<const std::string_view> TiltItems();
std::span<const std::string_view> OverlapItems();
std::span<const std::string_view> ListenHeightItems();

// What choosing a mounting type writes: the captions beside the height box and the directivity
// list, the default angles, the tilt (only the wall type fixes it) and which angle lists open.
struct MountLook {
  std::string_view HeightCaption;        // Label3
  std::string_view DirectivityCaption;   // Label23
  std::string_view DirAngle;             // CmbGn
  std::string_view VertAngle;            // CmbDv
  std::optional<std::string_view> Tilt;  // CmbUN; no value: its text stays
  bool VertOpen = false;                 // CmbDv enabled
  bool TiltOpen = false;                 // CmbUN enabled
};
const MountLook& MountLookOf(MountType type);
