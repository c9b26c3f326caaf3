// The second page's start-up texts.
#include "core/line/line_startup.h"

namespace {

LineStartup MakeStartup() {
  LineStartup s;
  s.Material = "Медь";
  s.Inputs.TxtDl = "1";
  s.Inputs.CmbDD = "0.75";
  s.Inputs.CmbT = "18";
  s.Inputs.CmbN = "100";
  s.Inputs.Cmb1 = "2.0";
  s.Inputs.CmbZ = "3333";
  s.Inputs.CmbP = "3";
  s.Inputs.TxtK = "1";
  s.Inputs.OptZ = true;
  return s;
}

}  // namespace

const LineStartup& LineStartupTexts() {
  static const LineStartup startup = MakeStartup();
  return startup;
}
