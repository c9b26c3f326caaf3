// The user's decimal and group separators, read once at start and handed to everything that reads
// or writes numbers. Both are UTF-8 texts.
#pragma once

#include <string>

struct NumberLocale {
  std::string DecimalSeparator = ".";
  std::string GroupSeparator = ",";

  // The separators of a point locale ("1,234.5") and of the Russian one ("1 234,5", U+00A0).
  static NumberLocale Point() { return {".", ","}; }
  static NumberLocale Russian() { return {",", "\u00A0"}; }
};
