// What the second page shows when its start-up runs: the texts of its boxes and lists and the
// chosen loudspeaker option. LineState's own initial picks are the page's start-up picks.
#pragma once

#include <string>

#include "core/line/line_parse.h"

struct LineStartup {
  LineTexts Inputs;      // the texts a calculation reads; the impedance option chosen
  std::string Material;  // the material list, no row picked
};

// Copper, 1 m of 0.75 mm2 at 18 °C on a 100 V line, the norm 2.0 A/mm2 typed (the table norm not
// chosen), one loudspeaker of 3333 Ohm (3 W).
const LineStartup& LineStartupTexts();
