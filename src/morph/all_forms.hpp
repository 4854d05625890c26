#pragma once
// Every form of a word with its analysis: what the form index files under each
// spelling. Typed forms, never a screen's captions.
#include <vector>

#include "morph/form.hpp"
#include "morph/lemma.hpp"
#include "morph/pronouns.hpp"

namespace latin::morph {

struct Analysed {
    Form form;
    FormKey key;  // case, number and gender
    Degree degree = Degree::Positive;
};

// Every form of every cell of the lemma, in each degree it has; the variants
// of a cell each on their own. A noun's forms are under its first gender.
std::vector<Analysed> allForms(const Lemma& lemma);
std::vector<Analysed> allForms(const Pronoun& pronoun);

}  // namespace latin::morph
