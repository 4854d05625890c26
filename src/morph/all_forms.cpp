/*
 * Flattens the declension paradigms of a lemma or pronoun into one list, each form tagged with its
 * case, number, gender and degree. The loops run gender, then number, then case, and each variant
 * in a cell becomes an entry of its own.
 */
#include "morph/all_forms.hpp"

#include "morph/declension.hpp"

namespace latin::morph {
namespace {

void addParadigm(std::vector<Analysed>& out, const Paradigm& p, Degree degree,
                 const std::vector<Gender>& genders) {
    for (Gender g : genders)
        for (Number n : kNumbers)
            for (Case c : kCases)
                for (const Form& f : p.at(c, n, g).forms) out.push_back({f, {c, n, g}, degree});
}

}  // namespace

std::vector<Analysed> allForms(const Lemma& lemma) {
    std::vector<Analysed> out;
    // A noun is listed under genders.front() alone, which needs a lemma with at least one gender.
    const std::vector<Gender> genders = lemma.wordClass == WordClass::Noun
                                            ? std::vector<Gender>{lemma.genders.front()}
                                            : lemma.genders;
    for (Degree d : kDegrees)
        if (const auto p = decline(lemma, d)) addParadigm(out, *p, d, genders);
    return out;
}

std::vector<Analysed> allForms(const Pronoun& pronoun) {
    std::vector<Analysed> out;
    addParadigm(out, pronoun.paradigm, Degree::Positive, pronoun.paradigm.genders());
    return out;
}

}  // namespace latin::morph
