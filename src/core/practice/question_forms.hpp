#pragma once
// The Latin forms a practice question may ask: the six persons of a verb in
// one tense, mood and voice, exactly as the verb screens conjugate them,
// written whole: the usual form of each person ("AMAVERUNT", not its -ERE;
// "II" beside "IVI"), a compound with its participle in the masculine
// ("AMATUS SUM"). The question bank is made
// from these and checked against them.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "morph/grammar.hpp"

namespace latin::practice {

// verb: a regular or deponent verb's enunciado as a pupil types it, the
// five forms separated by commas ("amo, amas, amare, amavi, amatum"), or the
// name of one of the irregular verbs of the irregular verbs screen ("sum",
// "fio" ...). A person the verb lacks is empty. Nothing when the verb is not
// recognised or refuses the tense, mood or voice.
std::optional<std::array<std::string, 6>> questionForms(std::string_view verb, const TenseKey& key);

}  // namespace latin::practice
