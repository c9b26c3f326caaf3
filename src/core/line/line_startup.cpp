// The second page's start-up texts.
#include "core/line/line_startup.h"

namespace {

LineStartup MakeStartup() {
  return LineStartup{
      .Inputs =
          {
              .Length = "1",
              .Section = "0.75",
              .Temperature = "18",
              .Voltage = "100",
              .Norm = "2.0",
              .Impedance = "3333",
              .Power = "3",
              .Quantity = "1",
              .ByImpedance = true,
          },
      .Material = "Медь",
  };
}

}  // namespace

const LineStartup& LineStartupTexts() {
  static const LineStartup startup = MakeStartup();
  return startup;
}
