// Every paradigm of every dictionary entry through the grammar, as the
// dictionary's tables, the exercise and the analysis of any form ask for them:
// each noun and adjective in the degrees it has (every case, number and
// gender) and every pronoun; each verb in the 24 tense-mood-voice codes, in
// the simple and the periphrastic conjugation, and in its non-personal forms
// with the declension of its participles and gerundive. The entries are
// written out and analysed once, outside the measured loop.
#include <benchmark/benchmark.h>

#include <string>
#include <variant>
#include <vector>

#include "core/common/grammar.hpp"
#include "core/dictionary/enunciado_of.hpp"
#include "data/database.hpp"
#include "morph/conjugate.hpp"
#include "morph/declension.hpp"
#include "morph/nonpersonal.hpp"
#include "morph/pronouns.hpp"

namespace {

using namespace latin;

// The entries that the grammar accepted, already turned into lemmas and verbs; refused entries are
// dropped while loading, so the benchmarks only time accepted ones.
struct Dictionary {
    std::vector<morph::Lemma> nominals;
    std::vector<morph::Verb> verbs;
};

const Dictionary& dictionary() {
    // A function-local static, so the database is read and analysed once, on the first call, and
    // every later benchmark reuses it outside its measured loop.
    static const Dictionary d = [] {
        Dictionary out;
        const auto db = data::Database::open(std::string(QUIRENDA_BENCH_DATA_DIR) + "/basedic.mdb");
        data::Recordset rs = db.select("tabladic");
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            // std::stoi throws if CLAVE1 does not start with a number, which would end the whole
            // load.
            const dictionary::DictionaryEntry e{rs.field("NOMBRE"), rs.field("TRADUCCION"),
                                                std::stoi(rs.field("CLAVE1"))};
            // An entry that reads as a nominal never reaches the verb path because of the continue
            // below, even when lemmaOf refuses it.
            if (const auto nominal = dictionary::nominalEnunciadoOf(e)) {
                auto x = morph::lemmaOf(*nominal);
                if (auto* lemma = std::get_if<morph::Lemma>(&x))
                    out.nominals.push_back(std::move(*lemma));
                continue;
            }
            const auto forms = dictionary::enunciadoOf(e);
            // Only entries whose code classifies as a verb are conjugated.
            if (!forms || dictionary::entryKind(e.code) != dictionary::EntryKind::Verb) continue;
            std::vector<std::string> f = *forms;
            // Pads with empty strings or truncates to exactly five parts, so the indexes below are
            // always valid: {"amo","amas","amare"} becomes those three plus two empty parts.
            f.resize(5);
            auto v = morph::verb({f[0], f[1], f[2], f[3], f[4]});
            if (auto* verb = std::get_if<morph::Verb>(&v)) out.verbs.push_back(std::move(*verb));
        }
        return out;
    }();
    return d;
}

// Counts every written form rather than timing bare calls, so the optimiser cannot drop the work;
// a degree for which decline gives nothing adds no forms.
std::size_t declineNominals(const Dictionary& d) {
    std::size_t forms = 0;
    for (const auto& x : d.nominals)
        for (Degree degree : kDegrees)
            if (const auto p = morph::decline(x, degree))
                for (Gender g : p->genders())
                    for (Number n : kNumbers)
                        for (Case c : kCases) forms += p->at(c, n, g).forms.size();
    for (const auto& p : morph::pronouns())
        for (Gender g : p.paradigm.genders())
            for (Number n : kNumbers)
                for (Case c : kCases) forms += p.paradigm.at(c, n, g).forms.size();
    return forms;
}

// The nouns, adjectives and pronouns alone.
void BM_EveryNominalParadigm(benchmark::State& state) {
    const Dictionary& d = dictionary();
    std::size_t forms = 0;
    // The running total is kept across iterations and passed to DoNotOptimize each time, so no
    // iteration's result is dead.
    for (auto _ : state) {
        forms += declineNominals(d);
        benchmark::DoNotOptimize(forms);
    }
    // The counter is the number of lemmas, not of forms.
    state.counters["nominals"] = static_cast<double>(d.nominals.size());
}

// Counts cells over every verb, key and construction, then over every non-personal form; a refused
// conjugation or non-personal form adds zero, and the declined participles use every gender in
// kGenders rather than the paradigm's own genders.
std::size_t conjugateVerbs(const Dictionary& d, const std::vector<TenseKey>& keys) {
    std::size_t cells = 0;
    for (const auto& v : d.verbs)
        for (const TenseKey& key : keys)
            for (auto construction :
                 {morph::Construction::Simple, morph::Construction::Periphrastic}) {
                const auto r = morph::conjugate(v, key, construction);
                if (const auto* p = std::get_if<morph::PersonForms>(&r))
                    for (const morph::Cell& cell : p->persons) cells += cell.forms.size();
            }
    for (const auto& v : d.verbs)
        for (const morph::VerbForm& form : morph::verbForms()) {
            const auto r = morph::nonPersonal(v, form);
            if (const auto* rows = std::get_if<morph::NonPersonalForms>(&r))
                for (const morph::Cell& cell : rows->rows) cells += cell.forms.size();
            if (const auto declined = morph::declineNonPersonal(v, form))
                for (Gender g : kGenders)
                    for (Number n : kNumbers)
                        for (Case c : kCases) cells += declined->at(c, n, g).forms.size();
        }
    return cells;
}

// Each lesson code must map to a tense key, as the optional is dereferenced without a check.
std::vector<TenseKey> lessonKeys() {
    std::vector<TenseKey> keys;
    for (int code : kLessonCodes) keys.push_back(*tenseKeyOfCode(code));
    return keys;
}

// The verbs alone: the 24 codes, simple and periphrastic, and the non-personal forms.
void BM_EveryVerbParadigm(benchmark::State& state) {
    const Dictionary& d = dictionary();
    // Built before the loop so that the code lookup is not timed.
    const auto keys = lessonKeys();
    std::size_t cells = 0;
    for (auto _ : state) {
        cells += conjugateVerbs(d, keys);
        benchmark::DoNotOptimize(cells);
    }
    state.counters["verbs"] = static_cast<double>(d.verbs.size());
}

// Both halves in one loop, so a run's time can be compared with the sum of the two separate
// benchmarks.
void BM_EveryParadigmOfTheDictionary(benchmark::State& state) {
    const Dictionary& d = dictionary();
    const auto keys = lessonKeys();
    std::size_t cells = 0;
    for (auto _ : state) {
        cells += declineNominals(d);
        cells += conjugateVerbs(d, keys);
        benchmark::DoNotOptimize(cells);
    }
    state.counters["nominals"] = static_cast<double>(d.nominals.size());
    state.counters["verbs"] = static_cast<double>(d.verbs.size());
}

}  // namespace

// Reported in milliseconds, since one iteration walks the whole dictionary.
BENCHMARK(BM_EveryNominalParadigm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EveryVerbParadigm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EveryParadigmOfTheDictionary)->Unit(benchmark::kMillisecond);
