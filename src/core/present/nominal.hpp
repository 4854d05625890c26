#pragma once
// The Spanish side of nouns, adjectives and pronouns: how the screens write
// the grammar's forms ("Ros-a-m", "Domin- -i", "Bonae", "Alt-ior-em") and
// name a word (its class, declension, lexeme, theme vowel and stem captions,
// the structure of a degree), and the messages of a refused enunciado.
#include <array>
#include <optional>
#include <string>

#include "core/nominal/case_table.hpp"
#include "morph/declension.hpp"
#include "morph/form.hpp"
#include "morph/lemma.hpp"
#include "morph/pronouns.hpp"

namespace latin::present {

// ------------------------------------------------------------------ forms

// A noun's form as the screens segment it: lexeme, theme vowel and ending
// between hyphens, an empty theme vowel as a blank (Domin- -i); a form of one
// piece whole (Rex).
std::string segmented(const morph::Form& form);
// The same without its stem, as a variant is written beside the form (-a-s).
std::string segmentedEnding(const morph::Form& form);
// A form's pieces joined by hyphens, as the degrees show them (Alt-ior-em,
// Bon-ae, Pruden-s  (nt+s)).
std::string hyphenated(const morph::Form& form);

// How a declension screen writes a paradigm's cells.
enum class CaseView : std::uint8_t {
    Segmented,  // a noun: Ros-a-m, with its variants (Fili- -i  (- -))
    Whole,      // an adjective declined: Bonae; a rare form in brackets
    Degree,     // an adjective in a degree: Bon-ae, Alt-ior-em
};

// One cell as the view writes it.
std::string cellText(const morph::Lemma& lemma, const morph::Cell& cell, const FormKey& key,
                     CaseView view);

// The screens' cells of a paradigm: the first column holds a noun's forms or
// an adjective's masculine, the other two the feminine and the neuter.
nominal::CaseTable caseTable(const morph::Lemma& lemma, const morph::Paradigm& paradigm,
                             CaseView view);
// A form as "¿Qué forma es?" shows it: as its declension writes it (Ros-a-e,
// Bonae, Alt-ior-em), a variant alone (Fili, not Fili- -).
std::string indexForm(const morph::Lemma& lemma, const morph::Form& form, Degree degree);

// The view a word's declension is written in.
CaseView declensionView(const morph::Lemma& lemma);

// The screens' cells of a fixed pronoun paradigm.
nominal::CaseTable pronounTable(const morph::Pronoun& pronoun);

// ------------------------------------------------------------ captions

// What the noun screen writes about a word it has declined.
struct NominalCaptions {
    std::string palabra;        // word class and gender ("Sustantivo FEM. o masc.")
    std::string declinacion;    // "DECLINACIÓN  1ª"
    std::string comun;          // the lexeme ("LEXEMA:     ROS-")
    std::string vocalTematica;  // "Vocal temática:   - A -"
    std::string parte;          // the stem with its theme vowel ("ROSA-")
    bool genderNote = false;    // the note on the first declension's gender
    bool hidesPositiveStructure = false;
    // The degree frame: shown for an adjective with degrees, hidden for one the
    // lessons name as having none, left as it is otherwise.
    std::optional<bool> degreeFrame;
};
NominalCaptions captionsOf(const morph::Lemma& lemma);

// The three labels of a degree's structure frame; the last one unset for the
// positive's two.
using Structure = std::array<std::optional<std::string>, 3>;
Structure structureOf(const morph::Lemma& lemma, Degree degree);
// The message a degree shows instead of forms (the analytic comparison of
// idoneus); empty when it has forms.
std::string degreeMessage(const morph::Lemma& lemma, Degree degree);

// "LEXEMA:     " + the stem in capitals + "-".
std::string lexemeCaption(std::string_view stem);
// "Lexema base:        " + the base in capitals + "-".
std::string lexemeBaseCaption(std::string_view base);

// The message of a refused enunciado (empty for a pronoun, which is shown on
// the pronoun screen instead).
std::string refusalMessage(morph::Refusal refusal);
// Two forms typed as one noun's nominative and genitive that belong to two
// words (rosa, domini; templum, regis).
std::string mismatchMessage(std::string_view first, std::string_view second);

inline constexpr const char* kEmptyEnunciadoMessage =
    "Debes introducir un enunciado correcto de SUSTANTIVO o ADJETIVO. Si no sabes hacerlo haz clic "
    "con el botón izquierdo del ratón sobre la zona del enunciado.";
inline constexpr const char* kWrongEnunciadoMessage = "El enunciado no es correcto";
inline constexpr const char* kFirstClassEndingMessage =
    "Comprueba el enunciado: la primera forma debe acabar en -US o en -R.";
inline constexpr const char* kSecondClassEndingMessage =
    "Comprueba el enunciado: la primera forma debe acabar en -IS, en -R, en -NS o en -X, o bien "
    "debe ser 'Plus' o 'Complures'.";
inline constexpr const char* kAnalyticDegreesMessage =
    "Este adjetivo, como todos los que tienen un nominativo singular acabado en '-EUS' o '-IUS' o "
    "'-UUS', no tiene formas sintéticas en los grados de significación COMPARATIVO o SUPERLATIVO; "
    "por consiguiente, el PROCEDIMIENTO ANALÍTICO seguido por este grupo de adjetivos consiste en "
    "la agrupación de dos palabras: un adverbio de cantidad y las formas del GRADO POSITIVO";

}  // namespace latin::present
