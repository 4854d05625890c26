// Worksheets hold the same segmented forms the screens show, laid out as titled tables.
#include "core/worksheet/worksheet.hpp"

#include <gtest/gtest.h>

#include "../nominal/nominal_pupil.hpp"
#include "../verbal/verb_pupil.hpp"
#include "core/common/data_paths.hpp"
#include "core/verbal/lesson_data.hpp"
#include "core/worksheet/screen_request.hpp"

namespace latin::worksheet {
namespace {

// Loaded once from the test data folder and shared by every test here.
const verbal::LessonTables& lessons() {
    static const verbal::LessonTables tables(DataPaths{QUIRENDA_TEST_DATA_DIR}.lessons());
    return tables;
}

// A row too short for column c yields "?", so a missing cell shows as a mismatch in the comparison
// instead of an out-of-range read.
std::vector<std::string> column(const Table& t, std::size_t c = 0) {
    std::vector<std::string> out;
    for (const auto& r : t.rows) out.push_back(c < r.cells.size() ? r.cells[c] : "?");
    return out;
}

TEST(Worksheet, SplitsEnunciadosOnCommasAndTrims) {
    EXPECT_EQ(splitEnunciado("rosa,rosae"), (std::vector<std::string>{"rosa", "rosae"}));
    // Pieces are trimmed and empty ones between doubled commas dropped, so " , " gives no pieces
    // at all.
    EXPECT_EQ(splitEnunciado(" bonus , bona,, bonum "),
              (std::vector<std::string>{"bonus", "bona", "bonum"}));
    EXPECT_TRUE(splitEnunciado(" , ").empty());
}

TEST(Worksheet, NounTablesAreTheScreensRows) {
    const Sheet s = build({"rosa,rosae"}, defaultTenses(), lessons());
    ASSERT_EQ(s.words.size(), 1u);
    const Word& w = s.words[0];
    EXPECT_EQ(w.heading, "Rosa, Rosae");
    ASSERT_EQ(w.tables.size(), 2u);
    EXPECT_EQ(w.tables[0].title, "Singular");
    EXPECT_EQ(column(w.tables[0]), (std::vector<std::string>{"Ros-a", "Ros-a", "Ros-a-m", "Ros-a-e",
                                                             "Ros-a-e", "Ros-a"}));
    // The plural table has four rows, the first merging nominative and vocative, against six in
    // the singular.
    EXPECT_EQ(w.tables[1].rows.front().label, "Nom. y Voc.");
    EXPECT_EQ(column(w.tables[1]),
              (std::vector<std::string>{"Ros-a-e", "Ros-a-s", "Ros-a-rum", "Ros- -is"}));
}

TEST(Worksheet, AdjectivesHaveAColumnPerGender) {
    const Word w = build({"bonus,bona,bonum"}, defaultTenses(), lessons()).words.at(0);
    ASSERT_EQ(w.tables.size(), 2u);
    EXPECT_EQ(w.tables[0].columns, (std::vector<std::string>{"Masculino", "Femenino", "Neutro"}));
    EXPECT_EQ(w.tables[0].rows[0].cells, (std::vector<std::string>{"Bonus", "Bona", "Bonum"}));
}

TEST(Worksheet, VerbsHaveATablePerTenseNamedByTheLesson) {
    // A tense can be named or given as a three-digit code; both kinds yield one table each, in the
    // order given.
    const Word w = build({"amo,amas,amare,amavi,amatum"},
                         {*parseTense("imperfecto"), *parseTense("521")}, lessons())
                       .words.at(0);
    EXPECT_EQ(w.heading, "Amo, Amas, Amare, Amavi, Amatum");
    ASSERT_EQ(w.tables.size(), 2u);
    EXPECT_EQ(column(w.tables[0]),
              (std::vector<std::string>{"AMA-BA-M", "AMA-BA-S", "AMA-BA-T", "AMA-BA-MUS",
                                        "AMA-BA-TIS", "AMA-BA-NT"}));
    // The title comes from the lesson data, so only its presence is checked.
    EXPECT_FALSE(w.tables[0].title.empty());
    EXPECT_EQ(w.tables[1].rows.size(), 6u);
}

TEST(Worksheet, WordsThatCannotBeInflectedSayWhyAndHaveNoTables) {
    // Words that cannot be inflected still stay in the sheet, each with a note instead of tables.
    const Sheet s = build({"xq", "amo,amas,x,y"}, defaultTenses(), lessons());
    ASSERT_EQ(s.words.size(), 2u);
    for (const auto& w : s.words) {
        EXPECT_TRUE(w.tables.empty()) << w.heading;
        EXPECT_FALSE(w.note.empty()) << w.heading;
    }
}

TEST(Worksheet, TenseNames) {
    EXPECT_EQ(parseTense("presente"), (TenseKey{Tense::Present, Mood::Indicative, Voice::Active}));
    EXPECT_EQ(parseTense("futuro-perfecto"),
              (TenseKey{Tense::FuturePerfect, Mood::Indicative, Voice::Active}));
    // The code reads tense, voice, mood: 2 is the imperfect, 1 the active voice, 2 the
    // subjunctive.
    EXPECT_EQ(parseTense("212"), (TenseKey{Tense::Imperfect, Mood::Subjunctive, Voice::Active}));
    // An unknown name, a code outside the known digits and an empty text all give no tense.
    EXPECT_FALSE(parseTense("aoristo"));
    EXPECT_FALSE(parseTense("999"));
    EXPECT_FALSE(parseTense(""));
}

// "Ficha en PDF…" prints the table the pupil is looking at: the degree the noun screen
// shows, the tense, mood and voice the personal forms screen shows.
TEST(Worksheet, AScreensSheetIsWhatTheScreenShows) {
    testing::Pupil nouns;
    // Nothing is enunciated yet, so the screen has no request to print.
    EXPECT_FALSE(requestOf(nouns.nounScreen()));
    nouns.enunciate({"acer", "acris", "acre"});
    nouns.click("Comparativo");
    const auto comparative = requestOf(nouns.nounScreen());
    ASSERT_TRUE(comparative);
    EXPECT_EQ(comparative->degree, Degree::Comparative);
    // The sheet must repeat the screen's own first cell, and its note names the degree shown.
    const Word acer = build(*comparative, lessons()).words.at(0);
    ASSERT_EQ(acer.tables.size(), 2u);
    EXPECT_EQ(acer.tables[0].rows[0].cells.at(0), nouns.caption("NominativoSingular"));
    EXPECT_NE(acer.note.find("Comparativo"), std::string::npos) << acer.note;

    testing::VerbPupil verbs;
    verbs.enunciate({"amo", "amas", "amare", "amavi", "amatum"});
    // 221 picks the imperfect, the passive voice and the indicative, then asks in manual mode, so
    // the first person reads "AMA-BA-R".
    verbs.consult(221);
    const auto imperfect = requestOf(verbs.screen());
    ASSERT_TRUE(imperfect);
    // Only the tense on screen is printed, not the default list.
    ASSERT_EQ(imperfect->tenses.size(), 1u);
    const Word amo = build(*imperfect, lessons()).words.at(0);
    ASSERT_EQ(amo.tables.size(), 1u);
    EXPECT_EQ(column(amo.tables[0]).front(), verbs.persons().front());
    EXPECT_EQ(column(amo.tables[0]).front(), "AMA-BA-R");
}

}  // namespace
}  // namespace latin::worksheet
