// The first page's fixed lists and the mounting-type table.
#include "core/coverage/coverage_lists.h"

namespace {

constexpr std::array<RoomType, kRoomTypes> kRooms{{
    {"БОЛЬНИЦА", 20},
    {"МАГАЗИН", 30},
    {"ТЕАТР", 40},
    {"ЦЕРКОВЬ", 45},
    {"ПАРК", 50},
    {"ПЛЯЖ", 60},
    {"СУПЕРМАРКЕТ", 65},
    {"АВТОСТОЯНКА", 70},
    {"СПОРТЗАЛ", 75},
    {"РЕСТОРАН", 80},
    {"Ж Д СТАНЦИЯ", 90},
    {"СТАДИОН", 100},
    {"ТЯЖ ПРОМЫШ", 110},
    {"ГРОМ", 120},
    {"ПРОЧИЕ", 60},
}};

constexpr std::array<std::string_view, 17> kDirectivityItems{
    "10",  "20",  "30",  "40",  "50",  "60",  "70",  "80", "90",
    "100", "110", "120", "130", "140", "150", "160", "170"};
constexpr std::array<std::string_view, 11> kTiltItems{"0",  "5",  "10", "20", "30", "40",
                                                      "50", "60", "70", "80", "90"};
constexpr std::array<std::string_view, 18> kOverlapItems{"3",  "4",  "5",  "6",  "7",  "8",
                                                         "9",  "10", "11", "12", "13", "14",
                                                         "15", "16", "17", "18", "19", "20"};
constexpr std::array<std::string_view, 8> kListenHeightItems{"120", "130", "140", "150",
                                                             "160", "170", "180", "190"};

constexpr std::string_view kCeilingHeight = "Высота потолков";
constexpr std::string_view kMountHeight = "Высота установки";
constexpr std::string_view kDirectivity = "Диаграмма направленности, Град";
constexpr std::string_view kHorizontal = "Горизонтальная диаграмма направленности, Град";

const MountLook kCeiling{kCeilingHeight, kDirectivity, "90", "90", std::nullopt, false, false};
const MountLook kWall{kMountHeight, kDirectivity, "120", "180", "0", false, false};
const MountLook kRoundHorn{kMountHeight, kDirectivity, "40", "40", std::nullopt, false, true};
const MountLook kSquareHorn{kMountHeight, kHorizontal, "60", "40", std::nullopt, true, true};

}  // namespace

const std::array<RoomType, kRoomTypes>& RoomTypes() {
  return kRooms;
}

std::optional<int> RoomTypeNoiseDb(std::string_view name) {
  for (const RoomType& type : kRooms) {
    if (type.Name == name) {
      return type.Noise;
    }
  }
  return std::nullopt;
}

std::span<const std::string_view> DirectivityItems() {
  return kDirectivityItems;
}

std::span<const std::string_view> TiltItems() {
  return kTiltItems;
}

std::span<const std::string_view> OverlapItems() {
  return kOverlapItems;
}

std::span<const std::string_view> ListenHeightItems() {
  return kListenHeightItems;
}

const MountLook& MountLookOf(MountType type) {
  switch (type) {
    case MountType::Ceiling:
      return kCeiling;
    case MountType::Wall:
      return kWall;
    case MountType::RoundHorn:
      return kRoundHorn;
    case MountType::SquareHorn:
      return kSquareHorn;
  }
  return kCeiling;
}
