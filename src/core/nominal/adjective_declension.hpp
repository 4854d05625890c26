#pragma once
// The two classes of adjectives in three gender columns, written whole
// (Bon + "ae" gives Bonae), and the three degrees of comparison, which
// re-decline the adjective with its degree morpheme (Alt-ior-em, Alt-issim-us).
#include <optional>
#include <string>
#include <string_view>

#include "core/nominal/case_table.hpp"

namespace latin::nominal {

// First class (bonus, pulcher, boni bonae bona, duo).
CaseTable declineFirstClass(std::string_view t1, std::string_view t2, std::string_view stem);

// Second class (acer, fortis, felix, prudens, melior, plus, tres, complures).
struct SecondClassDeclension {
    CaseTable forms;
    std::string refusal;  // non-empty: show it and leave every label untouched
};
SecondClassDeclension declineSecondClass(std::string_view t1, std::string_view t2,
                                         std::string_view stem);

inline constexpr const char* kSecondClassEndingMessage =
    "Comprueba el enunciado: la primera forma debe acabar en -IS, en -R, en -NS o en -X, o bien "
    "debe ser 'Plus' "
    "o 'Complures'.";
inline constexpr const char* kAnalyticDegreesMessage =
    "Este adjetivo, como todos los que tienen un nominativo singular acabado en '-EUS' o '-IUS' o "
    "'-UUS', no "
    "tiene formas sintéticas en los grados de significación COMPARATIVO o SUPERLATIVO; por "
    "consiguiente, el "
    "PROCEDIMIENTO ANALÍTICO seguido por este grupo de adjetivos consiste en la agrupación de dos "
    "palabras: un "
    "adverbio de cantidad y las formas del GRADO POSITIVO";

// What choosing a degree changes: the structure frame's labels, the stem and
// the case labels. Unset parts keep what the screen showed.
struct DegreeForms {
    std::optional<std::string> part1, part2, part3;  // Parte1p/Parte2p, Parte1..3, Parte1s..3s
    std::optional<std::string> stem;
    CaseTable forms;
    std::string message;  // shown after the structure; the forms stay as they were
};

DegreeForms positiveDegree(std::string_view t1, std::string_view t2, std::string_view t3,
                           std::string_view stem);
DegreeForms comparativeDegree(std::string_view t1, std::string_view t2, std::string_view stem);
DegreeForms superlativeDegree(std::string_view t1, std::string_view t2, std::string_view stem);

// "Lexema base:        " + the base in capitals + "-".
std::string lexemeBaseCaption(std::string_view base);

}  // namespace latin::nominal
