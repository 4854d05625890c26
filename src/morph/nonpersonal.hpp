#pragma once
// The non-personal forms of a verb: the infinitives, the participles, the
// gerund, the gerundive and the supines, and the declension of the
// participles and the gerundive from the adjectives' tables.
#include <array>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "morph/form.hpp"
#include "morph/grammar.hpp"
#include "morph/verb.hpp"

namespace latin::morph {

enum class NonPersonal : std::uint8_t { Infinitive, Participle, Gerund, Gerundive, Supine };

// A non-personal form: its kind, tense and voice. The gerund is present and
// active, the gerundive future and passive; the first supine is active, the
// second passive (amatum, amatu).
struct VerbForm {
    NonPersonal kind = NonPersonal::Infinitive;
    Tense tense = Tense::Present;
    Voice voice = Voice::Active;
    friend bool operator==(const VerbForm&, const VerbForm&) = default;
};

// Every form a verb may be asked for, in the order the screens list them.
const std::vector<VerbForm>& verbForms();

// Why a verb has no such form.
enum class NonPersonalRefusal : std::uint8_t {
    DeponentActive,              // hortor: its present and perfect infinitives are passive
    SemideponentPresentPassive,  // audeo: every form of the present system is active
    SemideponentPerfectActive,   // audeo: every form of the perfect system is passive
    NoPassive,                   // sum, possum, volo ...: no passive voice
    NoFutureInfinitive,          // no supine, no future active infinitive
    NoPresentParticiple,         // sum and most of its compounds, prosum, malo
    NoFutureParticiple,          // the compounds of sum, possum, volo ...
    NoGerund,                    // sum, possum, volo ...: no gerund
    NoSupine,                    // sum, possum, volo ...: no supine
};

// The forms of a non-personal form, by row: one cell for a simple infinitive
// or a supine (edo's esse beside edere: two forms of the cell); the three
// genders (accusative, with esse) of a compound infinitive; the nominatives
// of the three genders of a participle in -us and of the gerundive; the
// nominative (its note nt+s) and genitive of a present participle; the
// accusative, genitive, dative and ablative of the gerund. Empty cells: the
// verb lacks the stem the form is built on (a supine not known).
struct NonPersonalForms {
    std::vector<Cell> rows;
    // Fio takes these forms from facio (factum esse, faciens).
    bool borrowed = false;
    bool built() const;
};

using NonPersonalOrRefusal = std::variant<NonPersonalForms, NonPersonalRefusal>;

NonPersonalOrRefusal nonPersonal(const Verb& verb, const VerbForm& form);

// The whole declension of a participle or the gerundive, in the three
// genders, built on the form's stem with the adjectives' endings (bonus for
// the forms in -us; the third declension's for the present participle, its
// nominative as the form has it, its ablative in -i or -e). Nothing for a
// form that does not decline, is refused or was not built.
std::optional<Paradigm> declineNonPersonal(const Verb& verb, const VerbForm& form);

}  // namespace latin::morph
