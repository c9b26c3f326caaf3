// The "РАСЧИТАТЬ" button: the input checks in their fixed order, the room area, the level
// budget, then the mounting type's step and the results.
#include "core/coverage/coverage_calc.h"

#include <cmath>

#include "core/coverage/coverage_messages.h"
#include "core/coverage/coverage_mount.h"
#include "core/coverage/coverage_results.h"
#include "core/coverage/coverage_rules.h"
#include "core/numbers/numbers.h"

namespace {

// A list's value counts only when its whole text is a number within the bounds.
std::optional<double> ReadList(const std::string& text, double lower, double upper,
                               const NumberLocale& locale) {
  const double v = ParseLeadingNumber(text, locale);
  if (!IsNumberText(text, locale) || v < lower || v > upper) {
    return std::nullopt;
  }
  return v;
}

// A text box's value counts unless it is 0 or the box is empty; negative values pass.
std::optional<double> ReadBox(const std::string& text, const NumberLocale& locale) {
  const double v = ParseLeadingNumber(text, locale);
  if (text.empty() || v == 0) {
    return std::nullopt;
  }
  return v;
}

// A room's length and width must be positive: a negative one (it can only be pasted in) would give
// a negative area and a negative number of loudspeakers.
std::optional<double> ReadRoomSize(const std::string& text, const NumberLocale& locale) {
  const auto v = ReadBox(text, locale);
  if (!v || *v < 0) {
    return std::nullopt;
  }
  return v;
}

double ToRadians(double degrees) {
  return degrees * 3.1415 / 180;
}

double PowerTapOf(int member) {
  switch (member) {
    case 2:
      return 0.5;
    case 3:
      return 1.0 / 3;
    default:
      return 1;
  }
}

}  // namespace

void Logdb(CoverageState& state, std::int32_t x) {
  state.PowerDb = 10 * std::log(static_cast<double>(x)) / std::log(10.0);
}

CoverageOutcome Calculate(CoverageState& state, const CoverageInputs& in,
                          const NumberLocale& locale) {
  using Control = CoverageControl;
  CoverageOutcome out;
  auto stop = [&out](std::string message, Control control,
                     std::optional<std::string> putBack = std::nullopt) {
    out.Stopped = CoverageStop{std::move(message), control, std::move(putBack)};
    return out;
  };

  state.CalcDone = false;
  state.SpkArea = 0;

  const char* const angleMessage = "Введите значение диаграммы от 10 до 180";
  const auto dir = ReadList(in.CmbGn, 10, 180, locale);
  if (!dir) {
    return stop(angleMessage, Control::CmbGn, "90");
  }
  state.DirAngle = *dir;
  state.DirAngleRad = ToRadians(*dir);
  const auto vert = ReadList(in.CmbDv, 10, 180, locale);
  if (!vert) {
    return stop(angleMessage, Control::CmbDv, "90");
  }
  state.VertAngle = *vert;
  state.VertAngleRad = ToRadians(*vert);
  const auto tilt = ReadList(in.CmbUN, 0, 90, locale);
  if (!tilt) {
    return stop("Введите значение угла наклона от 0 до 90", Control::CmbUN, "0");
  }
  state.TiltAngle = *tilt;
  state.TiltAngleRad = ToRadians(*tilt);
  const auto overlap = ReadList(in.CmbUPS, 3, 30, locale);
  if (!overlap) {
    return stop("Введите значение от 3 до 30", Control::CmbUPS, "6");
  }
  state.NoiseOverlap = *overlap;
  const auto listen = ReadList(in.CmbVP, 120, 300, locale);
  if (!listen) {
    return stop("Введите значение от 120 до 300", Control::CmbVP, "150");
  }
  state.ListenHeight = *listen;

  state.PowerTap = PowerTapOf(in.PowerTapMember);
  const auto power = ReadBox(in.TxtPv, locale);
  if (!power) {
    return stop("Введите значение мощности громкоговорителя", Control::TxtPv);
  }
  state.SpkPower = *power;
  const std::optional<std::int32_t> tapped = ToInt32(state.SpkPower * state.PowerTap);
  if (!tapped) {
    return stop(kValuesTooLargeMessage, Control::TxtPv);
  }
  // The level needs the logarithm of at least one whole watt.
  if (*tapped < 1) {
    return stop("Мощность громкоговорителя на выбранной градации меньше 1 Вт", Control::TxtPv);
  }
  Logdb(state, *tapped);

  const auto sens = ReadBox(in.TxtPd, locale);
  if (!sens) {
    return stop("Введите значение чувствительности громкоговорителя", Control::TxtPd);
  }
  state.SpkSens = *sens;
  const auto noise = ReadBox(in.TxtN, locale);
  if (!noise) {
    return stop("Введите уровень шума", Control::TxtN);
  }
  state.NoiseLevel = *noise;
  const auto height = ReadBox(in.TxtH, locale);
  if (!height) {
    return stop(in.Mount == MountType::Ceiling ? "Введите высоту потолков"
                                               : "Введите высоту установки громкоговорителя",
                Control::TxtH);
  }
  state.MountHeight = *height;
  const auto length = ReadRoomSize(in.TxtL, locale);
  if (!length) {
    return stop("Введите длину помещения", Control::TxtL);
  }
  state.RoomLength = *length;
  const auto width = ReadRoomSize(in.TxtW, locale);
  if (!width) {
    return stop("Введите ширину помещения", Control::TxtW);
  }
  state.RoomWidth = *width;

  // The area is the number as the label shows it. An area beyond the range of numbers leaves
  // the label empty rather than showing a figure that is not one.
  const RoomAreaFigure area = RoomAreaOf(in.TxtL, in.TxtW, locale);
  const double shownArea = ParseLeadingNumber(area.Caption, locale);
  if (!std::isfinite(area.Product) || !std::isfinite(shownArea)) {
    out.AreaCaption = "";
    return stop(kValuesTooLargeMessage,
                std::isfinite(ParseLeadingNumber(in.TxtW, locale)) ? Control::TxtL : Control::TxtW);
  }
  out.AreaCaption = area.Caption;
  state.RoomArea = shownArea;

  const double splTotal = IntegerPart(state.SpkSens + state.PowerDb);
  if (!std::isfinite(splTotal)) {
    return stop(kValuesTooLargeMessage, Control::TxtPd);
  }
  state.SplTotal = splTotal;
  const double margin = state.SplTotal - (state.NoiseLevel + state.NoiseOverlap);
  if (!std::isfinite(margin)) {
    return stop(kValuesTooLargeMessage,
                std::isfinite(state.NoiseLevel) ? RangeBox(state) : Control::TxtN);
  }
  state.LevelMargin = margin;
  const double heightAboveEar = state.MountHeight - state.ListenHeight / 100;
  if (!std::isfinite(heightAboveEar)) {
    return stop(kValuesTooLargeMessage, Control::TxtH);
  }

  // The margin has the overlap subtracted already and must exceed it once more.
  if (!(state.LevelMargin > state.NoiseOverlap)) {
    return stop(kSpeakerTooWeakMessage, Control::None);
  }
  const double range = 1 + IntegerPart(std::pow(10.0, state.LevelMargin / 20));
  if (!std::isfinite(range)) {
    return stop(kValuesTooLargeMessage, RangeBox(state));
  }
  state.EffRange = range;

  MountStepOutcome step = RunMountStep(state, in.Mount, heightAboveEar, locale);
  out.Warnings = std::move(step.Warnings);
  if (step.Stopped) {
    out.Stopped = std::move(step.Stopped);
    return out;
  }
  out.Results = FinishResults(state, step.RowCount, locale);
  return out;
}
