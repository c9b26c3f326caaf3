// The first page's calculation ("РАСЧИТАТЬ") as a function from the texts of the page's inputs to
// what the page then shows. The checks and the level budget are here; the mounting-type steps
// (coverage_mount.h, coverage_horn.h) work out the covered area, coverage_results.h the count.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/coverage/coverage_state.h"
#include "core/coverage/coverage_stop.h"
#include "core/numbers/number_locale.h"

// The texts of the page's inputs at the moment of the calculation, and the chosen options.
struct CoverageInputs {
  std::string CmbGn, CmbDv, CmbUN, CmbUPS, CmbVP;
  std::string TxtPv, TxtPd, TxtN, TxtH, TxtL, TxtW;
  int PowerTapMember = 1;  // 1 "1", 2 "1/2", 3 "1/3"
  MountType Mount = MountType::Ceiling;
};

// What the page applies, in this order: the area caption of LblSr (written once the area step is
// reached, even when a later step stops), the warnings (each shown in turn; the calculation went
// on), then either the stop or the four captions of LblPd, LblD, LblS and LblKs.
struct CoverageOutcome {
  std::optional<std::string> AreaCaption;
  std::vector<std::string> Warnings;
  std::optional<CoverageStop> Stopped;
  std::array<std::string, 4> Results;
};

// Runs the calculation: checks and stores the inputs in `state` in their fixed order, computes the
// level budget and the mounting type's coverage, and sets state.CalcDone last. A stop leaves
// CalcDone false.
CoverageOutcome Calculate(CoverageState& state, const CoverageInputs& in,
                          const NumberLocale& locale);

// Sets state.PowerDb to 10 log10 of the tapped power x (1 W or more).
void Logdb(CoverageState& state, std::int32_t x);
