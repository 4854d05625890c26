// Verb analysis and the personal forms on any five boxes: the classification
// at both stages, the stems, the completions, then the six forms, the
// periphrastic and an irregular verb for up to four tenses, moods and voices
// chosen by the input (codes that do not exist included). The stored irregular rows are
// read from the input too, so damaged or odd lesson rows are explored as well.
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "core/common/text.hpp"
#include "core/verbal/irregular.hpp"
#include "core/verbal/periphrastic.hpp"
#include "core/verbal/personal_forms.hpp"
#include "core/verbal/verb_analysis.hpp"
#include "fuzz_input.hpp"

namespace {

using namespace latin::verbal;

constexpr std::array<IrregularVerb, 10> kIrregularVerbs{
    IrregularVerb::Sum,  IrregularVerb::Possum, IrregularVerb::Prosum, IrregularVerb::Volo,
    IrregularVerb::Malo, IrregularVerb::Nolo,   IrregularVerb::Eo,     IrregularVerb::FioFacio,
    IrregularVerb::Edo,  IrregularVerb::Fero};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    latin::fuzz::FuzzInput in(data, size);
    Enunciado e;
    e.first = latin::normalizeBox(in.line());
    e.second = latin::normalizeBox(in.line());
    e.third = latin::normalizeBox(in.line());
    e.fourth = latin::normalizeBox(in.line());
    e.fifth = latin::normalizeBox(in.line());
    const std::string choices = in.line();  // requests: three bytes each
    e.fifthShown = latin::fuzz::digitAt(choices, 0) % 2 == 0;

    // The stored rows: six persons a line; a row is missing when the input
    // has none left, as for a verb or code the file lacks.
    std::vector<Persons> rows;
    while (!in.done() && rows.size() < 8) {
        const std::string l = in.line();
        Persons p;
        std::size_t from = 0;
        for (auto& person : p) {
            const std::size_t to = l.find('|', from);
            person = l.substr(std::min(from, l.size()),
                              to == std::string::npos ? std::string::npos : to - from);
            from = to == std::string::npos ? l.size() : to + 1;
        }
        rows.push_back(p);
    }
    const IrregularLookup lookup = [&](std::string_view verb, int code) -> std::optional<Persons> {
        if (rows.empty()) return std::nullopt;
        const std::size_t i = (verb.size() + static_cast<std::size_t>(code)) % (rows.size() + 1);
        if (i == rows.size()) return std::nullopt;
        return rows[i];
    };

    (void)completionFor(e.first);
    (void)isNamedSemideponent(e.first);
    (void)thirdFormRule(e);
    (void)repairedFourthForm(e.fourth);
    (void)stemFrom(e.first, latin::fuzz::digitAt(choices, 1) % 8);

    std::vector<VerbForms> verbs;
    for (Stage stage : {Stage::Typing, Stage::Seguir}) {
        const EntryClass cls = classifyEntry(e, stage);
        const IrregularStems irregular = irregularStems(cls, e, stage);
        (void)seguirRefusal(cls, e);
        VerbForms v{e.first, e.second, e.third, e.fourth, "", "", ""};
        const StemLabels* labels = &irregular.labels;
        std::optional<SeguirStems> seguir = seguirStems(cls, e);
        if (seguir) labels = &seguir->labels;
        v.presente = labels->presente.value_or("");
        v.perfecto = labels->perfecto.value_or("");
        v.supino = labels->supino.value_or("");
        verbs.push_back(v);
    }
    // Stems straight from the input as well: the builders must take any.
    verbs.push_back(VerbForms{e.first, e.second, e.third, e.fourth, e.fifth, e.fourth, e.third});

    const std::size_t end = std::max<std::size_t>(choices.size(), 3);
    for (std::size_t i = 2; i < end && i < 2 + 3 * 4; i += 3) {
        const Request r{static_cast<int>(latin::fuzz::digitAt(choices, i) % 8),
                        static_cast<int>(latin::fuzz::digitAt(choices, i + 1) % 4),
                        static_cast<int>(latin::fuzz::digitAt(choices, i + 2) % 5)};
        (void)isKnownCode(r.code());
        (void)personalEndings(r);
        (void)sumRowForPerfectPassive(r.code());
        for (const auto& v : verbs) {
            (void)generatorGroup(v, r);
            (void)conjugationClass(v);
            (void)buildPersonalForms(v, r, lookup);
            (void)buildPeriphrastic(PeriphrasticInput{v.first, v.second, v.presente, v.supino}, r,
                                    lookup);
        }
        const IrregularVerb verb = kIrregularVerbs[(static_cast<std::size_t>(r.code()) + i) % 10];
        if (!irregularRefusal(verb, r)) (void)irregularForms(verb, r, lookup);
    }
    return 0;
}
