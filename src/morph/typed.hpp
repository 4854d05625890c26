#pragma once
// What a pupil types, read as the grammar reads it. Pupils copy enunciados as
// their textbooks and the dictionary write them: with macrons or accents
// (amō, rosá), the whole enunciado in one line ("rosa, -ae, f."), and the
// later forms abbreviated to the ending that differs ("Dominus, -i";
// "amo, -as, -are, -avi, -atum"). These rules turn such text into the plain
// forms every classifier expects; telling the pupil what is wrong with a text
// is the Spanish side's.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace latin::morph {

// The text with every Latin vowel written plainly: macrons, breves, accents,
// circumflexes and diaereses dropped (ā, á, à, â, ä, ă -> a), æ and œ as two
// letters. Anything else is kept as it is.
std::string plainLatin(std::string_view text);

// Whether a text (trimmed) is an abbreviated form: it starts with a hyphen or
// a dash ("-ae", "–is", "-atus sum").
bool isAbbreviated(std::string_view text);

// The form an abbreviated ending stands for, written against the enunciado's
// first form, in small letters: rosa + -ae -> rosae, dominus + -i -> domini,
// corpus + -oris -> corporis, pater + -tris -> patris, amo + -avi -> amavi,
// hortor + -atus sum -> hortatus sum. Nothing when the text is no ending or
// the first form is missing.
std::optional<std::string> expandEnding(std::string_view first, std::string_view ending);

// An enunciado typed or pasted into one box, split into its forms: at commas
// or semicolons, without the notes a dictionary adds after them ("f.",
// "(1)", "adj."): "Rosa, -ae, f." -> {"Rosa", "-ae"}. Blank pieces ("rosa,")
// are left out. Text without a comma is one form.
std::vector<std::string> splitEnunciado(std::string_view text);

}  // namespace latin::morph
