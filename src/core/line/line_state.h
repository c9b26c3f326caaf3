// The second page's window-level values: the three fixed tables, the rows of the last picks, what
// the last calculation stored and computed, and whether it completed. The initial values are the
// page's start-up values.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/line/line_tables.h"

namespace line_detail {
template <std::size_t N, typename Row, typename Field>
constexpr std::array<double, N> Column(const std::array<Row, N>& rows, Field field) {
  std::array<double, N> out{};
  for (std::size_t i = 0; i < N; ++i) {
    out[i] = rows[i].*field;
  }
  return out;
}
}  // namespace line_detail

struct LineState {
  std::array<double, kMaterialCount> Resistivity =  // Ohm mm2/m, by material row
      line_detail::Column(kMaterials, &MaterialRow::Resistivity);
  std::array<double, kMaterialCount> TempCoef =  // 1/°C, by material row (0 for manganin)
      line_detail::Column(kMaterials, &MaterialRow::TempCoef);
  std::array<double, kSectionCount> SectionNorms =  // A, by cross-section row
      line_detail::Column(kSections, &SectionRow::Norm);

  std::int16_t MaterialIndex = 0;  // row of the material last picked in CmbD
  std::int16_t SectionIndex = 7;   // row of the cross-section last picked in CmbDD ("0.75")
  bool NormFromTable = false;      // the load norm comes from SectionNorms, not from Cmb1

  std::int32_t WireLength = 1;  // m, whole metres from TxtDl
  double WireSection = 0.75;    // as typed into CmbDD (the page labels it mm2)
  double AmbientTemp = 18;      // °C, from CmbT
  double LineVoltage = 100;     // V, from CmbN
  double NormDensity = 2;       // A/mm2, from Cmb1
  double SpkImpedance = 3333;   // Ohm, one loudspeaker, from CmbZ or from SpkLinePower
  double SpkLinePower = 3;      // W, one loudspeaker on a 100 V line, from CmbP
  double SpkQuantity = 1;       // loudspeakers on the line, from TxtK

  double BaseResistance = 0;  // Ohm, before the temperature correction
  double WireResistance = 0;  // Ohm, at AmbientTemp
  double WireDiameter = 0;    // mm, of a round conductor of WireSection (nothing shows it)
  double LoadNorm = 0;        // A
  double MaxCurrent = 0;      // A, the load norm: what the wire may carry
  double MaxPower = 0;        // W
  double LoadImpedance = 0;   // Ohm, all loudspeakers in parallel
  double LossPercent = 0;     // % of the power lost in the wire

  bool LineCalcDone = false;  // the result labels show a completed calculation
  std::string ReportFolder;   // folder of the report file, set by printing
};
