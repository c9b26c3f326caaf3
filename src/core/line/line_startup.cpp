// The second page's start-up texts.
#include "core/line/line_startup.h"

namespace {

LineStartup MakeStartup() {
  return LineStartup{
      .Inputs =
          {
              .TxtDl = "1",
              .CmbDD = "0.75",
              .CmbT = "18",
              .CmbN = "100",
              .Cmb1 = "2.0",
              .CmbZ = "3333",
              .CmbP = "3",
              .TxtK = "1",
              .OptZ = true,
          },
      .Material = "Медь",
  };
}

}  // namespace

const LineStartup& LineStartupTexts() {
  static const LineStartup startup = MakeStartup();
  return startup;
}
