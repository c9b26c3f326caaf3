// Fuzzes the second page's calculation with arbitrary texts in every input and arbitrary picks and
// options. Input: a locale byte, the material row ('0' to '6'), the cross-section row ('A' to 'T'),
// the norm option ('1' the table), the loudspeaker option ('1' impedance, '0' power), then the
// texts of the length, section, temperature, voltage, norm, impedance, power and quantity, split
// at '|'. Every outcome is one of the page's own messages or six results with their decimals, as
// the page writes them.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "core/line/line_compute.h"
#include "core/line/line_parse.h"
#include "core/line/line_tables.h"
#include "core/numbers/numbers.h"
#include "fuzz/fuzz_support.h"

namespace {

const std::set<std::string> kStopMessages = {
    "Введите реальную длину провода",
    "Введите положительное значение диаметра провода",
    "Введите положительное значение напряжения в линии",
    "Введите положительное значение нормы нагрузки",
    "Введите положительное значение сопротивления",
    "Введите положительное значение мощности",
    "Введите реальное количество громкоговорителей",
    "Суммарная мощность громкоговорителей превосходит допустимую для данного провода",
    "Недопустимые значения исходных данных",
};
const std::set<std::string> kPutBackTexts = {"1", "100", "2", "3333", "3"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 5) {
    return 0;
  }
  const NumberLocale locale = fuzz::LocaleFromByte(data[0]);
  LinePicks picks;
  picks.MaterialIndex = static_cast<std::uint8_t>(data[1] - '0') % 7;
  picks.SectionIndex = static_cast<std::uint8_t>(data[2] - 'A') % 20;
  picks.NormFromTable = (data[3] & 1) != 0 && picks.MaterialIndex <= 1;
  LineTexts in;
  in.ByImpedance = (data[4] & 1) != 0;
  std::vector<std::string> texts(8);
  std::size_t field = 0;
  for (std::size_t i = 5; i < size && field < texts.size(); ++i) {
    if (data[i] == '|') {
      ++field;
    } else {
      texts[field] += static_cast<char>(data[i]);
    }
  }
  in.Length = texts[0];
  in.Section = texts[1];
  in.Temperature = texts[2];
  in.Voltage = texts[3];
  in.Norm = texts[4];
  in.Impedance = texts[5];
  in.Power = texts[6];
  in.Quantity = texts[7];
  const std::string all(reinterpret_cast<const char*>(data), size);

  const LineParse parsed = ParseLine(in, picks, locale);
  const LineResult result = parsed.Stopped ? LineResult{} : ComputeLine(parsed.Values);
  const std::optional<LineStop>& stop = parsed.Stopped ? parsed.Stopped : result.Stopped;
  if (stop) {
    fuzz::Check(kStopMessages.contains(stop->Message), "a stop message not the page's own",
                stop->Message);
    if (stop->PutBack) {
      fuzz::Check(kPutBackTexts.contains(*stop->PutBack), "an unknown text put back",
                  *stop->PutBack);
    }
    // Only a temperature that leaves no positive resistance stops at the temperature list, and
    // nothing is put back into it.
    if (stop->Field == LineField::Temperature) {
      const double coef = kMaterials[static_cast<std::size_t>(picks.MaterialIndex)].TempCoef;
      fuzz::Check(!stop->PutBack && 1 + (parsed.Values.TemperatureC - 18) * coef <= 0,
                  "a temperature refused that leaves a positive resistance", all);
    }
    return 0;
  }
  const LineResult& r = result;
  const std::pair<std::string, int> captions[] = {
      {FormatFixed(r.ResistivityOhmMm2PerM, 4, locale), 4},
      {FormatFixed(r.WireResistanceOhm, 4, locale), 4},
      {FormatFixed(r.MaxCurrentA, 2, locale), 2},
      {FormatFixed(r.MaxPowerW, 2, locale), 2},
      {FormatFixed(r.LoadNormA, 2, locale), 2},
      {FormatFixed(r.LossPercent, 2, locale), 2}};
  for (const auto& [caption, decimals] : captions) {
    fuzz::Check(fuzz::IsWrittenFixed(caption, decimals, locale),
                "a result is not a number with its decimals", caption + " in " + all);
  }
  // The norm is the current the wire may carry, and a completed calculation never shows a
  // negative resistance.
  fuzz::Check(r.MaxCurrentA == r.LoadNormA, "the permissible current is not the norm", all);
  fuzz::Check(r.WireResistanceOhm >= 0, "a negative resistance", all);
  // A positive section, norm and voltage never permit a negative current or power.
  fuzz::Check(r.LoadNormA >= 0 && r.MaxPowerW >= 0, "a negative norm, current or power", all);
  return 0;
}
