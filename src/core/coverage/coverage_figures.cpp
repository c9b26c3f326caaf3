#include "core/coverage/coverage_figures.h"

#include "core/numbers/numbers.h"

double AsShown(double x) {
  // The digits do not depend on the separators, so the point serves every locale.
  const NumberLocale point = NumberLocale::Point();
  return ParseLeadingNumber(FormatNumber(x, point), point);
}
