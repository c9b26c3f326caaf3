#include "core/planner/export/plan_scale.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace planner {

double PlanScale(double lengthM, double widthM, double paperWidthMm, double paperHeightMm) {
  const auto size = [](double m) { return std::isfinite(m) ? std::max(m, 0.0) : 0.0; };
  const double needed = std::max(size(lengthM) * 1000 / std::max(paperWidthMm, 1.0),
                                 size(widthM) * 1000 / std::max(paperHeightMm, 1.0));
  if (!(needed < 1e300)) {
    return 1e300;
  }
  constexpr std::array<double, 4> kSteps{1, 2, 2.5, 5};
  // Whole decades first, then the step within one: a few turns whatever the room's size.
  double decade = std::pow(10.0, std::max(0.0, std::floor(std::log10(std::max(needed, 1.0)))));
  for (;;) {
    for (double step : kSteps) {
      if (step * decade >= needed) {
        return step * decade;
      }
    }
    decade *= 10;
  }
}

}  // namespace planner
