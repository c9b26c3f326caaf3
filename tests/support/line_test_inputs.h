// The texts the second page shows right after start-up, as a calculation reads them, and the
// calculate button's two steps run as the page runs them.
#pragma once

#include <optional>
#include <string>

#include "core/line/line_compute.h"
#include "core/line/line_parse.h"
#include "core/line/line_startup.h"
#include "core/line/line_state.h"
#include "core/numbers/numbers.h"

inline LineTexts StartupInputs() {
  return LineStartupTexts().Inputs;
}

// The six results as the page writes them, named after their labels.
struct LineCaptions {
  std::string LblU, LblSp, LblI, LblP, LblN, LblPt;
};

struct LineRun {
  std::optional<LineStop> Stopped;
  LineCaptions Captions;  // empty on a stop
  LineValues Values;      // as parsed, when the parse passed
};

// Parses with the state's picks and computes; a completed calculation is kept in the state, as
// the page keeps it for the report.
inline LineRun RunLine(LineState& state, const LineTexts& in, const NumberLocale& locale) {
  LineRun run;
  state.LineCalcDone = false;
  const LineParse parsed = ParseLine(in, state.Picks, locale);
  run.Values = parsed.Values;
  if (parsed.Stopped) {
    run.Stopped = parsed.Stopped;
    return run;
  }
  const LineResult r = ComputeLine(parsed.Values);
  if (r.Stopped) {
    run.Stopped = r.Stopped;
    return run;
  }
  run.Captions = {FormatFixed(r.ResistivityOhmMm2PerM, 4, locale),
                  FormatFixed(r.WireResistanceOhm, 4, locale),
                  FormatFixed(r.MaxCurrentA, 2, locale),
                  FormatFixed(r.MaxPowerW, 2, locale),
                  FormatFixed(r.LoadNormA, 2, locale),
                  FormatFixed(r.LossPercent, 2, locale)};
  state.Values = parsed.Values;
  state.Result = r;
  state.LineCalcDone = true;
  return run;
}
