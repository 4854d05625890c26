// The declension tables as a pupil opens them from the dictionary window:
// which tables open, the window moved aside and back, the headings, the
// buttons, the chained tables and the command line.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "core/dictionary/declension_tables.hpp"
#include "core/dictionary/diccionario.hpp"
#include "core/shell/cli.hpp"
#include "core/shell/shell_screens.hpp"

namespace latin::dictionary {
namespace {

namespace fs = std::filesystem;

class TablesTest : public ::testing::Test {
  protected:
    // The data folder is a parameter so that a derived fixture can run the same session over a
    // modified copy of the data.
    explicit TablesTest(std::string folder = QUIRENDA_TEST_DATA_DIR) : run(DataPaths{folder}) {}

    // The dictionary screen is found by name in the session and cast to Diccionario to reach its
    // own methods.
    Diccionario& dict() {
        return *static_cast<Diccionario*>(run.session.find(screens::kDiccionario));
    }
    // Types the word, presses Enter in the box and then on the list, each step through run.act;
    // the events are cleared at the end so that events() sees only what the test itself causes
    // afterwards.
    void show(const std::string& word) {
        run.act(dict(), [&](Screen& s) { s.onTextChanged("Text1", word); });
        run.act(dict(), [](Screen& s) { s.onKeyEnter("Text1"); });
        run.act(dict(), [](Screen& s) { s.onKeyEnter("ListaPalabras"); });
        run.recorder.events.clear();
    }
    // Only an active screen whose name begins with "Declinacion" counts as a table; once a table
    // closes and the dictionary is active again, this returns null.
    Screen* table() {
        Screen* s = run.session.active();
        return s && s->name().starts_with("Declinacion") ? s : nullptr;
    }
    std::string cell(const char* name) { return table()->form()[name].text; }
    // Asks the form about the control's effective visibility instead of reading the control's own
    // visible flag.
    bool shown(const char* name) { return table()->form().effectivelyVisible(name); }
    // Each event becomes its kind and text separated by one blank; the events are cleared, so
    // successive calls never repeat one.
    std::vector<std::string> events() {
        std::vector<std::string> out;
        for (const auto& e : run.recorder.events) out.push_back(e.kind + " " + e.text);
        run.recorder.events.clear();
        return out;
    }

    cli::Run run;
};

using V = std::vector<std::string>;

TEST_F(TablesTest, NounTableOpensBesideTheMovedDictionaryAndValeBringsItBack) {
    show("Amica");
    ASSERT_TRUE(dict().form()["MorfoA"].visible);
    run.click(dict(), "MorfoA");
    // The dictionary is moved aside before the table opens, and the closing order mirrors it:
    // table closed first, dictionary back after.
    EXPECT_EQ(events(), (V{"aside Diccionario", "open DeclinacionSustantivos"}));
    ASSERT_NE(table(), nullptr);
    EXPECT_TRUE(dict().asideForTables());
    EXPECT_EQ(table()->form().caption, "Declinación de sustantivos.");
    EXPECT_EQ(cell("Cabecera"), "ENUNCIADO: Amica,-ae (f).");
    EXPECT_EQ(cell("CabeceraGenero"), "GÉNERO: femenino.");
    EXPECT_EQ(cell("AcusativoSingular"), "Amic-a-m");
    EXPECT_EQ(cell("DativoPlural"), "Amic- -is");
    EXPECT_EQ(cell("traduccion1"), "El / La .......................");
    EXPECT_TRUE(shown("FormasS"));
    EXPECT_TRUE(shown("TraduccionS"));
    EXPECT_FALSE(shown("SinSingular"));
    EXPECT_FALSE(shown("SinPlural"));
    EXPECT_FALSE(shown("GenitivoFS"));
    EXPECT_EQ(table()->form()["Cerrar"].text, "&Vale");
    EXPECT_EQ(table()->form()["Imprimir"].text, "&Imprimir");

    run.click(*table(), "Cerrar");
    EXPECT_EQ(events(), (V{"close DeclinacionSustantivos", "back Diccionario"}));
    EXPECT_EQ(table(), nullptr);
    EXPECT_FALSE(dict().asideForTables());
}

TEST_F(TablesTest, ClosingTheTableByItsWindowAlsoBringsTheDictionaryBack) {
    show("Amicus");
    run.click(dict(), "MorfoA");
    events();
    // Closing the table through the session gives the same two events as the Vale button, and the
    // dictionary's aside flag is reset too.
    run.session.close(table());
    EXPECT_EQ(events(), (V{"close DeclinacionSustantivos", "back Diccionario"}));
    EXPECT_FALSE(dict().asideForTables());
    // And the next table opens as the first did.
    show("Ager");
    run.click(dict(), "MorfoA");
    EXPECT_EQ(events(), (V{"aside Diccionario", "open DeclinacionSustantivos"}));
    EXPECT_EQ(cell("NominativoSingular"), "Ager");
    EXPECT_EQ(cell("CabeceraGenero"), "GÉNERO: masculino.");
}

TEST_F(TablesTest, PanelsForANumberWithoutForms) {
    // For a word with no singular the singular panel is replaced by the "SinSingular" one; for
    // "Nefas" the plural is replaced in the same way.
    show("Divitiae");
    run.click(dict(), "MorfoA");
    EXPECT_FALSE(shown("FormasDeSingular"));
    EXPECT_TRUE(shown("SinSingular"));
    EXPECT_EQ(cell("Label11"), "NO TIENE FORMAS DE SINGULAR");
    EXPECT_EQ(cell("NominativoPlural"), "Diviti-a-e");
    run.click(*table(), "Cerrar");
    // Nefas does not decline and has no plural.
    show("Nefas");
    run.click(dict(), "MorfoA");
    EXPECT_EQ(table()->name(), tables::kSustantivos);
    EXPECT_TRUE(shown("SinPlural"));
    EXPECT_FALSE(shown("FormasDePlural"));
    EXPECT_EQ(cell("GenitivoSingular"), "Nefas");
}

TEST_F(TablesTest, PrintingPrintsTheImageWithoutTheButtons) {
    show("Bonus");
    run.click(dict(), "MorfoA");
    // Moving the pointer onto Imprimir shows the Clip tip with that button's text; moving to
    // Cerrar changes the text, and moving to no control hides it.
    run.act(*table(), [](Screen& s) { s.onPointerMove("Imprimir"); });
    EXPECT_TRUE(shown("Clip"));
    EXPECT_EQ(cell("Clip"), "Imprimir ventana");
    events();
    run.click(*table(), "Imprimir");
    std::vector<std::string> printed;
    for (const auto& e : events())
        if (e.starts_with("print ")) printed.push_back(e);
    // One print event, for the whole window; "Bonus" is declined on the adjective table.
    EXPECT_EQ(printed, V{"print (ventana DeclinacionAdjetivos)"});
    // The buttons are there again afterwards (they were never taken away).
    EXPECT_TRUE(shown("Cerrar"));
    EXPECT_TRUE(shown("Imprimir"));
    run.act(*table(), [](Screen& s) { s.onPointerMove("Cerrar"); });
    EXPECT_EQ(cell("Clip"), "Cerrar ventana");
    run.act(*table(), [](Screen& s) { s.onPointerMove(""); });
    EXPECT_FALSE(shown("Clip"));
}

TEST_F(TablesTest, PubesIsDeclinedAsPuberAndLeftSoInTheSearchBox) {
    show("Pubes");
    run.click(dict(), "MorfoA");
    // The search box is changed to "Puber", the word the table declines, while the heading keeps
    // the enunciado "Pubes,-eris.".
    EXPECT_EQ(dict().form()["Text1"].text, "Puber");
    EXPECT_EQ(cell("NominativoNS"), "Puber");
    EXPECT_EQ(cell("GenitivoNP"), "Puberum");
    EXPECT_EQ(cell("Cabecera"), "ENUNCIADO: Pubes,-eris.");
}

TEST_F(TablesTest, PronounTables) {
    // A demonstrative opens the pronoun-adjective table, with gender columns and no translation
    // lines; a personal pronoun opens the personal-pronoun table, with translation lines and no
    // gender columns.
    show("Hic");
    run.click(dict(), "MorfoA");
    EXPECT_EQ(table()->name(), tables::kPronAdj);
    EXPECT_EQ(table()->form().caption, "Declinación de pronombres-adjetivos.");
    EXPECT_EQ(cell("Palabra"), "PRONOMBRE-ADJETIVO DEMOSTRATIVO (Este, Esta, Esto)");
    EXPECT_EQ(cell("NominativoNP"), "Haec");
    EXPECT_TRUE(shown("MasculinoSingular"));
    EXPECT_FALSE(shown("traduccion1"));
    run.click(*table(), "Cerrar");
    show("Nos");
    run.click(dict(), "MorfoA");
    EXPECT_EQ(table()->name(), tables::kPronPers);
    EXPECT_EQ(table()->form().caption, "Declinación de pronombres.");
    EXPECT_EQ(cell("Palabra"), "PRONOMBRE PERSONAL DE 1ª PERSONA (yo, me, mí / nosotros, nos)");
    EXPECT_EQ(cell("NominativoSingular"), "Ego / (Egomet)");
    EXPECT_TRUE(shown("traduccion10"));
    EXPECT_FALSE(shown("MasculinoSingular"));
    // Esc is "&Vale".
    run.act(*table(), [](Screen& s) { s.onKeyEscape(); });
    EXPECT_EQ(table(), nullptr);
    EXPECT_FALSE(dict().asideForTables());
}

// A copy of the data files in which "Alter" is entered as an adjective, so
// that it opens two tables.
class ChainedTablesTest : public TablesTest {
  protected:
    // The copy goes in a temporary folder named after the process id, so two test processes
    // running at once use different folders; overwrite_existing lets a leftover folder with the
    // same name be reused. The UPDATE changes ALTER's CLAVE1 code in the copy only, never in the
    // shared test data.
    static std::string copyWithAlterAsAdjective() {
        const fs::path folder =
            fs::temp_directory_path() / ("quirenda-tables-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        for (const char* f : {kLessonFile, kDictionaryFile})
            fs::copy_file(fs::path(QUIRENDA_TEST_DATA_DIR) / f, folder / f,
                          fs::copy_options::overwrite_existing);
        sqlite3* db = nullptr;
        sqlite3_open((folder / kDictionaryFile).c_str(), &db);
        sqlite3_exec(db, "UPDATE tabladic SET CLAVE1 = 21 WHERE NOMBRE = 'ALTER'", nullptr, nullptr,
                     nullptr);
        sqlite3_close(db);
        return folder.string();
    }
    // The static function runs before the base constructor, so the session is built over the
    // modified copy.
    ChainedTablesTest() : TablesTest(copyWithAlterAsAdjective()) {}
    // The folder removed is the one the session was built over, so each test's copy is deleted
    // with it.
    ~ChainedTablesTest() override { fs::remove_all(run.session.paths().folder); }
};

TEST_F(ChainedTablesTest, AnAdjectiveCodedPronounGetsBothTablesOneAfterTheOther) {
    show("Alter");
    run.click(dict(), "MorfoA");
    // The first of the two chained tables is the adjective table, giving "Alterius" as genitive
    // singular.
    EXPECT_EQ(events(), (V{"aside Diccionario", "open DeclinacionAdjetivos"}));
    EXPECT_EQ(cell("GenitivoSingular"), "Alterius");
    run.click(*table(), "Cerrar");
    // The dictionary stays aside until the last table closes.
    EXPECT_EQ(events(), (V{"close DeclinacionAdjetivos", "open DeclinacionPronAdj"}));
    EXPECT_TRUE(dict().asideForTables());
    EXPECT_EQ(cell("NominativoNS"), "Alterum");
    run.session.close(table());
    // Only the closing of the last table brings the dictionary back.
    EXPECT_EQ(events(), (V{"close DeclinacionPronAdj", "back Diccionario"}));
    EXPECT_FALSE(dict().asideForTables());
}

TEST(TablesCli, TablePrintAndVale) {
    // Runs the command line with the given actions over the test data, requires exit status 0,
    // showing standard error if not, and returns standard output. In that output events appear as
    // "!kind", a tab and the text, and controls as name, tab and text.
    auto cli = [](const V& args) {
        std::ostringstream out, err;
        EXPECT_EQ(cli::main(args, DataPaths{QUIRENDA_TEST_DATA_DIR}, out, err), 0) << err.str();
        return out.str();
    };
    const std::string rosa = cli({"dictionary", "search:amica", "show", "table"});
    EXPECT_NE(rosa.find("!aside\tDiccionario\n!open\tDeclinacionSustantivos\n"), std::string::npos);
    EXPECT_NE(rosa.find("Cabecera\tENUNCIADO: Amica,-ae (f).\n"), std::string::npos);
    EXPECT_NE(rosa.find("GenitivoPlural\tAmic-a-rum\n"), std::string::npos);
    const std::string printed = cli({"dictionary", "search:amica", "show", "table", "print"});
    EXPECT_NE(printed.find("!print\t(ventana DeclinacionSustantivos)\n"), std::string::npos);
    // After "vale" the table closes and the dictionary comes back still holding "Amica" in its
    // box.
    const std::string back = cli({"dictionary", "search:amica", "show", "table", "vale"});
    EXPECT_NE(back.find("!close\tDeclinacionSustantivos\n!back\tDiccionario\n"), std::string::npos);
    EXPECT_NE(back.find("Text1\tAmica\n"), std::string::npos);

    std::ostringstream out, err;
    // "amo" is a verb and has no declension table, so asking for one ends with kExitUsage and an
    // error saying so.
    EXPECT_EQ(cli::main({"dictionary", "search:amo", "show", "table"},
                        DataPaths{QUIRENDA_TEST_DATA_DIR}, out, err),
              cli::kExitUsage);
    EXPECT_NE(err.str().find("no tiene tabla"), std::string::npos);
}

}  // namespace
}  // namespace latin::dictionary
