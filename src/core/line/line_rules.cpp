#include "core/line/line_rules.h"

#include "core/line/line_tables.h"

bool HasTableNorm(int materialIndex) {
  return materialIndex <= kAluminiumRow;
}
