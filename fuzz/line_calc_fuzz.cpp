// Fuzzes the second page's calculation with arbitrary texts in every input and arbitrary picks and
// options. Input: a locale byte, the material row ('0' to '6'), the cross-section row ('A' to 'T'),
// the norm option ('1' the table), the loudspeaker option ('1' impedance, '0' power), then the
// texts of TxtDl, CmbDD, CmbT, CmbN, Cmb1, CmbZ, CmbP and TxtK, split at '|'. Every outcome is
// one of the page's own messages or six captions with their decimals, as the program writes them.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "core/line/line_calc.h"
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
  LineState state;
  state.MaterialIndex = static_cast<std::int16_t>(static_cast<std::uint8_t>(data[1] - '0') % 7);
  state.SectionIndex = static_cast<std::int16_t>(static_cast<std::uint8_t>(data[2] - 'A') % 20);
  state.NormFromTable = (data[3] & 1) != 0 && state.MaterialIndex <= 1;
  LineInputs in;
  in.OptZ = (data[4] & 1) != 0;
  std::vector<std::string> texts(8);
  std::size_t field = 0;
  for (std::size_t i = 5; i < size && field < texts.size(); ++i) {
    if (data[i] == '|') {
      ++field;
    } else {
      texts[field] += static_cast<char>(data[i]);
    }
  }
  in.TxtDl = texts[0];
  in.CmbDD = texts[1];
  in.CmbT = texts[2];
  in.CmbN = texts[3];
  in.Cmb1 = texts[4];
  in.CmbZ = texts[5];
  in.CmbP = texts[6];
  in.TxtK = texts[7];
  const std::string all(reinterpret_cast<const char*>(data), size);

  state.LineCalcDone = true;  // a calculation clears it first
  const LineOutcome out = CalculateLine(state, in, locale);
  if (out.Stopped) {
    fuzz::Check(kStopMessages.contains(out.Stopped->Message), "a stop message not the page's own",
                out.Stopped->Message);
    if (out.Stopped->PutBack) {
      fuzz::Check(kPutBackTexts.contains(*out.Stopped->PutBack), "an unknown text put back",
                  *out.Stopped->PutBack);
    }
    fuzz::Check(!state.LineCalcDone, "a stopped calculation counts as done", all);
    // Only a temperature that leaves no positive resistance stops at the temperature list, and
    // nothing is put back into it.
    if (out.Stopped->Control == LineControl::CmbT) {
      const double coef = state.TempCoef[static_cast<std::size_t>(state.MaterialIndex)];
      fuzz::Check(!out.Stopped->PutBack && 1 + (state.AmbientTemp - 18) * coef <= 0,
                  "a temperature refused that leaves a positive resistance", all);
    }
    return 0;
  }
  fuzz::Check(state.LineCalcDone, "a completed calculation is not marked done", all);
  const LineCaptions& c = out.Captions;
  const std::pair<const std::string*, int> captions[] = {
      {&c.LblU, 4}, {&c.LblSp, 4}, {&c.LblI, 2}, {&c.LblP, 2}, {&c.LblN, 2}, {&c.LblPt, 2}};
  for (const auto& [caption, decimals] : captions) {
    fuzz::Check(fuzz::IsWrittenFixed(*caption, decimals, locale),
                "a caption is not a number with its decimals", *caption + " in " + all);
  }
  // The norm is the current the wire may carry, and a completed calculation never shows a
  // negative resistance.
  fuzz::Check(c.LblI == c.LblN, "the permissible current is not the norm", all);
  fuzz::Check(!c.LblSp.starts_with('-'), "a negative resistance", all);
  // A positive section, norm and voltage never permit a negative current or power.
  for (const std::string* caption : {&c.LblN, &c.LblI, &c.LblP}) {
    fuzz::Check(!caption->starts_with('-'), "a negative norm, current or power", all);
  }
  return 0;
}
