#pragma once
// The Spanish side of verbs: how the verb screens write the grammar's
// personal forms (AMA-BA-M, AM--O, "AMAT-US, -A          SUM"), a verb's
// stems and class, and the messages of a refused tense or enunciado.
#include <optional>
#include <string>
#include <vector>

#include "morph/conjugate.hpp"
#include "morph/verb.hpp"

namespace latin::present {

// Where a verb's forms are shown: the two screens word some things their own
// way.
enum class VerbScreen : std::uint8_t { PersonalForms, Irregular };

// A form as the verb screens segment it: its pieces in capitals between
// hyphens, an empty piece empty (AM--O); a whole form as it is.
std::string verbPieces(const morph::Form& form);

// One person's cell as the screens write it: its forms with their variants,
// the mark of a person the verb lacks ("   -" beside the regular forms, "-"
// beside the irregular ones), a compound form with its participle's endings
// and sum lined up in a column.
std::string personCell(const morph::Verb& verb, const morph::Cell& cell, std::size_t person,
                       const TenseKey& key, morph::Construction construction);

// The model translation a tense has of its own, when it has one (the
// impersonal passive of eo, the periphrastic conjugation); nothing when the
// lesson's applies.
std::optional<std::string> ownTranslation(const morph::Verb& verb, const TenseKey& key,
                                          morph::Construction construction);

// The message of a refused tense, and what the screen does besides.
struct TenseRefusalText {
    std::string message;
    bool selectsActiva = false;      // the screen falls back to the active voice
    bool keepsForms = false;         // told before any form is built
    bool clearsTranslation = false;  // the periphrastic imperative has none
};
TenseRefusalText tenseRefusalText(const morph::Verb& verb, morph::TenseRefusal refusal);

// Where the model translation of a tense comes from: the lesson's row of a
// tense (a deponent's passive forms translate as the active), a text of the
// verb's own (fio, the passive of facio, translates its active forms
// passively), or the line is left as it is.
struct TranslationSource {
    enum class Kind : std::uint8_t { Lesson, Fixed, Unchanged };
    Kind kind = Kind::Lesson;
    TenseKey key;      // Lesson: the tense whose translation is read
    std::string text;  // Fixed
};
TranslationSource translationSource(const morph::Verb& verb, const TenseKey& key);

// What the personal forms screen's "?" buttons explain: which options are
// locked and chosen.
struct LockState {
    bool activaLocked = false;
    bool pasivaLocked = false;
    bool imperativoSelected = false;
    bool subjuntivoSelected = false;
    bool imperativoLocked = false;
    bool perifrastica = false;
    std::optional<Tense> tense;
};
std::vector<std::string> voiceLockExplanations(const morph::Verb& verb, const LockState& s);
std::vector<std::string> tenseLockExplanations(const LockState& s);
std::vector<std::string> moodLockExplanations(const LockState& s);

// What the verb screens say of a defective or impersonal verb typed in their
// boxes (odi, inquam, licet), which they do not conjugate.
std::string defectiveVerbMessage(const morph::Verb& verb);

// The message of a refused enunciado.
std::string verbRefusalMessage(morph::VerbRefusal refusal);

// The stem captions: "AMA-", "(no tiene)", "(variable)", "ADFU- / AFFU-".
std::string presentStemCaption(const morph::Verb& verb);
std::string perfectStemCaption(const morph::Verb& verb);
std::string supineStemCaption(const morph::Verb& verb);
// A stem in capitals with its hyphen ("AMA-").
std::string stemCaption(const std::string& stem);

inline constexpr const char* kNoStem = "(no tiene)";
inline constexpr const char* kVariableStem = "(variable)";

// The class caption and the theme vowel of a verb, as the screens word them
// while the pupil types and once "&Seguir" has checked the enunciado.
struct ClassCaptions {
    std::string conjugacion;
    std::string vocal;
};
ClassCaptions classCaptions(morph::EntryClass cls, morph::Conjugation conjugation, bool deponent,
                            bool semideponent, morph::Stage stage);
// The captions of a verb "&Seguir" has checked.
ClassCaptions classCaptions(const morph::Verb& verb);

}  // namespace latin::present
