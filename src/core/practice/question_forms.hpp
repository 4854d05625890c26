#pragma once
// The Latin forms a practice question may ask: the six persons of a verb in
// one tense, mood and voice, exactly as the verb screens build them, written
// whole (without the hyphens that segment them). The question bank is made
// from these and checked against them.
#include <optional>
#include <string>
#include <string_view>

#include "core/verbal/personal_forms.hpp"

namespace latin::practice {

// verb: a regular or deponent verb's enunciado as a pupil types it, the
// five forms separated by commas ("amo, amas, amare, amavi, amatum"), or the
// name of one of the irregular verbs of the irregular verbs screen ("sum",
// "fio" ...). A person the verb lacks is empty. Nothing when the verb is not
// recognised or refuses the tense, mood or voice.
std::optional<verbal::Persons> questionForms(std::string_view verb, const verbal::Request& request,
                                             const verbal::IrregularLookup& lookup);

// A segmented form as a question writes it: whole, without the hyphens that
// segment it ("AMA-BA-M" -> "AMABAM", "AMAV-ER -O" -> "AMAVERO"), with its
// first form only where the screen shows alternatives ("AMAVERUNT  (ERE)"
// -> "AMAVERUNT", "I(IV)I" -> "II"), a participle with sum in its masculine
// ("AMATUS, A         SUM" -> "AMATUS SUM"); "" for a gap.
std::string wholeForm(std::string_view segmented);

}  // namespace latin::practice
