// Fuzzes the first page's calculation and attenuation with arbitrary texts in every input and
// arbitrary options. Input: a locale byte, a mounting-type byte, a power-tap byte, then the texts
// of CmbGn, CmbDv, CmbUN, CmbUPS, CmbVP, TxtPv, TxtPd, TxtN, TxtH, TxtL, TxtW and TxtDln, split
// at '|'. Every outcome is one of the page's own messages or captions that are whole numbers as
// the program writes them.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "core/coverage/coverage_attenuation.h"
#include "core/coverage/coverage_calc.h"
#include "fuzz/fuzz_support.h"

namespace {

const std::set<std::string> kStopMessages = {
    "Введите значение диаграммы от 10 до 180",
    "Введите значение угла наклона от 0 до 90",
    "Введите значение от 3 до 30",
    "Введите значение от 120 до 300",
    "Введите значение мощности громкоговорителя",
    "Мощность громкоговорителя на выбранной градации меньше 1 Вт",
    "Введите значение чувствительности громкоговорителя",
    "Введите уровень шума",
    "Введите высоту потолков",
    "Введите высоту установки громкоговорителя",
    "Введите длину помещения",
    "Введите ширину помещения",
    "Выбранного динамика не достаточно для указанных параметров",
    "Слишком низкая высота потолков",
    "Слишком низкая высота установки",
    "Высота установки слишком большая",
    "Попробуйте увеличить угол наглона громкоговорителя\r\n"
    "или выбрать рупор с большей вертикальной диаграммой направленности",
    "Слишком большие значения исходных данных",
};
const std::set<std::string> kWarnings = {
    "Высоты установки не достаточно для эффективного перекрытия озвучиваемой площади\r\n"
    "Расчет будет продолжен",
};
const std::set<std::string> kPutBackTexts = {"90", "0", "6", "150", "3"};

bool IsWholeWrittenNumber(const std::string& text, const NumberLocale& locale) {
  if (!fuzz::IsWrittenNumber(text, locale)) {
    return false;
  }
  const double value = *ParseNumberText(text, locale);
  return value == std::floor(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) {
    return 0;
  }
  const NumberLocale locale = fuzz::LocaleFromByte(data[0]);
  CoverageInputs in;
  in.Mount = static_cast<MountType>(data[1] % 4);
  in.PowerTapMember = 1 + data[2] % 3;
  std::vector<std::string> texts(12);
  std::size_t field = 0;
  for (std::size_t i = 3; i < size && field < texts.size(); ++i) {
    if (data[i] == '|') {
      ++field;
    } else {
      texts[field] += static_cast<char>(data[i]);
    }
  }
  std::string* const boxes[] = {&in.CmbGn, &in.CmbDv, &in.CmbUN, &in.CmbUPS, &in.CmbVP, &in.TxtPv,
                                &in.TxtPd, &in.TxtN,  &in.TxtH,  &in.TxtL,   &in.TxtW};
  for (std::size_t i = 0; i < 11; ++i) {
    *boxes[i] = texts[i];
  }
  const std::string all(reinterpret_cast<const char*>(data), size);

  CoverageState state;
  state.CalcDone = true;  // a calculation clears it first
  const CoverageOutcome out = Calculate(state, in, locale);
  for (const auto& warning : out.Warnings) {
    fuzz::Check(kWarnings.contains(warning), "a warning that is not the page's own", warning);
  }
  if (out.Stopped) {
    fuzz::Check(kStopMessages.contains(out.Stopped->Message), "a stop message not the page's own",
                out.Stopped->Message);
    if (out.Stopped->PutBack) {
      fuzz::Check(kPutBackTexts.contains(*out.Stopped->PutBack), "an unknown text put back",
                  *out.Stopped->PutBack);
    }
    fuzz::Check(!state.CalcDone, "a stopped calculation counts as done", all);
    if (out.AreaCaption && out.AreaCaption->empty()) {
      fuzz::Check(out.Stopped->Message == "Слишком большие значения исходных данных",
                  "the area label was emptied without saying why", all);
    }
  } else {
    fuzz::Check(state.CalcDone, "a completed calculation is not marked done", all);
    fuzz::Check(out.AreaCaption.has_value(), "a completed calculation has no area", all);
    for (const auto& caption : out.Results) {
      fuzz::Check(IsWholeWrittenNumber(caption, locale), "a result is not a whole number",
                  caption + " in " + all);
    }
    // The range is never negative, every zone covers at least 1 m² and every room needs at least
    // one loudspeaker.
    fuzz::Check(*ParseNumberText(out.Results[1], locale) >= 0, "a negative range", all);
    fuzz::Check(*ParseNumberText(out.Results[2], locale) >= 1, "an area below 1", all);
    fuzz::Check(*ParseNumberText(out.Results[3], locale) >= 1, "a count below 1", all);
  }
  if (out.AreaCaption && !out.AreaCaption->empty()) {
    fuzz::Check(fuzz::IsWrittenNumber(*out.AreaCaption, locale), "the area is not a number",
                *out.AreaCaption + " in " + all);
  }

  const AttenuationOutcome drop = Attenuate(texts[11], locale);
  if (drop.Message) {
    fuzz::Check(*drop.Message == "Введите дальность" && drop.Caption.empty(),
                "the attenuation stopped with another message", *drop.Message);
  } else {
    fuzz::Check(IsWholeWrittenNumber(drop.Caption, locale), "the attenuation is not a number",
                drop.Caption + " from " + texts[11]);
  }
  return 0;
}
