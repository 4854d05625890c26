#pragma once
// The Spanish side of the non-personal forms: how the non-personal forms
// screen and its declension window write the grammar's infinitives,
// participles, gerund, gerundive and supines (AMA-RE, "AMAT-UM   ESSE
// (Fuisse)", "AMA-NS (<nt+s)", "AMA-NT-I (-E)").
#include <array>
#include <string>

#include "morph/nonpersonal.hpp"

namespace latin::present {

// The four rows of the screen's result area from top to bottom (the gerund's
// accusative on the first; a simple form on the third).
using NonPersonalRows = std::array<std::string, 4>;

// The rows of a form as the screen shows them; all empty when nothing was
// built.
NonPersonalRows nonPersonalRows(const morph::NonPersonalForms& forms, const morph::VerbForm& form);

// One cell of a participle's or the gerundive's declension: its pieces
// between hyphens, the variant after it (AMA-NT-I (-E)), the nominative of a
// present participle with its note (AMA-NS (<nt+s)).
std::string declensionCell(const morph::Cell& cell);

}  // namespace latin::present
