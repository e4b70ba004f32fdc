// The formatter against the C library: a million lines of a number, a string and an identifier
// into one text, and the same lines through snprintf into a std::string.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "core/format.h"

namespace qx {
namespace {

constexpr int kLines = 1000000;

void BM_TextPrint(benchmark::State& state) {
  for (auto _ : state) {
    Text* t = text_new();
    for (int i = 0; i < kLines; ++i) text_print(t, "%d %s %ID\n", i, "name", QXID("FNAME"));
    benchmark::DoNotOptimize(text_length(t));
    text_release(t);
  }
  state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_TextPrint)->Unit(benchmark::kMillisecond);

void BM_Snprintf(benchmark::State& state) {
  for (auto _ : state) {
    std::string out;
    char line[64];
    for (int i = 0; i < kLines; ++i) {
      const int n = std::snprintf(line, sizeof line, "%d %s %s\r\n", i, "name", "FNAME");
      out.append(line, static_cast<size_t>(n));
    }
    benchmark::DoNotOptimize(out.size());
  }
  state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_Snprintf)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qx

BENCHMARK_MAIN();
