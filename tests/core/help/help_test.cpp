// The grammar help dialogs, the program help windows and the about screen:
// what each opens with, where its links lead, the examples they borrow from
// the working screen, the loading of the help texts and the command line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <variant>

#include "core/help/grammar_help.hpp"
#include "core/help/help_screens.hpp"
#include "core/help/program_help.hpp"
#include "core/shell/cli.hpp"
#include "core/shell/screen_registry.hpp"
#include "core/shell/shell_screens.hpp"

namespace latin {
namespace {

namespace fs = std::filesystem;

// A run up to the main window, where a pupil types on a working screen and
// clicks its help areas.
struct Pupil {
    cli::Run run{DataPaths{QUIRENDA_TEST_DATA_DIR}};

    // Presses a button on the main window's command bar and returns the screen it names. A missing
    // screen is reported as a failure that names the screen.
    Screen& open(const char* button, const char* screen) {
        Screen* s = run.openFromCommandBar(button, screen);
        EXPECT_TRUE(s) << screen;
        return *s;
    }
    // Types the forms into the boxes Text1, Text2 and so on, in order, pressing Enter in each box
    // before moving to the next, as a pupil would. For example, {"rosa", "rosae"} puts rosa in
    // Text1 and rosae in Text2. Each change and each Enter goes through run.act on the screen.
    void type(Screen& s, const std::vector<std::string>& forms) {
        for (std::size_t i = 0; i < forms.size(); ++i) {
            const std::string box = "Text" + std::to_string(i + 1);
            run.act(s, [&](Screen& sc) { sc.onTextChanged(box, forms[i]); });
            run.act(s, [&](Screen& sc) { sc.onKeyEnter(box); });
        }
    }
    // Returns whichever screen is active after the click. When the control opens a dialog, the
    // caller gets that dialog. When it opens nothing, the caller gets the active screen, which
    // need not be s.
    Screen& click(Screen& s, const std::string& control) {
        run.click(s, control);
        return *run.session.active();
    }
    // Reads a control's text straight from the screen's form, looking the control up by name.
    static std::string text(const Screen& s, const char* control) { return s.form()[control].text; }
};

// One grammar dialog: its screen name, the window caption it must open with, and the texts of its
// title labels in page order.
struct CaptionCase {
    const char* screen;
    const char* caption;
    std::vector<const char*> titles;  // control, caption
};

TEST(GrammarHelp, EveryDialogOpensWithItsCaptionAndTitles) {
    const CaptionCase kCases[] = {
        {"AyudaEnunciado",
         "AYUDA GRAMATICAL: Acerca del \"Enunciado\".",
         {"EL \"ENUNCIADO\": definición", "Los \"ENUNCIADOS\": procedimientos"}},
        {"SobreEnunciados",
         "AYUDA GRAMATICAL: Información de los enunciados.",
         {"LOS \"ENUNCIADOS\": información"}},
        {"SobreSustantivo",
         "Sobre el \"ENUNCIADO\" de un sustantivo.",
         {"EL \"ENUNCIADO\" de un sustantivo"}},
        {"SobreAdjetivo",
         "Sobre el \"ENUNCIADO\"  de un adjetivo.",
         {"EL \"ENUNCIADO\" DE UN ADJETIVO"}},
        {"SobreVerbo", "Sobre el \"ENUNCIADO\" de un verbo.", {"EL \"ENUNCIADO\" de un verbo"}},
        {"AyudcarD",
         "AYUDA GRAMATICAL: Sobre \"unidades morfológicas\".",
         {"EL \"LEXEMA\" Y LA \"VOCAL TEMÁTICA\"", "EJEMPLO:"}},
        {"AyudtemD",
         "AYUDA GRAMATICAL: Acerca del \"Tema\".",
         {"EL \"TEMA\": concepto", "EJEMPLO:"}},
        {"AyudaCaracteristicas",
         "AYUDA  GRAMATICAL:  \"Lexema\"  y   \"Vocal Temática\".",
         {"\"LEXEMA\" Y \"VOCAL TEMÁTICA\"", "EJEMPLO (palabra actual)"}},
        {"AyudaTema",
         "AYUDA GRAMATICAL: ¿Qué es el \"Tema de Presente\"?",
         {"EL \"TEMA DE PRESENTE\": concepto", "EJEMPLO (la palabra enunciada)"}},
        {"AyudaTP",
         "AYUDA GRAMATICAL: ¿Qué es el \"Tema de Perfecto\"?",
         {"EL \"TEMA DE PERFECTO\": concepto", "EJEMPLO (la palabra enunciada)"}},
        {"AyudaTS",
         "AYUDA GRAMATICAL: ¿Qué es el \"Tema de Supino\"?",
         {"EL \"TEMA DE SUPINO\": concepto", "EJEMPLO (la palabra enunciada)"}},
        {"AyudaLexema", "AYUDA GRAMATICAL: ¿Qué es el \"Lexema\"?.", {"EL \"LEXEMA\": concepto"}},
        {"DefineVocalT",
         "AYUDA GRAMATICAL: Acerca de las  \"vocales temáticas\"",
         {"LA \"VOCAL TEMÁTICA\": concepto"}},
        {"SobreTemas",
         "AYUDA GRAMATICAL: Sobre los \"temas verbales\".",
         {"LOS \"TEMAS VERBALES\""}},
        {"GradosG",
         "Los Grados de significación del adjetivo: Generalidades.",
         {"EL ADJETIVO: \"GRADOS DE SIGNIFICACIÓN\"", "COMPARATIVO Y SUPERLATIVO: modalidades"}},
        {"SobreCSuperioridad",
         "Sobre EL \"COMPARATIVO  RELATIVO\".",
         {"EL \"COMPARATIVO RELATIVO\""}},
        {"SobreSuR", "Sobre EL \"SUPERLATIVO  RELATIVO\".", {"EL \"SUPERLATIVO RELATIVO\""}},
        {"Igual", "LA COMPARACIÓN DE \"IGUALDAD\"", {"La comparación \"de IGUALDAD\""}},
        {"Inferior", "LA COMPARACIÓN DE \"INFERIORIDAD\"", {"La comparación \"de INFERIORIDAD\""}},
        {"Superior", "LA COMPARACIÓN DE \"SUPERIORIDAD\"", {"La comparación \"de SUPERIORIDAD\""}},
    };
    // The table must have exactly one row per catalogued grammar dialog, so a dialog added to
    // help::kGrammarDialogs without a row here makes this check fail.
    ASSERT_EQ(std::size(kCases), help::kGrammarDialogs.size());
    for (const auto& c : kCases) {
        // A new Pupil per dialog, so each dialog is opened by name on its own, with no parent
        // screen and nothing left over from the previous row.
        Pupil p;
        Screen* d = p.run.session.open(c.screen);
        ASSERT_TRUE(d) << c.screen;
        EXPECT_EQ(d->form().caption, c.caption) << c.screen;
        // The titles, in order, are the page's title labels.
        std::vector<std::string> titles;
        // Walks the page's elements in order and keeps only the Title kind. Each title's text is
        // read from the form rather than from the page, so the check covers what the dialog
        // actually shows.
        for (const auto& e : static_cast<GrammarHelp*>(d)->page().elements)
            if (e.kind == help::Element::Kind::Title) titles.push_back(d->form()[e.name].text);
        EXPECT_EQ(titles, std::vector<std::string>(c.titles.begin(), c.titles.end())) << c.screen;
        // Every dialog carries the same close and print buttons, with & marking the access key of
        // each.
        EXPECT_EQ(Pupil::text(*d, "Vale"), "&Vale");
        EXPECT_EQ(Pupil::text(*d, "Command1"), "&Imprimir");
        // The Clip hint label starts hidden; pointing at a button shows it, as the printing test
        // below checks.
        EXPECT_FALSE(d->form()["Clip"].visible);
        // Clicking Vale closes the dialog, so afterwards the session can no longer find it by
        // name.
        p.run.click(*d, "Vale");
        EXPECT_FALSE(p.run.session.find(c.screen)) << c.screen;
    }
}

TEST(GrammarHelp, EveryLinkOpensItsDialogOnTopAndClosingReturns) {
    std::size_t links = 0;
    // Every link of every dialog is tried, each in a new Pupil, so one link's dialog is not left
    // on top when the next link is tried.
    for (const char* name : help::kGrammarDialogs) {
        for (const auto& [control, target] : help::grammarPage(name)->links()) {
            // A link may lead only to another grammar dialog, never to a working screen or a
            // program help window.
            EXPECT_TRUE(help::isGrammarDialog(target))
                << name << " " << control << " -> " << target;
            Pupil p;
            Screen* d = p.run.session.open(name);
            // Clicking the link control makes the link's target the active screen, on top of the
            // dialog that holds the link.
            Screen& top = p.click(*d, control);
            EXPECT_EQ(top.name(), target) << name << " " << control;
            // Closing the target hands the focus back to the dialog that opened it, not to the
            // main window.
            p.run.click(top, "Vale");
            EXPECT_EQ(p.run.session.active(), d) << name << " " << control;
            ++links;
        }
    }
    EXPECT_EQ(links, 24u);  // the links table, with the three "A) Lexema" labels
    // Spot checks of the table by caption.
    Pupil p;
    Screen* d = p.run.session.open("AyudaEnunciado");
    // Links are keyed by control name; the caption on that control is what the pupil reads. Here
    // Label18 reads ENUNCIADO DE VERBO: and leads to SobreVerbo.
    EXPECT_EQ(Pupil::text(*d, "Label18"), "ENUNCIADO DE VERBO:");
    EXPECT_EQ(p.click(*d, "Label18").name(), "SobreVerbo");
    Screen* t = p.run.session.open("AyudaTema");
    // A label whose whole caption is "+" is still a link; in AyudaTema it leads to DefineVocalT.
    EXPECT_EQ(Pupil::text(*t, "Label12"), "+");
    EXPECT_EQ(p.click(*t, "Label12").name(), "DefineVocalT");
}

TEST(GrammarHelp, WorkingScreensHelpAreasNameCatalogueEntries) {
    Pupil p;
    Screen& noun = p.open("Command1", screens::kAprender);
    // bonus, bona, bonum is typed and confirmed with Vale, so the help areas have a word to take
    // their examples from.
    p.type(noun, {"bonus", "bona", "bonum"});
    p.run.click(noun, "Vale");
    int clicked = 0;
    // Each listed area is a control of the noun screen that must open a grammar dialog when
    // clicked.
    for (const char* area : {"Command5", "Enunciado", "Frame2", "Palabra", "Declinacion", "comun",
                             "VocalTematica", "Frame3", "Parte", "Verde", "Command4"}) {
        if (!noun.form().effectivelyVisible(area)) continue;  // the stem labels blink in turn
        Screen& d = p.click(noun, area);
        EXPECT_TRUE(help::isGrammarDialog(d.name())) << area << " " << d.name();
        p.run.click(d, "Vale");
        ++clicked;
    }
    // Ten of the eleven listed areas are clicked, so the count requires exactly one of them to be
    // hidden when the loop reaches it.
    EXPECT_EQ(clicked, 10);
    // No area is skipped on the verb screen, and no verb is typed: every listed area must be
    // visible and open a grammar dialog from the start.
    Screen& verb = p.open("Conjuga", screens::kDescriptivo);
    for (const char* area : {"Command2", "Frame1", "Label6", "Label7", "Label8", "Frame7",
                             "Conjugacion", "Frame8", "VocalT"}) {
        Screen& d = p.click(verb, area);
        EXPECT_TRUE(help::isGrammarDialog(d.name())) << area << " " << d.name();
        p.run.click(d, "Vale");
    }
    // The non-personal forms screen offers the same areas as the personal one.
    Screen& nonPersonal = p.open("FormasNom", screens::kNoPersonales);
    for (const char* area : {"Command2", "Frame1", "Label6", "Label7", "Label8", "Frame7",
                             "Conjugacion", "Frame8", "VocalT"}) {
        Screen& d = p.click(nonPersonal, area);
        EXPECT_TRUE(help::isGrammarDialog(d.name())) << area << " " << d.name();
        p.run.click(d, "Vale");
    }
}

// One example case: the button and screen to open, the forms to type, the help area to click, and
// pairs of a panel label on the opened dialog with the text it must show.
struct ExampleCase {
    const char* button;
    const char* screen;
    std::vector<std::string> forms;
    const char* area;  // the help area clicked
    std::vector<std::pair<const char*, const char*>> panel;
};

TEST(GrammarHelp, ExamplePanelsAreFilledFromTheWorkingScreen) {
    // rex, regis shows only spaces between the dashes, because it has no theme vowel. For miror, a
    // deponent typed with four forms, the perfect-stem area Label7 leaves comun and vocaltematica
    // empty, and PARTE reads No tiene.
    const ExampleCase kCases[] = {
        {"Command1",
         "Aprender",
         {"rosa", "rosae"},
         "comun",
         {{"comun", "LEXEMA:     ROS-"},
          {"vocaltematica", "Vocal temática:   - A -"},
          {"Declinacion", "DECLINACIÓN  1ª"}}},
        {"Command1",
         "Aprender",
         {"rex", "regis"},
         "Parte",
         {{"comun", "LEXEMA:     REG-"},
          {"vocaltematica", "Vocal temática:     -   -"},
          {"PARTE", "REG-"}}},
        {"Command1",
         "Aprender",
         {"bonus", "bona", "bonum"},
         "Frame2",
         {{"comun", "LEXEMA:     BON-"}}},
        {"Conjuga",
         "Descriptivo",
         {"amo", "amas", "amare", "amavi", "amatum"},
         "VocalT",
         {{"comun", "AM-"},
          {"vocaltematica", "- A -"},
          {"TemaP", "AMA-"},
          {"Declinacion", "Verbo REGULAR de la 1ª CONJUGACIÓN"}}},
        {"Conjuga",
         "Descriptivo",
         {"lego", "legis", "legere", "legi", "lectum"},
         "Label6",
         {{"comun", "LEG-"}, {"PARTE", "LEG-"}}},
        {"Conjuga",
         "Descriptivo",
         {"amo", "amas", "amare", "amavi", "amatum"},
         "Label6",
         {{"comun", "AM-"}, {"vocaltematica", "- A -"}, {"PARTE", "AMA-"}}},
        {"Conjuga",
         "Descriptivo",
         {"amo", "amas", "amare", "amavi", "amatum"},
         "Label7",
         {{"comun", "AMAV-I"}, {"vocaltematica", "-I"}, {"PARTE", "AMAV-"}}},
        {"Conjuga",
         "Descriptivo",
         {"amo", "amas", "amare", "amavi", "amatum"},
         "Label8",
         {{"comun", "AMAT-UM"}, {"vocaltematica", "UM"}, {"PARTE", "AMAT-"}}},
        {"Conjuga",
         "Descriptivo",
         {"miror", "miraris", "mirari", "miratus sum"},
         "Label7",
         {{"comun", ""}, {"vocaltematica", ""}, {"PARTE", "No tiene"}}},
    };
    for (const auto& c : kCases) {
        Pupil p;
        Screen& s = p.open(c.button, c.screen);
        p.type(s, c.forms);
        // Only noun words are confirmed: Vale is clicked when the screen has it, it is visible,
        // and fewer than four forms were typed. rosa, rosae (two forms) is confirmed; amo (five
        // forms) and miror (four forms) are not.
        if (s.form().has("Vale") && s.form().effectivelyVisible("Vale") && c.forms.size() < 4)
            p.run.click(s, "Vale");
        // The clicked area opens the dialog, which fills its example panel from the screen s.
        Screen& d = p.click(s, c.area);
        ASSERT_TRUE(help::isGrammarDialog(d.name())) << c.forms[0] << " " << c.area;
        for (const auto& [label, caption] : c.panel)
            EXPECT_EQ(Pupil::text(d, label), caption)
                << d.name() << " " << c.forms[0] << " " << label;
    }
}

// The grammar the dialogs teach is the grammar the screens show: every word the
// lexeme dialog names as a consonant stem shows no theme vowel on the noun
// screen (felix, felicis shows - I - and is an i-stem), the present stem of a
// mixed verb is explained as the screen takes it (CAPI-), and the analytic
// comparative is magis + positive, as the adjective screen writes it.
TEST(GrammarHelp, StatementsAgreeWithWhatTheScreensShow) {
    // Looks a control up by name among a page's elements and returns its text. A missing name
    // records a failure and yields an empty string, so the rest of the test still runs.
    const auto pageText = [](const char* page, const char* control) {
        for (const auto& e : help::grammarPage(page)->elements)
            if (e.name == control) return e.text;
        ADD_FAILURE() << page << " " << control;
        return std::string();
    };
    // Label8 of AyudcarD lists the consonant-stem words in parentheses after "consonánticos (".
    // Entries are separated by ';' and the two forms of an entry by ','.
    const std::string consonantal = pageText("AyudcarD", "Label8");
    const auto open = consonantal.find("consonánticos (");
    ASSERT_NE(open, std::string::npos);
    // from is the first byte after the opening text, and the list runs up to the next ')', so
    // substr takes find(')') minus from bytes. size() counts the two bytes of á, so the offset
    // stays right.
    const auto from = open + std::string("consonánticos (").size();
    std::stringstream words(consonantal.substr(from, consonantal.find(')', from) - from));
    int checked = 0;
    for (std::string pair; std::getline(words, pair, ';');) {
        std::vector<std::string> forms;
        std::stringstream parts(pair);
        for (std::string w; std::getline(parts, w, ',');)
            forms.push_back(w.substr(w.find_first_not_of(' ')));
        // Each entry must give exactly two forms, which go into Text1 and Text2.
        ASSERT_EQ(forms.size(), 2u) << pair;
        Pupil p;
        Screen& s = p.open("Command1", screens::kAprender);
        p.type(s, forms);
        if (s.form().has("Vale") && s.form().effectivelyVisible("Vale")) p.run.click(s, "Vale");
        Screen& d = p.click(s, "comun");
        // The comun area of the noun screen must open the lexeme and theme vowel dialog for every
        // listed word.
        EXPECT_EQ(d.name(), "AyudcarD");
        // No vowel between the dashes, however the panel spaces them (felix shows "- I -").
        std::string vowel = Pupil::text(d, "vocaltematica");
        std::erase(vowel, ' ');
        // With the spaces removed, a panel reading "Vocal temática:   - A -" would become
        // "Vocaltemática:-A-", so only a panel with nothing between the dashes matches.
        EXPECT_EQ(vowel, "Vocaltemática:--") << pair;
        ++checked;
    }
    // The parenthesised list must hold exactly three words.
    EXPECT_EQ(checked, 3);

    Pupil p;
    Screen& verb = p.open("Conjuga", screens::kDescriptivo);
    p.type(verb, {"capio", "capis", "capere", "cepi", "captum"});
    Screen& stem = p.click(verb, "Label6");
    // The panel shows CAPI- as the present stem of capio, and AyudaTema's Label6 text must contain
    // that same stem.
    EXPECT_EQ(Pupil::text(stem, "PARTE"), "CAPI-");
    EXPECT_NE(pageText("AyudaTema", "Label6").find("CAPI-"), std::string::npos);

    // Every cell of every element on both comparison pages is checked, and none may read PLUS.
    for (const char* page : {"Superior", "SobreCSuperioridad"})
        for (const auto& e : help::grammarPage(page)->elements)
            for (const auto& cell : e.cells) EXPECT_NE(cell.text, "PLUS") << page;
}

TEST(GrammarHelp, ExampleReadOnceAndMissingControlsGiveEmptyCaptions) {
    // Opened from a screen without the verb's stem labels: empty labels, no
    // stray ending.
    Pupil p;
    Screen& noun = p.open("Command1", screens::kAprender);
    p.type(noun, {"rosa", "rosae"});
    for (const char* dialog : {"AyudaTema", "AyudaTP", "AyudaTS", "AyudaCaracteristicas"}) {
        // openFor gives the dialog the noun screen as its source. That screen has none of the
        // verb-stem labels, so comun and vocaltematica come out empty rather than carrying a
        // leftover ending.
        Screen* d = p.run.session.openFor(&noun, dialog);
        ASSERT_TRUE(d);
        for (const char* label : {"comun", "vocaltematica"})
            EXPECT_EQ(Pupil::text(*d, label), "") << dialog;
        p.run.click(*d, "Vale");
    }
    // withoutThemeVowel drops the letter before the closing dash: AUDI- gives AUD- and MONE- gives
    // MON-. A lone dash and an empty string come back unchanged.
    EXPECT_EQ(help::withoutThemeVowel("AUDI-"), "AUD-");
    EXPECT_EQ(help::withoutThemeVowel("MONE-"), "MON-");
    EXPECT_EQ(help::withoutThemeVowel("-"), "-");
    EXPECT_EQ(help::withoutThemeVowel(""), "");
    // Names are matched without regard to case ("vocaltematica" reads
    // VocalTematica); the panel keeps what it read when the screen changes.
    Screen& d = p.click(noun, "Frame2");
    // For rosa the panel reads - A - from the noun screen's VocalTematica label, even though the
    // names differ in case.
    EXPECT_EQ(Pupil::text(d, "vocaltematica"), "Vocal temática:   - A -");
    // Changing the screen's label after the dialog has opened leaves the panel as it was first
    // read.
    noun.form()["VocalTematica"].text = "otra";
    EXPECT_EQ(Pupil::text(d, "vocaltematica"), "Vocal temática:   - A -");
    // A dialog opened from a dialog takes its example from the working screen.
    p.run.click(d, "Vale");
    // Command5 on the noun screen opens a grammar dialog whose Label21 must lead on to
    // SobreEnunciados.
    Screen& first = p.click(noun, "Command5");
    Screen& second = p.click(first, "Label21");
    ASSERT_EQ(second.name(), "SobreEnunciados");
}

TEST(GrammarHelp, PrintingLeavesTheButtonsAndNamedLabelsOffPaper) {
    Pupil p;
    Screen* d = p.run.session.open("AyudaEnunciado");
    // Pointing at Vale shows the Clip hint with the text for closing the window.
    p.run.act(*d, [](Screen& s) { s.onPointerMove("Vale"); });
    EXPECT_TRUE(d->form()["Clip"].visible);
    EXPECT_EQ(Pupil::text(*d, "Clip"), "Cerrar ventana");
    // The click goes to the screen directly rather than through run.act. The effects it queued are
    // taken here, and there must be exactly one, a PrintWindow.
    d->onClick("Command1");
    const auto effects = d->takeEffects();
    ASSERT_EQ(effects.size(), 1u);
    const auto* print = std::get_if<PrintWindow>(&effects[0]);
    ASSERT_TRUE(print);
    // Both buttons, the hint label and Label21 and Label22 must each be in the list of controls
    // left off the printed page.
    for (const char* gone : {"Vale", "Command1", "Clip", "Label21", "Label22"})
        EXPECT_NE(std::find(print->hidden.begin(), print->hidden.end(), gone), print->hidden.end())
            << gone;
    // After printing, the hint is hidden and the labels left off the paper are on screen again.
    EXPECT_FALSE(d->form()["Clip"].visible);
    EXPECT_TRUE(d->form()["Label21"].visible);  // shown again after printing
}

TEST(GrammarHelp, HintsFollowTheirTables) {
    Pupil p;
    // Hints are written to the main window's status bar BarraEstado, not to the dialog the pointer
    // is over.
    Screen* padre = p.run.session.mainWindow();
    auto hintOver = [&](Screen& s, const std::string& control) {
        // Setting the bar to "antes" first tells a control with no hint, which leaves "antes",
        // apart from one that clears the bar to "".
        padre->form()["BarraEstado"].text = "antes";
        p.run.act(s, [&](Screen& sc) { sc.onPointerMove(control); });
        return padre->form()["BarraEstado"].text;
    };
    Screen* e = p.run.session.open("AyudaEnunciado");
    EXPECT_EQ(hintOver(*e, "Label4"),
              "Si haces clic sobre esta línea obtendrás más información sobre los 'adjetivos'.");
    EXPECT_EQ(hintOver(*e, "Vale"), "Activa este botón para cerrar este cuadro y continuar.");
    // The dialog's background, named by "", clears the bar on AyudaEnunciado, and Clip is hidden
    // afterwards.
    EXPECT_EQ(hintOver(*e, ""), "");
    EXPECT_FALSE(e->form()["Clip"].visible);
    Screen* c = p.run.session.open("AyudaCaracteristicas");
    EXPECT_EQ(hintOver(*c, "Command1"),
              "Pulsa este botón para 'IMPRIMIR' esta ventana en una ficha gramatical.");
    EXPECT_EQ(hintOver(*c, "Label7"), "");  // the "OBSERVACIÓN:" label clears the strip
    Screen* g = p.run.session.open("GradosG");
    // GradosG's Label6 has no hint of its own, so the bar keeps "antes".
    EXPECT_EQ(hintOver(*g, "Label6"), "antes");  // no hint of its own
    EXPECT_EQ(
        hintOver(*g, "CompIgu"),
        "Si haces clic sobre esta palabra obtendrás información sobre la 'compar. de igualdad'.");
    Screen* i = p.run.session.open("Igual");
    // Shows the Clip hint first, so the checks below can see whether the background hover leaves
    // it alone.
    p.run.act(*i, [](Screen& s) { s.onPointerMove("Vale"); });
    EXPECT_EQ(hintOver(*i, ""), "antes");  // the background does nothing here
    EXPECT_TRUE(i->form()["Clip"].visible);
}

// ------------------------------------------------------------- program help

const char* const kHelpFiles[] = {"ACLARAC.TXT",  "GENERAL.TXT",  "SUST_ADJ.TXT", "PRONOMBR.TXT",
                                  "VERB_PER.TXT", "VERB_NOM.TXT", "VERB_IRR.TXT", "VERB_PRA.TXT",
                                  "ACLARA.TXT",   "GENERICO.TXT", "PRESENT.TXT",  "PRINCIP.TXT",
                                  "INFORMAT.TXT", "DIALOG.TXT"};

// Checks only the UTF-8 byte pattern. The high bits of each lead byte give the sequence length,
// and each following byte must match 10xxxxxx. For example, í is C3 AD: C3 >> 5 is 6, giving two
// bytes, and AD >> 6 is 2.
bool validUtf8(const std::string& s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const std::size_t n = c < 0x80           ? 1
                              : (c >> 5) == 0x6  ? 2
                              : (c >> 4) == 0xE  ? 3
                              : (c >> 3) == 0x1E ? 4
                                                 : 0;
        // A lead byte of no known kind, or a sequence cut short by the end of the string, fails
        // the whole text.
        if (n == 0 || i + n > s.size()) return false;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 0x2) return false;
        i += n;
    }
    return true;
}

TEST(ProgramHelp, TheFourteenTextsAreShippedBesideTheProgramInUtf8) {
    for (const char* name : kHelpFiles) {
        // Opened in binary mode, so the bytes reach the check exactly as stored, line ends
        // included.
        std::ifstream in(fs::path(QUIRENDA_TEST_DATA_DIR) / name, std::ios::binary);
        ASSERT_TRUE(in) << name;
        std::stringstream all;
        all << in.rdbuf();
        // Each file must be longer than 400 bytes, so an empty or near-empty file fails.
        EXPECT_GT(all.str().size(), 400u) << name;
        EXPECT_TRUE(validUtf8(all.str())) << name;
    }
    // Every topic of both windows names one of them.
    std::size_t topics = 0;
    // Both windows are covered: the main window's program help and the dictionary's help window
    // opened from its Ayuda button.
    for (const char* window : {help::kAyudaGeneral, help::kAyudgeneral})
        for (const auto& t : ProgramHelp::topics(window)) {
            EXPECT_NE(std::find_if(std::begin(kHelpFiles), std::end(kHelpFiles),
                                   [&](const char* f) { return std::string(f) == t.file; }),
                      std::end(kHelpFiles));
            ++topics;
        }
    // Fourteen topics in all across the two windows.
    EXPECT_EQ(topics, 14u);
}

// What the program help says of a screen is what the screen does: a deponent
// is conjugated in the passive (hortor's passive is offered, its active is
// not), and the gerund shows its cases without the "Flexión" table that the
// participles and the gerundive open.
TEST(ProgramHelp, TheVerbScreensTextsSayWhatTheScreensDo) {
    // Reads a whole file as bytes; a file that cannot be opened gives an empty string.
    const auto read = [](const char* name) {
        std::ifstream in(fs::path(QUIRENDA_TEST_DATA_DIR) / name, std::ios::binary);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    };
    const std::string personal = read("VERB_PER.TXT");
    // The personal-verb text must not say that deponents lack a passive, and it must speak of
    // their active meaning.
    EXPECT_EQ(personal.find("deponentes no tienen pasiva"), std::string::npos);
    EXPECT_NE(personal.find("significado activo"), std::string::npos);
    Pupil p;
    Screen& verb = p.open("Conjuga", screens::kDescriptivo);
    // hortor is typed with four forms; its Pasiva option must be enabled and its Activa option
    // disabled.
    p.type(verb, {"hortor", "hortaris", "hortari", "hortatus sum"});
    EXPECT_TRUE(verb.form()["Pasiva"].enabled);
    EXPECT_FALSE(verb.form()["Activa"].enabled);

    const std::string nonPersonal = read("VERB_NOM.TXT");
    // The non-personal text must not say that the gerund and gerundive are declined, and it must
    // say the gerund has no table.
    EXPECT_EQ(nonPersonal.find("el gerundio y el gerundivo se declinan"), std::string::npos);
    EXPECT_NE(nonPersonal.find("El gerundio no tiene tabla"), std::string::npos);
}

TEST(ProgramHelp, EachTopicLoadsItsFileAndTheOpenWindowComesForward) {
    Pupil p;
    Screen& h = p.open("Ayuda", help::kAyudaGeneral);
    EXPECT_EQ(h.form().caption, "AYUDA SOBRE EL FUNCIONAMIENTO DEL PROGRAMA");
    // rfind(x, 0) == 0 tests whether Text1 begins with x, here the window's heading followed by
    // CRLF.
    EXPECT_EQ(Pupil::text(h, "Text1").rfind("AYUDA SOBRE EL FUNCIONAMIENTO DE QUIRENDA\r\n", 0),
              0u);
    for (const auto& t : ProgramHelp::topics(help::kAyudaGeneral)) {
        // A topic with an empty button name has no button in this window and is skipped.
        if (!*t.button) continue;
        p.run.click(h, t.button);
        std::ifstream in(fs::path(QUIRENDA_TEST_DATA_DIR) / t.file, std::ios::binary);
        std::string first;
        // getline stops at LF and keeps any CR before it. The window shows line ends as CRLF, so
        // the expected start is the file's first line plus CRLF.
        std::getline(in, first);
        EXPECT_EQ(Pupil::text(h, "Text1").rfind(first + "\r\n", 0), 0u) << t.file;
    }
    // irregulares is one topic's button; the text it loads is kept so it can be compared once the
    // window comes forward again.
    p.run.click(h, "irregulares");
    const std::string shown = Pupil::text(h, "Text1");
    EXPECT_NE(shown.find("LA PANTALLA DE VERBOS IRREGULARES"), std::string::npos);
    // The main window's button again: the same window, text as it was.
    h.windowState = WindowState::Minimised;
    p.run.click(*p.run.session.mainWindow(), "Ayuda");
    int open = 0;
    for (Screen* s : p.run.session.screens()) open += s->name() == help::kAyudaGeneral;
    EXPECT_EQ(open, 1);
    EXPECT_EQ(h.windowState, WindowState::Normal);
    EXPECT_EQ(Pupil::text(h, "Text1"), shown);
    // The dictionary's own help window and its about screen.
    Screen* dictionary = p.run.session.find(screens::kDiccionario);
    ASSERT_TRUE(dictionary);
    Screen& d = p.click(*dictionary, "Ayuda");
    EXPECT_EQ(d.name(), help::kAyudgeneral);
    EXPECT_NE(Pupil::text(d, "Text1").find("AYUDA DEL DICCIONARIO"), std::string::npos);
    // OpcAcerca opens the about screen. Its Command1 closes it, after which the session finds no
    // kAcercaDe screen.
    Screen& about = p.click(*dictionary, "OpcAcerca");
    EXPECT_EQ(about.form().caption, "Acerca del diccionario \"LATÍN-CASTELLANO\".-");
    p.run.click(about, "Command1");
    EXPECT_FALSE(p.run.session.find(help::kAcercaDe));
    // Leaving the main window closes both help windows with it.
    p.run.click(*p.run.session.mainWindow(), "Salir");
    EXPECT_FALSE(p.run.session.find(help::kAyudaGeneral));
    EXPECT_FALSE(p.run.session.find(help::kAyudgeneral));
}

TEST(ProgramHelp, AMissingOrUnreadableFileKeepsTheTextAndSaysSo) {
    // A folder with only some of the texts: the window's own text is missing.
    const fs::path folder = fs::temp_directory_path() / "quirenda_help_test";
    fs::remove_all(folder);
    fs::create_directories(folder);
    // GENERAL.TXT ends its first line in CRLF and its second in a bare LF.
    std::ofstream(folder / "GENERAL.TXT", std::ios::binary) << "línea uno\r\nlínea dos\n";
    // A directory named like a text file: opening it succeeds but reading it does not.
    fs::create_directories(folder / "SUST_ADJ.TXT");  // opens, but cannot be read
    // The session is built by hand, with only the help screens registered and a recorder as
    // observer, so the messages can be read from recorder.events.
    Session session(DataPaths{folder.string()});
    cli::Recorder recorder;
    session.setObserver(&recorder);
    registerHelpScreens(session);
    // Opening the window tries to load its own text, which this folder lacks. The message is
    // recorded and Text1 stays empty.
    Screen* h = session.open(help::kAyudaGeneral);
    ASSERT_TRUE(h);
    EXPECT_EQ(recorder.events.back().text, "Imposible abrir el archivo indicado");
    EXPECT_EQ(Pupil::text(*h, "Text1"), "");
    session.act(*h, [](Screen& s) { s.onClick("Command4"); });
    // The CRLF is kept and the bare LF becomes CRLF.
    EXPECT_EQ(Pupil::text(*h, "Text1"), "línea uno\r\nlínea dos\r\n");
    recorder.events.clear();
    session.act(*h, [](Screen& s) { s.onClick("Command2"); });  // PRONOMBR.TXT is missing
    ASSERT_FALSE(recorder.events.empty());
    EXPECT_EQ(recorder.events.back().text, "Imposible abrir el archivo indicado");
    // A failed load leaves the text already shown in place.
    EXPECT_EQ(Pupil::text(*h, "Text1"), "línea uno\r\nlínea dos\r\n");
    recorder.events.clear();
    session.act(*h, [](Screen& s) { s.onClick("Command1"); });
    ASSERT_FALSE(recorder.events.empty());
    // A file that opens but cannot be read gives a different message from one that cannot be
    // opened.
    EXPECT_EQ(recorder.events.back().text, "El archivo no se ha podido leer completo");
    // pathOf joins the session's data folder and the file name.
    EXPECT_EQ(static_cast<ProgramHelp*>(h)->pathOf("GENERAL.TXT"),
              (folder / "GENERAL.TXT").string());
    // The recorder is declared after the session, so it is destroyed first. Detaching it here
    // leaves the session with no pointer to a destroyed object.
    session.setObserver(nullptr);
    fs::remove_all(folder);
}

// ------------------------------------------------------------- command line

std::string runCli(std::vector<std::string> args, int expected = 0) {
    std::ostringstream out, err;
    // cli::main must return the expected exit code; on a mismatch, the error stream is printed
    // with the failure.
    EXPECT_EQ(cli::main(args, DataPaths{QUIRENDA_TEST_DATA_DIR}, out, err), expected) << err.str();
    // Output and errors are joined, so the checks below search both.
    return out.str() + err.str();
}

TEST(HelpCommands, OpenDialogsFollowLinksAndPrintTheLoadedTexts) {
    // Each screen the commands open is printed as !open, a tab and its name; each control is
    // printed as its name, a tab and its text. Here help:AyudcarD opens the dialog from the noun
    // screen, and link:Label1 follows its Label1 to DefineVocalT.
    const std::string fromNoun =
        runCli({"nominal", "rosa", "rosae", "help:AyudcarD", "link:Label1"});
    EXPECT_NE(fromNoun.find("!open\tAyudcarD\n!open\tDefineVocalT\n"), std::string::npos)
        << fromNoun;
    EXPECT_NE(fromNoun.find("Declina1\tDECLINACIÓN   1ª\n"), std::string::npos) << fromNoun;
    const std::string panel = runCli({"nominal", "rosa", "rosae", "help:AyudcarD"});
    EXPECT_NE(panel.find("comun\tLEXEMA:     ROS-\n"), std::string::npos) << panel;
    const std::string verb =
        runCli({"verb", "amo", "amas", "amare", "amavi", "amatum", "help:AyudaTP"});
    EXPECT_NE(verb.find("PARTE\tAMAV-\n"), std::string::npos) << verb;
    const std::string nonPersonal =
        runCli({"nonpersonal", "amo", "amas", "amare", "amavi", "amatum", "help:AyudaTS"});
    EXPECT_NE(nonPersonal.find("comun\tAMAT-UM\n"), std::string::npos) << nonPersonal;
    // link: also accepts a control's caption, here the caption of AyudaEnunciado's Label18.
    const std::string byCaption = runCli({"help", "AyudaEnunciado", "link:ENUNCIADO DE VERBO:"});
    EXPECT_NE(byCaption.find("!open\tSobreVerbo\n"), std::string::npos);
    EXPECT_NE(byCaption.find("Label1\tEL \"ENUNCIADO\" de un verbo\n"), std::string::npos);
    // An unknown dialog, or an unknown link on a known dialog, ends with exit code 2.
    runCli({"help", "NoExiste"}, 2);
    runCli({"help", "GradosG", "link:Nada"}, 2);

    // programhelp takes a topic's button name; an unknown name also ends with exit code 2.
    const std::string topic = runCli({"programhelp", "irregulares"});
    EXPECT_NE(topic.find("!open\tAyudaGeneral\n"), std::string::npos);
    EXPECT_NE(topic.find("Text1\tLA PANTALLA DE VERBOS IRREGULARES\n"), std::string::npos) << topic;
    runCli({"programhelp", "Nada"}, 2);
    // dictionary help prints the dictionary help window's text, and dictionary about prints the
    // about screen's labels.
    const std::string dictionary = runCli({"dictionary", "help"});
    EXPECT_NE(dictionary.find("Text1\tAYUDA DEL DICCIONARIO LATÍN-CASTELLANO\n"), std::string::npos)
        << dictionary;
    const std::string about = runCli({"dictionary", "about"});
    EXPECT_NE(about.find("Label1\tContiene el léxico"), std::string::npos) << about;
}

}  // namespace
}  // namespace latin
