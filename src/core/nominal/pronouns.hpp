#pragma once
// The fixed paradigms of the pronoun screen: personal and reflexive pronouns
// (one column) and the demonstratives, relative, interrogative and
// indefinite (three gender columns), written out whole.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/nominal/case_table.hpp"

namespace latin::nominal {

enum class PronounLayout { Personal, Gender };

struct PronounParadigm {
    std::string option;  // the option button that shows it (Persona1, DemoHic ...)
    std::string text1, text2, text3;
    std::string palabra, declinacion, comun, vocalTematica, parte;
    PronounLayout layout = PronounLayout::Gender;
    CaseTable forms;  // every cell written
};

// All twelve, in the order of the option buttons.
const std::vector<PronounParadigm>& pronounParadigms();
const PronounParadigm* pronounParadigm(std::string_view option);

// Nemo, shown only when the pronoun screen opens with it: singular only.
PronounParadigm nemoParadigm();

// What the pronoun screen does when it opens with a first form: the other two
// boxes it writes first and the option it selects (none for Nemo).
struct PronounOpening {
    std::string text2, text3;
    std::optional<std::string> option;
};
std::optional<PronounOpening> pronounOpening(std::string_view text1);

}  // namespace latin::nominal
