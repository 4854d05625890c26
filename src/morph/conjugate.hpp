#pragma once
// Conjugating a verb: the six personal forms of a tense, mood and voice, in
// the simple or the periphrastic conjugation, or why the verb has none there.
#include <array>
#include <cstdint>
#include <variant>

#include "morph/form.hpp"
#include "morph/grammar.hpp"
#include "morph/verb.hpp"

namespace latin::morph {

enum class Construction : std::uint8_t {
    Simple,        // amo, amabam, amatus sum
    Periphrastic,  // amaturus sum (active), amandus sum (passive)
};

// Why a verb has no forms in a tense, mood and voice, in the order they are
// told: what the verb's group lacks first, then what the forms need.
enum class TenseRefusal : std::uint8_t {
    NoImperative,                 // volo, malo
    DeponentActive,               // a deponent has no active forms
    SemideponentInfectumPassive,  // audeo: no passive in the present system
    SemideponentPerfectumActive,  // audeo: no active in the perfect system
    NoPassive,                    // sum and its compounds, possum, volo, nolo
    IrregularNoPassive,           // malo: no passive (the irregular forms' own refusal)
    NoPassiveImperative,          // eo, edo: no passive imperative
    FacioInfectumPassive,         // facio: fio is its passive
    DefectivePresentSystem,       // odi, memini, coepi: only the perfect system
    NoSupine,                     // no perfect participle: no passive of the perfect
    PeriphrasticImperative,       // the periphrastic conjugation has no imperative
};

// The six persons: 1st, 2nd, 3rd singular, then plural. An empty cell: the
// verb has no form there (the imperative's first persons).
struct PersonForms {
    std::array<Cell, 6> persons;
};

using Conjugated = std::variant<PersonForms, TenseRefusal>;

// The forms of a tense, mood and voice. A deponent's forms are asked for in
// the passive voice.
Conjugated conjugate(const Verb& verb, const TenseKey& key,
                     Construction construction = Construction::Simple);

// The refusals that depend on the verb's group alone (no form is needed to
// tell them), for a screen that refuses a request as it is made.
std::optional<TenseRefusal> groupRefusal(const Verb& verb, const TenseKey& key);

// What may be asked of a verb at all: whether it has active and passive
// forms, an imperative, and a passive imperative. The screens lock, refuse
// and explain by it.
struct Availability {
    bool active = true;             // not a deponent
    bool passive = true;            // not sum, possum, prosum, volo, nolo, malo
    bool imperative = true;         // not volo, malo
    bool passiveImperative = true;  // not eo, edo, fero (nor what has no passive)
};
Availability available(const Verb& verb);

// The tenses a mood has: the imperative only the present and future, the
// subjunctive no future, nor the future perfect.
bool moodHasTense(Mood mood, Tense tense);

// Which stem a tense is built on: the present stem for the present system,
// the perfect stem for the active perfect system, the supine for its passive
// (and the periphrastic's active), the present for the periphrastic passive.
enum class StemKind : std::uint8_t { Present, Perfect, Supine };
StemKind stemOf(const TenseKey& key, Construction construction = Construction::Simple);

}  // namespace latin::morph
