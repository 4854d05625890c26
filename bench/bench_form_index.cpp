// "¿Qué forma es?": building the index of every form of the dictionary, and looking forms up.
// The memory figure is the heap the index holds once built (mallinfo2).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <string>
#include <vector>

#include "core/dictionary/form_index.hpp"
#include "core/verbal/lesson_data.hpp"

namespace {

using namespace latin;

// Read once on the first call and shared by both benchmarks below.
const std::vector<dictionary::DictionaryEntry>& entries() {
    static const auto e =
        dictionary::readDictionary(std::string(QUIRENDA_BENCH_DATA_DIR) + "/basedic.mdb");
    return e;
}

const verbal::LessonTables& lessons() {
    static const verbal::LessonTables t(std::string(QUIRENDA_BENCH_DATA_DIR) + "/base1.mdb");
    return t;
}

void BM_BuildFormIndex(benchmark::State& state) {
    std::size_t heap = 0, analyses = 0, spellings = 0;
    for (auto _ : state) {
        // uordblks is the allocator's bytes in use; the previous iteration's index is already
        // destroyed here, so the difference taken while this index is alive is the heap it holds,
        // e.g. 40 MB before and 120 MB after gives 80 MB.
        const std::size_t before = mallinfo2().uordblks;
        const auto index = dictionary::FormIndex::build(entries(), lessons());
        heap = mallinfo2().uordblks - before;
        // Only the last iteration's counts and heap are reported.
        analyses = index.analysisCount();
        spellings = index.spellingCount();
        benchmark::DoNotOptimize(index);
    }
    state.counters["analyses"] = static_cast<double>(analyses);
    state.counters["spellings"] = static_cast<double>(spellings);
    // Bytes to mebibytes: 1048576 bytes make 1.0.
    state.counters["heap_MB"] = static_cast<double>(heap) / (1024.0 * 1024.0);
}
BENCHMARK(BM_BuildFormIndex)->Unit(benchmark::kMillisecond);

void BM_LookUpForms(benchmark::State& state) {
    // Built once before the timed loop, so only lookups are measured.
    static const auto index = dictionary::FormIndex::build(entries(), lessons());
    // The sixteen inputs include capitals, a macron and "xyzzy", so spellings other than plain
    // lowercase are part of the timed mix.
    const std::vector<std::string> forms{"amabantur", "regum",    "melioribus", "tulisset",
                                         "Amābantur", "eunt",     "rosae",      "xyzzy",
                                         "iuvenis",   "VOLVIT",   "huius",      "fuerunt",
                                         "amantium",  "hortandi", "amatum",     "ferre"};
    std::size_t found = 0;
    for (auto _ : state)
        for (const auto& f : forms) found += index.lookup(f).size();
    benchmark::DoNotOptimize(found);
    // Each iteration looks up all sixteen forms, so the reported rate is lookups per second.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * forms.size()));
}
BENCHMARK(BM_LookUpForms);

}  // namespace
