#include "core/line/line_wire.h"

#include <charconv>
#include <cmath>

namespace {

constexpr double kAluminiumNormFactor = 0.75;

}  // namespace

std::optional<double> WireResistanceOhm(const MaterialRow& material, double lengthM,
                                        double sectionMm2, double temperatureC) {
  const double base = (material.Resistivity * lengthM) / sectionMm2;
  const double tempFactor = 1 + (temperatureC - kReferenceTempC) * material.TempCoef;
  if (tempFactor <= 0) {
    return std::nullopt;
  }
  return tempFactor * base;
}

double TableCurrentA(int materialIndex, int sectionIndex) {
  const double norm = kSections[static_cast<std::size_t>(sectionIndex)].Norm;
  return materialIndex == kAluminiumRow ? norm * kAluminiumNormFactor : norm;
}

std::optional<int> MaterialRowOf(std::string_view name) {
  for (std::size_t i = 0; i < kMaterials.size(); ++i) {
    if (kMaterials[i].Name == name) {
      return static_cast<int>(i);
    }
  }
  return std::nullopt;
}

std::optional<int> SectionRowOf(double sectionMm2) {
  for (std::size_t i = 0; i < kSections.size(); ++i) {
    // The items are written with a point; compare the numbers, not the texts.
    const std::string_view item = kSections[i].Item;
    double value = 0;
    std::from_chars(item.data(), item.data() + item.size(), value);
    if (std::fabs(value - sectionMm2) < 1e-9) {
      return static_cast<int>(i);
    }
  }
  return std::nullopt;
}
