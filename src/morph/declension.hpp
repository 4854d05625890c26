#pragma once
// Declining a lemma: its table paradigms applied to its stem, in a degree.
#include <optional>

#include "morph/form.hpp"
#include "morph/lemma.hpp"

namespace latin::morph {

// The paradigm of a lemma in a degree; nothing for a degree the word does not
// have (a noun's comparative, omnis's superlative, the synthetic comparative
// of idoneus, which compares with magis).
std::optional<Paradigm> decline(const Lemma& lemma, Degree degree = Degree::Positive);

// The degree's formation when the word forms it with its own endings.
const Formation* formationOf(const Lemma& lemma, Degree degree);

}  // namespace latin::morph
