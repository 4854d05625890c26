// The classifier: what an enunciado is, decided once (class, declension,
// genders, stem, numbers, degrees), what it refuses, how a pupil's boxes
// complete, and what a dictionary entry adds.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "morph/lemma.hpp"
#include "morph/text.hpp"

namespace latin::morph {
namespace {

constexpr auto M = Gender::Masculine;
constexpr auto F = Gender::Feminine;
constexpr auto N = Gender::Neuter;
const std::vector<Gender> kThree{M, F, N};

// One expected classification: the enunciado given to lemmaOf and every field the resulting Lemma
// must match. numbers and comparison default to Both and None, so a row spells them out only where
// they differ, as for divitiae (PluralOnly) or bonus (Synthetic).
struct LemmaCase {
    Enunciado enunciado;
    WordClass wordClass;
    int declension;
    std::vector<Gender> genders;
    std::string stem;
    Numbers numbers = Numbers::Both;
    Comparison comparison = Comparison::None;
};

// The genders are compared as whole vectors, so their order counts: rosa must give {F, M} but
// civis {M, F}. The stem comes back capitalised, and for iuppiter it is Iov, which the nominative
// does not show.
TEST(Lemma, ClassDeclensionGenderStemNumbersDegrees) {
    const auto Noun = WordClass::Noun;
    const auto Adj = WordClass::Adjective;
    const LemmaCase cases[] = {
        {{"rosa", "rosae"}, Noun, 1, {F, M}, "Ros"},
        {{"nauta", "nautae"}, Noun, 1, {M}, "Naut"},
        {{"divitiae", "divitiarum"}, Noun, 1, {F, M}, "Diviti", Numbers::PluralOnly},
        {{"dominus", "domini"}, Noun, 2, {M}, "Domin"},
        {{"fagus", "fagi"}, Noun, 2, {F}, "Fag"},
        {{"bellum", "belli"}, Noun, 2, {N}, "Bell"},
        {{"liber", "libri"}, Noun, 2, {M}, "Libr"},
        {{"rex", "regis"}, Noun, 3, {M}, "Reg"},
        {{"lex", "legis"}, Noun, 3, {F}, "Leg"},
        {{"corpus", "corporis"}, Noun, 3, {N}, "Corpor"},
        {{"civis", "civis"}, Noun, 3, {M, F}, "Civ"},  // of common gender
        {{"navis", "navis"}, Noun, 3, {F}, "Nav"},
        {{"mare", "maris"}, Noun, 3, {N}, "Mar"},
        {{"iuppiter"}, Noun, 3, {M}, "Iov", Numbers::SingularOnly},
        {{"manus", "manus"}, Noun, 4, {F}, "Man"},
        {{"cornu", "cornus"}, Noun, 4, {N}, "Corn"},
        {{"dies", "diei"}, Noun, 5, {M, F}, "Di"},
        {{"res", "rei"}, Noun, 5, {F}, "R"},
        {{"bonus", "bona"}, Adj, 1, kThree, "Bon", Numbers::Both, Comparison::Synthetic},
        {{"boni", "bonae", "bona"}, Adj, 1, kThree, "Bon", Numbers::PluralOnly},
        {{"idoneus", "idonea"}, Adj, 1, kThree, "Idone", Numbers::Both, Comparison::Analytic},
        {{"omnis", "omne"}, Adj, 3, kThree, "Omn"},
        {{"acer", "acris"}, Adj, 3, kThree, "Acr", Numbers::Both, Comparison::Synthetic},
        {{"prudens"}, Adj, 3, kThree, "Prudent", Numbers::Both, Comparison::Synthetic},
        {{"vetus", "veteris"}, Adj, 3, kThree, "Veter", Numbers::Both, Comparison::Synthetic},
        {{"melior", "melius"}, Adj, 3, kThree, "Melior"},
        {{"tres"}, Adj, 3, kThree, "Tr", Numbers::PluralOnly},
    };
    // ASSERT_TRUE ends the test at the first enunciado that lemmaOf refuses, because the std::get
    // that follows would throw on a Refusal. Every message carries the first form so that a
    // failing row can be found.
    for (const auto& c : cases) {
        const auto result = lemmaOf(c.enunciado);
        ASSERT_TRUE(std::holds_alternative<Lemma>(result)) << c.enunciado.first;
        const Lemma& x = std::get<Lemma>(result);
        EXPECT_EQ(x.wordClass, c.wordClass) << c.enunciado.first;
        EXPECT_EQ(x.declension, c.declension) << c.enunciado.first;
        EXPECT_EQ(x.genders, c.genders) << c.enunciado.first;
        EXPECT_EQ(x.stem, c.stem) << c.enunciado.first;
        EXPECT_EQ(x.numbers, c.numbers) << c.enunciado.first;
        EXPECT_EQ(x.comparison, c.comparison) << c.enunciado.first;
    }
}

// Both the empty string and a string of blanks count as Empty. The three forms bona, bona, bonum
// are refused for their first-class ending, not as a non-enunciado.
TEST(Lemma, RefusalsSayWhy) {
    const std::pair<Enunciado, Refusal> cases[] = {
        {{""}, Refusal::Empty},
        {{"   "}, Refusal::Empty},
        {{"hic"}, Refusal::Pronoun},
        {{"rosa", "xyz"}, Refusal::NotAnEnunciado},
        {{"ae"}, Refusal::NotAnEnunciado},
        {{"bona", "bona", "bonum"}, Refusal::FirstClassEnding},
    };
    for (const auto& [e, refusal] : cases) {
        const auto result = lemmaOf(e);
        ASSERT_TRUE(std::holds_alternative<Refusal>(result)) << e.first;
        EXPECT_EQ(std::get<Refusal>(result), refusal) << e.first;
    }
}

// complete fills the second and third boxes from what was typed, and an empty expected string
// means the box stays empty. The first row shows that blanks around " alius " do not stop the
// completion.
TEST(Lemma, BoxesCompleteAsAPupilsDo) {
    struct Case {
        Enunciado typed;
        std::string second, third;
    };
    const Case cases[] = {
        {{" alius "}, "Alia", "Aliud"},
        {{"tres"}, "Tria", ""},
        {{"prudens"}, "Prudentis", ""},
        // A word in -ns always takes the genitive the rule gives.
        {{"prudens", "prudentes"}, "Prudentis", ""},
        {{"bonus", "bona"}, "Bona", "Bonum"},
        {{"acer", "acris"}, "Acris", "Acre"},
        {{"celer", "celeris"}, "Celeris", "Celere"},
        // Nouns of two forms get no neuter.
        {{"honor", "honoris"}, "Honoris", ""},
        {{"imber", "imbris"}, "Imbris", ""},
        {{"rosa", "rosae"}, "Rosae", ""},
    };
    // Only the second and third boxes are compared. What complete does to the first form is not
    // checked here.
    for (const auto& c : cases) {
        const Enunciado e = complete(c.typed);
        EXPECT_EQ(e.second, c.second) << c.typed.first;
        EXPECT_EQ(e.third, c.third) << c.typed.first;
    }
    // isEnunciadoPair accepts Idus with its genitive Iduum and rejects a bare ending such as Ae.
    // layoutOf reports gender columns for a three-form adjective and a gerund layout for amandum,
    // amandi.
    EXPECT_TRUE(isEnunciadoPair("Rosa", "Rosae"));
    EXPECT_TRUE(isEnunciadoPair("Idus", "Iduum"));
    EXPECT_FALSE(isEnunciadoPair("Rosa", "Ae"));
    EXPECT_TRUE(layoutOf({"bonus", "bona", "bonum"}).genderColumns);
    EXPECT_TRUE(layoutOf({"amandum", "amandi"}).gerund);
}

// What a dictionary entry says besides its forms decides what the forms
// cannot: memor, memoris is an adjective; amans, amantis a noun; nefas does
// not decline.
TEST(Lemma, WhatAnEntryAddsToTheForms) {
    // On its forms alone memor comes out a Noun. Setting the entry's wordClass afterwards changes
    // what lemmaOf returns, giving an adjective of all three genders.
    Enunciado memor("memor", "memoris");
    EXPECT_EQ(std::get<Lemma>(lemmaOf(memor)).wordClass, WordClass::Noun);
    memor.wordClass = WordClass::Adjective;
    const Lemma adjective = std::get<Lemma>(lemmaOf(memor));
    EXPECT_EQ(adjective.wordClass, WordClass::Adjective);
    EXPECT_EQ(adjective.genders, kThree);

    // Without the entry, amans, amantis is read as an adjective. As a noun with gender M it keeps
    // only that gender and has no degrees of comparison.
    Enunciado amans("amans", "amantis");
    EXPECT_EQ(std::get<Lemma>(lemmaOf(amans)).wordClass, WordClass::Adjective);
    amans.wordClass = WordClass::Noun;
    amans.gender = M;
    const Lemma noun = std::get<Lemma>(lemmaOf(amans));
    EXPECT_EQ(noun.wordClass, WordClass::Noun);
    EXPECT_EQ(noun.genders, std::vector<Gender>{M});
    EXPECT_EQ(noun.comparison, Comparison::None);

    // nefas alone is refused. Once the entry marks it indeclinable and neuter, it becomes an
    // Indeclinable lemma used in the singular only.
    Enunciado nefas("nefas");
    EXPECT_TRUE(std::holds_alternative<Refusal>(lemmaOf(nefas)));
    nefas.indeclinable = true;
    nefas.gender = N;
    const Lemma indeclinable = std::get<Lemma>(lemmaOf(nefas));
    EXPECT_EQ(indeclinable.kind, NominalKind::Indeclinable);
    EXPECT_EQ(indeclinable.numbers, Numbers::SingularOnly);
}

// Lengths and cuts count UTF-8 letters, not bytes: amó is three letters although ó takes two
// bytes. Dropping more letters than the word has gives an empty string.
TEST(Text, CountsLettersNotBytes) {
    EXPECT_EQ(letterCount("amó"), 3u);
    EXPECT_EQ(dropLast("amó", 1), "am");
    EXPECT_EQ(dropLast("amó", 5), "");
    EXPECT_EQ(takeLast("ñandú", 2), "dú");
    EXPECT_EQ(dropFirst("ñandú", 1), "andú");
    EXPECT_EQ(properCase("ÁMO"), "Ámo");
    EXPECT_EQ(upper("rosa ñ"), "ROSA Ñ");
    // A character the case tables do not know is copied whole.
    EXPECT_EQ(properCase("āmō"), "āmō");
}

}  // namespace
}  // namespace latin::morph
