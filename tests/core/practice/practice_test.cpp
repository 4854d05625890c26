// The translation exercise: selection conditions, option rules, serving
// order, verdicts, counts, marks and the limit of one run of the program.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/practice/scoring.hpp"
#include "core/practice/selection.hpp"
#include "practice_fixture.hpp"

namespace latin::practice {
namespace {

using testing::PracticePupil;

// ------------------------------------------------------------------ scoring

TEST(PracticeScoring, PercentagesAndMarksOfEachLevel) {
    // One set of tallies (correct, wrong, unanswered) with its expected truncated percentages and
    // the mark text at each of the three levels.
    struct Case {
        Tallies t;
        int pp, pn, pz;
        const char* level1;
        const char* level2;
        const char* level3;
    };
    // Percentages are truncated, not rounded: 1 of 3 is 33 and 2 of 3 is 66. The level 1 column
    // matches 10 × correct ÷ total cut to two decimals, so 2 of 3 gives 6.66.
    const Case cases[] = {
        {{2, 1, 1}, 50, 25, 25, "5", "4.16", "3.75"},
        {{1, 2, 0}, 33, 66, 0, "3.33", "1.11", "1.11"},
        {{0, 1, 0}, 0, 100, 0, "0", "0", "0"},
        {{2, 1, 0}, 66, 33, 0, "6.66", "5.55", "5.55"},
        {{3, 0, 0}, 100, 0, 0, "10", "10", "10"},
        {{0, 0, 1}, 0, 0, 100, "0", "0", "0"},
        // Exactly zero at level 3, held as 1.1e-16: no "1.11" from the residue.
        {{1, 2, 2}, 20, 40, 40, "2", "0.66", "0"},
        {{2, 4, 4}, 20, 40, 40, "2", "0.66", "0"},
        // Nothing answered: no division by zero.
        {{0, 0, 0}, 0, 0, 0, "0", "0", "0"},
        // Counts beyond 16 bits do not wrap.
        {{327, 0, 0}, 100, 0, 0, "10", "10", "10"},
    };
    // SCOPED_TRACE labels each failure with its tallies, since every case runs the same
    // assertions.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.t.correct) + "/" + std::to_string(c.t.wrong) + "/" +
                     std::to_string(c.t.unanswered));
        // total() is the sum of the three counts, as 2 + 1 + 1 = 4 giving 50% shows. The all-zero
        // case requires percentage to cope with a zero total.
        EXPECT_EQ(percentage(c.t.correct, c.t.total()), c.pp);
        EXPECT_EQ(percentage(c.t.wrong, c.t.total()), c.pn);
        EXPECT_EQ(percentage(c.t.unanswered, c.t.total()), c.pz);
        EXPECT_EQ(markText(scoreForLevel(1, c.t)), c.level1);
        EXPECT_EQ(markText(scoreForLevel(2, c.t)), c.level2);
        EXPECT_EQ(markText(scoreForLevel(3, c.t)), c.level3);
    }
    // markText drops trailing zeros (4.1, not 4.10) and shows a negative mark as 0.
    EXPECT_EQ(markText(0.29), "0.29");
    EXPECT_EQ(markText(4.1), "4.1");
    EXPECT_EQ(markText(-0.5), "0");
}

// --------------------------------------------------------------- selection

TEST(PracticeSelection, QueryTextsOfTheLesson) {
    // A selection choice, whose four fields are the verb, mood, tense and voice options, paired
    // with the exact SQL expected for it.
    struct Case {
        Choice choice;
        const char* text;
    };
    // Terms are joined with Or and their conditions with And, without parentheses. SQL gives And
    // precedence over Or, so each term stays grouped.
    const Case cases[] = {
        {{1, 1, 1, 1}, "Select * From PRACTICA Where CLAVE1 = 1 And CLAVE2 < 4 And CLAVE2 > 0"},
        {{1, 4, 1, 1},
         "Select * From PRACTICA Where CLAVE1 = 1 And CLAVE2 < 4 And CLAVE2 > 0 Or CLAVE1 = 1 And "
         "CLAVE2 = 7 Or CLAVE1 = 1 And CLAVE2 = 8 Or CLAVE1 = 1 And CLAVE2 < 13 And CLAVE2 > 10"},
        {{7, 3, 3, 2}, "Select * From PRACTICA Where CLAVE2 = 23 Or CLAVE2 = 24"},
        {{6, 4, 3, 3}, "Select * From PRACTICA Where CLAVE1 < 16 And CLAVE1 > 5"},
        // A partial selection with nothing touched: every verb, every form.
        {{7, 4, 3, 3}, "Select * From PRACTICA Where CLAVE1 < 17 And CLAVE1 > 0"},
        {{7, 4, 3, 2},
         "Select * From PRACTICA Where CLAVE1 < 17 And CLAVE1 > 0 And CLAVE2 < 25 And CLAVE2 > 12"},
        {{7, 4, 3, 1}, "Select * From PRACTICA Where CLAVE2 < 13 And CLAVE2 > 0"},
        {{7, 3, 1, 3},
         "Select * From PRACTICA Where CLAVE2 = 11 Or CLAVE2 = 12 Or CLAVE2 = 23 Or CLAVE2 = 24"},
        {{2, 2, 3, 3},
         "Select * From PRACTICA Where CLAVE1 < 3 And CLAVE2 < 11 And CLAVE2 > 0 Or CLAVE1 < 3 And "
         "CLAVE2 < 23 And CLAVE2 > 12"},
        {{5, 2, 2, 2},
         "Select * From PRACTICA Where CLAVE1 < 6 And CLAVE2 < 19 And CLAVE2 > 15 Or CLAVE1 < 6 "
         "And "
         "CLAVE2 = 21 Or CLAVE1 < 6 And CLAVE2 = 22"},
    };
    // queryText renders a condition as a SELECT on PRACTICA. The empty condition Where::all gives
    // no Where clause.
    for (const auto& c : cases) EXPECT_EQ(queryText(selectionCondition(c.choice)), c.text);
    EXPECT_EQ(queryText(data::Where::all()), "Select * From PRACTICA");
}

// Every form class a choice selects, as a set, for every choice the screen
// allows: the union of the active and passive sets of its cell.
TEST(PracticeSelection, FormClassesOfEveryMoodTenseAndVoice) {
    // Evaluates the condition by hand for each form class from 1 to 24. A class is kept when any
    // Or-term has all of its CLAVE2 tests true, and CLAVE1 tests are ignored. An empty term list
    // keeps every class.
    const auto classes = [](const Choice& c) {
        std::vector<int> out;
        const auto where = selectionCondition(c);
        for (int k = 1; k <= 24; ++k) {
            bool any = where.anyOf.empty();
            for (const auto& term : where.anyOf) {
                bool all = true;
                for (const auto& cond : term) {
                    if (cond.field != "CLAVE2") continue;
                    // Condition values are held as 64-bit integers; std::get throws if the variant
                    // holds any other alternative.
                    const auto v = std::get<std::int64_t>(cond.value);
                    // Any operator other than Equal and Less is read as greater-than, the only
                    // other operator the query texts use.
                    all = all && (cond.op == data::Compare::Equal  ? k == v
                                  : cond.op == data::Compare::Less ? k < v
                                                                   : k > v);
                }
                any = any || all;
            }
            if (any) out.push_back(k);
        }
        return out;
    };
    using V = std::vector<int>;
    // Voice 1 keeps classes only within 1–12, voice 2 only within 13–24, and 3 keeps both. For
    // example, {7, 3, 1, 3} gives 11 and 12 plus the 23 and 24 of {7, 3, 1, 2}.
    EXPECT_EQ(classes({7, 1, 1, 1}), (V{1, 2, 3}));
    EXPECT_EQ(classes({7, 1, 1, 2}), (V{13, 14, 15}));
    EXPECT_EQ(classes({7, 2, 2, 1}), (V{4, 5, 6, 9, 10}));
    EXPECT_EQ(classes({7, 3, 1, 2}), (V{23, 24}));
    EXPECT_EQ(classes({7, 3, 1, 3}), (V{11, 12, 23, 24}));
    EXPECT_EQ(classes({7, 4, 1, 1}), (V{1, 2, 3, 7, 8, 11, 12}));
    EXPECT_EQ(classes({7, 4, 2, 3}), (V{4, 5, 6, 9, 10, 16, 17, 18, 21, 22}));
    EXPECT_EQ(classes({7, 4, 3, 2}), (V{13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}));
    EXPECT_EQ(classes({7, 2, 3, 3}),
              (V{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}));
    EXPECT_EQ(codeOfFormClass(1), 111);
    EXPECT_EQ(codeOfFormClass(10), 512);
    EXPECT_EQ(codeOfFormClass(12), 313);
    EXPECT_EQ(codeOfFormClass(24), 323);
    // Class 0 lies outside 1–24 and maps to 0.
    EXPECT_EQ(codeOfFormClass(0), 0);
}

// ------------------------------------------------------------ option rules

TEST(PracticeConfiguration, OptionRulesAsClickSequences) {
    // The clicks made on a fresh configuration screen, the options then expected to be selected,
    // and those expected to be disabled.
    struct Case {
        std::vector<std::string> clicks;
        std::vector<std::string> selected;
        std::vector<std::string> disabled;
    };
    // Mood M3 and tense T2 exclude each other, whichever is clicked first. A later choice can move
    // the selection: after M3, clicking T2 selects M4 and locks M3. Locks also lift: C6 then V2
    // selects T1 and locks T2, and clicking C1 afterwards keeps T1 but frees T2.
    const Case cases[] = {
        {{"Total"}, {"Total"}, {"FrameParcial"}},
        {{"Total", "Parcial"}, {"Parcial"}, {}},
        {{"Parcial", "M3"}, {"M3"}, {"T2"}},
        {{"Parcial", "T2", "M3"}, {"T2"}, {"M3"}},
        {{"Parcial", "M3", "T3", "C1", "T2"}, {"M4", "T2"}, {"M3"}},
        {{"Parcial", "C6", "V2"}, {"C6", "V2", "T1"}, {"T2"}},
        {{"Parcial", "T2", "V2", "C6"}, {"C6", "V2", "T1"}, {"T2"}},
        {{"Parcial", "C6", "V2", "M1"}, {"M1", "T1"}, {"T2"}},
        {{"Parcial", "C6", "V2", "T3", "M4"}, {"M4", "T1"}, {"T2"}},
        {{"Parcial", "C6", "V2", "C1"}, {"C1", "T1"}, {}},
        {{"Parcial", "C6", "V2", "V3", "T2"}, {"C6", "V3", "T2"}, {"M3"}},
        {{"Parcial", "T2", "T1"}, {"T1"}, {}},
    };
    for (const auto& c : cases) {
        std::string trace;
        for (const auto& k : c.clicks) trace += k + " ";
        SCOPED_TRACE(trace);
        // One row is enough, because these cases only look at which options are selected and
        // enabled.
        PracticePupil pupil(1);
        pupil.configure(c.clicks);
        const Form& f = pupil.configurar()->form();
        for (const auto& s : c.selected) EXPECT_TRUE(f[s].selected) << s;
        for (const auto& d : c.disabled) EXPECT_FALSE(f.effectivelyEnabled(d)) << d;
        // After Total the partial frame is disabled, so the enabled checks below apply only to
        // partial selections.
        if (c.clicks.front() == "Total") continue;
        // Each of T2, M3 and FrameParcial that is not expected to be disabled must be enabled,
        // which catches locks that linger.
        for (const char* other : {"T2", "M3", "FrameParcial"}) {
            if (std::find(c.disabled.begin(), c.disabled.end(), other) == c.disabled.end()) {
                EXPECT_TRUE(f.effectivelyEnabled(other)) << other;
            }
        }
    }
}

TEST(PracticeConfiguration, StartingWithoutChoiceOrWithoutQuestions) {
    // Only first-conjugation active questions exist.
    PracticePupil pupil({{1, 1}, {1, 2}, {1, 7}});
    pupil.configure({"Command3"});
    // Starting with no option chosen gives kNothingChosen and opens no exercise.
    EXPECT_EQ(pupil.messages(), std::vector<std::string>{kNothingChosen});
    EXPECT_EQ(pupil.practicar(), nullptr);

    pupil.configure({"Parcial", "C6", "Command3"});
    // C6 matches none of the rows, since all have CLAVE1 = 1, so the start is refused with
    // kNoQuestions.
    EXPECT_EQ(pupil.messages(), std::vector<std::string>{kNoQuestions});
    EXPECT_EQ(pupil.practicar(), nullptr);

    // A partial selection with nothing else touched takes every default.
    pupil.configure({"C7", "Command3"});
    // Starting with C7 alone selects all three rows of the file.
    ASSERT_NE(pupil.practicar(), nullptr);
    const Form& f = pupil.configurar()->form();
    for (const char* d : {"C7", "M4", "T3", "V3"}) EXPECT_TRUE(f[d].selected) << d;
    EXPECT_EQ(pupil.shown("Label8"), "Se han seleccionado 3 preguntas");

    // Active indicative of the first conjugation: the two indicative rows.
    pupil.configure({"C1", "M1", "T1", "V1", "Command3"});
    // Classes 1 and 2 qualify under C1, M1, T1, V1 and class 7 does not, which leaves 2 of the 3
    // rows.
    EXPECT_EQ(pupil.shown("Label8"), "Se han seleccionado 2 preguntas");
}

// Enter on an option starts the exercise as the start button does; the
// configuration steps aside (minimised) for it and the command bar brings it back.
TEST(PracticeConfiguration, EnterStartsAndTheWindowStepsAside) {
    PracticePupil pupil;
    pupil.configure({"Total"});
    // Enter is delivered through Session::act, like a click, here on the Total option.
    pupil.session().act(*pupil.configurar(), [](Screen& s) { s.onKeyEnter("Total"); });
    ASSERT_NE(pupil.practicar(), nullptr);
    EXPECT_EQ(pupil.configurar()->windowState, WindowState::Minimised);
    pupil.openConfiguration();
    // Reopening from the main window restores the minimised configuration and leaves the running
    // exercise in place.
    EXPECT_EQ(pupil.configurar()->windowState, WindowState::Normal);
    EXPECT_NE(pupil.practicar(), nullptr);  // the exercise goes on
}

// ---------------------------------------------------------------- serving

TEST(PracticeServing, SmallSelectionInOrderThenExhausted) {
    // Twenty rows make a small selection, served in file order. The random value and clock are set
    // to show that they do not change that order.
    PracticePupil pupil(20);
    pupil.randoms = {0.9};
    pupil.seconds = 7;
    pupil.startAll();
    EXPECT_EQ(pupil.shown("Label2"), "P0");
    for (int i = 1; i < 20; ++i) {
        pupil.exercise({"1", "next"});
        EXPECT_EQ(pupil.shown("Label2"), "P" + std::to_string(i));
    }
    // Drains the messages so the next check sees only what the last request produced.
    pupil.messages();
    // Asking past the last row keeps the last question shown and only reports kNoMoreQuestions.
    // Finalizar stays usable to end the run.
    pupil.exercise({"2", "next"});
    EXPECT_EQ(pupil.messages(), std::vector<std::string>{kNoMoreQuestions});
    EXPECT_EQ(pupil.shown("Label2"), "P19");
    EXPECT_TRUE(pupil.practicar()->form().effectivelyEnabled("Finalizar"));
}

// Enter asks for the next question once the question shown is answered, and does nothing
// before.
TEST(PracticeServing, EnterAfterAnAnswerGoesToTheNextQuestion) {
    PracticePupil pupil(20);
    pupil.startAll();
    auto enter = [&] {
        pupil.session().act(*pupil.practicar(), [](Screen& s) { s.onKeyEnter("Option1"); });
    };
    EXPECT_EQ(pupil.shown("Label2"), "P0");
    // Before any answer, Enter leaves the question unchanged.
    enter();
    EXPECT_EQ(pupil.shown("Label2"), "P0");
    pupil.exercise({"1"});
    enter();
    EXPECT_EQ(pupil.shown("Label2"), "P1");
    // The new question starts with no option selected.
    EXPECT_FALSE(pupil.practicar()->form()["Option1"].selected);
}

TEST(PracticeServing, MediumSelectionByTheClock) {
    // Forty-five rows make the medium selection the test is named for. After the first question
    // the randoms queue is empty, and the fixture then returns 0.0, so only `seconds` changes
    // between the requests below.
    PracticePupil pupil(45);
    pupil.randoms = {0.5};  // 0.5 x 45 + 0 = 22.5: the even neighbour, 22
    pupil.startAll();
    EXPECT_EQ(pupil.shown("Label2"), "P22");
    pupil.seconds = 20;
    pupil.exercise({"1", "next"});
    EXPECT_EQ(pupil.shown("Label2"), "P20");
    pupil.seconds = 50;
    pupil.exercise({"1", "next"});
    EXPECT_EQ(pupil.shown("Label2"), "P25");
    pupil.seconds = 45;  // no position 45: one row back from the question just answered
    pupil.exercise({"1", "next"});
    EXPECT_EQ(pupil.shown("Label2"), "P24");
    pupil.seconds = 0;
    pupil.exercise({"1", "next"});
    EXPECT_EQ(pupil.shown("Label2"), "P0");
    pupil.seconds = 45;  // back one from the first: before the start, so the first again
    pupil.exercise({"1", "next"});
    EXPECT_EQ(pupil.shown("Label2"), "P0");
    pupil.seconds = 51;  // 25.5: the even neighbour, 26
    pupil.exercise({"1", "next"});
    EXPECT_EQ(pupil.shown("Label2"), "P26");
}

TEST(PracticeServing, LargeSelectionAtRandom) {
    // Each position is random × rows + seconds, rounded half to even. When that row does not
    // exist, the seconds alone are used.
    PracticePupil pupil(100);
    pupil.seconds = 30;
    pupil.randoms = {0.25, 0.70, 0.99, 0.125};
    pupil.startAll();
    EXPECT_EQ(pupil.shown("Label2"), "P55");  // 25 + 30
    pupil.exercise({"1", "next"});
    EXPECT_EQ(pupil.shown("Label2"), "P30");  // 100: no such row, so the seconds
    pupil.exercise({"1", "next"});
    EXPECT_EQ(pupil.shown("Label2"), "P30");  // 129: again the seconds
    pupil.exercise({"1", "next"});
    EXPECT_EQ(pupil.shown("Label2"), "P42");  // 42.5: the even neighbour
    // The first question of a selection of 30 or more rows when neither
    // position exists stays on the last row.
    PracticePupil last(40);
    last.seconds = 50;
    last.randoms = {0.9};
    last.startAll();
    EXPECT_EQ(last.shown("Label2"), "P39");
}

// ----------------------------------------------------------------- answers

TEST(PracticeAnswers, VerdictsCountsAndMark) {
    PracticePupil pupil(40);
    // Level 0 leaves the level unchosen, so the first answer is refused and nothing is counted.
    pupil.startAll(0);
    pupil.exercise({"1"});
    EXPECT_EQ(pupil.messages(), std::vector<std::string>{kChooseLevel});
    EXPECT_FALSE(pupil.practicar()->form()["Option1"].selected);
    EXPECT_EQ(pupil.run().tallies.total(), 0);

    pupil.exercise({"Nivel3"});
    // Choosing a level locks the other level buttons, and Siguiente waits for an answer.
    EXPECT_FALSE(pupil.practicar()->form().effectivelyEnabled("Nivel1"));
    EXPECT_FALSE(pupil.practicar()->form().effectivelyEnabled("Nivel2"));
    EXPECT_FALSE(pupil.practicar()->form().effectivelyEnabled("Siguiente"));

    // Option 1 is right in every row of the fixture's lesson file.
    pupil.exercise({"1"});
    EXPECT_EQ(pupil.shown("Mensaje"), "¡CORRECTA!");
    EXPECT_FALSE(pupil.visible("Indicacion"));
    EXPECT_FALSE(pupil.practicar()->form().effectivelyEnabled("Option2"));
    EXPECT_TRUE(pupil.practicar()->form().effectivelyEnabled("Siguiente"));
    pupil.exercise({"1"});  // the answer given, clicked again: not counted twice
    EXPECT_EQ(pupil.run().tallies.correct, 1);

    pupil.exercise({"next", "3"});
    EXPECT_EQ(pupil.shown("Mensaje"), "¡INCORRECTA!");
    EXPECT_TRUE(pupil.visible("Indicacion"));
    // A wrong answer reveals the hint and shows the right option number, 1, in Correct.
    EXPECT_EQ(pupil.shown("Correct"), "1");
    EXPECT_EQ(pupil.shown("numero"), pupil.shown("Label3"));

    pupil.exercise({"next", "4"});
    // Option 4 gives the ERA FÁCIL verdict, counts as unanswered (nada) and disables the answer
    // options.
    EXPECT_EQ(pupil.shown("Mensaje"), "¡ERA FÁCIL!");
    EXPECT_TRUE(pupil.visible("numero"));
    for (const char* o : {"Option1", "Option2", "Option3"})
        EXPECT_FALSE(pupil.practicar()->form().effectivelyEnabled(o)) << o;

    pupil.exercise({"next", "1"});
    // The tallies are now 2 correct, 1 wrong and 1 unanswered, which is the {2, 1, 1} scoring
    // case. Hence 50%, 25% and the level 3 mark of 3.75.
    EXPECT_EQ(pupil.shown("positivo"), "2");
    EXPECT_EQ(pupil.shown("negativo"), "1");
    EXPECT_EQ(pupil.shown("nada"), "1");
    EXPECT_EQ(pupil.shown("NumeroPreguntas"), "4");
    EXPECT_EQ(pupil.shown("base"), "50%");
    EXPECT_EQ(pupil.shown("base2"), "25%");
    EXPECT_EQ(pupil.shown("Gauge3"), "25");
    EXPECT_EQ(pupil.shown("Nota"), "3.75");

    // The verdict blinks while the timer runs.
    const bool before = pupil.practicar()->form()["Mensaje"].enabled;
    pupil.session().act(*pupil.practicar(), [](Screen& s) { s.onTimer("Reloj"); });
    EXPECT_NE(pupil.practicar()->form()["Mensaje"].enabled, before);
}

TEST(PracticeAnswers, CountsOutliveTheExerciseAndFinalizarClosesBoth) {
    // Three rows of verb class 1, form class 1, and two rows of verb class 2, form class 13.
    PracticePupil pupil({{1, 1}, {1, 1}, {1, 1}, {2, 13}, {2, 13}});
    pupil.startAll(2);
    pupil.exercise({"1", "next", "2"});
    auto* padre = pupil.session().mainWindow();
    // Salir on the main window stays disabled while an exercise runs.
    EXPECT_FALSE(padre->form()["Salir"].enabled);
    pupil.messages();
    // The mark is captured before Finalizar because the closing message embeds it.
    const std::string mark = pupil.shown("Nota");
    ASSERT_FALSE(mark.empty());
    pupil.exercise({"Finalizar"});
    // It ends with the mark and the counts in words.
    EXPECT_EQ(pupil.messages(),
              std::vector<std::string>{"Ejercicio terminado.\n\nCalificación: " + mark +
                                       " sobre 10.\n2 preguntas: 1 acierto, 1 fallo y 0 sin "
                                       "contestar."});
    EXPECT_EQ(pupil.practicar(), nullptr);
    EXPECT_EQ(pupil.configurar(), nullptr);
    EXPECT_TRUE(padre->form()["Salir"].enabled);

    // A new selection: the earlier counts are shown at once, without a mark.
    pupil.openConfiguration();
    // V2 keeps only the two class-13 rows, and the tallies from the finished exercise carry over
    // into the new one.
    pupil.configure({"Parcial", "V2", "Command3"});
    EXPECT_EQ(pupil.shown("Label8"), "Se han seleccionado 2 preguntas");
    EXPECT_EQ(pupil.shown("positivo"), "1");
    EXPECT_EQ(pupil.shown("negativo"), "1");
    EXPECT_EQ(pupil.shown("base"), "50%");
    EXPECT_EQ(pupil.shown("Nota"), "");
    // The level resets to 0, so no mark is shown until a level is chosen.
    EXPECT_EQ(pupil.practicar()->level(), 0);
    pupil.exercise({"Nivel1", "1"});
    EXPECT_EQ(pupil.shown("NumeroPreguntas"), "3");
    // Three answers, 2 correct and 1 wrong, make the {2, 1, 0} case, so the level 1 mark is 6.66.
    EXPECT_EQ(pupil.shown("Nota"), "6.66");

    // Closing the configuration window takes the exercise with it.
    pupil.session().close(pupil.configurar());
    EXPECT_EQ(pupil.practicar(), nullptr);
}

TEST(PracticeAnswers, LimitOfOneRunAcrossReopenings) {
    PracticePupil pupil(40);
    // Presetting 326 correct and 5 wrong puts the run one answer short of the limit.
    pupil.run().tallies = {326, 5, 0};
    pupil.startAll();
    EXPECT_EQ(pupil.shown("positivo"), "326");
    auto* padre = pupil.session().mainWindow();
    EXPECT_FALSE(padre->form()["Salir"].enabled);
    pupil.messages();
    // This answer brings the total to 332, which triggers the limit message, and the answer is
    // still counted.
    pupil.exercise({"1"});
    // The last answer counts in the mark, which the message gives with the counts.
    EXPECT_EQ(pupil.messages(),
              std::vector<std::string>{std::string(practice::kLimitReached) +
                                       "\n\nCalificación: " + pupil.shown("Nota") +
                                       " sobre 10.\n332 preguntas: 327 aciertos, 5 fallos y 0 sin "
                                       "contestar."});
    EXPECT_NE(pupil.shown("Nota"), "");
    EXPECT_EQ(pupil.shown("NumeroPreguntas"), "332");
    EXPECT_EQ(pupil.shown("positivo"), "327");
    // The timer stops and Salir is enabled again, while Finalizar stays available.
    EXPECT_FALSE(pupil.practicar()->form()["Reloj"].enabled);
    EXPECT_TRUE(padre->form()["Salir"].enabled);
    EXPECT_TRUE(pupil.practicar()->form().effectivelyEnabled("Finalizar"));

    // Past the limit, answers are refused and the counts do not change.
    pupil.exercise({"next", "2"});
    EXPECT_EQ(pupil.messages(), std::vector<std::string>{practice::kLimitReached});
    EXPECT_EQ(pupil.run().tallies.wrong, 5);

    // A new opening says so at once and counts nothing.
    pupil.configure({"Command3"});
    // Starting again reports the limit at once, and answers in the new exercise still count
    // nothing.
    EXPECT_EQ(pupil.messages(), std::vector<std::string>{practice::kLimitReached});
    EXPECT_TRUE(padre->form()["Salir"].enabled);
    pupil.exercise({"Nivel1", "4"});
    EXPECT_EQ(pupil.run().tallies.unanswered, 0);
    EXPECT_EQ(pupil.run().tallies.correct, 327);
}

}  // namespace
}  // namespace latin::practice

namespace latin::practice {
namespace {

// Moving the pointer over a control writes its hint to the main window's BarraEstado status bar.
// Some controls also show the floating Clip caption.
TEST(PracticeHints, StartButtonTipAndFrameHints) {
    testing::PracticePupil pupil(3);
    auto& c = *pupil.configurar();
    const auto hint = [&](Screen& s, const std::string& control) {
        pupil.session().act(s, [&](Screen& x) { x.onPointerMove(control); });
        return pupil.session().mainWindow()->form()["BarraEstado"].text;
    };
    EXPECT_EQ(hint(c, "Command3"), "Pulsa después de haber hecho una selección.");
    EXPECT_TRUE(c.form()["Clip"].visible);
    EXPECT_EQ(c.form()["Clip"].text, " Comenzar el ejercicio ");
    EXPECT_EQ(hint(c, "Frame5"),
              "VOZ: Debes seleccionar una sola opción de las tres que se presentan.");
    // Moving onto Frame5 keeps the Clip caption shown. Moving onto FrameParcial, whose hint is
    // empty, hides it.
    EXPECT_TRUE(c.form()["Clip"].visible);
    EXPECT_EQ(hint(c, "FrameParcial"), "");
    EXPECT_FALSE(c.form()["Clip"].visible);

    pupil.startAll();
    auto& p = *pupil.practicar();
    EXPECT_EQ(hint(p, "Frame7"), "Selección de 'NIVEL' que repercutirá en la 'CALIFICACIÓN'.");
    EXPECT_EQ(hint(p, "Siguiente"), "Pulsa para pasar a la siguiente pregunta");
    // An empty control name clears the status bar.
    EXPECT_EQ(hint(p, ""), "");
}

}  // namespace
}  // namespace latin::practice
