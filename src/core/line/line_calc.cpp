// The line calculation: the input checks in their order, the wire and load formulas, the refusal
// of an overload and the six captions.
#include "core/line/line_calc.h"

#include <cmath>
#include <numbers>

#include "core/numbers/numbers.h"

namespace {

// The reference temperature of the resistivity table.
constexpr double kReferenceTemp = 18;
// The loudspeaker data are given for a 100 V line: 100 squared.
constexpr double kRatedVoltageSquared = 10000;
constexpr double kAluminiumNormFactor = 0.75;
constexpr double kMaxLength = 1000000;
constexpr double kMaxQuantity = 1000000;

LineOutcome Stop(std::string message, LineControl control, std::string putBack) {
  return {LineStop{std::move(message), control, std::move(putBack)}, {}};
}

LineOutcome Refuse(const char* message) {
  return {LineStop{message, LineControl::None, std::nullopt}, {}};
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

LineOutcome CalculateLine(LineState& s, const LineInputs& in, const NumberLocale& locale) {
  // WireDiameter and LossPercent keep their values until they are computed again.
  s.BaseResistance = 0;
  s.WireResistance = 0;
  s.MaxCurrent = 0;
  s.MaxPower = 0;
  s.LoadNorm = 0;
  s.LoadImpedance = 0;
  double loadPower = 0;
  s.LineCalcDone = false;

  const auto read = [&locale](const std::string& text) { return ParseLeadingNumber(text, locale); };

  double v = read(in.TxtDl);
  if (v <= 0 || v > kMaxLength) {
    return Stop("Введите реальную длину провода", LineControl::TxtDl, "1");
  }
  s.WireLength = ToInt32(v).value_or(0);  // in range here; halves go to the even neighbour

  v = read(in.CmbDD);
  if (v <= 0) {
    return Stop("Введите положительное значение диаметра провода", LineControl::CmbDD, "1");
  }
  s.WireSection = v;

  s.AmbientTemp = read(in.CmbT);  // every temperature is accepted

  v = read(in.CmbN);
  if (v <= 0) {
    return Stop("Введите положительное значение напряжения в линии", LineControl::CmbN, "100");
  }
  s.LineVoltage = v;

  // The norm, impedance and power are checked whatever the options say.
  v = read(in.Cmb1);
  if (v <= 0) {
    return Stop("Введите положительное значение нормы нагрузки", LineControl::Cmb1, "2");
  }
  s.NormDensity = v;

  v = read(in.CmbZ);
  if (v <= 0) {
    return Stop("Введите положительное значение сопротивления", LineControl::CmbZ, "3333");
  }
  s.SpkImpedance = v;

  v = read(in.CmbP);
  if (v <= 0) {
    return Stop("Введите положительное значение мощности", LineControl::CmbP, "3");
  }
  s.SpkLinePower = v;

  v = read(in.TxtK);
  if (v <= 0 || v > kMaxQuantity) {
    return Stop("Введите реальное количество громкоговорителей", LineControl::TxtK, "1");
  }
  s.SpkQuantity = v;

  const double resistivity = s.Resistivity[static_cast<std::size_t>(s.MaterialIndex)];
  const double tempCoef = s.TempCoef[static_cast<std::size_t>(s.MaterialIndex)];

  // One conductor of the given length; the section is the conductor's cross-section in mm2.
  s.BaseResistance = (resistivity * s.WireLength) / s.WireSection;
  const double tempFactor = 1 + (s.AmbientTemp - kReferenceTemp) * tempCoef;
  if (tempFactor <= 0) {
    // So cold that the linear correction leaves no positive resistance (copper at -232 °C).
    return {LineStop{kBadValuesMessage, LineControl::CmbT, std::nullopt}, {}};
  }
  s.WireResistance = tempFactor * s.BaseResistance;
  // The diameter of a round conductor of that cross-section.
  s.WireDiameter = std::sqrt(4 * s.WireSection / std::numbers::pi);
  if (s.NormFromTable) {
    // The row of the last picked cross-section, not the text of the list; the table gives the
    // current of a copper conductor, aluminium carries three quarters of it.
    s.LoadNorm = s.SectionNorms[static_cast<std::size_t>(s.SectionIndex)];
    if (s.MaterialIndex == kAluminiumRow) {
      s.LoadNorm = s.LoadNorm * kAluminiumNormFactor;
    }
  } else {
    s.LoadNorm = s.WireSection * s.NormDensity;  // cross-section times current density
  }
  // The norm already is the current the wire may carry.
  s.MaxCurrent = s.LoadNorm;
  s.MaxPower = s.MaxCurrent * s.LineVoltage;
  if (!in.OptZ) {
    s.SpkImpedance = kRatedVoltageSquared / s.SpkLinePower;
  }
  s.LoadImpedance = s.SpkImpedance / s.SpkQuantity;
  loadPower = std::pow(s.LineVoltage, 2) / s.LoadImpedance;
  if (!AllFinite({s.BaseResistance, s.WireResistance, s.WireDiameter, s.LoadNorm, s.MaxCurrent,
                  s.MaxPower, s.SpkImpedance, s.LoadImpedance, loadPower})) {
    return Refuse(kBadValuesMessage);
  }
  if (s.MaxPower < loadPower) {
    return Refuse(kOverloadMessage);
  }
  s.LossPercent = 100 * (1 - s.LoadImpedance / (s.WireResistance + s.LoadImpedance));
  if (!std::isfinite(s.LossPercent)) {
    return Refuse(kBadValuesMessage);
  }

  LineOutcome out;
  out.Captions.LblU = FormatFixed(resistivity, 4, locale);
  out.Captions.LblSp = FormatFixed(s.WireResistance, 4, locale);
  out.Captions.LblI = FormatFixed(s.MaxCurrent, 2, locale);
  out.Captions.LblP = FormatFixed(s.MaxPower, 2, locale);
  out.Captions.LblN = FormatFixed(s.LoadNorm, 2, locale);
  out.Captions.LblPt = FormatFixed(s.LossPercent, 2, locale);
  s.LineCalcDone = true;
  return out;
}
