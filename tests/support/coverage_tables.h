// The first page's tables, written out here from the page's published tables rather than taken
// from the code's constants, so that a typo in a row of the code shows up as a difference.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "core/coverage/coverage_types.h"

struct ModelEntry {
  std::string_view Name;
  std::string_view Letter;
  MountType Mount;
  int Power;  // W
  int Sens;   // dB
};

inline constexpr MountType kC = MountType::Ceiling;
inline constexpr MountType kW = MountType::Wall;
inline constexpr MountType kR = MountType::RoundHorn;
inline constexpr MountType kS = MountType::SquareHorn;

// The 33 models of CmbG in list order; "ПРОЧИЕ" follows them.
inline constexpr std::array<ModelEntry, 33> kModelTable{{
    {"QL-11", "Н", kW, 1, 90},   {"QL-12", "П", kC, 3, 90},   {"QL-13", "П", kC, 5, 91},
    {"QL-14", "П", kC, 10, 92},  {"QL-15", "П", kC, 3, 90},   {"QL-16", "П", kC, 5, 91},
    {"QL-17", "П", kC, 15, 98},  {"QL-18", "Н", kW, 3, 89},   {"QL-19", "Н", kW, 10, 90},
    {"QL-20", "Н", kW, 10, 89},  {"QL-21", "Н", kW, 20, 90},  {"QL-22", "Н", kW, 30, 91},
    {"QL-23", "Н", kW, 40, 93},  {"QL-24", "Н", kW, 10, 93},  {"QL-25", "Н", kW, 20, 96},
    {"QL-26", "Н", kW, 30, 96},  {"QL-27", "Н", kW, 40, 99},  {"QL-28", "Н", kW, 10, 88},
    {"QL-29", "Н", kW, 20, 90},  {"QL-30", "Н", kW, 30, 91},  {"QL-31", "Н", kW, 40, 93},
    {"QL-32", "К", kS, 20, 95},  {"QL-33", "К", kS, 30, 95},  {"QL-34", "Р", kR, 20, 104},
    {"QL-35", "Р", kR, 30, 105}, {"QL-36", "Р", kR, 50, 107}, {"QL-37", "Р", kR, 30, 105},
    {"QL-38", "Р", kR, 40, 106}, {"QL-39", "Н", kW, 30, 89},  {"QL-40", "Н", kW, 50, 90},
    {"QL-41", "Н", kW, 60, 91},  {"QL-42", "Н", kW, 100, 92}, {"QL-43", "Н", kW, 20, 90},
}};

struct RoomEntry {
  std::string_view Name;
  int Noise;  // dB
};

// The items of CmbOn in list order with their noise levels.
inline constexpr std::array<RoomEntry, 15> kRoomTable{{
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

inline const std::vector<std::string_view> kDirectivityTable{
    "10",  "20",  "30",  "40",  "50",  "60",  "70",  "80", "90",
    "100", "110", "120", "130", "140", "150", "160", "170"};
inline const std::vector<std::string_view> kTiltTable{"0",  "5",  "10", "20", "30", "40",
                                                      "50", "60", "70", "80", "90"};
inline const std::vector<std::string_view> kOverlapTable{"3",  "4",  "5",  "6",  "7",  "8",
                                                         "9",  "10", "11", "12", "13", "14",
                                                         "15", "16", "17", "18", "19", "20"};
inline const std::vector<std::string_view> kListenHeightTable{"120", "130", "140", "150",
                                                              "160", "170", "180", "190"};
