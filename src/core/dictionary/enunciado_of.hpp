#pragma once
// The enunciado a pupil copies from a dictionary entry: "ROSA | -AE (F): rosa"
// gives Rosa, Rosae; "AMO | -AS, -ARE, -AVI, -ATUM (TR): amar" gives the five
// forms. With it an entry can be declined or conjugated in one call.
#include <optional>
#include <string>
#include <vector>

#include "morph/lemma.hpp"

namespace latin::dictionary {

// The principal parts an entry's enunciado names, in full and in capitals,
// headword first. The enunciado ends at the first ":" (or, without one,
// after "TR)"); notes and variants in brackets are not parts ("ADFUI
// (AFFUI)" is ADFUI); a lone "-" is a form the word lacks (an empty string).
// Abbreviated verb forms ("-ES") replace the headword's ending (-O, -OR)
// together with the vowel the form starts with again (MONEO -ES: MONES; CREO
// -AS: CREAS). Nothing when a part cannot be written out.
std::optional<std::vector<std::string>> principalParts(const std::string& head,
                                                       const std::string& text);

// The same for a noun or an adjective: the enunciado ends at ":" and before
// any ";", and an abbreviated form takes over from the letters of the
// headword it starts with again (ROSA -AE: ROSAE; PULCHER -CHRA: PULCHRA;
// ACCUSATOR -ORIS: ACCUSATORIS), or else from its last vowel (AGMEN -INIS:
// AGMINIS; CORPUS -ORIS: CORPORIS).
std::optional<std::vector<std::string>> nominalParts(const std::string& head,
                                                     const std::string& text);

struct DictionaryEntry {
    std::string head;  // NOMBRE, as stored (capitals)
    std::string text;  // TRADUCCION
    int code = 0;      // CLAVE1
};

enum class EntryKind { Noun, Adjective, Verb, Other };
EntryKind entryKind(int code);

// The forms a pupil types for an entry, in proper case (Rosa, Rosae): up to
// three for a noun or an adjective, up to five for a verb. Nothing for an
// entry that is neither, or whose enunciado cannot be written out.
std::optional<std::vector<std::string>> enunciadoOf(const DictionaryEntry& entry);

// A noun's or an adjective's entry as the grammar reads it: the forms of
// enunciadoOf, with what the entry says besides them (its class by its code,
// "(INDECL.)", its gender mark). Nothing for any other entry, or when its
// enunciado cannot be written out.
std::optional<morph::Enunciado> nominalEnunciadoOf(const DictionaryEntry& entry);

}  // namespace latin::dictionary
