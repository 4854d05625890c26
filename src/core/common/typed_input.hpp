#pragma once
// What a pupil types into a box where a Latin form goes, read the one way every
// screen reads it: the noun, verb and non-personal forms screens' enunciado
// boxes, the dictionary's search and "¿Qué forma es?". Marks on the vowels and
// capitals do not count (amō, rosá, AMO are amo, rosa), an ending written
// alone is written out against the first form ("-ae" after rosa is rosae), an
// enunciado pasted whole into the first box is split into its forms, and text
// that cannot be a Latin form gets a Spanish message saying why. The grammar of
// it is the library's (morph/typed.hpp); the messages are here.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace latin {

// A box as the screens read it: blanks and line breaks tidied, marks dropped,
// proper case; an abbreviated ending written out against `first` (the first
// box as it stands). An ending that cannot be written out is kept as typed, for
// formProblem to explain.
std::string readBox(std::string_view text, std::string_view first = {});

// The text the pupil has typed into a box the program had filled in, when it
// only repeats that text (the filled text with the same form typed after it,
// "Bonumbonum", "Ausus sumausus sum", or the same form in other capitals or
// with marks): the filled text. Anything else is returned as it stands.
std::string agreeWithFilled(std::string_view text, std::string_view filled);

// What is wrong with a box (as readBox gives it) for a Latin form, as the
// message the pupil reads; nothing when it may be one. `words`: how many
// words the box may hold (two in a verb's fourth part, "ausus sum").
std::optional<std::string> formProblem(std::string_view box, int words = 1);

// The first box when it holds a whole enunciado ("rosa, rosae", "Rosa, -ae,
// f.", "amo, amas, amare, amavi, amatum"): its forms, each read as readBox
// reads it; one form when it holds one. `blanksSeparate`: forms separated only
// by blanks count too (the noun screen; a verb's "ausus sum" has a blank of
// its own). A problem when it holds more forms than an enunciado has.
struct TypedEnunciado {
    std::vector<std::string> forms;
    std::optional<std::string> problem;
};
TypedEnunciado readEnunciado(std::string_view text, std::size_t maxForms, bool blanksSeparate);

// A word to look up (the dictionary's search, "¿Qué forma es?"): blanks
// tidied and marks dropped, the capitals kept.
std::string readSearchWord(std::string_view text);

// The words of a text to analyse one by one: letters only, in order
// ("Gallia est omnis divisa" -> Gallia, est, omnis, divisa).
std::vector<std::string> wordsOf(std::string_view text);

// The messages.
inline constexpr const char* kSeveralWordsMessage =
    "Has escrito varias palabras en una sola caja. Escribe una forma del enunciado en cada caja, "
    "o todo el enunciado en la primera, con las formas separadas por comas (por ejemplo: rosa, "
    "rosae).";
std::string notLatinMessage(std::string_view box);
std::string endingWithoutFirstMessage(std::string_view box);

}  // namespace latin
