// The pronoun screen: every paradigm, the opening from the command bar and
// from the noun screen (Nemo and the Nos -> Ego rewrite included), the
// layouts and the buttons.
#include <gtest/gtest.h>

#include "nominal_pupil.hpp"

namespace latin {
namespace {

using testing::Pupil;
using Rows = std::vector<std::string>;

// Table row for one pronoun shown in the three-column gender layout. The option button is clicked
// and then passed to selected(); it also labels any failure. boxes holds the expected captions of
// Text1, Text2 and Text3, in that order.
struct GenderParadigm {
    std::string option;
    std::vector<std::string> boxes;
    Rows rows;  // ten rows "m / f / n", vocative empty
};

// Each row is a whole cell "m / f / n", compared exactly, spaces included. The second row of every
// entry is " /  / " because this layout leaves the vocative blank. Alternative forms share a cell
// in parentheses: in DemoIs, "Ei   (Ii)" keeps three blanks before the bracket, while DemoIdem
// uses one, as in "Eidem (Iidem)".
const GenderParadigm kGenderParadigms[] = {
    {"DemoHic",
     {"Hic", "Haec", "Hoc"},
     {"Hic / Haec / Hoc", " /  / ", "Hunc / Hanc / Hoc", "Huius / Huius / Huius",
      "Huic / Huic / Huic", "Hoc / Hac / Hoc", "Hi / Hae / Haec", "Hos / Has / Haec",
      "Horum / Harum / Horum", "His / His / His"}},
    {"DemoIste",
     {"Iste", "Ista", "Istud"},
     {"Iste / Ista / Istud", " /  / ", "Istum / Istam / Istud", "Istius / Istius / Istius",
      "Isti / Isti / Isti", "Isto / Ista / Isto", "Isti / Istae / Ista", "Istos / Istas / Ista",
      "Istorum / Istarum / Istorum", "Istis / Istis / Istis"}},
    {"DemoIlle",
     {"Ille", "Illa", "Illud"},
     {"Ille / Illa / Illud", " /  / ", "Illum / Illam / Illud", "Illius / Illius / Illius",
      "Illi / Illi / Illi", "Illo / Illa / Illo", "Illi / Illae / Illa", "Illos / Illas / Illa",
      "Illorum / Illarum / Illorum", "Illis / Illis / Illis"}},
    {"DemoIpse",
     {"Ipse", "Ipsa", "Ipsum"},
     {"Ipse / Ipsa / Ipsum", " /  / ", "Ipsum / Ipsam / Ipsum", "Ipsius / Ipsius / Ipsius",
      "Ipsi / Ipsi / Ipsi", "Ipso / Ipsa / Ipso", "Ipsi / Ipsae / Ipsa", "Ipsos / Ipsas / Ipsa",
      "Ipsorum / Ipsarum / Ipsorum", "Ipsis / Ipsis / Ipsis"}},
    {"DemoIs",
     {"Is", "Ea", "Id"},
     {"Is / Ea / Id", " /  / ", "Eum / Eam / Id", "Eius / Eius / Eius", "Ei / Ei / Ei",
      "Eo / Ea / Eo", "Ei   (Ii) / Eae / Ea", "Eos / Eas / Ea", "Eorum / Earum / Eorum",
      "Eis   (Iis) / Eis   (Iis) / Eis   (Iis)"}},
    {"DemoIdem",
     {"Idem", "Eadem", "Idem"},
     {"Idem / Eadem / Idem", " /  / ", "Eundem / Eandem / Idem", "Eiusdem / Eiusdem / Eiusdem",
      "Eidem / Eidem / Eidem", "Eodem / Eadem / Eodem", "Eidem (Iidem) / Eaedem / Eadem",
      "Eosdem / Easdem / Eadem", "Eorundem / Earundem / Eorundem",
      "Eisdem (Iisdem) / Eisdem (Iisdem) / Eisdem (Iisdem)"}},
    {"Relativo",
     {"Qui", "Quae", "Quod"},
     {"Qui / Quae / Quod", " /  / ", "Quem / Quam / Quod", "Cuius / Cuius / Cuius",
      "Cui / Cui / Cui", "Quo / Qua / Quo", "Qui / Quae / Quae", "Quos / Quas / Quae",
      "Quorum / Quarum / Quorum", "Quibus / Quibus / Quibus"}},
    {"IndeQuis",
     {"Quis  (Qui)", "Quae", "Quid  (Quod)"},
     {"Quis / Quae / Quid", " /  / ", "Quem / Quam / Quid", "Cuius / Cuius / Cuius",
      "Cui / Cui / Cui", "Quo / Qua / Quo", "Qui / Quae / Quae", "Quos / Quas / Quae",
      "Quorum / Quarum / Quorum", "Quibus / Quibus / Quibus"}},
    {"IndeAliquis",
     {"Aliquis", "Aliqua", "Aliquid  (Aliquod)"},
     {"Aliquis / Aliqua / Aliquid", " /  / ", "Aliquem / Aliquam / Aliquid",
      "Alicuius / Alicuius / Alicuius", "Alicui / Alicui / Alicui", "Aliquo / Aliqua / Aliquo",
      "Aliqui / Aliquae / Aliqua", "Aliquos / Aliquas / Aliqua",
      "Aliquorum / Aliquarum / Aliquorum", "Aliquibus / Aliquibus / Aliquibus"}},
};

// Each option gets a fresh Pupil, so no selection or layout from an earlier option carries over.
// Besides the forms, the test checks the declension and theme-vowel captions shared by all nine
// rows. It also checks that three-column cells are shown while the single-column and translation
// cells stay hidden.
TEST(Aprend2, EveryGenderParadigmWholeWithItsBoxesAndLayout) {
    for (const auto& g : kGenderParadigms) {
        Pupil p;
        p.open("Aprend2");
        p.click(g.option);
        // The trace is pushed after the click so that every following expectation that fails
        // reports which option was under test.
        SCOPED_TRACE(g.option);
        EXPECT_TRUE(p.selected(g.option));
        // The three captions are compared as one vector, so a failure prints all three boxes side
        // by side.
        EXPECT_EQ(
            (std::vector<std::string>{p.caption("Text1"), p.caption("Text2"), p.caption("Text3")}),
            g.boxes);
        EXPECT_EQ(p.genderRows(), g.rows);
        EXPECT_EQ(p.caption("Declinacion"), "Declinación: 1ª / 2ª");
        EXPECT_EQ(p.caption("VocalTematica"), "Vocales temáticas: -O- / -A-");
        // One name from each part of the three-column layout must be visible.
        for (const char* name : {"MasculinoSingular", "NeutroPlural", "NominativoFS", "DativoNP"})
            EXPECT_TRUE(p.shown(name)) << name;
        // The single-column and translation names must be hidden, so the two layouts never show at
        // once.
        for (const char* name : {"FormasS", "traduccion1", "traduccionP"})
            EXPECT_FALSE(p.shown(name)) << name;
    }
}

// Row for a personal or reflexive pronoun. These are laid out in one column of ten cells: six
// singular, then four plural. palabra is the expected Palabra caption.
struct PersonalParadigm {
    std::string option;
    std::vector<std::string> boxes;
    std::vector<std::string> forms;
    std::string palabra;
};

// Text3 stays empty for all three pronouns. A cell of " -" marks a case with no form: the vocative
// of Persona1, and the nominative, vocative and plural nominative of Reflexivo.
const PersonalParadigm kPersonalParadigms[] = {
    {"Persona1",
     {"Ego", "Mei", ""},
     {"Ego / (Egomet)", " -", "Me", "Mei", "Mihi / (Mi)", "Me", "Nos", "Nos", "Nostrum / Nostri",
      "Nobis"},
     "PRONOMBRE PERSONAL DE 1ª PERSONA (yo, me, mí / nosotros, nos)"},
    {"Persona2",
     {"Tu", "Tui", ""},
     {"Tu / (Tute)", "Tu", "Te / (Tete)", "Tui", "Tibi", "Te", "Vos", "Vos", "Vestrum / Vestri",
      "Vobis"},
     "PRONOMBRE PERSONAL DE 2ª PERSONA (tú, te, ti / vosotros, vos)"},
    {"Reflexivo",
     {"Se", "Sui", ""},
     {" -", " -", "Se / (Sese)", "Sui", "Sibi", "Se / (Sese)", " -", "Se", "Sui", "Sibi / Se"},
     "PRONOMBRE REFLEXIVO (se, sí, él, ella, ello, ellas)"},
};

// Unlike the gender rows, the lexeme, declension, theme-vowel and stem captions are the same fixed
// text for all three options. Only the boxes, the column and Palabra vary.
TEST(Aprend2, PersonalAndReflexiveInOneColumnBesideTheTranslations) {
    for (const auto& g : kPersonalParadigms) {
        Pupil p;
        p.open("Aprend2");
        p.click(g.option);
        SCOPED_TRACE(g.option);
        EXPECT_EQ(
            (std::vector<std::string>{p.caption("Text1"), p.caption("Text2"), p.caption("Text3")}),
            g.boxes);
        EXPECT_EQ(p.column(), g.forms);
        EXPECT_EQ(p.caption("Palabra"), g.palabra);
        EXPECT_EQ(p.caption("comun"), "Lexema: (variable)");
        EXPECT_EQ(p.caption("Declinacion"), "Declinación: (indeterminada)");
        EXPECT_EQ(p.caption("VocalTematica"), "Vocal temática: (no específica)");
        EXPECT_EQ(p.caption("Parte"), "(variable)");
        for (const char* name :
             {"FormasS", "FormasP", "TraduccionS", "traduccion1", "traduccion10"})
            EXPECT_TRUE(p.shown(name)) << name;
        for (const char* name : {"MasculinoSingular", "NominativoFS", "DativoNP"})
            EXPECT_FALSE(p.shown(name)) << name;
    }
}

// Opened directly, the screen selects no pronoun, so the boxes, the title and all ten cells are
// blank. Clicking DemoIs after Persona1 must clear the earlier option and swap the single column
// for the three-column layout.
TEST(Aprend2, OpenedFromTheCommandBarItShowsNothingUntilAPronounIsChosen) {
    Pupil p;
    p.open("Aprend2");
    EXPECT_EQ(p.caption("Text1"), "");
    EXPECT_EQ(p.caption("Palabra"), "");
    EXPECT_EQ(p.column(), std::vector<std::string>(10, ""));
    p.click("Persona1");
    p.click("DemoIs");  // from the personal layout to the gender layout
    EXPECT_FALSE(p.selected("Persona1"));
    EXPECT_TRUE(p.shown("NominativoNS"));
    EXPECT_FALSE(p.shown("traduccion1"));
}

// typed is the single word entered on the noun screen. option is the pronoun button expected to be
// selected once the pronoun screen opens. boxes are its expected Text1 to Text3.
struct HandOver {
    std::string typed;
    std::string option;
    std::vector<std::string> boxes;
};

// A pronoun typed as the only box closes the noun screen and leaves Aprend2 as the sole open
// screen, with the matching option selected. The inputs mix case ("Vos") and a leading blank ("
// nos"). Plural forms lead to the paradigm headed by the singular: "Vos" gives Persona2 with Tu,
// Tui.
TEST(Aprend2, APronounTypedOnTheNounScreenIsHandedOver) {
    const HandOver kHandOvers[] = {
        {"hic", "DemoHic", {"Hic", "Haec", "Hoc"}},
        {"Vos", "Persona2", {"Tu", "Tui", ""}},
        {" nos", "Persona1", {"Ego", "Mei", ""}},  // the enunciado of the whole pronoun
        {"se", "Reflexivo", {"Se", "Sui", ""}},
        {"quis", "IndeQuis", {"Quis  (Qui)", "Quae", "Quid  (Quod)"}},
        {"idem", "DemoIdem", {"Idem", "Eadem", "Idem"}},
    };
    for (const auto& h : kHandOvers) {
        Pupil p;
        p.enunciate({h.typed});
        SCOPED_TRACE(h.typed);
        EXPECT_EQ(p.openScreens(), std::vector<std::string>{"Aprend2"});
        EXPECT_TRUE(p.selected(h.option));
        EXPECT_EQ(
            (std::vector<std::string>{p.caption("Text1"), p.caption("Text2"), p.caption("Text3")}),
            h.boxes);
    }
}

// Nemo fills only the singular: rows 7 to 10 are blank like the vocative row, and no plural name
// is shown. The neuter column uses other words with "rei" and "re", and the captions differ from
// every other pronoun.
TEST(Aprend2, NemoShowsOnlyTheSingular) {
    Pupil p;
    p.enunciate({"nemo"});
    EXPECT_EQ(
        (std::vector<std::string>{p.caption("Text1"), p.caption("Text2"), p.caption("Text3")}),
        (std::vector<std::string>{"Nemo", "Nullius", ""}));
    EXPECT_EQ(p.genderRows(),
              (Rows{"Nemo / Nemo / Nihil", " /  / ", "Neminem / Neminem / Nihil",
                    "Nullius / Nullius / Nullius  rei", "Nemini / Nemini / Nulli  rei",
                    "Nullo / Nullo / Nulla  re", " /  / ", " /  / ", " /  / ", " /  / "}));
    EXPECT_EQ(p.caption("Palabra"), "INDEFINIDO NEGATIVO (nadie, ninguno /nada)");
    EXPECT_EQ(p.caption("comun"), "Lex.:NEMIN-/NULLO-,-A");
    EXPECT_EQ(p.caption("Parte"), "NEMIN- / NULLO-, -A");
    for (const char* name : {"MasculinoSingular", "NominativoFS", "AblativoNS"})
        EXPECT_TRUE(p.shown(name)) << name;
    for (const char* name :
         {"MasculinoPlural", "NominativoFP", "DativoNP", "FormasS", "traduccion1"})
        EXPECT_FALSE(p.shown(name)) << name;
}

// Here the boxes are filled with type() and confirmed with Vale, and the noun screen stays open
// beneath Aprend2. The stray "x" in Text3 does not stop DemoIlle from being chosen.
TEST(Aprend2, TheAnalysisHandsOverAndStaysOpenBehind) {
    Pupil p;
    p.nounScreen();
    p.type("Text1", "ille");
    p.type("Text3", "x");
    p.click("Vale");
    EXPECT_EQ(p.openScreens(), (std::vector<std::string>{"Aprender", "Aprend2"}));
    EXPECT_TRUE(p.selected("DemoIlle"));

    p.click("Command1");  // "&Cerrar" closes both
    EXPECT_TRUE(p.openScreens().empty());
}

// After a pronoun hand-over, Enter in Text1 closes Aprend2 and returns to a blank Aprender. The
// second pupil shows that Escape on a screen opened from the command bar leaves no screen open.
TEST(Aprend2, OtroStartsTheNounScreenAfreshAndKeysReachTheButtons) {
    Pupil p;
    p.enunciate({"ego"});
    p.enter("Text1");  // "&Otro" is the default button
    EXPECT_EQ(p.openScreens(), std::vector<std::string>{"Aprender"});
    EXPECT_EQ(p.caption("Text1"), "");

    Pupil q;
    q.open("Aprend2");
    q.escape();
    EXPECT_TRUE(q.openScreens().empty());
}

// Hovering logs one "hint" event per control, in order. The empty name, meaning no control, logs
// an empty hint.
TEST(Aprend2, Hints) {
    Pupil p;
    p.open("Aprend2");
    for (const char* c : {"Command1", "Frame1", "FormasDePlural", ""}) p.hover(c);
    EXPECT_EQ(p.events("hint"),
              (std::vector<std::string>{
                  "Acciona este botón para cerrar esta pantalla y abrir otra o salir del programa.",
                  "Selecciona un pronombre. Automáticamente se declinará y obtendrás información "
                  "sobre él.",
                  "Conjunto de formas de plural.", ""}));
}

}  // namespace
}  // namespace latin
