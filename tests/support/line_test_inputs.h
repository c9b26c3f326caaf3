// The texts the second page shows right after start-up, as a calculation reads them.
#pragma once

#include "core/line/line_calc.h"

inline LineInputs StartupInputs() {
  LineInputs in;
  in.TxtDl = "1";
  in.CmbDD = "0.75";
  in.CmbT = "18";
  in.CmbN = "100";
  in.Cmb1 = "2.0";
  in.CmbZ = "3333";
  in.CmbP = "3";
  in.TxtK = "1";
  in.OptZ = true;
  return in;
}
