// What a pupil types, read as the grammar reads it: marked vowels as plain
// letters, abbreviated endings written out against the first form, a whole
// enunciado split into its forms, and the check that a noun's nominative and
// genitive belong to one word.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "morph/lemma.hpp"
#include "morph/typed.hpp"

namespace latin::morph {
namespace {

TEST(TypedLatin, MarkedVowelsAreThePlainLetters) {
    const std::pair<std::string, std::string> cases[] = {
        {"amō", "amo"},
        {"āmō", "amo"},
        {"rosá", "rosa"},
        {"ROSĀ", "ROSA"},
        {"Ămò", "Amo"},
        {"poëta", "poeta"},
        {"caelūmque", "caelumque"},
        {"æquor", "aequor"},
        {"Œdipus", "Oedipus"},
        {"a\xCC\x84mo\xCC\x84", "amo"},  // macrons written as combining marks
        {"ȳ", "y"},
        // Letters that are not Latin vowels stay, for the screens to explain.
        {"niño", "niño"},
        {"rosa1", "rosa1"},
        // A byte that is no UTF-8 is kept whole, never read past.
        {"ros\xC3", "ros\xC3"},
    };
    for (const auto& [typed, plain] : cases) EXPECT_EQ(plainLatin(typed), plain) << typed;
}

TEST(TypedLatin, AnEndingIsWrittenOutAgainstTheFirstForm) {
    struct Case {
        std::string first, ending, form;
    };
    const Case cases[] = {
        // Nouns: the genitive's ending replaces the nominative's.
        {"rosa", "-ae", "rosae"},
        {"Rosa", "-AE", "rosae"},
        {"rosá", "-ae", "rosae"},
        {"Dominus", "-i", "domini"},
        {"templum", "-i", "templi"},
        {"filius", "-ii", "filii"},
        {"puer", "-i", "pueri"},
        {"equus", "-i", "equi"},
        {"res", "-ei", "rei"},
        {"dies", "-ei", "diei"},
        {"manus", "-us", "manus"},
        {"cornu", "-us", "cornus"},
        {"civis", "-is", "civis"},
        {"mare", "-is", "maris"},
        {"urbs", "-is", "urbis"},
        {"consul", "-is", "consulis"},
        {"amor", "-is", "amoris"},
        {"corpus", "-oris", "corporis"},
        {"nomen", "-inis", "nominis"},
        {"miles", "-itis", "militis"},
        {"homo", "-inis", "hominis"},
        {"leo", "-onis", "leonis"},
        {"grex", "-gis", "gregis"},
        {"pater", "-tris", "patris"},
        {"rex", "-gis", "regis"},
        {"ars", "-tis", "artis"},
        {"mons", "-ntis", "montis"},
        // Adjectives.
        {"bonus", "-a", "bona"},
        {"bonus", "-um", "bonum"},
        {"miser", "-a", "misera"},
        {"liber", "-era", "libera"},
        {"pulcher", "-chra", "pulchra"},
        {"acer", "-cris", "acris"},
        {"acer", "-cre", "acre"},
        {"fortis", "-e", "forte"},
        {"felix", "-icis", "felicis"},
        {"prudens", "-ntis", "prudentis"},
        // Verbs: the parts follow the first part's stem.
        {"amo", "-as", "amas"},
        {"amo", "-are", "amare"},
        {"amo", "-avi", "amavi"},
        {"amo", "-atum", "amatum"},
        {"amō", "-āre", "amare"},
        {"moneo", "-es", "mones"},
        {"moneo", "-ui", "monui"},
        {"audio", "-is", "audis"},
        {"audio", "-ivi", "audivi"},
        {"lego", "-is", "legis"},
        {"duco", "-xi", "duxi"},
        {"gero", "-gessi", "gessi"},
        {"hortor", "-aris", "hortaris"},
        {"hortor", "-atus sum", "hortatus sum"},
        {"sequor", "-eris", "sequeris"},
        // Dashes as word processors write them.
        {"rosa",
         "\xE2\x80\x93"
         "ae",
         "rosae"},
        {"rosa", " - ae ", "rosae"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(expandEnding(c.first, c.ending), std::optional<std::string>(c.form))
            << c.first << ", " << c.ending;
}

TEST(TypedLatin, WhatIsNoEndingOrHasNoFirstFormIsNotWrittenOut) {
    const std::pair<std::string, std::string> cases[] = {
        {"rosa", "rosae"},  // a whole form: nothing to write out
        {"rosa", "-"},      // a hyphen alone
        {"", "-ae"},        // no first form yet
        {"-a", "-ae"},      // the first form an ending itself
    };
    for (const auto& [first, ending] : cases)
        EXPECT_EQ(expandEnding(first, ending), std::nullopt) << first << ", " << ending;
    EXPECT_TRUE(isAbbreviated(" -ae"));
    EXPECT_FALSE(isAbbreviated("rosa-"));
    EXPECT_FALSE(isAbbreviated(""));
}

TEST(TypedLatin, AWholeEnunciadoIsSplitIntoItsForms) {
    using Forms = std::vector<std::string>;
    const std::pair<std::string, Forms> cases[] = {
        {"rosa, rosae", {"rosa", "rosae"}},
        {"Rosa, -ae, f.", {"Rosa", "-ae"}},
        {"Dominus,-i", {"Dominus", "-i"}},
        {"bonus, -a, -um", {"bonus", "-a", "-um"}},
        {"amo, amas, amare, amavi, amatum", {"amo", "amas", "amare", "amavi", "amatum"}},
        {"amo, -as, -are, -avi, -atum (1)", {"amo", "-as", "-are", "-avi", "-atum"}},
        {"hortor, -aris, -ari, -atus sum", {"hortor", "-aris", "-ari", "-atus sum"}},
        {"civis, -is m./f.", {"civis", "-is"}},
        {"rex, regis, m", {"rex", "regis"}},
        {"rosa; rosae", {"rosa", "rosae"}},
        {"rosa,", {"rosa"}},
        {",,", {}},
        {"rosa", {"rosa"}},
    };
    for (const auto& [text, forms] : cases) EXPECT_EQ(splitEnunciado(text), forms) << text;
}

TEST(TypedLatin, ANounsNominativeAndGenitiveBelongToOneWord) {
    const std::pair<Enunciado, bool> cases[] = {
        {{"rosa", "rosae"}, true},       {{"ager", "agri"}, true},
        {{"res", "rei"}, true},          {{"rex", "regis"}, true},
        {{"iter", "itineris"}, true},    {{"os", "oris"}, true},
        {{"Iuppiter", "Iovis"}, true},   {{"mare", "maris"}, true},
        {{"poema", "poematis"}, true},   {{"manus", "manus"}, true},
        {{"templum", "regis"}, false},   {{"rosa", "rosis"}, false},
        {{"templum", "templis"}, false}, {{"dominus", "dominis"}, false},
        {{"rosa", "dominae"}, false},    {{"dominus", "templi"}, false},
    };
    for (const auto& [enunciado, agree] : cases) {
        const auto analysed = lemma(enunciado);
        ASSERT_TRUE(std::holds_alternative<Lemma>(analysed)) << enunciado.first;
        EXPECT_EQ(formsAgree(std::get<Lemma>(analysed)), agree)
            << enunciado.first << ", " << enunciado.second;
    }
}

}  // namespace
}  // namespace latin::morph
