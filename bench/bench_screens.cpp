// Whole pupil actions, as the command line runs them: from a fresh program at
// the main window (which loads the dictionary) to the printed screen.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/shell/cli.hpp"

namespace {

void runCli(benchmark::State& state, const std::vector<std::string>& args) {
    const latin::DataPaths paths{QUIRENDA_BENCH_DATA_DIR};
    for (auto _ : state) {
        std::ostringstream out, err;
        benchmark::DoNotOptimize(latin::cli::main(args, paths, out, err));
    }
}

void BM_StartToMainWindow(benchmark::State& state) {
    runCli(state, {"shell"});
}
void BM_DeclineNoun(benchmark::State& state) {
    runCli(state, {"nominal", "dominus", "domini"});
}
void BM_AdjectiveSuperlative(benchmark::State& state) {
    runCli(state, {"nominal", "pulcher", "pulchra", "pulchrum", "--degree", "superlativo"});
}
void BM_ConjugateVerb(benchmark::State& state) {
    runCli(state, {"verb", "amo", "amas", "amare", "amavi", "amatum", "--code", "211"});
}
void BM_DictionarySearch(benchmark::State& state) {
    runCli(state, {"dictionary", "search:amicus", "show"});
}

}  // namespace

BENCHMARK(BM_StartToMainWindow);
BENCHMARK(BM_DeclineNoun);
BENCHMARK(BM_AdjectiveSuperlative);
BENCHMARK(BM_ConjugateVerb);
BENCHMARK(BM_DictionarySearch);
