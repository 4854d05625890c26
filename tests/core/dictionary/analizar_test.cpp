// "¿Qué forma es?": typing a form lists its analyses, the chosen one shows its entry, and the
// two buttons take the pupil to the screen that teaches it or to the dictionary.
#include "core/dictionary/analizar.hpp"

#include <gtest/gtest.h>

#include "core/dictionary/analyse_command.hpp"
#include "core/shell/cli.hpp"
#include "core/shell/shell_screens.hpp"

namespace latin::dictionary {
namespace {

// One data folder, the build's test data, is used by every test here; the form index is got
// through formIndexFor over these paths, so all tests read the same index.
const DataPaths kPaths{QUIRENDA_TEST_DATA_DIR};

// Turns each call to the lesson screens into one line, "screen" with the headword, the description
// and the analysis code, or "dictionary" with the headword, so a test checks the whole order of
// calls with a single comparison.
struct Recorded : LessonScreens {
    std::vector<std::string> calls;
    void showOnScreen(const Lemma& l, const Analysis& a, const std::string& d) override {
        calls.push_back("screen " + l.headword + " " + d + " " + std::to_string(a.code));
    }
    void showInDictionary(const std::string& headword) override {
        calls.push_back("dictionary " + headword);
    }
};

// Each test gets a fresh Analizar over the shared index and its own recorder. messages() takes the
// pending effects and keeps only the ShowMessage texts; because it takes them, each call sees only
// what was produced since the previous one.
struct AnalizarTest : ::testing::Test {
    std::shared_ptr<Recorded> screens = std::make_shared<Recorded>();
    Analizar a{[]() -> const FormIndex& { return formIndexFor(kPaths); }, screens};
    std::vector<std::string> messages() {
        std::vector<std::string> out;
        for (auto& e : a.takeEffects())
            if (auto* m = std::get_if<ShowMessage>(&e)) out.push_back(m->text);
        return out;
    }
};

// What the getting of the index had to say (its file was built instead of mapped) is shown to
// the pupil once, with the first answer, which is the same.
TEST(Analizar, TheIndexNoticeIsShownOnceBesideTheAnswers) {
    // The notice getter counts its calls and gives the notice only on the first, so the loop's two
    // identical runs tell whether the notice is shown once or repeated.
    int asked = 0;
    Analizar a{[]() -> const FormIndex& { return formIndexFor(kPaths); },
               std::make_shared<Recorded>(),
               [&asked] {
                   return ++asked == 1 ? std::string("Aviso: índice construido") : std::string();
               }};
    auto messages = [&] {
        std::vector<std::string> out;
        for (auto& e : a.takeEffects())
            if (auto* m = std::get_if<ShowMessage>(&e)) out.push_back(m->text);
        return out;
    };
    for (int i = 0; i < 2; ++i) {
        a.onTextChanged("Text1", "Rosae");
        a.onKeyEnter("Text1");
        // Both runs give the same three readings, so only the message list tells the first run
        // from the second.
        EXPECT_EQ(a.form()["Resultado"].text, "3 lecturas posibles:");
        EXPECT_EQ(messages(), i == 0 ? std::vector<std::string>{"Aviso: índice construido"}
                                     : std::vector<std::string>{});
    }
}

TEST_F(AnalizarTest, AFormListsEveryAnalysisAndShowsTheFirst) {
    a.onTextChanged("Text1", "Rosae");
    a.onKeyEnter("Text1");
    const Form& f = a.form();
    EXPECT_EQ(f["Resultado"].text, "3 lecturas posibles:");
    ASSERT_EQ(f["Lista"].items.size(), 3u);
    EXPECT_EQ(f["Lista"].items[0],
              "Ros-a-e   ·   Rosa (Sustantivo (1ª declinación)): genitivo singular");
    EXPECT_EQ(f["Lista"].listIndex, 0);
    EXPECT_EQ(f["Forma"].text, "Ros-a-e  —  genitivo singular");
    EXPECT_NE(f["Entrada"].text.find("Rosa"), std::string::npos);
    EXPECT_TRUE(f["VerPantalla"].enabled);
    EXPECT_TRUE(f["VerDiccionario"].enabled);

    // Setting the list index and then clicking the list is how a pupil's choice reaches Analizar;
    // the panel then shows the third reading, and VerPantalla passes that reading, whose code is
    // 0, to the screens.
    a.form()["Lista"].listIndex = 2;
    a.onClick("Lista");
    EXPECT_EQ(a.form()["Forma"].text, "Ros-a-e  —  nominativo y vocativo plural");
    a.onClick("VerPantalla");
    a.onClick("VerDiccionario");
    EXPECT_EQ(screens->calls,
              (std::vector<std::string>{"screen ROSA nominativo y vocativo plural 0",
                                        "dictionary ROSA"}));
}

TEST_F(AnalizarTest, TheBoxKeepsTheFocusSoThatEnterAnalysesTheNextForm) {
    // The three forms cover two with readings and one with none; in every case the focus stays in
    // Text1 and no screen is asked to open.
    for (const char* form : {"amabantur", "Rosae", "xyzzy"}) {
        a.onTextChanged("Text1", form);
        a.onKeyEnter("Text1");
        EXPECT_EQ(a.form().focus, "Text1") << form;
    }
    EXPECT_TRUE(screens->calls.empty());
    // Marks are no part of the spelling.
    a.onTextChanged("Text1", "amābantur");
    a.onKeyEnter("Text1");
    EXPECT_EQ(a.form()["Resultado"].text, "1 lectura posible:");
}

TEST_F(AnalizarTest, APastedSentenceIsAnalysedWordByWord) {
    // The comma and the full stop are dropped and three words are analysed: 4 readings in all,
    // with "xyzzy" named as the word that has none, and each line begins with its word and a
    // colon.
    a.onTextChanged("Text1", "Rosae, xyzzy amabantur.");
    a.onKeyEnter("Text1");
    const Form& f = a.form();
    EXPECT_EQ(f["Resultado"].text,
              "4 lecturas posibles de 3 palabras (sin ninguna lectura: xyzzy):");
    ASSERT_EQ(f["Lista"].items.size(), 4u);
    EXPECT_EQ(f["Lista"].items[0],
              "Rosae:   Ros-a-e   ·   Rosa (Sustantivo (1ª declinación)): genitivo singular");
    EXPECT_EQ(f["Lista"].items[3].rfind("amabantur:   ", 0), 0u);
    EXPECT_EQ(f.focus, "Text1");
    // Enter on the list, with the fourth line chosen, opens the amabantur reading just as the
    // button would.
    a.form()["Lista"].listIndex = 3;
    a.onKeyEnter("Lista");
    EXPECT_EQ(
        screens->calls,
        (std::vector<std::string>{
            "screen AMO Pretérito imperfecto de indicativo pasivo, 3ª persona del plural 221"}));
    // When none of the words has a reading the result is kNoAnalysisOfWords, not the single-word
    // kNoAnalysis.
    a.analyse("xyzzy qwerty");
    EXPECT_EQ(a.form()["Resultado"].text, kNoAnalysisOfWords);
}

TEST_F(AnalizarTest, NothingFoundOrNothingTyped) {
    a.analyse("xyzzy");
    EXPECT_EQ(a.form()["Resultado"].text, kNoAnalysis);
    EXPECT_TRUE(a.form()["Lista"].items.empty());
    // VerPantalla is disabled with no reading, and clicking it anyway calls no screen.
    EXPECT_FALSE(a.form()["VerPantalla"].enabled);
    a.onClick("VerPantalla");
    EXPECT_TRUE(screens->calls.empty());
    // Drains the effects left by the first search, so the next check sees only the blank input's
    // message.
    messages();
    a.analyse("   ");
    EXPECT_EQ(messages(), (std::vector<std::string>{kEmptyForm}));
}

TEST_F(AnalizarTest, EnterOnTheListShowsTheFormOnItsScreen) {
    a.analyse("amabantur");
    // Enter on the list with the first reading selected after the search opens that reading's
    // screen without any click.
    a.onKeyEnter("Lista");
    EXPECT_EQ(
        screens->calls,
        (std::vector<std::string>{
            "screen AMO Pretérito imperfecto de indicativo pasivo, 3ª persona del plural 221"}));
}

// Through the session, as the program does it: the personal forms screen opens with the verb
// typed and the form's tense, mood and voice chosen.
TEST(AnalizarSession, ShowsAVerbFormOnThePersonalFormsScreen) {
    // cli::Run builds a whole session over the data, so the buttons open the real lesson screens
    // instead of a recorder.
    cli::Run run(kPaths);
    Screen* s = run.session.open(kAnalizar);
    ASSERT_NE(s, nullptr);
    auto& analizar = static_cast<Analizar&>(*s);
    analizar.analyse("amabantur");
    // Clicking through run sends the click through the session, which opens the personal forms
    // screen; the test then reads that screen's boxes and options.
    run.click(analizar, "VerPantalla");
    Screen* verb = run.session.find(screens::kDescriptivo);
    ASSERT_NE(verb, nullptr);
    EXPECT_EQ(verb->form()["Text1"].text, "Amo");
    EXPECT_EQ(verb->form()["TemaPresente"].text, "AMA-");
    EXPECT_TRUE(verb->form()["Imperfecto"].selected);
    EXPECT_TRUE(verb->form()["Indicativo"].selected);
    EXPECT_TRUE(verb->form()["Pasiva"].selected);
}

// A non-personal form opens the non-personal forms screen with the verb typed and the form's
// class, tense and voice chosen, as the pupil would choose them.
TEST(AnalizarSession, ShowsANonPersonalFormOnItsScreen) {
    // Each case names the line to choose in the list by a fragment of its text, and what the
    // non-personal forms screen must show for it.
    struct Case {
        const char* form;
        const char* reading;  // the line chosen in the list
        const char* cls;
        const char* tense;
        const char* voice;
        const char* shown;  // a row of the screen
    };
    const Case kCases[] = {
        {"amatarum", "participio de perfecto pasivo", "Participio", "Perfecto", "Pasiva",
         "AMAT-US"},
        {"amantium", "participio de presente activo", "Participio", "Presente", "Activa",
         "AMA-NS (<nt+s)"},
        {"amaturum", "participio de futuro activo", "Participio", "Futuro", "Activa", "AMAT-UR-US"},
        {"amavisse", "infinitivo de perfecto activo", "Infinitivo", "Perfecto", "Activa",
         "AMAV-ISSE"},
        {"amatu", "supino segundo", "Supino", "Futuro", "Pasiva", "AMAT-U"},
        {"amandi", "gerundio", "Gerundio", "Presente", "Activa", "AMA-ND-I"},
    };
    for (const Case& c : kCases) {
        cli::Run run(kPaths);
        auto& analizar = static_cast<Analizar&>(*run.session.open(kAnalizar));
        analizar.analyse(c.form);
        auto& list = analizar.form()["Lista"];
        // Chooses the first line of the list that contains the reading, as a pupil would by
        // clicking it.
        for (std::size_t i = 0; i < list.items.size(); ++i)
            if (list.items[i].find(c.reading) != std::string::npos) {
                list.listIndex = static_cast<int>(i);
                break;
            }
        // The click on the list makes the chosen line the current reading before VerPantalla sends
        // it.
        run.click(analizar, "Lista");
        run.click(analizar, "VerPantalla");
        Screen* np = run.session.find(screens::kNoPersonales);
        ASSERT_NE(np, nullptr) << c.form;
        const Form& f = np->form();
        EXPECT_EQ(f["Text1"].text, "Amo") << c.form;
        for (const char* option : {c.cls, c.tense, c.voice})
            EXPECT_TRUE(f[option].selected) << c.form << " " << option;
        // The expected row may stand in either LaForma1 or LaForma, so either one matching is
        // accepted.
        EXPECT_TRUE(f["LaForma1"].text == c.shown || f["LaForma"].text == c.shown) << c.form;
    }
}

TEST(AnalizarSession, ShowsANounOnTheNounScreenAndAHeadwordInTheDictionary) {
    cli::Run run(kPaths);
    auto& analizar = static_cast<Analizar&>(*run.session.open(kAnalizar));
    analizar.analyse("regum");
    run.click(analizar, "VerPantalla");
    Screen* noun = run.session.find(screens::kAprender);
    ASSERT_NE(noun, nullptr);
    // The genitive plural "regum" opens the noun screen with the word declined, the stem and
    // ending split as "Reg- -um".
    EXPECT_EQ(noun->form()["GenitivoPlural"].text, "Reg- -um");
    run.click(analizar, "VerDiccionario");
    Screen* d = run.session.find(screens::kDiccionario);
    ASSERT_NE(d, nullptr);
    // The dictionary is given the headword of the reading, so "regum" puts "Rex" in the
    // dictionary's search box.
    EXPECT_EQ(d->form()["Text1"].text, "Rex");
}

}  // namespace
}  // namespace latin::dictionary
