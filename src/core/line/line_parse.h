// The first step of the second page's calculate button: the texts of its inputs become numbers,
// checked in the page's fixed order. The first that fails stops the calculation with its message.
#pragma once

#include <optional>
#include <string>

#include "core/line/line_values.h"
#include "core/numbers/number_locale.h"

// The inputs a calculation can put a text back into and move the focus to.
enum class LineField {
  None,
  Length,
  Section,
  Temperature,
  Voltage,
  Norm,
  Impedance,
  Power,
  Quantity
};

// The texts of the inputs at the moment of the calculation, and the loudspeaker option.
struct LineTexts {
  std::string Length, Section, Temperature, Voltage, Norm, Impedance, Power, Quantity;
  bool ByImpedance = true;  // the impedance option chosen; false: the power option
};

// The page's last picks, which the calculation takes besides the texts.
struct LinePicks {
  int MaterialIndex = 0;
  int SectionIndex = 7;
  bool NormFromTable = false;
};

// Why a calculation stopped: the message to show, then the text to put back into Field (where
// there is one) and the input to focus (None: the focus stays). The results stay as they were.
struct LineStop {
  std::string Message;
  LineField Field = LineField::None;
  std::optional<std::string> PutBack;
};

// The values, valid when nothing stopped. Every temperature is taken; the norm, impedance and
// power are checked whatever the options say.
struct LineParse {
  std::optional<LineStop> Stopped;
  LineValues Values;
};
LineParse ParseLine(const LineTexts& texts, const LinePicks& picks, const NumberLocale& locale);
