#pragma once
// The verbal engine: an enunciado of up to five forms analysed into a verb
// (class, conjugation, the three stems), and a verb conjugated in one tense,
// mood and voice into its six personal forms or a refusal, without any
// screen. The personal forms screen shows exactly these results.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/common/grammar.hpp"
#include "core/verbal/lesson_data.hpp"
#include "core/verbal/personal_forms.hpp"
#include "core/verbal/verb_analysis.hpp"

namespace latin::verbal {

struct Verb {
    Enunciado forms;  // proper case, as the analysis leaves the boxes
    EntryClass entryClass = EntryClass::None;
    // The stems as the screen captions them ("AMA-", "(no tiene)",
    // "(variable)"), the conjugation's caption and the theme vowel.
    StemLabels labels;
    std::string refusal;  // non-empty: the enunciado is not analysed
    bool ok() const { return refusal.empty(); }

    // A stem without its closing hyphen; nothing when the verb has none.
    std::optional<std::string> presentStem() const { return stemOf(labels.presente); }
    std::optional<std::string> perfectStem() const { return stemOf(labels.perfecto); }
    std::optional<std::string> supineStem() const { return stemOf(labels.supino); }

  private:
    static std::optional<std::string> stemOf(const std::optional<std::string>& caption);
};

// Up to five forms, as the pupil types them (an empty string for a missing
// one).
Verb analyse(const std::array<std::string, 5>& forms);

struct PersonForms {
    std::array<SegmentedForm, 6> forms;  // 1st-3rd singular, 1st-3rd plural; empty: none
    // A model translation of the verb's own, when it has one (the passive of
    // eo, the periphrastic conjugation); otherwise the lesson's.
    std::optional<std::string> translation;
};
struct Refusal {
    std::string message;
    bool selectsActiva = false;      // the screen falls back to the active voice
    bool keepsForms = false;         // the refusal comes before any form is built
    bool clearsTranslation = false;  // the periphrastic imperative has none
};
using Conjugated = std::variant<PersonForms, Refusal>;

enum class Conjugation { Simple, Periphrastic };

// A verb conjugated in one tense, mood and voice: the refusals, then the
// forms.
Conjugated conjugate(const Verb& verb, const TenseKey& tense, const LessonSource& lessons,
                     Conjugation kind = Conjugation::Simple);

// The two steps of conjugate, for the personal forms screen, which refuses a
// request when it is made and builds its forms afterwards. Both take the
// screen's option numbers, as the screen may ask with a choice left
// incomplete (a 0) or with one that names no tense.
//
// The refusals that come before any form is built (keepsForms), in the
// screen's order: the enunciado's own, volo's and malo's imperative, then
// those by verb and voice. Nothing when the forms may be built.
std::optional<Refusal> refusalOf(const Verb& verb, const Request& request);
// The forms of a request refusalOf lets through, or the builders' own refusal
// (which empties the six forms). A choice that names no tense builds six
// empty forms, unless the periphrastic conjugation refuses it first.
Conjugated formsOf(const Verb& verb, const Request& request, const LessonSource& lessons,
                   Conjugation kind = Conjugation::Simple);

// The screen's option numbers of a tense key.
Request requestOf(const TenseKey& key);

}  // namespace latin::verbal
