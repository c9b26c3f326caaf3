// The second page's fixed tables and the items of its seven lists, in their order. The lists are
// editable, so their items are suggestions; only the material and cross-section rows follow the
// position of a pick.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

inline constexpr std::size_t kMaterialCount = 7;
inline constexpr std::size_t kSectionCount = 20;
inline constexpr std::size_t kSpeakerRowCount = 15;

// A wire material: its name in the material list, resistivity in Ohm mm2/m and temperature
// coefficient in 1/°C. Manganin has no coefficient: its resistance does not follow the temperature.
struct MaterialRow {
  std::string_view Name;
  double Resistivity;
  double TempCoef;
};

inline constexpr std::array<MaterialRow, kMaterialCount> kMaterials{{
    {"Медь", 0.0175, 0.004},
    {"Алюминий", 0.0281, 0.004},
    {"Железо", 0.135, 0.005},
    {"Сталь", 0.176, 0.0052},
    {"Никелин", 0.4, 0.00022},
    {"Манганин", 0.43, 0},
    {"Нихром", 1.1, 0.00017},
}};

// The table norm exists for the rows up to aluminium (copper 0, aluminium 1); aluminium carries
// 0.75 of it.
inline constexpr int kAluminiumRow = 1;

// A cross-section item of its list (written with a point) and its table load norm in amperes.
struct SectionRow {
  std::string_view Item;
  double Norm;
};

inline constexpr std::array<SectionRow, kSectionCount> kSections{{
    {"0.2", 2.0},  {"0.25", 2.5}, {"0.3", 3.0},  {"0.35", 4.0},  {"0.4", 5.0},
    {"0.5", 6.0},  {"0.6", 7.5},  {"0.75", 9.0}, {"0.88", 10.0}, {"1.0", 11.0},
    {"1.2", 13.0}, {"1.5", 14.0}, {"2.0", 17.0}, {"2.5", 20.0},  {"3.0", 22.0},
    {"3.5", 23.5}, {"4.0", 25.0}, {"4.5", 28.5}, {"5.0", 32.0},  {"6.0", 35.0},
}};

// The current density norms of the norm list, A/mm2.
inline constexpr std::array<std::string_view, 17> kNormItems{
    "2.0", "2.5", "3.0", "3.5", "4.0", "4.5", "5.0", "5.5", "6.0",
    "6.5", "7.0", "7.5", "8.0", "8.5", "9.0", "9.5", "10.0"};

// One loudspeaker on a 100 V line, paired by position: the impedance is 10000 / power, cut to a
// whole number.
inline constexpr std::array<std::string_view, kSpeakerRowCount> kImpedanceItems{
    "10000", "6666", "5000", "3333", "2000", "1666", "1000", "666",
    "500",   "333",  "250",  "200",  "166",  "125",  "100"};
inline constexpr std::array<std::string_view, kSpeakerRowCount> kPowerItems{
    "1", "1.5", "2", "3", "5", "6", "10", "15", "20", "30", "40", "50", "60", "80", "100"};

// Ambient temperatures of the temperature list, °C.
inline constexpr std::array<std::string_view, 32> kTemperatureItems{
    "-70", "-60", "-50", "-40", "-30", "-20", "-10", "0",   "5",   "10", "15",
    "18",  "20",  "25",  "30",  "35",  "40",  "45",  "50",  "55",  "60", "70",
    "80",  "90",  "100", "110", "120", "130", "150", "200", "300", "500"};

// Line voltages of the voltage list, V, falling.
inline constexpr std::array<std::string_view, 7> kVoltageItems{"120", "100", "90", "70",
                                                               "60",  "30",  "25"};
