#include "bell_synth.h"

#include <benchmark/benchmark.h>

// One bell strike is computed on the UI thread before it sounds.
static void BM_BellStrike(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(synthesizeBellStrike());
    state.SetItemsProcessed(state.iterations() * kBellStrikeFrames);
}
BENCHMARK(BM_BellStrike)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
