#pragma once
// The groups of verbs the rules single out, each tested here and nowhere
// else, on the forms as the boxes hold them (proper case: "Sum", "Absum").
#include <string_view>

namespace latin::verbal {

// Sum or any of its compounds, possum and prosum included.
bool isSumVerb(std::string_view first);
// Sum and the compounds conjugated like it: every sum verb except possum and
// prosum, which have rows and stems of their own.
bool isSumFamily(std::string_view first);
// Volo and its compounds nolo and malo.
bool isVoloFamily(std::string_view first);
// Fero and its compounds (affero, confero ...).
bool isFeroVerb(std::string_view first);
// Fio and its compounds (calefio ...).
bool isFioVerb(std::string_view first);
// Eo and its compounds: a first form in -eo whose second form is in -is
// (abeo, abis), as the second conjugation's is in -es.
bool isEoVerb(std::string_view first, std::string_view second);
// A first form in -or.
bool isDeponent(std::string_view first);
// A first form in -o (fio and its compounds aside) with a fourth form in -um
// (audeo, ausus sum).
bool isSemideponent(std::string_view first, std::string_view fourth);

}  // namespace latin::verbal
