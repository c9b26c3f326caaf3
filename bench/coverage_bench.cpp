// Benchmarks of the first page's calculation through the core, from the texts (parse and compute)
// and from numbers (compute alone, as the planner calls it): the start-up inputs of a ceiling
// loudspeaker, and the longest path, a square horn whose near point needs the warning.
#include <benchmark/benchmark.h>

#include "core/coverage/coverage_attenuation.h"
#include "core/coverage/coverage_compute.h"
#include "core/coverage/coverage_parse.h"
#include "core/coverage/coverage_startup.h"

namespace {

const NumberLocale kLocale = NumberLocale::Russian();

void Run(benchmark::State& state, const CoverageTexts& in, std::size_t warnings) {
  for (auto _ : state) {
    const CoverageParse parsed = ParseCoverage(in, kLocale);
    CoverageResult out = ComputeCoverage(parsed.Values);
    benchmark::DoNotOptimize(out);
  }
  const CoverageParse parsed = ParseCoverage(in, kLocale);
  const CoverageResult check = ComputeCoverage(parsed.Values);
  if (parsed.Stopped || check.Stopped || check.Warnings.size() != warnings) {
    state.SkipWithError("the inputs no longer take the path this benchmark is for");
  }
}

CoverageTexts HornTexts() {
  // The start-up inputs but for the horn, its angles and a 4 m ceiling.
  CoverageTexts in = CoverageStartupTexts().Inputs;
  in.Mount = MountType::SquareHorn;
  in.Directivity = "60";
  in.Vertical = "170";
  in.Tilt = "90";
  in.MountHeight = "4";
  return in;
}

void BM_CoverageCeiling(benchmark::State& state) {
  Run(state, CoverageStartupTexts().Inputs, 0);
}
BENCHMARK(BM_CoverageCeiling);

void BM_CoverageHornWithWarning(benchmark::State& state) {
  Run(state, HornTexts(), 1);
}
BENCHMARK(BM_CoverageHornWithWarning);

void BM_CoverageComputeHorn(benchmark::State& state) {
  const CoverageValues values = ParseCoverage(HornTexts(), kLocale).Values;
  for (auto _ : state) {
    CoverageResult out = ComputeCoverage(values);
    benchmark::DoNotOptimize(out);
  }
}
BENCHMARK(BM_CoverageComputeHorn);

void BM_Attenuation(benchmark::State& state) {
  for (auto _ : state) {
    AttenuationOutcome out = Attenuate("10", kLocale);
    benchmark::DoNotOptimize(out);
  }
}
BENCHMARK(BM_Attenuation);

}  // namespace
