#pragma once
// Analysis of a verb's enunciado: which kind of verb the first form names, how
// the screen completes the enunciado of the irregular and semideponent verbs
// it knows, and the three stems, the classification and the theme vowel that
// the form builders read back from the screen.
#include <optional>
#include <string>
#include <string_view>

#include "core/verbal/verb_groups.hpp"

namespace latin::verbal {

// The five boxes of an enunciado, as the screen holds them.
struct Enunciado {
    std::string first;   // Text1: 1st person singular present indicative
    std::string second;  // Text2: 2nd person singular present indicative
    std::string third;   // Text3: present infinitive
    std::string fourth;  // Text4: perfect (or participle + sum)
    std::string fifth;   // Text5: supine
    bool fifthShown = true;
};

enum class EntryClass {
    SumFamily,
    Possum,
    Prosum,
    Edo,
    Fero,
    FeroCompound,
    Eo,
    Fio,
    Volo,
    Nolo,
    Malo,
    Active,
    Deponent,
    None,
};

// While the pupil types, the class has no Edo (its perfect is not known yet),
// every verb in -fio is Fio and an unknown word is taken for a compound of
// fero. "&Seguir" is strict: Edo needs the perfect Edi, only Fio itself is
// Fio, and an unknown word is refused.
enum class Stage { Typing, Seguir };

EntryClass classifyEntry(const Enunciado& e, Stage stage);

// Captions the analysis writes. A field left empty is not written.
struct StemLabels {
    std::optional<std::string> presente;
    std::optional<std::string> perfecto;
    std::optional<std::string> supino;
    std::optional<std::string> conjugacion;
    std::optional<std::string> vocal;
};

inline constexpr std::string_view kNoStem = "(no tiene)";
inline constexpr std::string_view kVariableStem = "(variable)";

// A stem caption cut from a box: the box without its last n letters, in
// capitals, with the closing hyphen. Nothing when the cut leaves no letter.
std::optional<std::string> stemFrom(std::string_view box, std::size_t n);

// The irregular classes' row of stems (sum family to Malo, and Edo). The
// compound of fero cuts letters from three boxes: while typing, an assignment
// whose box is too short is left out (and `complete` says so); after
// "&Seguir" a stem that cannot be cut reads "(no tiene)".
struct IrregularStems {
    StemLabels labels;
    bool complete = true;
};
IrregularStems irregularStems(EntryClass cls, const Enunciado& e, Stage stage);

// A completion-table row: what the change of the second form writes into the
// other boxes and which options it sets.
struct Completion {
    std::string second, third, fourth, fifth;
    bool hidesFifth = false;
    bool noPassive = false;     // Pasiva locked, Activa selected
    bool explainsLock = false;  // InformaBloqueo shown
};
std::optional<Completion> completionFor(std::string_view first);

// The first forms whose enunciado the screens complete by themselves: after
// their fourth form "&Nuevo" is offered instead of "&Seguir".
bool isCompletedVerb(std::string_view first);

// The six semideponents the screen completes and whose voices it locks.
bool isNamedSemideponent(std::string_view first);

// The third-form change's rules (infinitive and present stem while typing).
struct ThirdFormRule {
    std::optional<std::string> third;  // the infinitive, when the rule writes it
    StemLabels labels;
};
std::optional<ThirdFormRule> thirdFormRule(const Enunciado& e);

// "&Seguir" for the active and deponent classes: the first matching row.
// `repair` asks for the fourth form to be repaired to "... sum" before the
// supine stem is cut from it (call again on the repaired enunciado).
struct SeguirStems {
    StemLabels labels;
    bool repair = false;
};
std::optional<SeguirStems> seguirStems(EntryClass cls, const Enunciado& e);

// The repair of a participle + sum fourth form: "Ausus Est" -> "Ausus sum".
// Nothing when it needs no repair or has no "s " to repair at.
std::optional<std::string> repairedFourthForm(std::string_view fourth);

// What "&Seguir" derives once its checks pass, shared by both verb screens:
// the stem labels (the irregular classes' fixed row, or the rule's), the
// fourth form a participle + sum is repaired to (the screen writes it into
// Text4, after the present and perfect stems, before the labels), or, when the
// rule finds no stems, the message asking the pupil to check the enunciado.
struct SeguirDerivation {
    std::optional<StemLabels> labels;
    std::optional<std::string> repairedFourth;
    std::string message;
};
SeguirDerivation seguirDerivation(EntryClass cls, const Enunciado& e);

// The checks of "&Seguir" before any label is written: the refusal message,
// or nothing when the enunciado may be analysed.
std::optional<std::string> seguirRefusal(EntryClass cls, const Enunciado& e);

// Any capitalisation of word occurs in text ("sum", " Sum", " SUM" ...).
bool containsAnyCase(std::string_view text, std::string_view word);

namespace caption {
inline constexpr std::string_view kFirst = "Verbo REGULAR de la 1ª CONJUGACIÓN";
inline constexpr std::string_view kSecond = "Verbo REGULAR de la 2ª CONJUGACIÓN";
inline constexpr std::string_view kThird = "Verbo REGULAR de la 3ª CONJUGACIÓN";
inline constexpr std::string_view kFourth = "Verbo REGULAR de la 4ª CONJUGACIÓN";
inline constexpr std::string_view kSemiSecond = "Verbo SEMIDEP. (2ª CONJUGACIÓN)";
inline constexpr std::string_view kSemiThirdTyping = "Verbo SEMIDEP. (3ª CONJUGACIÓN)";
inline constexpr std::string_view kSemiThirdSeguir = "Verbo SEMIDEP.(3ª CONJUGACIÓN)";
inline constexpr std::string_view kDepFirst = "Verbo DEPONENTE de la 1ª CONJUGACIÓN";
inline constexpr std::string_view kDepSecond = "Verbo DEPONENTE de la 2ª CONJUGACIÓN";
inline constexpr std::string_view kDepThird = "Verbo DEPONENTE de la 3ª CONJUGACIÓN";
inline constexpr std::string_view kDepFourth = "Verbo DEPONENTE de la 4ª CONJUGACIÓN";
inline constexpr std::string_view kIrregular = "Verbo IRREGULAR";
inline constexpr std::string_view kIrregularSum = "Verbo IRREGULAR: compuesto de SUM";
inline constexpr std::string_view kIrregularVolo = "Verbo IRREGULAR: compuesto de VOLO";
inline constexpr std::string_view kIrregularThird = "Verbo IRREGULAR de la TERCERA";
inline constexpr std::string_view kIrregularFourth = "Verbo IRREGULAR de la CUARTA";
}  // namespace caption

namespace vowel {
inline constexpr std::string_view kA = "- A -";
inline constexpr std::string_view kE = "- E -";
inline constexpr std::string_view kI = "- I -";
inline constexpr std::string_view kThirdTyping = "-  -";
inline constexpr std::string_view kThirdSeguir = " - - ";
inline constexpr std::string_view kIrregular = "- -";
}  // namespace vowel

}  // namespace latin::verbal
