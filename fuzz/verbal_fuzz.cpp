// Verb analysis and the personal forms on any five boxes: the classification
// at both stages, the stems, the completions, then the six forms, the
// periphrastic and an irregular verb for up to four tenses, moods and voices
// chosen by the input (codes that do not exist included). The stored irregular rows are
// read from the input too, so damaged or odd lesson rows are explored as well.
// Then the engine the screens share (analyse, conjugate simple and
// periphrastic) on the boxes as typed, for the same tenses, moods and voices.
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "core/common/text.hpp"
#include "core/verbal/conjugation.hpp"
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

// The lesson tables as the input gives them: the rows are the irregular
// verbs' forms, and their first two persons a tense's name and translation.
class InputLessons : public LessonSource {
  public:
    InputLessons(const std::vector<Persons>& rows, IrregularLookup lookup)
        : rows_(rows), lookup_(std::move(lookup)) {}
    std::optional<latin::data::TenseName> tense(int code) const override {
        if (rows_.empty()) return std::nullopt;
        const Persons& p = rows_[static_cast<std::size_t>(code) % rows_.size()];
        return latin::data::TenseName{p[0], p[1]};
    }
    std::optional<Persons> irregular(std::string_view verb, int code) const override {
        return lookup_(verb, code);
    }

  private:
    const std::vector<Persons>& rows_;
    IrregularLookup lookup_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    latin::fuzz::FuzzInput in(data, size);
    std::array<std::string, 5> typed;
    for (auto& box : typed) box = in.line();
    Enunciado e;
    e.first = latin::normalizeBox(typed[0]);
    e.second = latin::normalizeBox(typed[1]);
    e.third = latin::normalizeBox(typed[2]);
    e.fourth = latin::normalizeBox(typed[3]);
    e.fifth = latin::normalizeBox(typed[4]);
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

    const InputLessons lessons(rows, lookup);
    const Verb verb = analyse(typed);
    (void)verb.presentStem();
    (void)verb.perfectStem();
    (void)verb.supineStem();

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
        const IrregularVerb irregular =
            kIrregularVerbs[(static_cast<std::size_t>(r.code()) + i) % 10];
        if (!irregularRefusal(irregular, r)) (void)irregularForms(irregular, r, lookup);

        const latin::TenseKey key{latin::kTenses[latin::fuzz::digitAt(choices, i) % 6],
                                  latin::kMoods[latin::fuzz::digitAt(choices, i + 1) % 3],
                                  latin::kVoices[latin::fuzz::digitAt(choices, i + 2) % 2]};
        (void)requestOf(key);
        (void)conjugate(verb, key, lessons, Conjugation::Simple);
        (void)conjugate(verb, key, lessons, Conjugation::Periphrastic);
    }
    return 0;
}
