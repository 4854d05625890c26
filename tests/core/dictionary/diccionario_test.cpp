// The dictionary window as a pupil uses it, over the real dictionary file.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "core/dictionary/diccionario.hpp"
#include "core/shell/cli.hpp"
#include "core/shell/shell_screens.hpp"
#include "data/database.hpp"

namespace latin::dictionary {
namespace {

// Each test gets a new session over the test data, so the dictionary starts loaded and minimised
// every time.
class DictionaryTest : public ::testing::Test {
  protected:
    DictionaryTest() : run(DataPaths{QUIRENDA_TEST_DATA_DIR}) {}

    Diccionario& dict() {
        return *static_cast<Diccionario*>(run.session.find(screens::kDiccionario));
    }
    // c() and text() read the dictionary's live form, so each call sees the state left by the last
    // action.
    const Control& c(const char* name) { return dict().form()[name]; }
    const std::string& text(const char* name) { return c(name).text; }
    void click(const std::string& name) { run.click(dict(), name); }
    // Every action goes through run.act, so the recorder receives whatever events it causes, such
    // as messages, prints or clipboard copies.
    void type(const std::string& t) {
        run.act(dict(), [&](Screen& s) { s.onTextChanged("Text1", t); });
    }
    void enter(const std::string& control) {
        run.act(dict(), [&](Screen& s) { s.onKeyEnter(control); });
    }
    void search(const std::string& word) {
        type(word);
        enter("Text1");
    }
    // Searches a word and shows the entry it selects.
    void show(const std::string& word) {
        search(word);
        enter("ListaPalabras");
    }
    // Puts the highlight on the given line of the search-order list and then clicks it, the two
    // steps a pupil's click makes.
    void clickRecent(int line) {
        run.act(dict(), [&](Screen& s) {
            s.form()["UltimasPalabrasBusqueda"].listIndex = line;
            s.onClick("UltimasPalabrasBusqueda");
        });
    }
    // Gives the empty string when nothing is selected, that is when listIndex is below zero.
    std::string selectedWord() {
        const Control& list = c("ListaPalabras");
        return list.listIndex < 0 ? std::string()
                                  : list.items[static_cast<std::size_t>(list.listIndex)];
    }
    // Keeps only the "message" events but clears all the recorded events, so a later call starts
    // fresh.
    std::vector<std::string> messages() {
        std::vector<std::string> out;
        for (const auto& e : run.recorder.events)
            if (e.kind == "message") out.push_back(e.text);
        run.recorder.events.clear();
        return out;
    }
    // Unlike messages(), this leaves the recorded events in place, so several kinds can be read
    // from one action.
    std::vector<std::string> events(const char* kind) {
        std::vector<std::string> out;
        for (const auto& e : run.recorder.events)
            if (e.kind == kind) out.push_back(e.text);
        return out;
    }
    // Headwords of the file whose code satisfies the test, proper-cased.
    template <class Test>
    std::size_t rowsWhere(Test test) {
        const auto db = data::Database::open(DataPaths{QUIRENDA_TEST_DATA_DIR}.dictionary());
        auto rs = db.select("tabladic");
        std::size_t n = 0;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) n += test(std::stoi(rs.field("CLAVE1")));
        return n;
    }

    cli::Run run;
};

TEST_F(DictionaryTest, LoadsEveryHeadwordMinimisedWithTheAllWordsFolderOpen) {
    const std::size_t all = rowsWhere([](int) { return true; });
    // With the "T." folder open the window lists one line per row of the file.
    EXPECT_EQ(dict().wordList().size(), all);
    EXPECT_EQ(std::vector<std::string>(dict().wordList().begin(), dict().wordList().begin() + 3),
              (std::vector<std::string>{"A", "Ab", "Abalieno"}));
    EXPECT_EQ(text("NumeroRegistros"),
              "  Se han seleccionado " + std::to_string(all) + " palabras");
    EXPECT_TRUE(c("NumeroRegistros").visible);
    EXPECT_EQ(dict().windowState, WindowState::Minimised);
    EXPECT_EQ(dict().form().caption, "Diccionario \"LATÍN-CASTELLANO\".-");
    // The open folder shows an empty caption while closed folders show their letter: "T." is open
    // here and blank, "V." is closed.
    EXPECT_TRUE(c("Command2").selected);
    EXPECT_EQ(text("Command2"), "");
    EXPECT_EQ(text("Command5"), "V.");
    EXPECT_FALSE(c("Command5").selected);
    // Searching and printing start disabled until a word is typed or a word is remembered;
    // ordering is enabled from the start.
    for (const char* off : {"BuscarA", "ImprimirA", "OBusqueda"})
        EXPECT_FALSE(c(off).enabled) << off;
    EXPECT_TRUE(c("OrdenarA").enabled);
    EXPECT_TRUE(c("opcVer").selected && c("opcOrdenBusqueda").selected && c("OpcBarra").selected);
    EXPECT_FALSE(c("opcOrdenAlfabetico").selected);
    EXPECT_EQ(dict().recentListView(), RecentListView::SearchOrder);
    EXPECT_FALSE(c("Clase").visible || c("MorfoA").visible);
    // The main window's dictionary pair shows the loaded dictionary.
    EXPECT_TRUE(run.session.mainWindow()->form()["SSCommand1"].visible);
    EXPECT_FALSE(run.session.mainWindow()->form()["SSCommand2"].visible);
}

TEST_F(DictionaryTest, FirstDeclensionListsOnlyItsNounsAndEmptiesThePanel) {
    show("puer");
    ASSERT_TRUE(c("MorfoA").visible);
    // Choosing the first declension lists only rows with code 11, opens the "S." folder in place
    // of "T." and empties the entry panel, while the recent lists are kept.
    click("OpcPrimeraD");
    const std::size_t first = rowsWhere([](int code) { return code == 11; });
    EXPECT_EQ(dict().wordList().size(), first);
    EXPECT_EQ(text("NumeroRegistros"),
              "Resultado de la búsqueda: " + std::to_string(first) + " sust. (1ª decl.)");
    EXPECT_TRUE(c("Command3").selected);
    EXPECT_EQ(text("Command3"), "");
    EXPECT_FALSE(c("Command2").selected);
    EXPECT_EQ(text("Command2"), "T.");
    for (const char* empty : {"Text1", "Caracteristica", "Traduccion", "Clase"})
        EXPECT_EQ(text(empty), "") << empty;
    EXPECT_FALSE(c("MorfoA").visible);
    EXPECT_EQ(c("UltimasPalabrasBusqueda").items.size(), 1u);  // the recent lists stay

    // The open "S." folder lists the whole group when the list holds part of it...
    click("Command3");
    const std::size_t nouns = rowsWhere([](int code) { return code > 10 && code < 20; });
    EXPECT_EQ(dict().wordList().size(), nouns);
    EXPECT_EQ(text("NumeroRegistros"),
              "  Resultado de la búsqueda: " + std::to_string(nouns) + " sustantivos");
    // ...and does nothing once it holds all of it (a reload would empty Text1).
    type("ros");
    click("Command3");
    EXPECT_EQ(text("Text1"), "ros");
    EXPECT_TRUE(c("Command3").selected);
    EXPECT_EQ(text("Command3"), "");
}

TEST_F(DictionaryTest, WhichSelectionsRunAgain) {
    struct Case {
        std::vector<std::string> before;  // selections made first
        std::string control;
        bool reloads;
    };
    // Every case starts from OpcTodo and the open "T." folder, makes its earlier selections, types
    // "zz" and then makes the selection under test; an emptied Text1 means the selection ran
    // again.
    const Case cases[] = {
        {{}, "Command2", false},  // "T." is open: never reloaded
        {{}, "OpcTodo", false},
        {{"OpcTerceraD"}, "OpcTerceraD", true},  // narrow entries always run
        {{"OpcTodosV"}, "OpcTodosV", false},     // the whole group is listed
        {{"OpcPrimeraC"}, "OpcTodosV", true},
        {{"OpcPrimeraC"}, "Command5", true},
        {{"OpcTodas"}, "Command6", false},
        {{"OpcTodosA"}, "Command3", true},  // a closed folder always runs
    };
    for (const auto& k : cases) {
        click("OpcTodo");
        click("Command2");
        for (const auto& b : k.before) click(b);
        type("zz");
        click(k.control);
        EXPECT_EQ(text("Text1").empty(), k.reloads) << k.control;
        // Whatever happened, exactly one folder is open.
        int open = 0;
        // Whatever ran or did not, exactly one folder of kFolders is selected afterwards.
        for (auto f : Diccionario::kFolders) open += c(std::string(f).c_str()).selected;
        EXPECT_EQ(open, 1) << k.control;
    }
}

TEST_F(DictionaryTest, BarsAndMinimising) {
    // The bar options toggle: a click hides the picture and removes the check mark, a second click
    // shows it again.
    click("OpcBarra");
    EXPECT_FALSE(c("Picture1").visible);
    EXPECT_FALSE(c("OpcBarra").selected);
    click("OpcBarra");
    EXPECT_TRUE(c("Picture1").visible);
    click("OpcHerramientas");
    EXPECT_FALSE(c("Picture2").visible);
    click("OpcHerramientas");
    EXPECT_TRUE(c("Picture2").visible);

    // SSCommand1 on the main window brings the minimised dictionary to its normal state.
    run.click(*run.session.mainWindow(), "SSCommand1");
    ASSERT_EQ(dict().windowState, WindowState::Normal);
    show("puer");
    // OpcSalir, Salir and Esc all minimise without clearing: the box keeps "Puer" and the recent
    // list its one line.
    click("OpcSalir");
    EXPECT_EQ(dict().windowState, WindowState::Minimised);
    EXPECT_EQ(text("Text1"), "Puer");
    EXPECT_EQ(c("UltimasPalabrasBusqueda").items.size(), 1u);
    run.click(*run.session.mainWindow(), "SSCommand1");
    click("Salir");
    EXPECT_EQ(dict().windowState, WindowState::Minimised);
    // Esc puts it away too, keeping what it showed.
    run.click(*run.session.mainWindow(), "SSCommand1");
    ASSERT_EQ(dict().windowState, WindowState::Normal);
    run.act(dict(), [](Screen& s) { s.onKeyEscape(); });
    EXPECT_EQ(dict().windowState, WindowState::Minimised);
    EXPECT_EQ(text("Text1"), "Puer");
}

TEST_F(DictionaryTest, AWordIsFoundAsItWasCopied) {
    // Macrons, accents and capitals as in a textbook, or the whole enunciado
    // as the dictionary writes it: the headword is found all the same.
    const std::pair<const char*, const char*> cases[] = {
        {"pŭer", "Puer"},          {"PUER", "Puer"},          {"púer", "Puer"},
        {"Dominus,-i", "Dominus"}, {"rosa, -ae, f.", "Rosa"}, {"amō, -ās, -āre", "Amo"},
    };
    for (const auto& [typed, headword] : cases) {
        search(typed);
        EXPECT_EQ(selectedWord(), headword) << typed;
        // The box keeps what was typed; only the list's selection moves to the headword.
        EXPECT_EQ(text("Text1"), typed);
        EXPECT_TRUE(messages().empty()) << typed;
    }
}

TEST_F(DictionaryTest, SearchSelectsTheFirstHeadwordBeginningWithTheWord) {
    // The blanks around the word are trimmed from the box, the first headword beginning with it is
    // selected, and the focus moves to the list; the entry is not shown until Enter on the list.
    search("   puer  ");
    EXPECT_EQ(text("Text1"), "puer");
    EXPECT_EQ(selectedWord(), "Puer");
    EXPECT_EQ(dict().form().focus, "ListaPalabras");
    EXPECT_EQ(text("Caracteristica"), "");  // shown only on Enter
    EXPECT_TRUE(c("BuscarA").enabled);
    // "puber" selects "Pubes", a headword that does not begin with "puber".
    search("puber");
    EXPECT_EQ(selectedWord(), "Pubes");
    search("v");
    EXPECT_EQ(selectedWord().substr(0, 1), "V");
    EXPECT_TRUE(messages().empty());

    // Blanks are no word; words not found leave the selection where it was.
    for (const char* blank : {"", "    "}) {
        search(blank);
        EXPECT_EQ(messages(),
                  (std::vector<std::string>{
                      "Debes introducir la palabra que deseas buscar, o bien elegir una de la "
                      "lista principal."}));
    }
    // A word not found keeps the earlier selection, a headword starting with "V", and puts the
    // focus back in the box.
    search("qwerty");
    EXPECT_EQ(messages(), std::vector<std::string>{"No existe esta palabra en este diccionario."});
    EXPECT_EQ(selectedWord().substr(0, 1), "V");
    EXPECT_EQ(dict().form().focus, "Text1");
    // After choosing prepositions only, a word outside that group gets the message about the
    // selection, not about the dictionary.
    click("opcPreposiciones");
    search("amo");
    EXPECT_EQ(messages(), std::vector<std::string>{"No existe esta palabra en esta selección."});
    search("sine");
    EXPECT_EQ(selectedWord(), "Sine");
    // A selection that lists only words beginning with the headword looked up ("amo" among
    // the nouns: Amor) says that it leaves the headword out.
    click("OpcTodasD");
    // The message for a word that is in the dictionary but outside the selection names the word
    // and sends the focus back to the box; "amor", which the selection holds, is found.
    search("amo");
    EXPECT_EQ(messages(), std::vector<std::string>{
                              "«Amo» está en el diccionario, pero no entre las palabras de esta "
                              "selección: elige «Todo» en el menú «Seleccionar» para buscarla "
                              "entre todas."});
    EXPECT_EQ(dict().form().focus, "Text1");
    search("amor");
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(selectedWord(), "Amor");
}

TEST_F(DictionaryTest, EveryHeadwordIsFoundByEnterAndByTheButton) {
    // Every headword is typed in turn, alternating Enter and the search button by index parity,
    // and must select the first line of the list that begins with it. A word equal to the one
    // before it is skipped, since its search selects the same line.
    const std::vector<std::string> words = dict().wordList();
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0 && words[i] == words[i - 1]) continue;
        const std::string expected =
            *std::find_if(words.begin(), words.end(),
                          [&](const std::string& w) { return w.starts_with(words[i]); });
        type(words[i]);
        if (i % 2)
            enter("Text1");
        else
            click("BuscarA");
        ASSERT_EQ(selectedWord(), expected) << words[i];
    }
    EXPECT_TRUE(messages().empty());
}

TEST_F(DictionaryTest, ShownEntriesAndTheirClasses) {
    struct Case {
        const char* word;
        const char* enunciado;
        const char* meaning;
        const char* clase;
        bool declinable;
    };
    // "declinable" is whether MorfoA, the table button, appears: a verb, an invariable word and
    // two indefinite pronoun-adjectives get none, while "mille" gets one although it is
    // indeclinable.
    const Case cases[] = {
        {"cecidi", "Cecidi,(pret. de cado y de caedo)", "", "Verbo (3ª conjugación)", false},
        {"mille", "Mille,(indecl.); pl. milia, milium:", "Mil", "Adjet. numeral indeclinable",
         true},
        {"quisquis", "Quisquis,quidquid (quicquid):", "Quienquiera que; todo lo que",
         "Pron.-adjetivo indefinido", false},
        {"hic", "Hic,haec, hoc:", "Este, esta, esto", "Pron.-adjetivo demostrativo", true},
        {"tot", "Tot,(indecl.):", "Tantos, tantas", "Pron.-adjetivo indefinido", false},
        {"cum", "Cum,prep. de abl.; (conj):", "Con; (conj.) cuando, como, aunque",
         "Prep. o conj. (palabra invariable)", false},
        {"amo", "Amo,-as, -are, -avi, -atum (tr):", "Amar", "Verbo (1ª conjugación)", false},
        {"gallia", "Gallia,-ae (f):", "La Galia", "Sustantivo (1ª declinación)", true},
    };
    for (const auto& k : cases) {
        show(k.word);
        EXPECT_EQ(text("Caracteristica"), k.enunciado) << k.word;
        EXPECT_EQ(text("Traduccion"), k.meaning) << k.word;
        EXPECT_EQ(text("Clase"), k.clase) << k.word;
        EXPECT_TRUE(c("Clase").visible);
        EXPECT_EQ(c("MorfoA").visible, k.declinable) << k.word;
    }
    EXPECT_TRUE(messages().empty());
}

TEST_F(DictionaryTest, EnterOnTheWordListWithNothingSelectedDoesNothing) {
    // Enter on the list with no selection shows no entry, remembers nothing and leaves printing
    // disabled.
    enter("ListaPalabras");
    EXPECT_EQ(text("Caracteristica"), "");
    EXPECT_TRUE(c("UltimasPalabrasBusqueda").items.empty());
    EXPECT_FALSE(c("ImprimirA").enabled);
}

TEST_F(DictionaryTest, RecentListsRememberEveryShowingAndEachWordOnce) {
    // Three showings of "puer" and one of "amo" give four lines in search order but two in the
    // alphabetical list, which keeps each word once.
    for (int i = 0; i < 3; ++i) show("puer");
    show("amo");
    EXPECT_EQ(c("UltimasPalabrasBusqueda").items.size(), 4u);
    EXPECT_EQ(c("UltimasPalabrasOrden").items,
              (std::vector<std::string>{"Amo,-as, -are, -avi, -atum (tr):Amar",
                                        "Puer,pueri (m):Niño, muchacho; esclavo joven"}));
    EXPECT_TRUE(c("ImprimirA").enabled);

    // A remembered word is shown again without being remembered again (the newest is first).
    EXPECT_EQ(c("UltimasPalabrasBusqueda").items.front(), "Amo,-as, -are, -avi, -atum (tr):Amar");
    clickRecent(1);
    EXPECT_EQ(text("Text1"), "Puer");
    EXPECT_EQ(text("Clase"), "Sustantivo (2ª declinación)");
    EXPECT_EQ(c("UltimasPalabrasBusqueda").items.size(), 4u);
    EXPECT_EQ(c("UltimasPalabrasOrden").items.size(), 2u);

    // OrdenarA shows the alphabetical list, disables itself and enables OBusqueda.
    click("OrdenarA");
    EXPECT_EQ(dict().recentListView(), RecentListView::Alphabetical);
    EXPECT_TRUE(c("OBusqueda").enabled);
    EXPECT_FALSE(c("OrdenarA").enabled);
    EXPECT_TRUE(c("opcOrdenAlfabetico").selected);
    // opcVer hides both lists; turned on again it always shows the search order, whichever order
    // was shown before.
    click("opcVer");
    EXPECT_EQ(dict().recentListView(), RecentListView::None);
    EXPECT_FALSE(c("opcOrdenAlfabetico").selected || c("opcOrdenBusqueda").selected);
    click("opcVer");
    EXPECT_EQ(dict().recentListView(), RecentListView::SearchOrder);
    click("opcOrdenBusqueda");  // its check mark goes off: the other order shows
    EXPECT_EQ(dict().recentListView(), RecentListView::Alphabetical);

    click("Eliminar");
    EXPECT_TRUE(c("UltimasPalabrasBusqueda").items.empty());
    EXPECT_TRUE(c("UltimasPalabrasOrden").items.empty());
    EXPECT_FALSE(c("ImprimirA").enabled);
    clickRecent(0);  // an empty list: nothing happens
    EXPECT_TRUE(messages().empty());
    show("amo");
    EXPECT_TRUE(c("ImprimirA").enabled);
}

TEST_F(DictionaryTest, OrderCommandsFlipTheirCheckMarkAndTheMarkChoosesTheList) {
    using V = RecentListView;
    struct Case {
        std::vector<std::string> clicks;  // from the state the window starts in
        V view;
        bool alphabeticalButton, searchOrderButton;  // OrdenarA, OBusqueda enabled
    };
    // Each case gives the clicks from the starting state, the list expected after them and whether
    // OrdenarA and OBusqueda are enabled. A menu order command flips its own check mark, while the
    // buttons only choose: {"opcVer", "OrdenarA"} leaves the search order shown.
    const Case cases[] = {
        {{"OrdenarA"}, V::Alphabetical, false, true},
        {{"OrdenarA", "OBusqueda"}, V::SearchOrder, true, false},
        {{"opcOrdenAlfabetico"}, V::Alphabetical, false, true},
        {{"opcOrdenAlfabetico", "opcOrdenAlfabetico"}, V::SearchOrder, false, true},
        {{"opcOrdenBusqueda"}, V::Alphabetical, true, false},
        {{"opcOrdenBusqueda", "opcOrdenBusqueda"}, V::SearchOrder, true, false},
        {{"opcVer", "OrdenarA"}, V::SearchOrder, false, true},
        {{"opcVer", "opcOrdenAlfabetico"}, V::Alphabetical, false, true},
        {{"OrdenarA", "opcVer", "opcVer"}, V::SearchOrder, true, false},
    };
    for (const auto& k : cases) {
        // Closed and loaded again, the window is as it starts.
        run.session.close(&dict());
        run.click(*run.session.mainWindow(), "SSCommand2");
        run.fireTimer(*run.session.find(screens::kMensaje), "Timer1");
        ASSERT_EQ(dict().recentListView(), V::SearchOrder);
        std::string what;
        for (const auto& name : k.clicks) {
            click(name);
            what += name + " ";
        }
        EXPECT_EQ(dict().recentListView(), k.view) << what;
        EXPECT_EQ(c("OrdenarA").enabled, k.alphabeticalButton) << what;
        EXPECT_EQ(c("OBusqueda").enabled, k.searchOrderButton) << what;
        // opcVer stays checked after every sequence, even those that turned it off and on again.
        EXPECT_TRUE(c("opcVer").selected) << what;
        EXPECT_EQ(c("opcOrdenBusqueda").selected, k.view == V::SearchOrder) << what;
        EXPECT_EQ(c("opcOrdenAlfabetico").selected, k.view == V::Alphabetical) << what;
    }
}

// A morning of searches: the list keeps the last twenty showings, the newest first, and the
// alphabetical list only the words still among them.
TEST_F(DictionaryTest, RecentListsKeepTheLastTwentyShowingsNewestFirst) {
    // 25 words against kRecentWords: if that is 20, the first five, rosa to rex, are forgotten,
    // and dux, the sixth, becomes the oldest line kept.
    const std::vector<std::string> words{
        "rosa",   "puer",   "amo",    "bellum",  "rex",    "dux",    "miles",  "urbs",  "civis",
        "mare",   "corpus", "tempus", "nomen",   "flumen", "homo",   "virgo",  "pater", "mater",
        "frater", "soror",  "filius", "dominus", "servus", "hortus", "templum"};
    ASSERT_GT(words.size(), kRecentWords);
    for (const auto& w : words) show(w);
    const auto& recent = c("UltimasPalabrasBusqueda").items;
    ASSERT_EQ(recent.size(), kRecentWords);
    EXPECT_EQ(text("Text1"), "Templum");
    EXPECT_TRUE(recent.front().starts_with("Templum,")) << recent.front();
    EXPECT_TRUE(recent.back().starts_with("Dux,")) << recent.back();
    const auto& sorted = c("UltimasPalabrasOrden").items;
    EXPECT_EQ(sorted.size(), kRecentWords);
    // A forgotten word is gone from both lists, not only from the search-order one.
    for (const char* gone : {"Rosa,", "Puer,", "Amo,", "Bellum,", "Rex,"})
        for (const auto& lines : {recent, sorted})
            for (const auto& line : lines) EXPECT_FALSE(line.starts_with(gone)) << line;
    EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end()));
}

TEST_F(DictionaryTest, ARememberedWordNotFoundLeavesNoEntryShown) {
    show("hic");
    ASSERT_TRUE(c("MorfoA").visible);
    // The remembered line is replaced by a word not in the file, so clicking it tests a lookup
    // that fails.
    run.act(dict(),
            [](Screen& s) { s.form()["UltimasPalabrasBusqueda"].items = {"Zzzz,-ae (f):Nada"}; });
    clickRecent(0);
    // The failed lookup reports the word as missing and also empties the entry panel and hides the
    // class and the table button left by "hic".
    EXPECT_EQ(messages(), std::vector<std::string>{"No existe esta palabra en este diccionario."});
    EXPECT_FALSE(c("MorfoA").visible || c("Clase").visible);
    EXPECT_EQ(text("Caracteristica"), "");
    EXPECT_EQ(text("Traduccion"), "");
}

TEST_F(DictionaryTest, CopiesAndPrintsTheRecentLists) {
    // With "amo" shown twice, the alphabetical list has three lines and the search-order list
    // four.
    for (const char* w : {"puer", "amo", "hic", "amo"}) show(w);
    run.recorder.events.clear();
    // Command7 copies the alphabetical list with each line ended by CR LF, and the same text is
    // left in Text2.
    click("Command7");
    const std::string copied =
        "Amo,-as, -are, -avi, -atum (tr):Amar\r\nHic,haec, hoc:Este, esta, esto\r\n"
        "Puer,pueri (m):Niño, muchacho; esclavo joven\r\n";
    EXPECT_EQ(events("clipboard"), std::vector<std::string>{copied});
    EXPECT_EQ(text("Text2"), copied);

    run.recorder.events.clear();
    // Printing a list gives one print event per line and one heading event naming its order.
    click("opcImprimirOrden");
    EXPECT_EQ(events("print").size(), 3u);
    EXPECT_EQ(events("print").front(), "Amo,-as, -are, -avi, -atum (tr):Amar");
    EXPECT_EQ(events("heading"),
              std::vector<std::string>{"Palabras consultadas, en orden alfabético"});
    run.recorder.events.clear();
    const std::string shown = text("Caracteristica");
    click("opcImprimirBusqueda");
    EXPECT_EQ(events("print"), c("UltimasPalabrasBusqueda").items);
    EXPECT_EQ(events("print").size(), 4u);
    EXPECT_EQ(events("heading"),
              std::vector<std::string>{"Palabras consultadas, en el orden de búsqueda"});
    // After printing, the search-order list's highlight is on its last line, index 3, while the
    // entry panel keeps what it showed.
    EXPECT_EQ(c("UltimasPalabrasBusqueda").listIndex, 3);  // the highlight went along
    EXPECT_EQ(text("Caracteristica"), shown);              // the panel did not
    EXPECT_TRUE(messages().empty());
}

TEST_F(DictionaryTest, TipsFollowTheirRules) {
    // A tip names the control it belongs to; a control with nothing to show, such as Clase before
    // an entry or Caracteristica for an invariable word, gets no tip.
    run.act(dict(), [](Screen& s) { s.onPointerMove("BuscarA"); });
    EXPECT_TRUE(c("Indica").visible);
    EXPECT_EQ(text("Indica"), " Comenzar la búsqueda ");
    EXPECT_EQ(dict().tipAnchor("Indica"), "BuscarA");
    run.act(dict(), [](Screen& s) { s.onPointerMove("Clase"); });  // no caption yet
    EXPECT_FALSE(c("Indicacion").visible);
    show("ante");
    run.act(dict(), [](Screen& s) { s.onPointerMove("Caracteristica"); });
    EXPECT_FALSE(c("Indicacion").visible);  // an invariable word has no enunciado
    show("puer");
    run.act(dict(), [](Screen& s) { s.onPointerMove("Caracteristica"); });
    EXPECT_EQ(text("Indicacion"), " Enunciado ");
    run.act(dict(), [](Screen& s) { s.onPointerMove("UltimasPalabrasBusqueda"); });
    EXPECT_TRUE(c("TipoLista").visible);
    // Moving onto Frame1 hides the Indica and Indicacion tips but keeps TipoLista; moving onto no
    // control hides it too.
    run.act(dict(), [](Screen& s) { s.onPointerMove("Frame1"); });
    EXPECT_FALSE(c("Indica").visible || c("Indicacion").visible);
    EXPECT_TRUE(c("TipoLista").visible);
    run.act(dict(), [](Screen& s) { s.onPointerMove(""); });
    EXPECT_FALSE(c("TipoLista").visible);
    // No tip is written to the main window's status bar.
    EXPECT_EQ(run.session.mainWindow()->form()["BarraEstado"].text, "");
}

TEST_F(DictionaryTest, ClosingItOffersTheReload) {
    run.session.close(&dict());
    EXPECT_TRUE(run.session.mainWindow()->form()["SSCommand2"].visible);
    EXPECT_FALSE(run.session.mainWindow()->form()["SSCommand1"].visible);
    // The reload is not immediate: clicking SSCommand2 opens the message screen, and the
    // dictionary is loaded and shown in its normal state only once that screen's Timer1 fires.
    run.click(*run.session.mainWindow(), "SSCommand2");
    run.fireTimer(*run.session.find(screens::kMensaje), "Timer1");
    EXPECT_EQ(dict().windowState, WindowState::Normal);
    EXPECT_FALSE(dict().wordList().empty());
    EXPECT_TRUE(run.session.mainWindow()->form()["SSCommand1"].visible);
}

TEST(DictionaryData, AMissingFileIsReportedNotFatal) {
    // A folder with no data gives an empty word list, not a failure.
    cli::Run run(DataPaths{"/nonexistent-folder"});
    // The events of opening are cleared, so the first event left comes from the selection and the
    // search below, and must be the damaged-file message for basedic.mdb.
    run.recorder.events.clear();
    auto* dict = run.session.find(screens::kDiccionario);
    ASSERT_NE(dict, nullptr);
    EXPECT_TRUE(dict->form()["ListaPalabras"].items.empty());
    run.click(*dict, "OpcPrimeraD");
    run.act(*dict, [](Screen& s) {
        s.onTextChanged("Text1", "amo");
        s.onKeyEnter("Text1");
    });
    ASSERT_FALSE(run.recorder.events.empty());
    EXPECT_EQ(run.recorder.events.front().text, data::damagedFileMessage("basedic.mdb"));
}

TEST(DictionaryCli, AppliesActionsInOrderAndPrintsTheWindow) {
    std::ostringstream out, err;
    // The actions run in the order given: "recent:2" shows the second remembered line, Puer,
    // because the newest, Amo, is first; the later view, copy and print act on that state.
    const int status = cli::main({"dictionary", "search:puer", "show", "search:amo", "show",
                                  "recent:2", "view:orden", "copy", "print:busqueda"},
                                 DataPaths{QUIRENDA_TEST_DATA_DIR}, out, err);
    EXPECT_EQ(status, 0) << err.str();
    const std::string o = out.str();
    // In the output a line break inside a text is written as a backslash followed by n, so the
    // copied list fits on one "!clipboard" line.
    for (const char* line :
         {"!clipboard\tAmo,-as, -are, -avi, -atum (tr):Amar\\nPuer,pueri (m):Niño, muchacho; "
          "esclavo joven\\n\n",
          "!print\tPuer,pueri (m):Niño, muchacho; esclavo joven\n", "Text1\tPuer\n",
          "ListaPalabras\tAmo\n", "UltimasPalabrasOrden\tAmo,-as, -are, -avi, -atum (tr):Amar\n",
          "Clase\tSustantivo (2ª declinación)\n"})
        EXPECT_NE(o.find(line), std::string::npos) << line << "\n" << o;
    // Only the list of the chosen view is printed, so after "view:orden" the search-order list
    // does not appear.
    EXPECT_EQ(o.find("UltimasPalabrasBusqueda\t"), std::string::npos);

    // A view asked for is the view shown, whichever was shown before.
    const std::pair<std::vector<std::string>, const char*> views[] = {
        {{"view:busqueda"}, "UltimasPalabrasBusqueda\t"},
        {{"view:orden", "view:orden"}, "UltimasPalabrasOrden\t"},
        {{"view:ninguna", "view:orden", "view:busqueda"}, "UltimasPalabrasBusqueda\t"},
    };
    for (const auto& [actions, shown] : views) {
        std::vector<std::string> argv = {"dictionary", "search:puer", "show"};
        argv.insert(argv.end(), actions.begin(), actions.end());
        std::ostringstream o, e;
        ASSERT_EQ(cli::main(argv, DataPaths{QUIRENDA_TEST_DATA_DIR}, o, e), 0) << e.str();
        EXPECT_NE(o.str().find(std::string(shown) + "Puer,"), std::string::npos)
            << actions.back() << "\n"
            << o.str();
    }

    // "select:Command3" is refused with status 2 and the usage text on standard error.
    std::ostringstream out2, err2;
    EXPECT_EQ(
        cli::main({"dictionary", "select:Command3"}, DataPaths{QUIRENDA_TEST_DATA_DIR}, out2, err2),
        2);
    EXPECT_NE(err2.str().find("Uso:"), std::string::npos);
}

}  // namespace
}  // namespace latin::dictionary
