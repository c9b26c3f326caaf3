// Benchmarks of the second page's calculation through the core: the start-up inputs, and the
// longest path, the table norm for aluminium with the loudspeakers given by their power.
#include <benchmark/benchmark.h>

#include "core/line/line_calc.h"
#include "core/line/line_startup.h"

namespace {

const NumberLocale kLocale = NumberLocale::Russian();

void Run(benchmark::State& bench, LineState state, const LineInputs& in) {
  for (auto _ : bench) {
    LineOutcome out = CalculateLine(state, in, kLocale);
    benchmark::DoNotOptimize(out);
  }
  if (CalculateLine(state, in, kLocale).Stopped) {
    bench.SkipWithError("the inputs no longer complete the calculation");
  }
}

void BM_LineStartUp(benchmark::State& bench) {
  Run(bench, LineState{}, LineStartupTexts().Inputs);
}
BENCHMARK(BM_LineStartUp);

void BM_LineTableNorm(benchmark::State& bench) {
  LineState state;
  state.MaterialIndex = 1;  // aluminium
  state.SectionIndex = 11;  // 1.5
  state.NormFromTable = true;
  LineInputs in = LineStartupTexts().Inputs;
  in.TxtDl = "1000";
  in.CmbDD = "1.5";
  in.CmbP = "10";
  in.TxtK = "10";
  in.OptZ = false;
  Run(bench, state, in);
}
BENCHMARK(BM_LineTableNorm);

}  // namespace
