// The wire and load formulas and the refusal of an overload. Reactance is neglected and the whole
// load sits at the end of the line.
#include "core/line/line_compute.h"

#include <cmath>
#include <initializer_list>
#include <numbers>

#include "core/line/line_tables.h"
#include "core/line/line_wire.h"

namespace {

// The loudspeaker data are given for a 100 V line: 100 squared.
constexpr double kRatedVoltageSquared = 10000;

LineResult Refuse(LineResult out, const char* message, LineField field = LineField::None) {
  out.Stopped = LineStop{message, field, std::nullopt};
  return out;
}

bool AllFinite(std::initializer_list<double> values) {
  for (const double v : values) {
    if (!std::isfinite(v)) {
      return false;
    }
  }
  return true;
}

}  // namespace

LineResult ComputeLine(const LineValues& v) {
  LineResult out;
  const MaterialRow& material = kMaterials[static_cast<std::size_t>(v.MaterialIndex)];
  out.ResistivityOhmMm2PerM = material.Resistivity;
  const std::optional<double> resistance =
      WireResistanceOhm(material, v.LengthM, v.SectionMm2, v.TemperatureC);
  if (!resistance) {
    return Refuse(std::move(out), kBadValuesMessage, LineField::Temperature);
  }
  out.WireResistanceOhm = *resistance;
  out.WireDiameterMm = std::sqrt(4 * v.SectionMm2 / std::numbers::pi);
  // The row of the last picked cross-section, not the text of the list; otherwise the
  // cross-section times the current density.
  out.LoadNormA = v.NormFromTable ? TableCurrentA(v.MaterialIndex, v.SectionIndex)
                                  : v.SectionMm2 * v.NormDensityAPerMm2;
  // The norm already is the current the wire may carry.
  out.MaxCurrentA = out.LoadNormA;
  out.MaxPowerW = out.MaxCurrentA * v.VoltageV;
  out.SpeakerImpedanceOhm =
      v.ByImpedance ? v.SpeakerImpedanceOhm : kRatedVoltageSquared / v.SpeakerPowerW;
  out.LoadImpedanceOhm = out.SpeakerImpedanceOhm / v.Quantity;
  out.LoadPowerW = std::pow(v.VoltageV, 2) / out.LoadImpedanceOhm;
  if (!AllFinite({out.WireResistanceOhm, out.WireDiameterMm, out.LoadNormA, out.MaxCurrentA,
                  out.MaxPowerW, out.SpeakerImpedanceOhm, out.LoadImpedanceOhm, out.LoadPowerW})) {
    return Refuse(std::move(out), kBadValuesMessage);
  }
  if (out.MaxPowerW < out.LoadPowerW) {
    return Refuse(std::move(out), kOverloadMessage);
  }
  out.LossPercent =
      100 * (1 - out.LoadImpedanceOhm / (out.WireResistanceOhm + out.LoadImpedanceOhm));
  if (!std::isfinite(out.LossPercent)) {
    return Refuse(std::move(out), kBadValuesMessage);
  }
  return out;
}
