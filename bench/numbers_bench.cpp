// Benchmarks of the number helpers that every check and every label goes through, one call each
// with a typical text or value.
#include <benchmark/benchmark.h>

#include <string>

#include "core/numbers/numbers.h"

namespace {

const NumberLocale kLocale = NumberLocale::Russian();

void BM_ParseLeadingNumber(benchmark::State& state) {
  const std::string text = "0,75";
  for (auto _ : state) {
    benchmark::DoNotOptimize(ParseLeadingNumber(text, kLocale));
  }
}
BENCHMARK(BM_ParseLeadingNumber);

void BM_FormatNumber(benchmark::State& state) {
  double x = 7.5;
  for (auto _ : state) {
    benchmark::DoNotOptimize(x);
    benchmark::DoNotOptimize(FormatNumber(x, kLocale));
  }
}
BENCHMARK(BM_FormatNumber);

void BM_FormatFixed(benchmark::State& state) {
  double x = 52.0195;
  for (auto _ : state) {
    benchmark::DoNotOptimize(x);
    benchmark::DoNotOptimize(FormatFixed(x, 2, kLocale));
  }
}
BENCHMARK(BM_FormatFixed);

}  // namespace
