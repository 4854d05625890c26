// How fast the text rules every morphology step uses run, and how fast a
// record set of the lesson file is read.
#include <benchmark/benchmark.h>

#include "core/common/text.hpp"
#include "data/lessons.hpp"

static void BM_NormalizeBox(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(latin::normalizeBox("   rosa rosae  "));
}
BENCHMARK(BM_NormalizeBox);

static void BM_ReadTenseName(benchmark::State& state) {
    const std::string file = std::string(QUIRENDA_BENCH_DATA_DIR) + "/base1.mdb";
    for (auto _ : state) benchmark::DoNotOptimize(latin::data::readTenseName(file, 621));
}
BENCHMARK(BM_ReadTenseName);
