// The edges of the grammar, with no screen: an entry of the dictionary
// written out as the enunciado a pupil copies and declined in one call, the
// codes of the lesson data converted to the typed vocabulary and back, the
// lesson tables read once answering as the file does. (The grammar itself
// has its own tests: tests/morph.)
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "core/common/grammar.hpp"
#include "core/dictionary/enunciado_of.hpp"
#include "core/present/nominal.hpp"
#include "core/verbal/lesson_data.hpp"
#include "morph/declension.hpp"

namespace latin::testing {
namespace {

TEST(Engine, TheLessonTablesAnswerAsTheFileDoes) {
    const verbal::LessonData file(std::string(QUIRENDA_TEST_DATA_DIR) + "/base1.mdb");
    const verbal::LessonTables tables(std::string(QUIRENDA_TEST_DATA_DIR) + "/base1.mdb");
    for (int code : kLessonCodes) {
        const auto a = file.tense(code), b = tables.tense(code);
        ASSERT_EQ(a.has_value(), b.has_value()) << code;
        if (a) {
            EXPECT_EQ(a->nomen, b->nomen) << code;
        }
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
