// The grammar of nouns, adjectives and pronouns on any three boxes: the rules
// a pupil's boxes follow while typed, the lemma of the boxes as they stand and
// completed (with any class, gender or indeclinable mark a dictionary entry
// might add), every degree's paradigm with every form the index reads, the
// screens' writing of each in every view and the captions; and a pronoun by
// any name.
#include <cstdint>
#include <variant>

#include "core/present/nominal.hpp"
#include "fuzz_input.hpp"
#include "morph/all_forms.hpp"
#include "morph/declension.hpp"
#include "morph/pronouns.hpp"
#include "morph/text.hpp"

namespace {

using namespace latin;

void showEverything(const morph::Lemma& lemma) {
    (void)present::captionsOf(lemma);
    for (const Degree degree : kDegrees) {
        (void)present::structureOf(lemma, degree);
        (void)present::degreeMessage(lemma, degree);
        const auto paradigm = morph::decline(lemma, degree);
        if (!paradigm) continue;
        for (const auto view :
             {present::CaseView::Segmented, present::CaseView::Whole, present::CaseView::Degree})
            (void)present::caseTable(lemma, *paradigm, view);
    }
    for (const morph::Analysed& a : morph::allForms(lemma))
        (void)present::indexForm(lemma, a.form, a.degree);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput in(data, size);
    const std::string typed1 = in.line();
    const std::string typed2 = in.line();
    const std::string typed3 = in.line();
    // Fourth line: what a dictionary entry may say besides the forms (a class,
    // a gender, indeclinable), each a digit.
    const std::string extra = in.line();

    const std::string t1 = morph::properCase(morph::trim(typed1));
    const std::string t2 = morph::properCase(morph::trim(typed2));
    (void)morph::isPronounWord(t1);
    (void)morph::completeFromFirst(t1);
    (void)morph::genitiveOfNs(t1);
    (void)morph::isEnunciadoPair(t1, t2);
    (void)morph::thirdFormOf(t1, t2);
    (void)morph::layoutOf({typed1, typed2, typed3});

    morph::Enunciado e(typed1, typed2, typed3);
    const int cls = fuzz::digitAt(extra, 0) % 4;
    if (cls > 0) e.wordClass = static_cast<morph::WordClass>(cls - 1);
    const int gender = fuzz::digitAt(extra, 1) % 4;
    if (gender > 0) e.gender = static_cast<Gender>(gender - 1);
    e.indeclinable = fuzz::digitAt(extra, 2) % 2 == 1;

    for (const auto& analysed : {morph::lemma(e), morph::lemmaOf(e)}) {
        if (const auto* lemma = std::get_if<morph::Lemma>(&analysed))
            showEverything(*lemma);
        else
            (void)present::refusalMessage(std::get<morph::Refusal>(analysed));
    }
    if (const morph::Pronoun* p = morph::pronoun(typed1)) (void)present::pronounTable(*p);
    return 0;
}
