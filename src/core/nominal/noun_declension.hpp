#pragma once
// The five noun declensions: every case form of a noun, segmented into
// lexeme, theme vowel and ending (Ros-a-m, Domin- -i), from the first two
// forms of its enunciado and the stem the analysis derived.
#include <optional>
#include <string>
#include <string_view>

#include "core/nominal/case_table.hpp"

namespace latin::nominal {

struct NounDeclension {
    CaseTable forms;
    std::optional<std::string> palabra;        // gender caption, when the step sets it
    std::optional<std::string> parte;          // stem caption (third declension)
    std::optional<std::string> vocalTematica;  // theme vowel caption (third declension)
    // Consonant-stem adjectives of one ending met among the nouns (Vetus,
    // Dives ...): the screen offers their degrees and uses three columns.
    bool offersDegrees = false;
    bool gerund = false;  // the gerund has no nominative and no plural
};

NounDeclension declineFirst(std::string_view t1, std::string_view t2, std::string_view stem);
NounDeclension declineSecond(std::string_view t1, std::string_view t2, std::string_view stem);
NounDeclension declineThird(std::string_view t1, std::string_view t2, std::string_view stem);
NounDeclension declineFourth(std::string_view t1, std::string_view t2, std::string_view stem);
NounDeclension declineFifth(std::string_view t1, std::string_view t2, std::string_view stem);

// The third-declension words that are adjectives of one ending with a
// consonant stem: shown in three gender columns.
bool isConsonantStemAdjective(std::string_view t1);

}  // namespace latin::nominal
