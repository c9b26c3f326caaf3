// The built-in loudspeaker catalogue of the first page: 33 models with their mounting-type
// letter, power and sensitivity, and the last row "ПРОЧИЕ" for a loudspeaker typed by hand.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "core/coverage/coverage_types.h"

struct CatalogueRow {
  std::string_view Name;
  std::string_view Letter;  // "П", "Н", "Р" or "К"; empty for "ПРОЧИЕ"
  int Power = 0;            // W
  int Sens = 0;             // dB at 1 W and 1 m
};

inline constexpr std::size_t kCatalogueRows = 34;
inline constexpr std::string_view kOtherSpeaker = "ПРОЧИЕ";

// The rows in list order: the models at 0 to 32, "ПРОЧИЕ" at 33.
const std::array<CatalogueRow, kCatalogueRows>& Catalogue();

// A model's power and sensitivity by its name, compared exactly (letter case and blanks
// included); no value for any text that is not a model's name, "ПРОЧИЕ" among them.
std::optional<int> ModelPower(std::string_view name);
std::optional<int> ModelSens(std::string_view name);

// The mounting type a type letter chooses; no value for a text that is no letter.
std::optional<MountType> MountTypeOfLetter(std::string_view letter);
