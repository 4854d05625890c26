#pragma once
// Analysis of a noun or adjective enunciado: which of the seven nominal
// classes it belongs to, how the boxes complete one another while the pupil
// types, and the characteristics (stem, lexeme, theme vowel, class captions)
// each class derives. Pure functions on the boxes as trimmed and proper-cased.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace latin::nominal {

enum class NominalClass : std::uint8_t {
    None = 0,
    Noun1 = 1,
    Noun2 = 2,
    Noun3 = 3,
    Noun4 = 4,
    Noun5 = 5,
    Adjective1 = 6,  // first class: declined by the first and second declensions
    Adjective2 = 7,  // second class: declined by the third declension
};

// The first forms that are pronouns: they are shown on the pronoun screen,
// never analysed as nouns.
inline constexpr std::array<std::string_view, 15> kPronounWords{
    "Nemo",    "Ego",  "Tu", "Nos",  "Vos", "Se",   "Qui", "Quis",
    "Aliquis", "Ipse", "Is", "Idem", "Hic", "Iste", "Ille"};
bool isPronounWord(std::string_view firstForm);

// Endings of the adjectives of one ending in -x (felix, simplex, atrox,
// audax, ferax, fallax, edax, fumax, loquax).
inline constexpr std::array<std::string_view, 9> kOneEndingXEndings{
    "elix", "plex", "trox", "nax", "rax", "allax", "dax", "umax", "quax"};
bool hasOneEndingXEnding(std::string_view firstForm);

// The class of an enunciado: the first rule that holds.
NominalClass classifyEnunciado(std::string_view t1, std::string_view t2, std::string_view t3);

// What Enter in the first box writes into the other two for the words whose
// enunciado the pupil need not finish (Alius, Tres, adjectives in -ns ...).
struct FirstFormCompletion {
    std::string text2;
    std::optional<std::string> text3;  // nullopt: the third box is hidden instead
};
std::optional<FirstFormCompletion> completeFromFirstForm(std::string_view t1);

// The genitive of a word in -ns (Prudens -> Prudentis).
std::string genitiveOfNsWord(std::string_view t1);

// Whether Enter in the second box accepts the pair as an enunciado.
bool isAcceptedPair(std::string_view t1, std::string_view t2);

// The third form that Enter in the second box writes (Bonus, Bona -> Bonum;
// Acer, Acris -> Acre); nullopt: the third box is emptied and hidden.
std::optional<std::string> completeThirdForm(std::string_view t1, std::string_view t2);

// "LEXEMA:     " + the stem in capitals + "-".
std::string lexemeCaption(std::string_view stem);

// What the analysis shows for a class before the declension runs.
struct Characteristics {
    std::string stem;
    std::optional<std::string> palabra;
    std::optional<std::string> declinacion;
    std::optional<std::string> comun;
    std::optional<std::string> vocalTematica;
    std::optional<std::string> parte;
    bool showGenderNote = false;          // InformaGenero
    bool offersDegrees = false;           // show GradoT and select Positivo
    bool hidesPositiveStructure = false;  // hide EstructuraP if shown
    std::optional<std::string> text2;     // boxes the analysis rewrites (Unus, Duo, Tres)
    std::optional<std::string> text3;
    std::string refusal;  // non-empty: show this message and stop
};
Characteristics deriveCharacteristics(NominalClass cls, std::string_view t1, std::string_view t2,
                                      std::string_view t3);

inline constexpr const char* kEmptyEnunciadoMessage =
    "Debes introducir un enunciado correcto de SUSTANTIVO o ADJETIVO. Si no sabes hacerlo haz clic "
    "con el "
    "botón izquierdo del ratón sobre la zona del enunciado.";
inline constexpr const char* kWrongEnunciadoMessage = "El enunciado no es correcto";
inline constexpr const char* kFirstClassEndingMessage =
    "Comprueba el enunciado: la primera forma debe acabar en -US o en -R.";

// Adjectives without degrees whose degree frame the analysis hides.
inline constexpr std::array<std::string_view, 12> kAdjectivesWithoutDegrees{
    "Omnis", "Totus",  "Unus",  "Duo",    "Tres", "Alter",
    "Ullus", "Nullus", "Solus", "Neuter", "Uter", "Alius"};
// Adjectives with a pronominal genitive in -ius and dative in -i.
inline constexpr std::array<std::string_view, 9> kPronominalAdjectives{
    "Totus", "Unus", "Alter", "Ullus", "Nullus", "Solus", "Neuter", "Uter", "Alius"};

}  // namespace latin::nominal
