// The catalogue's rows and its lookups by name.
#include "core/coverage/coverage_catalogue.h"

namespace {

constexpr std::array<CatalogueRow, kCatalogueRows> kRows{{
    {"QL-11", "Н", 1, 90},     {"QL-12", "П", 3, 90},   {"QL-13", "П", 5, 91},
    {"QL-14", "П", 10, 92},    {"QL-15", "П", 3, 90},   {"QL-16", "П", 5, 91},
    {"QL-17", "П", 15, 98},    {"QL-18", "Н", 3, 89},   {"QL-19", "Н", 10, 90},
    {"QL-20", "Н", 10, 89},    {"QL-21", "Н", 20, 90},  {"QL-22", "Н", 30, 91},
    {"QL-23", "Н", 40, 93},    {"QL-24", "Н", 10, 93},  {"QL-25", "Н", 20, 96},
    {"QL-26", "Н", 30, 96},    {"QL-27", "Н", 40, 99},  {"QL-28", "Н", 10, 88},
    {"QL-29", "Н", 20, 90},    {"QL-30", "Н", 30, 91},  {"QL-31", "Н", 40, 93},
    {"QL-32", "К", 20, 95},    {"QL-33", "К", 30, 95},  {"QL-34", "Р", 20, 104},
    {"QL-35", "Р", 30, 105},   {"QL-36", "Р", 50, 107}, {"QL-37", "Р", 30, 105},
    {"QL-38", "Р", 40, 106},   {"QL-39", "Н", 30, 89},  {"QL-40", "Н", 50, 90},
    {"QL-41", "Н", 60, 91},    {"QL-42", "Н", 100, 92}, {"QL-43", "Н", 20, 90},
    {kOtherSpeaker, "", 0, 0},
}};

const CatalogueRow* FindModel(std::string_view name) {
  for (const auto& row : kRows) {
    if (!row.Letter.empty() && row.Name == name) {
      return &row;
    }
  }
  return nullptr;
}

}  // namespace

const std::array<CatalogueRow, kCatalogueRows>& Catalogue() {
  return kRows;
}

std::optional<int> ModelPower(std::string_view name) {
  const CatalogueRow* row = FindModel(name);
  return row != nullptr ? std::optional<int>(row->Power) : std::nullopt;
}

std::optional<int> ModelSens(std::string_view name) {
  const CatalogueRow* row = FindModel(name);
  return row != nullptr ? std::optional<int>(row->Sens) : std::nullopt;
}

std::optional<MountType> MountTypeOfLetter(std::string_view letter) {
  if (letter == "П") {
    return MountType::Ceiling;
  }
  if (letter == "Н") {
    return MountType::Wall;
  }
  if (letter == "Р") {
    return MountType::RoundHorn;
  }
  if (letter == "К") {
    return MountType::SquareHorn;
  }
  return std::nullopt;
}
