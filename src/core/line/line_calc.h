// The second page's calculation ("РАСЧИТАТЬ") as a function from the texts of the page's inputs and
// its options to what the page then shows.
#pragma once

#include <optional>
#include <string>

#include "core/line/line_state.h"
#include "core/numbers/number_locale.h"

// The controls a calculation can put a text back into and move the focus to.
enum class LineControl { None, TxtDl, CmbDD, CmbT, CmbN, Cmb1, CmbZ, CmbP, TxtK };

// The texts of the page's inputs at the moment of the calculation, and the loudspeaker option.
struct LineInputs {
  std::string TxtDl, CmbDD, CmbT, CmbN, Cmb1, CmbZ, CmbP, TxtK;
  bool OptZ = true;  // impedance option chosen; false: the power option OptP
};

// Why a calculation stopped: the message to show, then the text to put back into Control (where
// there is one) and the control to focus (None: the focus stays). The labels stay as they were.
struct LineStop {
  std::string Message;
  LineControl Control = LineControl::None;
  std::optional<std::string> PutBack;
};

// The six result captions, declared in the order the page writes them.
struct LineCaptions {
  std::string LblU, LblSp, LblI, LblP, LblN, LblPt;
};

struct LineOutcome {
  std::optional<LineStop> Stopped;
  LineCaptions Captions;  // valid when there is no stop
};

inline constexpr const char* kOverloadMessage =
    "Суммарная мощность громкоговорителей превосходит допустимую для данного провода";
// A value on the way that is no finite number, or a temperature that leaves the wire no positive
// resistance: nothing sensible could be shown.
inline constexpr const char* kBadValuesMessage = "Недопустимые значения исходных данных";

// Runs the calculation: checks and stores the inputs in `state` in their fixed order, computes the
// wire's resistance, its permissible current and power and the loss, refuses a load beyond the
// wire, and sets state.LineCalcDone last. A stop leaves LineCalcDone false.
LineOutcome CalculateLine(LineState& state, const LineInputs& in, const NumberLocale& locale);
