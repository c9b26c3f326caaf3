#include "core/line/line_parse.h"

#include "core/numbers/numbers.h"

namespace {

constexpr double kMaxLength = 1000000;
constexpr double kMaxQuantity = 1000000;

LineParse Stop(std::string message, LineField field, std::string putBack) {
  return {LineStop{std::move(message), field, std::move(putBack)}, {}};
}

}  // namespace

LineParse ParseLine(const LineTexts& t, const LinePicks& picks, const NumberLocale& locale) {
  const auto read = [&locale](const std::string& text) { return ParseLeadingNumber(text, locale); };
  LineParse out;
  LineValues& v = out.Values;
  v.MaterialIndex = picks.MaterialIndex;
  v.SectionIndex = picks.SectionIndex;
  v.NormFromTable = picks.NormFromTable;
  v.ByImpedance = t.ByImpedance;

  double x = read(t.Length);
  if (x <= 0 || x > kMaxLength) {
    return Stop("Введите реальную длину провода", LineField::Length, "1");
  }
  v.LengthM = ToInt32(x).value_or(0);  // in range here; halves go to the even neighbour

  x = read(t.Section);
  if (x <= 0) {
    return Stop("Введите положительное значение диаметра провода", LineField::Section, "1");
  }
  v.SectionMm2 = x;

  v.TemperatureC = read(t.Temperature);

  x = read(t.Voltage);
  if (x <= 0) {
    return Stop("Введите положительное значение напряжения в линии", LineField::Voltage, "100");
  }
  v.VoltageV = x;

  x = read(t.Norm);
  if (x <= 0) {
    return Stop("Введите положительное значение нормы нагрузки", LineField::Norm, "2");
  }
  v.NormDensityAPerMm2 = x;

  x = read(t.Impedance);
  if (x <= 0) {
    return Stop("Введите положительное значение сопротивления", LineField::Impedance, "3333");
  }
  v.SpeakerImpedanceOhm = x;

  x = read(t.Power);
  if (x <= 0) {
    return Stop("Введите положительное значение мощности", LineField::Power, "3");
  }
  v.SpeakerPowerW = x;

  x = read(t.Quantity);
  if (x <= 0 || x > kMaxQuantity) {
    return Stop("Введите реальное количество громкоговорителей", LineField::Quantity, "1");
  }
  v.Quantity = x;
  return out;
}
