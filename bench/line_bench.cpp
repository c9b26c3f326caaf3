// Benchmarks of the second page's calculation through the core, parse and compute: the start-up
// inputs, and the longest path, the table norm for aluminium with the loudspeakers given by their
// power.
#include <benchmark/benchmark.h>

#include "core/line/line_compute.h"
#include "core/line/line_parse.h"
#include "core/line/line_startup.h"

namespace {

const NumberLocale kLocale = NumberLocale::Russian();

void Run(benchmark::State& bench, const LinePicks& picks, const LineTexts& in) {
  for (auto _ : bench) {
    const LineParse parsed = ParseLine(in, picks, kLocale);
    LineResult out = ComputeLine(parsed.Values);
    benchmark::DoNotOptimize(out);
  }
  const LineParse parsed = ParseLine(in, picks, kLocale);
  if (parsed.Stopped || ComputeLine(parsed.Values).Stopped) {
    bench.SkipWithError("the inputs no longer complete the calculation");
  }
}

void BM_LineStartUp(benchmark::State& bench) {
  Run(bench, LinePicks{}, LineStartupTexts().Inputs);
}
BENCHMARK(BM_LineStartUp);

void BM_LineTableNorm(benchmark::State& bench) {
  LinePicks picks;
  picks.MaterialIndex = 1;  // aluminium
  picks.SectionIndex = 11;  // 1.5
  picks.NormFromTable = true;
  LineTexts in = LineStartupTexts().Inputs;
  in.Length = "1000";
  in.Section = "1.5";
  in.Power = "10";
  in.Quantity = "10";
  in.ByImpedance = false;
  Run(bench, picks, in);
}
BENCHMARK(BM_LineTableNorm);

}  // namespace
