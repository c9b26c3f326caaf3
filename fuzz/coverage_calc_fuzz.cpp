// Fuzzes the first page's calculation (parse, then compute) and attenuation with arbitrary texts
// in every input and arbitrary options. Input: a locale byte, a mounting-type byte, a power-tap
// byte, then the texts of the directivity, vertical directivity, tilt, overlap, listening height,
// power, sensitivity, noise, mounting height, length, width and distance, split at '|'. Every
// outcome is one of the page's own messages, or results that are whole numbers as the page writes
// them.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "core/coverage/coverage_attenuation.h"
#include "core/coverage/coverage_compute.h"
#include "core/coverage/coverage_level.h"
#include "core/coverage/coverage_parse.h"
#include "core/numbers/numbers.h"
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
  CoverageTexts in;
  in.Mount = static_cast<MountType>(data[1] % 4);
  in.Tap = TapOfPlace(1 + data[2] % 3);
  std::vector<std::string> texts(12);
  std::size_t field = 0;
  for (std::size_t i = 3; i < size && field < texts.size(); ++i) {
    if (data[i] == '|') {
      ++field;
    } else {
      texts[field] += static_cast<char>(data[i]);
    }
  }
  std::string* const boxes[] = {&in.Directivity,     &in.Vertical, &in.Tilt,        &in.Overlap,
                                &in.ListeningHeight, &in.Power,    &in.Sensitivity, &in.Noise,
                                &in.MountHeight,     &in.Length,   &in.Width};
  for (std::size_t i = 0; i < 11; ++i) {
    *boxes[i] = texts[i];
  }
  const std::string all(reinterpret_cast<const char*>(data), size);

  const CoverageParse parsed = ParseCoverage(in, locale);
  const std::optional<CoverageResult> out =
      parsed.Stopped ? std::nullopt : std::optional(ComputeCoverage(parsed.Values));
  const std::optional<CoverageStop> stop = parsed.Stopped ? parsed.Stopped : out->Stopped;
  if (out) {
    for (const auto& warning : out->Warnings) {
      fuzz::Check(kWarnings.contains(warning), "a warning that is not the page's own", warning);
    }
    if (out->AreaReached && !out->RoomAreaM2) {
      fuzz::Check(stop && stop->Message == "Слишком большие значения исходных данных",
                  "the area label was emptied without saying why", all);
    }
    if (out->RoomAreaM2) {
      const std::string area = FormatNumber(*out->RoomAreaM2, locale);
      fuzz::Check(fuzz::IsWrittenNumber(area, locale), "the area is not a number",
                  area + " in " + all);
    }
  }
  if (stop) {
    fuzz::Check(kStopMessages.contains(stop->Message), "a stop message not the page's own",
                stop->Message);
    if (stop->PutBack) {
      fuzz::Check(kPutBackTexts.contains(*stop->PutBack), "an unknown text put back",
                  *stop->PutBack);
    }
  } else {
    fuzz::Check(out->RoomAreaM2.has_value(), "a completed calculation has no area", all);
    const double shown[] = {out->LevelDb, out->ShownRangeM(), out->CoveredAreaM2, out->Count};
    for (const double figure : shown) {
      const std::string caption = FormatNumber(figure, locale);
      fuzz::Check(IsWholeWrittenNumber(caption, locale), "a result is not a whole number",
                  caption + " in " + all);
    }
    // The range is never negative, every zone covers at least 1 m² and every room needs at least
    // one loudspeaker.
    fuzz::Check(out->ShownRangeM() >= 0, "a negative range", all);
    fuzz::Check(out->CoveredAreaM2 >= 1, "an area below 1", all);
    fuzz::Check(out->Count >= 1, "a count below 1", all);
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
