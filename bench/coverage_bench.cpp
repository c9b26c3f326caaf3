// Benchmarks of the first page's calculation through the core: the start-up inputs of a ceiling
// loudspeaker, and the longest path, a square horn whose near point needs the warning.
#include <benchmark/benchmark.h>

#include "core/coverage/coverage_attenuation.h"
#include "core/coverage/coverage_calc.h"
#include "core/coverage/coverage_startup.h"

namespace {

const NumberLocale kLocale = NumberLocale::Russian();

void Run(benchmark::State& state, const CoverageInputs& in, std::size_t warnings) {
  CoverageState coverage;
  for (auto _ : state) {
    CoverageOutcome out = Calculate(coverage, in, kLocale);
    benchmark::DoNotOptimize(out);
  }
  const CoverageOutcome check = Calculate(coverage, in, kLocale);
  if (check.Stopped || check.Warnings.size() != warnings) {
    state.SkipWithError("the inputs no longer take the path this benchmark is for");
  }
}

void BM_CoverageCeiling(benchmark::State& state) {
  Run(state, CoverageStartupTexts().Inputs, 0);
}
BENCHMARK(BM_CoverageCeiling);

void BM_CoverageHornWithWarning(benchmark::State& state) {
  // The start-up inputs but for the horn, its angles and a 4 m ceiling.
  CoverageInputs in = CoverageStartupTexts().Inputs;
  in.Mount = MountType::SquareHorn;
  in.CmbGn = "60";
  in.CmbDv = "170";
  in.CmbUN = "90";
  in.TxtH = "4";
  Run(state, in, 1);
}
BENCHMARK(BM_CoverageHornWithWarning);

void BM_Attenuation(benchmark::State& state) {
  for (auto _ : state) {
    AttenuationOutcome out = Attenuate("10", kLocale);
    benchmark::DoNotOptimize(out);
  }
}
BENCHMARK(BM_Attenuation);

}  // namespace
