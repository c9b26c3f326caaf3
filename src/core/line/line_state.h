// The second page's window-level values: the rows of the last picks, the last completed
// calculation, which the report prints, and whether the last calculation completed.
#pragma once

#include <string>

#include "core/line/line_compute.h"
#include "core/line/line_parse.h"
#include "core/line/line_values.h"

struct LineState {
  LinePicks Picks;            // the start-up picks: copper, "0.75", the typed norm
  LineValues Values;          // of the last completed calculation
  LineResult Result;          // of the same calculation
  bool LineCalcDone = false;  // the result labels show a completed calculation
  std::string ReportFolder;   // folder of the report file, set by printing
};
