// The question bank of the translation exercise: every question is a form the
// verb screens conjugate, its answers are well formed, and every selection the
// configuration screen allows finds questions of more than one verb.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/common/grammar.hpp"
#include "core/practice/question_forms.hpp"
#include "core/practice/selection.hpp"
#include "data/database.hpp"

namespace latin {
namespace {

std::string lessonFile() {
    return std::string(QUIRENDA_TEST_DATA_DIR) + "/base1.mdb";
}

struct Question {
    int clave1, clave2;
    std::string pregunta, resp[3], correcta, verbo;
};

std::vector<Question> allQuestions() {
    auto rs = data::Database::open(lessonFile()).select(practice::kPracticeTable);
    std::vector<Question> out;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        out.push_back({std::stoi(rs.field("CLAVE1")),
                       std::stoi(rs.field("CLAVE2")),
                       rs.field("PREGUNTA"),
                       {rs.field("RESP1"), rs.field("RESP2"), rs.field("RESP3")},
                       rs.field("CORRECTA"),
                       rs.field("VERBO")});
    return out;
}

TEST(PracticaBank, EveryQuestionIsAFormTheVerbScreensBuild) {
    const auto questions = allQuestions();
    ASSERT_GE(questions.size(), 1000u);
    std::map<std::pair<std::string, int>, std::optional<std::array<std::string, 6>>> built;
    for (const auto& q : questions) {
        const int code = practice::codeOfFormClass(q.clave2);
        ASSERT_NE(code, 0) << q.pregunta << " " << q.clave2;
        auto& forms = built[{q.verbo, code}];
        if (!forms) forms = practice::questionForms(q.verbo, *tenseKeyOfCode(code));
        ASSERT_TRUE(forms) << q.verbo << " " << code;
        EXPECT_NE(std::find(forms->begin(), forms->end(), q.pregunta), forms->end())
            << q.pregunta << " is not a form of " << q.verbo << " in " << code;
        EXPECT_GE(q.clave1, 1);
        EXPECT_LE(q.clave1, 15);
    }
}

TEST(PracticaBank, AnswersAreThreeDifferentTranslationsAndOneIsNamed) {
    for (const auto& q : allQuestions()) {
        EXPECT_TRUE(q.correcta == "1" || q.correcta == "2" || q.correcta == "3") << q.pregunta;
        for (const auto& r : q.resp) EXPECT_FALSE(r.empty()) << q.pregunta;
        EXPECT_NE(q.resp[0], q.resp[1]) << q.pregunta;
        EXPECT_NE(q.resp[0], q.resp[2]) << q.pregunta;
        EXPECT_NE(q.resp[1], q.resp[2]) << q.pregunta;
    }
}

// Each irregular verb has one verb class; the regular classes have several
// verbs, each cell of a class at least four questions.
TEST(PracticaBank, VerbClassesAndTheirCells) {
    std::map<int, std::set<std::string>> verbsOfClass;
    std::map<std::pair<int, int>, int> cell;
    for (const auto& q : allQuestions()) {
        verbsOfClass[q.clave1].insert(q.verbo);
        ++cell[{q.clave1, q.clave2}];
    }
    for (int c = 1; c <= 15; ++c) {
        ASSERT_TRUE(verbsOfClass.count(c)) << c;
        if (c <= 5)
            EXPECT_GE(verbsOfClass[c].size(), 4u) << c;
        else
            EXPECT_EQ(verbsOfClass[c].size(), 1u) << c;
    }
    for (int c = 1; c <= 5; ++c)
        for (int k = 1; k <= 24; ++k)
            EXPECT_GE((cell[{c, k}]), 4) << "class " << c << ", form class " << k;
}

TEST(PracticaBank, EverySelectionTheScreenAllowsFindsQuestions) {
    const auto db = data::Database::open(lessonFile());
    EXPECT_GE(db.select(practice::kPracticeTable).recordCount(), 1000);
    for (int c = 1; c <= 7; ++c)
        for (int m = 1; m <= 4; ++m)
            for (int t = 1; t <= 3; ++t)
                for (int v = 1; v <= 3; ++v) {
                    // The option rules allow neither the imperative of the
                    // perfect system nor the irregular verbs' perfect passive.
                    if ((m == 3 && t == 2) || (c == 6 && v == 2 && t == 2)) continue;
                    const practice::Choice choice{c, m, t, v};
                    auto rs =
                        db.select(practice::kPracticeTable, practice::selectionCondition(choice));
                    SCOPED_TRACE(practice::queryText(practice::selectionCondition(choice)));
                    EXPECT_GE(rs.recordCount(), 4);
                    std::set<std::string> verbs;
                    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) verbs.insert(rs.field("VERBO"));
                    // Only fio has a passive imperative among the irregular verbs.
                    if (!(c == 6 && v == 2 && m == 3)) {
                        EXPECT_GE(verbs.size(), 2u);
                    }
                }
}

}  // namespace
}  // namespace latin
