#include "core/coverage/coverage_results.h"

#include "core/numbers/numbers.h"

double SpeakerCount(double roomAreaM2, double speakerAreaM2, double rowCount) {
  double count = roomAreaM2 / speakerAreaM2;
  const double whole = IntegerPart(count);
  count = count >= whole + 0.5 ? whole + 1 : whole;
  if (count == 0) {
    count = 1;
  }
  if (rowCount > count) {
    count = rowCount;
  }
  return count;
}
