// The verbal engine called directly, with no screen: an enunciado analysed
// and conjugated, an entry of the dictionary written out as the enunciado a
// pupil copies and declined in one call, and the codes of the lesson data
// converted to the typed vocabulary and back. (The grammar of nouns,
// adjectives and pronouns has its own tests: tests/morph.)
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "core/dictionary/enunciado_of.hpp"
#include "core/present/nominal.hpp"
#include "core/verbal/conjugation.hpp"
#include "morph/declension.hpp"

namespace latin::testing {
namespace {

class Conjugating : public ::testing::Test {
  protected:
    static const verbal::LessonTables& lessons() {
        static const verbal::LessonTables tables(std::string(QUIRENDA_TEST_DATA_DIR) +
                                                 "/base1.mdb");
        return tables;
    }
    static std::vector<std::string> persons(const verbal::Conjugated& c) {
        std::vector<std::string> out;
        if (const auto* p = std::get_if<verbal::PersonForms>(&c))
            for (const auto& f : p->forms) out.push_back(f.text());
        return out;
    }
};

TEST_F(Conjugating, AnalysesTheFiveFormsIntoStems) {
    const auto amo = verbal::analyse({"amo", "amas", "amare", "amavi", "amatum"});
    ASSERT_TRUE(amo.ok()) << amo.refusal;
    EXPECT_EQ(amo.presentStem(), "AMA");
    EXPECT_EQ(amo.perfectStem(), "AMAV");
    EXPECT_EQ(amo.supineStem(), "AMAT");
    const auto hortor = verbal::analyse({"hortor", "hortaris", "hortari", "hortatus sum", ""});
    ASSERT_TRUE(hortor.ok()) << hortor.refusal;
    EXPECT_EQ(hortor.perfectStem(), std::nullopt);
    EXPECT_EQ(hortor.supineStem(), "HORTAT");
    EXPECT_FALSE(verbal::analyse({"amo", "amas", "amare", "amavit", "amatum"}).ok());
}

TEST_F(Conjugating, ConjugatesRegularIrregularAndPeriphrasticForms) {
    using P = std::vector<std::string>;
    const auto amo = verbal::analyse({"amo", "amas", "amare", "amavi", "amatum"});
    const auto sum = verbal::analyse({"sum", "es", "esse", "fui", ""});
    const TenseKey imperfect{Tense::Imperfect, Mood::Indicative, Voice::Active};
    EXPECT_EQ(persons(verbal::conjugate(amo, imperfect, lessons())),
              (P{"AMA-BA-M", "AMA-BA-S", "AMA-BA-T", "AMA-BA-MUS", "AMA-BA-TIS", "AMA-BA-NT"}));
    EXPECT_EQ(persons(verbal::conjugate(sum, imperfect, lessons())).front(), "ERAM");
    const auto passive =
        verbal::conjugate(sum, {Tense::Present, Mood::Indicative, Voice::Passive}, lessons());
    ASSERT_TRUE(std::holds_alternative<verbal::Refusal>(passive));
    EXPECT_EQ(std::get<verbal::Refusal>(passive).message,
              "El verbo SUM y sus compuestos son 'verbos defectivos': no tienen formas de voz "
              "pasiva.");
    const auto perfectPassive = persons(
        verbal::conjugate(amo, {Tense::Perfect, Mood::Indicative, Voice::Passive}, lessons()));
    ASSERT_EQ(perfectPassive.size(), 6u);
    EXPECT_EQ(perfectPassive[0].substr(0, 4), "AMAT");
    const auto periphrastic =
        verbal::conjugate(amo, {Tense::Present, Mood::Indicative, Voice::Active}, lessons(),
                          verbal::Conjugation::Periphrastic);
    ASSERT_TRUE(std::holds_alternative<verbal::PersonForms>(periphrastic));
    EXPECT_NE(persons(periphrastic).front().find("UR"), std::string::npos);
}

// The personal forms screen refuses a request when it is made and builds its
// forms afterwards, possibly with a choice left incomplete: the two steps
// must add up to conjugate, and the forms step must not refuse again.
TEST_F(Conjugating, RefusalsAndFormsAreTwoStepsOfConjugate) {
    const auto amo = verbal::analyse({"amo", "amas", "amare", "amavi", "amatum"});
    const auto hortor = verbal::analyse({"hortor", "hortaris", "hortari", "hortatus sum", ""});
    for (const auto* verb : {&amo, &hortor}) {
        for (int code : kLessonCodes) {
            const auto key = *tenseKeyOfCode(code);
            const verbal::Request r = verbal::requestOf(key);
            const auto whole = verbal::conjugate(*verb, key, lessons());
            if (const auto refusal = verbal::refusalOf(*verb, r)) {
                ASSERT_TRUE(std::holds_alternative<verbal::Refusal>(whole)) << code;
                EXPECT_EQ(std::get<verbal::Refusal>(whole).message, refusal->message) << code;
                EXPECT_TRUE(refusal->keepsForms) << code;
            } else {
                EXPECT_EQ(persons(whole), persons(verbal::formsOf(*verb, r, lessons()))) << code;
            }
        }
    }
    // Hortor's active is refused by the first step only: the second is not
    // asked for it again.
    const verbal::Request active{1, 1, 1};
    EXPECT_TRUE(verbal::refusalOf(hortor, active));
    EXPECT_TRUE(
        std::holds_alternative<verbal::PersonForms>(verbal::formsOf(hortor, active, lessons())));
    // A choice without a mood names no tense: six empty forms.
    const auto incomplete = verbal::formsOf(amo, verbal::Request{1, 1, 0}, lessons());
    ASSERT_TRUE(std::holds_alternative<verbal::PersonForms>(incomplete));
    for (const auto& f : std::get<verbal::PersonForms>(incomplete).forms) EXPECT_TRUE(f.empty());
    // The periphrastic imperative is refused by the builder, which empties
    // the translation as well as the forms.
    const auto imperative = verbal::formsOf(amo, verbal::Request{1, 1, 3}, lessons(),
                                            verbal::Conjugation::Periphrastic);
    ASSERT_TRUE(std::holds_alternative<verbal::Refusal>(imperative));
    EXPECT_TRUE(std::get<verbal::Refusal>(imperative).clearsTranslation);
    EXPECT_FALSE(std::get<verbal::Refusal>(imperative).keepsForms);
}

TEST_F(Conjugating, TheLessonTablesAnswerAsTheFileDoes) {
    const verbal::LessonData file(std::string(QUIRENDA_TEST_DATA_DIR) + "/base1.mdb");
    for (int code : kLessonCodes) {
        const auto a = file.tense(code), b = lessons().tense(code);
        ASSERT_EQ(a.has_value(), b.has_value()) << code;
        if (a) {
            EXPECT_EQ(a->nomen, b->nomen) << code;
        }
        for (const char* verb : {"SUM", "fero", "Volo", "NADA"})
            EXPECT_EQ(file.irregular(verb, code), lessons().irregular(verb, code))
                << verb << " " << code;
    }
}

TEST(Engine, LessonCodesConvertAtTheEdge) {
    for (int code : kLessonCodes) {
        const auto key = tenseKeyOfCode(code);
        ASSERT_TRUE(key) << code;
        EXPECT_EQ(lessonCode(*key), code);
    }
    EXPECT_FALSE(tenseKeyOfCode(213));  // no imperfect imperative
    EXPECT_FALSE(tenseKeyOfCode(0));
    EXPECT_EQ(parseCode("211", false), 211);
    EXPECT_EQ(parseCode("000", true), 0);
    EXPECT_FALSE(parseCode("000", false));
    EXPECT_FALSE(parseCode("731", true));
    EXPECT_FALSE(parseCode("21", true));
    EXPECT_FALSE(parseCode("2a1", true));
}

TEST(Engine, DictionaryEntriesGiveTheEnunciadoAPupilTypes) {
    using F = std::vector<std::string>;
    struct Case_ {
        dictionary::DictionaryEntry entry;
        std::optional<F> forms;
    };
    const Case_ cases[] = {
        {{"ROSA", "-AE (F): rosa", 11}, F{"Rosa", "Rosae"}},
        {{"DOMINUS", "-I (M): señor", 12}, F{"Dominus", "Domini"}},
        {{"AETAS", "-ATIS (F): edad; época", 13}, F{"Aetas", "Aetatis"}},
        {{"CONSUETUDO", "-INIS (F): costumbre", 13}, F{"Consuetudo", "Consuetudinis"}},
        {{"ACIES", "-EI (F): filo", 15}, F{"Acies", "Aciei"}},
        {{"BONUS", "-A,-UM: bueno", 21}, F{"Bonus", "Bona", "Bonum"}},
        {{"AEGER", "-GRA,-GRUM: enfermo", 21}, F{"Aeger", "Aegra", "Aegrum"}},
        {{"FORTIS", "-E: fuerte", 22}, F{"Fortis", "Forte"}},
        {{"AMO", "-AS, -ARE, -AVI, -ATUM (TR): amar", 31},
         F{"Amo", "Amas", "Amare", "Amavi", "Amatum"}},
        {{"HORTOR", "-ARIS, -ARI, -ATUS SUM (TR): exhortar", 36},
         F{"Hortor", "Hortaris", "Hortari", "Hortatus Sum"}},
        {{"CEPI", "(PRET. DE CAPIO)", 33}, std::nullopt},
        {{"A", "PREP. DE ABL.: de, desde", 41}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dictionary::enunciadoOf(c.entry), c.forms) << c.entry.head;
    // One call from an entry to its paradigm.
    const auto rosa =
        morph::lemmaOf(*dictionary::nominalEnunciadoOf({"ROSA", "-AE (F): rosa", 11}));
    const auto p = morph::decline(std::get<morph::Lemma>(rosa));
    ASSERT_TRUE(p);
    EXPECT_EQ(present::cellText(std::get<morph::Lemma>(rosa),
                                p->at(Case::Genitive, Number::Plural, Gender::Feminine),
                                {Case::Genitive, Number::Plural, Gender::Feminine},
                                present::CaseView::Segmented),
              "Ros-a-rum");
}

}  // namespace
}  // namespace latin::testing
