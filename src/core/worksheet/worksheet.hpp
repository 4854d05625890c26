#pragma once
// Worksheets for the teacher: the paradigms of a few words, as the screens segment them, laid
// out as titled tables that a printer (PDF) or the command line renders. The forms come from
// the morphology engine; nothing here knows a rule of Latin.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/grammar.hpp"

namespace latin::verbal {
class LessonSource;
}

namespace latin::worksheet {

struct Row {
    std::string label;               // "Nominativo", "1ª sing."
    std::vector<std::string> cells;  // one per column; empty when the word has no such form
};

struct Table {
    std::string title;                 // "Singular", "Presente de indicativo activo"
    std::vector<std::string> columns;  // column headings after the row label
    std::vector<Row> rows;
};

struct Word {
    std::string heading;  // the enunciado as the pupil writes it: "Rosa, Rosae"
    std::string note;     // its classification, or why it could not be declined or conjugated
    std::vector<Table> tables;
};

struct Sheet {
    std::vector<Word> words;
};

// One enunciado as typed on a command line or taken from a screen: forms separated by commas
// ("rosa,rosae", "bonus, bona, bonum", "amo,amas,amare,amavi,amatum"). Four or five forms
// are a verb; fewer, a noun or an adjective.
std::vector<std::string> splitEnunciado(std::string_view text);

// The tenses a verb's table shows when none are asked for: the six of the indicative active.
std::vector<TenseKey> defaultTenses();

// A tense named on the command line: a code (211) or one of presente, imperfecto, futuro,
// perfecto, pluscuamperfecto, futuro-perfecto (indicative active); nothing when unknown.
std::optional<TenseKey> parseTense(std::string_view text);

// A noun's or an adjective's tables in the degree asked (an adjective's comparative or
// superlative, as the noun screen shows it; a noun has the positive only).
Word nominalWord(const std::vector<std::string>& forms, Degree degree = Degree::Positive);
Word verbWord(const std::vector<std::string>& forms, const std::vector<TenseKey>& tenses,
              const verbal::LessonSource& lessons);
Sheet build(const std::vector<std::string>& enunciados, const std::vector<TenseKey>& tenses,
            const verbal::LessonSource& lessons);

// One word's worksheet as a screen asks for it: the enunciado its boxes hold, and what
// the screen shows of it (the degree of an adjective, the tense of a verb).
struct Request {
    std::string enunciado;             // "rosa,rosae", "amo,amas,amare,amavi,amatum"
    std::vector<TenseKey> tenses;      // a verb's tables; none: defaultTenses()
    Degree degree = Degree::Positive;  // a noun's or an adjective's
};
Sheet build(const Request& request, const verbal::LessonSource& lessons);

}  // namespace latin::worksheet
