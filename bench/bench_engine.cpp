// Every paradigm of every dictionary entry through the engine, as the
// dictionary's tables, the exercise and the analysis of any form will ask for
// them: each noun and adjective in its three degrees (every case, number and
// gender), each verb in the 24 tense-mood-voice codes. The entries are written
// out and analysed once, outside the measured loop; the irregular forms come
// from the lesson tables read once, as a session keeps them.
#include <benchmark/benchmark.h>

#include <string>
#include <variant>
#include <vector>

#include "core/dictionary/enunciado_of.hpp"
#include "core/nominal/paradigm.hpp"
#include "core/verbal/conjugation.hpp"
#include "data/database.hpp"

namespace {

using namespace latin;

struct Dictionary {
    std::vector<nominal::Lexeme> nominals;
    std::vector<verbal::Verb> verbs;
};

const Dictionary& dictionary() {
    static const Dictionary d = [] {
        Dictionary out;
        const auto db = data::Database::open(std::string(QUIRENDA_BENCH_DATA_DIR) + "/basedic.mdb");
        data::Recordset rs = db.select("tabladic");
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            const dictionary::DictionaryEntry e{rs.field("NOMBRE"), rs.field("TRADUCCION"),
                                                std::stoi(rs.field("CLAVE1"))};
            const auto forms = dictionary::enunciadoOf(e);
            if (!forms) continue;
            std::vector<std::string> f = *forms;
            f.resize(5);
            if (dictionary::entryKind(e.code) == dictionary::EntryKind::Verb) {
                auto v = verbal::analyse({f[0], f[1], f[2], f[3], f[4]});
                if (v.ok()) out.verbs.push_back(std::move(v));
            } else {
                auto x = nominal::analyse({f[0], f[1], f[2]});
                if (x.ok()) out.nominals.push_back(std::move(x));
            }
        }
        return out;
    }();
    return d;
}

const verbal::LessonTables& lessons() {
    static const verbal::LessonTables tables(std::string(QUIRENDA_BENCH_DATA_DIR) + "/base1.mdb");
    return tables;
}

void BM_EveryParadigmOfTheDictionary(benchmark::State& state) {
    const Dictionary& d = dictionary();
    const auto& tables = lessons();
    std::size_t cells = 0;
    for (auto _ : state) {
        for (const auto& x : d.nominals)
            for (Degree degree : kDegrees) {
                const auto p = nominal::decline(x, degree);
                for (Gender g : kGenders)
                    for (Number n : kNumbers)
                        for (Case c : kCases) cells += p.at({c, n, g}).has_value();
            }
        for (const auto& v : d.verbs)
            for (int code : kLessonCodes) {
                const auto r = verbal::conjugate(v, *tenseKeyOfCode(code), tables);
                cells += std::holds_alternative<verbal::PersonForms>(r);
            }
        benchmark::DoNotOptimize(cells);
    }
    state.counters["nominals"] = static_cast<double>(d.nominals.size());
    state.counters["verbs"] = static_cast<double>(d.verbs.size());
}

}  // namespace

BENCHMARK(BM_EveryParadigmOfTheDictionary)->Unit(benchmark::kMillisecond);
