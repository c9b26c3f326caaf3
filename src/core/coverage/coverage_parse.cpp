// The input checks in their fixed order. Every text is read first and the numbers are checked
// afterwards: reading has no effect of its own, so the first failing row is the same.
#include "core/coverage/coverage_parse.h"

#include <cmath>
#include <limits>

#include "core/coverage/coverage_level.h"
#include "core/coverage/coverage_messages.h"
#include "core/numbers/numbers.h"

namespace {

// A list whose text is not a number as a whole gives NaN, which no bound takes.
double ReadList(const std::string& text, const NumberLocale& locale) {
  if (!IsNumberText(text, locale)) {
    return std::numeric_limits<double>::quiet_NaN();
  }
  return ParseLeadingNumber(text, locale);
}

bool Within(double v, double lower, double upper) {
  return v >= lower && v <= upper;
}

std::optional<CoverageStop> Stop(std::string message, CoverageField field,
                                 std::optional<std::string> putBack = std::nullopt) {
  return CoverageStop{std::move(message), field, std::move(putBack)};
}

}  // namespace

std::optional<CoverageStop> CheckCoverageValues(const CoverageValues& v) {
  using Field = CoverageField;
  const char* const angleMessage = "Введите значение диаграммы от 10 до 180";
  if (!Within(v.DirectivityDeg, 10, 180)) {
    return Stop(angleMessage, Field::Directivity, "90");
  }
  if (!Within(v.VerticalDeg, 10, 180)) {
    return Stop(angleMessage, Field::Vertical, "90");
  }
  if (!Within(v.TiltDeg, 0, 90)) {
    return Stop("Введите значение угла наклона от 0 до 90", Field::Tilt, "0");
  }
  if (!Within(v.OverlapDb, 3, 30)) {
    return Stop("Введите значение от 3 до 30", Field::Overlap, "6");
  }
  if (!Within(v.ListeningHeightCm, 120, 300)) {
    return Stop("Введите значение от 120 до 300", Field::ListeningHeight, "150");
  }
  if (v.PowerW == 0) {
    return Stop("Введите значение мощности громкоговорителя", Field::Power);
  }
  const std::optional<std::int32_t> tapped = TappedPowerW(v.PowerW, v.Tap);
  if (!tapped) {
    return Stop(kValuesTooLargeMessage, Field::Power);
  }
  // The level needs the logarithm of at least one whole watt.
  if (*tapped < 1) {
    return Stop("Мощность громкоговорителя на выбранной градации меньше 1 Вт", Field::Power);
  }
  if (v.SensitivityDb == 0) {
    return Stop("Введите значение чувствительности громкоговорителя", Field::Sensitivity);
  }
  if (v.NoiseDb == 0) {
    return Stop("Введите уровень шума", Field::Noise);
  }
  if (v.MountHeightM == 0) {
    return Stop(v.Mount == MountType::Ceiling ? "Введите высоту потолков"
                                              : "Введите высоту установки громкоговорителя",
                Field::MountHeight);
  }
  // A negative size (it can only be pasted in) would give a negative area and a negative number
  // of loudspeakers.
  if (!(v.LengthM > 0)) {
    return Stop("Введите длину помещения", Field::Length);
  }
  if (!(v.WidthM > 0)) {
    return Stop("Введите ширину помещения", Field::Width);
  }
  return std::nullopt;
}

CoverageParse ParseCoverage(const CoverageTexts& t, const NumberLocale& locale) {
  // An empty box reads as 0, which its check refuses.
  const auto box = [&locale](const std::string& text) { return ParseLeadingNumber(text, locale); };
  CoverageParse parse;
  CoverageValues& v = parse.Values;
  v.DirectivityDeg = ReadList(t.Directivity, locale);
  v.VerticalDeg = ReadList(t.Vertical, locale);
  v.TiltDeg = ReadList(t.Tilt, locale);
  v.OverlapDb = ReadList(t.Overlap, locale);
  v.ListeningHeightCm = ReadList(t.ListeningHeight, locale);
  v.PowerW = box(t.Power);
  v.Tap = t.Tap;
  v.SensitivityDb = box(t.Sensitivity);
  v.NoiseDb = box(t.Noise);
  v.MountHeightM = box(t.MountHeight);
  v.LengthM = box(t.Length);
  v.WidthM = box(t.Width);
  v.Mount = t.Mount;
  parse.Stopped = CheckCoverageValues(v);
  return parse;
}
