// The first page for one test, with the result labels it empties on the way.
#pragma once

#include "support/page_harness.h"
#include "ui/coverage_page.h"

class PageHarness : public PageFixture<CoveragePage> {
 public:
  explicit PageHarness(const NumberLocale& locale = NumberLocale::Point())
      : PageFixture(locale, QSize(700, 540)) {}

  // Puts something into all five result labels, to see which a handler empties.
  void FillResults() {
    for (const char* name : {"LblPd", "LblD", "LblS", "LblKs", "LblZat"}) {
      SetText(name, "x");
    }
  }
  // Which of LblPd, LblD, LblS, LblKs and LblZat still show something, as "11110".
  std::string Filled() {
    std::string pattern;
    for (const char* name : {"LblPd", "LblD", "LblS", "LblKs", "LblZat"}) {
      pattern += Text(name).empty() ? '0' : '1';
    }
    return pattern;
  }
};
