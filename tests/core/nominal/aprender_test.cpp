// The noun and adjective screen, replayed as a pupil uses it: enunciados of
// the five declensions, their characteristics and whole paradigms, the
// refusals, the layout and blinking timers and the hints.
#include <gtest/gtest.h>

#include "core/present/nominal.hpp"
#include "nominal_pupil.hpp"

namespace latin {
namespace {

using testing::Pupil;
using Paradigm = std::vector<std::string>;

// typed holds the boxes in order; a single entry (mons, iuppiter, iesus) relies on the screen
// completing the rest. In forms, an empty string is a case the word lacks. palabra is compared
// exactly, so upper and lower case in it matter.
struct NounCase {
    std::vector<std::string> typed;
    Paradigm forms;  // singular six, then plural four
    std::string palabra;
};

// Forms are split as stem-vowel-ending; an empty middle slot, as in "Ros- -is", marks a form with
// no theme vowel. Plural-only words (arma, liberi) have six empty singular cells, and
// singular-only words (pelagus, iuppiter, iesus) have four empty plural cells. Variants follow in
// parentheses, e.g. "Agricol-a-rum(- -um)".
const NounCase kNouns[] = {
    {{"rosa", "rosae"},
     {"Ros-a", "Ros-a", "Ros-a-m", "Ros-a-e", "Ros-a-e", "Ros-a", "Ros-a-e", "Ros-a-s", "Ros-a-rum",
      "Ros- -is"},
     "Sustantivo FEM. o masc."},
    {{"agricola", "agricolae"},
     {"Agricol-a", "Agricol-a", "Agricol-a-m", "Agricol-a-e", "Agricol-a-e", "Agricol-a",
      "Agricol-a-e", "Agricol-a-s", "Agricol-a-rum(- -um)", "Agricol- -is"},
     "Sustantivo MASCULINO."},
    {{"familia", "familiae"},
     {"Famili-a", "Famili-a", "Famili-a-m", "Famili-a-e  (-a-s)", "Famili-a-e", "Famili-a",
      "Famili-a-e", "Famili-a-s", "Famili-a-rum", "Famili- -is"},
     "Sustantivo FEM. o masc."},
    {{"filia", "filiae"},
     {"Fili-a", "Fili-a", "Fili-a-m", "Fili-a-e", "Fili-a-e", "Fili-a", "Fili-a-e", "Fili-a-s",
      "Fili-a-rum", "Fili-a-bus"},
     "Sustantivo FEM. o masc."},
    {{"dominus", "domini"},
     {"Domin-u-s", "Domin-e", "Domin-u-m", "Domin- -i", "Domin-o", "Domin-o", "Domin- -i",
      "Domin-o-s", "Domin-o-rum", "Domin- -is"},
     "Sustantivo MASCULINO"},
    {{"filius", "filii"},
     {"Fili-u-s", "Fili- -", "Fili-u-m", "Fili- -i  (- -)", "Fili-o", "Fili-o", "Fili- -i",
      "Fili-o-s", "Fili-o-rum", "Fili- -is"},
     "Sustantivo MASCULINO"},
    {{"deus", "dei"},
     {"De-u-s", "De-u-s", "De-u-m", "De- -i", "De-o", "De-o", "De- -i / Dii / Di", "De-o-s",
      "De-o-rum", "De- -is / Diis / Dis"},
     "Sustantivo MASCULINO"},
    {{"fagus", "fagi"},
     {"Fag-u-s", "Fag-e", "Fag-u-m", "Fag- -i", "Fag-o", "Fag-o", "Fag- -i", "Fag-o-s", "Fag-o-rum",
      "Fag- -is"},
     "Sustantivo FEMENINO"},
    {{"puer", "pueri"},
     {"Puer", "Puer", "Puer-u-m", "Puer- -i", "Puer-o", "Puer-o", "Puer- -i", "Puer-o-s",
      "Puer-o-rum", "Puer- -is"},
     "Sustantivo MASCULINO"},
    {{"triumvir", "triumviri"},
     {"Triumvir", "Triumvir", "Triumvir-u-m", "Triumvir- -i", "Triumvir-o", "Triumvir-o",
      "Triumvir- -i", "Triumvir-o-s", "Triumvir-o-rum (-u-m)", "Triumvir- -is"},
     "Sustantivo MASCULINO"},
    {{"vir", "viri"},
     {"Vir", "Vir", "Vir-u-m", "Vir- -i", "Vir-o", "Vir-o", "Vir- -i", "Vir-o-s", "Vir-o-rum",
      "Vir- -is"},
     "Sustantivo MASCULINO"},
    {{"bellum", "belli"},
     {"Bell-u-m", "Bell-u-m", "Bell-u-m", "Bell- -i", "Bell-o", "Bell-o", "Bell-a", "Bell-a",
      "Bell-o-rum", "Bell- -is"},
     "SUSTANTIVO NEUTRO"},
    {{"pelagus", "pelagi"},
     {"Pelag-u-s", "Pelag-u-s", "Pelag-u-s", "Pelag- -i", "Pelag-o", "Pelag-o", "", "", "", ""},
     "SUSTANTIVO NEUTRO"},
    {{"arma", "armorum"},
     {"", "", "", "", "", "", "Arm-a", "Arm-a", "Arm-o-rum", "Arm- -is"},
     "Sustantivo NEUTRO"},
    {{"liberi", "liberorum"},
     {"", "", "", "", "", "", "Liber-i", "Liber-o-s", "Liber-o-rum", "Liber- -is"},
     "Sustantivo MASCULINO"},
    {{"amandum", "amandi"},
     {"      -", "      -", "Amand-u-m", "Amand- -i", "Amand-o", "Amand-o", "", "", "", ""},
     "SUSTANTIVO-VERBAL NEUTRO (gerundio)"},
    {{"civis", "civis"},
     {"Civ-i-s", "Civ-i-s", "Civ-e-m", "Civ-i-s", "Civ-i", "Civ-e", "Civ-e-s", "Civ-e-s  (-i-s)",
      "Civ-i-um", "Civ-i-bus"},
     "Sustantivo MASC. o FEM."},
    {{"urbs", "urbis"},
     {"Urb- -s", "Urb- -s", "Urb-e-m", "Urb-i-s", "Urb-i", "Urb-e", "Urb-e-s", "Urb-e-s  (-i-s)",
      "Urb-i-um", "Urb-i-bus"},
     "Sustantivo FEMENINO"},
    {{"mons"},
     {"Mon- -s", "Mon- -s", "Mont-e-m", "Mont-i-s", "Mont-i", "Mont-e", "Mont-e-s",
      "Mont-e-s  (-i-s)", "Mont-i-um", "Mont-i-bus"},
     "Sustantivo MASCULINO"},
    {{"navis", "navis"},
     {"Nav-i-s", "Nav-i-s", "Nav-e-m  (-i-m)", "Nav-i-s", "Nav-i", "Nav-e  (-i)", "Nav-e-s",
      "Nav-e-s  (-i-s)", "Nav-i-um", "Nav-i-bus"},
     "Sustantivo FEMENINO"},
    {{"mare", "maris"},
     {"Mar-e", "Mar-e", "Mar-e", "Mar-i-s", "Mar-i", "Mar-i", "Mar-i-a", "Mar-i-a", "Mar-i-um",
      "Mar-i-bus"},
     "SUSTANTIVO NEUTRO"},
    {{"vis", "vis"},
     {"V-i-s", "V-i-s", "V-i-m", "V-i-s", "V-i", "V-i", "Vir-e-s", "Vir-e-s", "Vir-i-um",
      "Vir-i-bus"},
     "Sustantivo FEMENINO"},
    {{"rex", "regis"},
     {"Rex", "Rex", "Reg-e-m", "Reg-i-s", "Reg- -i", "Reg-e", "Reg-e-s", "Reg-e-s", "Reg- -um",
      "Reg-i-bus"},
     "SUSTANTIVO MASCULINO"},
    {{"corpus", "corporis"},
     {"Corpus", "Corpus", "Corpus", "Corpor-i-s", "Corpor- -i", "Corpor-e", "Corpor- -a",
      "Corpor- -a", "Corpor- -um", "Corpor-i-bus"},
     "SUSTANTIVO NEUTRO"},
    {{"lex", "legis"},
     {"Lex", "Lex", "Leg-e-m", "Leg-i-s", "Leg- -i", "Leg-e", "Leg-e-s", "Leg-e-s", "Leg- -um",
      "Leg-i-bus"},
     "SUSTANTIVO FEMENINO"},
    {{"bos", "bovis"},
     {"Bos", "Bos", "Bov-e-m", "Bov-i-s", "Bov- -i", "Bov-e", "Bov-e-s", "Bov-e-s", "Bo - -um",
      "Bu - -bus"},
     "Sustantivo MASC. o FEM."},
    {{"iuppiter"},
     {"Iuppiter", "Iuppiter", "Iov-e-m", "Iov-i-s", "Iov- -i", "Iov-e", "", "", "", ""},
     "SUSTANTIVO MASCULINO"},
    {{"manus", "manus"},
     {"Man-u-s", "Man-u-s", "Man-u-m", "Man-u-s", "Man-u-i (-u)", "Man-u", "Man-u-s", "Man-u-s",
      "Man-u-um", "Man-i-bus"},
     "Sustantivo FEMENINO"},
    {{"lacus", "lacus"},
     {"Lac-u-s", "Lac-u-s", "Lac-u-m", "Lac-u-s", "Lac-u-i (-u)", "Lac-u", "Lac-u-s", "Lac-u-s",
      "Lac-u-um", "Lac-i-bus (-u-bus)"},
     "Sustantivo MASCULINO"},
    {{"cornu", "cornus"},
     {"Corn-u", "Corn-u", "Corn-u", "Corn-u-s", "Corn-u-i (-u)", "Corn-u", "Corn-u-a", "Corn-u-a",
      "Corn-u-um", "Corn-i-bus"},
     "SUSTANTIVO NEUTRO"},
    {{"iesus"},
     {"Ies-u-s", "Ies-u", "Ies-u-m", "Ies-u", "Ies-u", "Ies-u", "", "", "", ""},
     "Sustantivo MASCULINO"},
    {{"domus", "domus"},
     {"Dom-u-s", "Dom-u-s", "Dom-u-m", "Dom-u-s (- -i)", "Dom-u-i (-o)", "Dom-u (-o)", "Dom-u-s",
      "Dom-u-s (-o-s)", "Dom-u-um (-o-rum)", "Dom-i-bus"},
     "Sustantivo FEMENINO"},
    {{"res", "rei"},
     {"R-e-s", "R-e-s", "R-e-m", "R-e-i", "R-e-i", "R-e", "R-e-s", "R-e-s", "R-e-rum", "R-e-bus"},
     "Sustantivo FEMENINO"},
    {{"dies", "diei"},
     {"Di-e-s", "Di-e-s", "Di-e-m", "Di-e-i", "Di-e-i", "Di-e", "Di-e-s", "Di-e-s", "Di-e-rum",
      "Di-e-bus"},
     "Sustantivo MASC. o FEM."},
};

// Every enunciado must raise no message and fill the column. It must also leave Nuevo shown and
// focused with Vale hidden, which is the state a successful analysis ends in.
TEST(AprenderNouns, EveryDeclensionGivesItsWholeParadigmAndGender) {
    for (const auto& c : kNouns) {
        Pupil p;
        p.enunciate(c.typed);
        SCOPED_TRACE(c.typed.front());
        EXPECT_TRUE(p.messages().empty());
        EXPECT_EQ(p.column(), c.forms);
        EXPECT_EQ(p.caption("Palabra"), c.palabra);
        EXPECT_TRUE(p.shown("Nuevo"));
        EXPECT_FALSE(p.shown("Vale"));
        EXPECT_EQ(p.focus(), "Nuevo");
    }
}

// stem is read from the noun screen's stem() after analysis. The other four fields are the
// captions Declinacion, comun, VocalTematica and Parte; Parte is also expected on Verde.
struct Characteristics {
    std::vector<std::string> typed;
    std::string stem, declinacion, comun, vocal, parte;
};

// Captions keep the screen's exact spacing, which differs from row to row: "LEXEMA:     ROS-",
// "LEXEMA:          DU-", "LEXEMA:   Melior - ". Gerunds show a present stem in comun and a stem
// caption split around -ND-. First/second-class adjectives list both vowels, e.g. "BONA- /
// BONO-". For plus the stem is "Plur", which does not appear in the typed word.
const Characteristics kCharacteristics[] = {
    {{"rosa", "rosae"},
     "Ros",
     "DECLINACIÓN  1ª",
     "LEXEMA:     ROS-",
     "Vocal temática:   - A -",
     "ROSA-"},
    {{"dominus", "domini"},
     "Domin",
     "DECLINACIÓN  2ª",
     "LEXEMA:     DOMIN-",
     "Vocal temática:   - O -",
     "DOMINO-"},
    {{"amandum", "amandi"},
     "Amand",
     "DECLINACIÓN  2ª",
     "TEMA DE PRES.:AMA-",
     "Morf. de Gerundio: -ND- / Vocal temát.: -O-",
     "AMA-ND-O-"},
    {{"audiendum", "audiendi"},
     "Audiend",
     "DECLINACIÓN  2ª",
     "TEMA DE PRES.:AUDI-e-",
     "Morf. de Gerundio: -ND- / Vocal temát.: -O-",
     "AUDIE-ND-O-"},
    {{"rex", "regis"},
     "Reg",
     "DECLINACIÓN  3ª",
     "LEXEMA:     REG-",
     "Vocal temática:     -   -",
     "REG-"},
    {{"civis", "civis"},
     "Civ",
     "DECLINACIÓN  3ª",
     "LEXEMA:     CIV-",
     "Vocal temática:  - I -",
     "CIVI-"},
    {{"manus", "manus"},
     "Man",
     "DECLINACIÓN  4ª",
     "LEXEMA:     MAN-",
     "Vocal temática:   - U -",
     "MANU-"},
    {{"cornu", "cornus"},
     "Corn",
     "DECLINACIÓN  4ª",
     "LEXEMA:     CORN-",
     "Vocal temática:   - U -",
     "CORNU-"},
    {{"iesus"}, "Ies", "DECLINACIÓN  4ª", "LEXEMA:     IES-", "Vocal temática:   - U -", "IESU-"},
    {{"res", "rei"}, "R", "DECLINACIÓN  5ª", "LEXEMA:     R-", "Vocal temática:   - E -", "RE-"},
    {{"bonus", "bona"},
     "Bon",
     "DECLINACIÓN 1ª/2ª",
     "LEXEMA:     BON-",
     "Vocal temática: - A -/- O -",
     "BONA- /  BONO-"},
    {{"duo"},
     "Du",
     "DECLINACIÓN 1ª/2ª",
     "LEXEMA:          DU-",
     "Vocal temática: - A -/- O -",
     "DUA- / DUO-"},
    {{"felix", "felicis"},
     "Felic",
     "DECLINACIÓN  3ª",
     "LEXEMA:     FELIC-",
     "Vocal temática:  - I -",
     "FELICI-"},
    {{"melior", "melius"},
     "Melior",
     "DECLINACIÓN  3ª",
     "LEXEMA:   Melior - ",
     "Vocal temática:  -  -",
     "Melior-"},
    {{"plus"}, "Plur", "DECLINACIÓN  3ª", "LEXEMA:   Plur-", "Vocal temática:  - I -", "PLURI-"},
};

// Verde must carry the same text as Parte, because the blink test alternates between these two
// labels.
TEST(AprenderAnalysis, DerivesStemLexemeThemeVowelAndStemCaption) {
    for (const auto& c : kCharacteristics) {
        Pupil p;
        p.enunciate(c.typed);
        SCOPED_TRACE(c.typed.front());
        EXPECT_EQ(p.nounScreen().stem(), c.stem);
        EXPECT_EQ(p.caption("Declinacion"), c.declinacion);
        EXPECT_EQ(p.caption("comun"), c.comun);
        EXPECT_EQ(p.caption("VocalTematica"), c.vocal);
        EXPECT_EQ(p.caption("Parte"), c.parte);
        EXPECT_EQ(p.caption("Verde"), c.parte);
    }
}

// degrees says whether the GradoT frame is shown; when it is, the Positivo option must be
// selected.
struct AdjectiveClass {
    std::vector<std::string> typed;
    std::vector<std::string> boxes;  // as the screen ends showing them
    std::string palabra;
    bool degrees;
};

// Only the positive-degree adjectives (bonus, pulcher, acer, fortis, prudens, amans, vetus) get
// degrees. Comparatives, the superlative, numerals, the possessive, the plural-only words and
// totus do not. The boxes record how the screen completes them: "fortis", "forte" leaves Text3
// empty, and "prudens" alone gains "Prudentis".
const AdjectiveClass kAdjectives[] = {
    {{"bonus", "bona"}, {"Bonus", "Bona", "Bonum"}, "ADJETIVO: 1ª Clase  (Grado positivo)", true},
    {{"pulcher", "pulchra"},
     {"Pulcher", "Pulchra", "Pulchrum"},
     "ADJETIVO: 1ª Clase  (Grado positivo)",
     true},
    {{"acer", "acris"}, {"Acer", "Acris", "Acre"}, "ADJETIVO: 2ª Clase  (Grado Positivo)", true},
    {{"fortis", "forte"}, {"Fortis", "Forte", ""}, "ADJETIVO: 2ª Clase  (Grado Positivo)", true},
    {{"prudens"}, {"Prudens", "Prudentis", ""}, "ADJETIVO: 2ª Clase  (Grado Positivo)", true},
    {{"amans"}, {"Amans", "Amantis", ""}, "ADJETIVO: 2ª Clase  (Grado Positivo)", true},
    {{"melior", "melius"},
     {"Melior", "Melius", ""},
     "ADJETIVO (Grado Comparativo de superioridad)",
     false},
    {{"minor", "minus"},
     {"Minor", "Minus", ""},
     "ADJETIVO IRREGULAR(Grado Comp. de superioridad)",
     false},
    {{"tres"}, {"Tres", "Tria", ""}, "ADJETIVO NUMERAL CARDINAL", false},
    {{"complures"}, {"Complures", "Complura", ""}, "ADJETIVO: 2ª Clase (sólo plural)", false},
    {{"meus", "mea"}, {"Meus", "Mea", "Meum"}, "ADJETIVO-PRONOMBRE POSESIVO", false},
    {{"duo"}, {"Duo", "Duae", "Duo"}, "ADJETIVO NUMERAL CARDINAL", false},
    {{"primus", "prima"}, {"Primus", "Prima", "Primum"}, "ADJETIVO NUMERAL ORDINAL", false},
    {{"altissimus", "altissima"},
     {"Altissimus", "Altissima", "Altissimum"},
     "ADJETIVO (Grado Superlativo)",
     false},
    {{"boni", "bonae", "bona"},
     {"Boni", "Bonae", "Bona"},
     "ADJETIVO: 1ª Clase (sólo plural)",
     false},
    {{"totus", "tota"},
     {"Totus", "Tota", "Totum"},
     "Adjetivo especial de la 1ª clase (indefinido)",
     false},
    {{"vetus", "veteris"}, {"Vetus", "Veteris", ""}, "ADJETIVO:  2ª clase", true},
};

// Messages must stay empty, so every adjective here is accepted as typed. The degree check only
// runs on the positive adjectives.
TEST(AprenderAnalysis, ClassifiesAdjectivesCompletesTheirBoxesAndOffersDegrees) {
    for (const auto& c : kAdjectives) {
        Pupil p;
        p.enunciate(c.typed);
        SCOPED_TRACE(c.typed.front());
        EXPECT_TRUE(p.messages().empty());
        EXPECT_EQ(
            (std::vector<std::string>{p.caption("Text1"), p.caption("Text2"), p.caption("Text3")}),
            c.boxes);
        EXPECT_EQ(p.caption("Palabra"), c.palabra);
        EXPECT_EQ(p.shown("GradoT"), c.degrees);
        if (c.degrees) {
            EXPECT_TRUE(p.selected("Positivo"));
        }
    }
}

// totus takes the genitive "Totius" and dative "Toti" in all three gender columns and offers no
// degrees. alius, typed alone, gets "Aliud" in the neuter nominative, vocative and accusative.
TEST(AprenderAnalysis, PronominalAdjectivesGetTheirGenitiveAndDativeInEveryColumn) {
    Pupil p;
    p.enunciate({"totus", "tota"});
    for (const char* label : {"GenitivoSingular", "GenitivoFS", "GenitivoNS"})
        EXPECT_EQ(p.caption(label), "Totius");
    for (const char* label : {"DativoSingular", "DativoFS", "DativoNS"})
        EXPECT_EQ(p.caption(label), "Toti");
    EXPECT_FALSE(p.shown("GradoT"));

    Pupil alius;
    alius.enunciate({"alius"});
    for (const char* label : {"NominativoNS", "VocativoNS", "AcusativoNS"})
        EXPECT_EQ(alius.caption(label), "Aliud");
}

// Enunciados of two forms that look like adjectives: only the adjectives of
// three endings in -er (acer, acris) and celer get a neuter from the second
// box; every other word in -r with a genitive in -is, and the nouns in -ns,
// stay nouns of the third declension with their own gender.
TEST(AprenderAnalysis, ThirdDeclensionNounsInRAndNsAreNotTakenForAdjectives) {
    // text3 is the expected Text3, non-empty only where the screen builds a neuter. accusative is
    // AcusativoSingular: nouns show the split form ("Honor-e-m"), adjectives the whole word
    // ("Acrem").
    struct Row {
        std::vector<std::string> typed;
        std::string text3;
        std::string palabra;
        std::string accusative;
    };
    // mater and imber lose the e before r, as their genitives do ("Matr-e-m", "Imbr-e-m"). The
    // neuters cor and ver repeat the nominative in the accusative.
    const Row rows[] = {
        {{"honor", "honoris"}, "", "SUSTANTIVO MASCULINO", "Honor-e-m"},
        {{"amor", "amoris"}, "", "SUSTANTIVO MASCULINO", "Amor-e-m"},
        {{"soror", "sororis"}, "", "SUSTANTIVO FEMENINO", "Soror-e-m"},
        {{"uxor", "uxoris"}, "", "SUSTANTIVO FEMENINO", "Uxor-e-m"},
        {{"mulier", "mulieris"}, "", "SUSTANTIVO FEMENINO", "Mulier-e-m"},
        {{"mater", "matris"}, "", "SUSTANTIVO FEMENINO", "Matr-e-m"},
        {{"carcer", "carceris"}, "", "SUSTANTIVO MASCULINO", "Carcer-e-m"},
        {{"imber", "imbris"}, "", "SUSTANTIVO MASCULINO", "Imbr-e-m"},
        {{"caesar", "caesaris"}, "", "SUSTANTIVO MASCULINO", "Caesar-e-m"},
        {{"fur", "furis"}, "", "SUSTANTIVO MASCULINO", "Fur-e-m"},
        {{"cor", "cordis"}, "", "SUSTANTIVO NEUTRO", "Cor"},
        {{"ver", "veris"}, "", "SUSTANTIVO NEUTRO", "Ver"},
        {{"gens"}, "", "Sustantivo FEMENINO", "Gent-e-m"},
        {{"parens"}, "", "Sustantivo MASC. o FEM.", "Parent-e-m"},
        {{"cliens"}, "", "Sustantivo MASCULINO", "Client-e-m"},
        {{"oriens"}, "", "Sustantivo MASCULINO", "Orient-e-m"},
        {{"acer", "acris"}, "Acre", "ADJETIVO: 2ª Clase  (Grado Positivo)", "Acrem"},
        {{"celeber", "celebris"}, "Celebre", "ADJETIVO: 2ª Clase  (Grado Positivo)", "Celebrem"},
        {{"celer", "celeris"}, "Celere", "ADJETIVO: 2ª Clase  (Grado Positivo)", "Celerem"},
        {{"volucer", "volucris"}, "Volucre", "ADJETIVO: 2ª Clase  (Grado Positivo)", "Volucrem"},
    };
    // Each row needs a fresh Pupil and no message. A row that took the adjective path would fill
    // Text3 and show an adjective title, failing two checks at once.
    for (const auto& r : rows) {
        Pupil p;
        p.enunciate(r.typed);
        SCOPED_TRACE(r.typed.front());
        EXPECT_TRUE(p.messages().empty());
        EXPECT_EQ(p.caption("Text3"), r.text3);
        EXPECT_EQ(p.caption("Palabra"), r.palabra);
        EXPECT_EQ(p.caption("AcusativoSingular"), r.accusative);
    }
}

// The textbook exceptions to the gender rules of the third and fourth
// declensions: the ending alone would give the other gender.
TEST(AprenderNouns, TextbookGenderExceptionsGetTheirOwnGender) {
    struct Row {
        std::vector<std::string> typed;
        std::string palabra;
    };
    // Palabra is compared exactly, so the upper-case "SUSTANTIVO" and mixed-case "Sustantivo"
    // titles differ per row as the screen writes them.
    const Row rows[] = {
        {{"finis", "finis"}, "Sustantivo MASCULINO"},
        {{"ignis", "ignis"}, "Sustantivo MASCULINO"},
        {{"amnis", "amnis"}, "Sustantivo MASCULINO"},
        {{"orbis", "orbis"}, "Sustantivo MASCULINO"},
        {{"canis", "canis"}, "Sustantivo MASC. o FEM."},
        {{"iuvenis", "iuvenis"}, "Sustantivo MASC. o FEM."},
        {{"panis", "panis"}, "SUSTANTIVO MASCULINO"},
        {{"cinis", "cineris"}, "SUSTANTIVO MASCULINO"},
        {{"senex", "senis"}, "SUSTANTIVO MASCULINO"},
        {{"centurio", "centurionis"}, "SUSTANTIVO MASCULINO"},
        {{"praedo", "praedonis"}, "SUSTANTIVO MASCULINO"},
        {{"exsul", "exsulis"}, "SUSTANTIVO MASCULINO"},
        {{"crus", "cruris"}, "SUSTANTIVO NEUTRO"},
        {{"rus", "ruris"}, "SUSTANTIVO NEUTRO"},
        {{"ops", "opis"}, "SUSTANTIVO FEMENINO"},
        {{"stirps", "stirpis"}, "SUSTANTIVO FEMENINO"},
        {{"verber", "verberis"}, "SUSTANTIVO NEUTRO"},
        {{"quercus", "quercus"}, "Sustantivo FEMENINO"},
        // Words the rules already got right keep their gender.
        {{"civis", "civis"}, "Sustantivo MASC. o FEM."},
        {{"navis", "navis"}, "Sustantivo FEMENINO"},
        {{"tellus", "telluris"}, "SUSTANTIVO FEMENINO"},
        {{"arbor", "arboris"}, "SUSTANTIVO FEMENINO"},
        {{"iter", "itineris"}, "SUSTANTIVO NEUTRO"},
    };
    // No SCOPED_TRACE here; the typed word is streamed into the one expectation instead.
    for (const auto& r : rows) {
        Pupil p;
        p.enunciate(r.typed);
        EXPECT_EQ(p.caption("Palabra"), r.palabra) << r.typed.front();
    }
    // Caesar is a consonant stem, not a neuter i-stem like calcar.
    Pupil p;
    p.enunciate({"caesar", "caesaris"});
    // The genitive plural is "Caesar- -um" with no theme vowel, and the nominative plural has no
    // "(-i-s)" variant.
    EXPECT_EQ(p.column(), (std::vector<std::string>{"Caesar", "Caesar", "Caesar-e-m", "Caesar-i-s",
                                                    "Caesar- -i", "Caesar-e", "Caesar-e-s",
                                                    "Caesar-e-s", "Caesar- -um", "Caesar-i-bus"}));
}

// rosa shows InformaGenero, and clicking it gives exactly one message; the check only looks for
// one sentence within it. agricola, titled masculine, and dominus, of the second declension, must
// not show the button.
TEST(AprenderAnalysis, GenderNoteOnlyForFirstDeclensionNounsNotListedAsMasculine) {
    Pupil rosa;
    rosa.enunciate({"rosa", "rosae"});
    ASSERT_TRUE(rosa.shown("InformaGenero"));
    rosa.click("InformaGenero");
    ASSERT_EQ(rosa.messages().size(), 1u);
    EXPECT_NE(
        rosa.messages()[0].find("los nombres de los ríos y los nombres procedentes del griego."),
        std::string::npos);

    for (const auto& typed :
         std::vector<std::vector<std::string>>{{"agricola", "agricolae"}, {"dominus", "domini"}}) {
        Pupil p;
        p.enunciate(typed);
        EXPECT_FALSE(p.shown("InformaGenero")) << typed[0];
    }
}

// empty is the message both for no input and for a box holding only blanks.
TEST(AprenderRefusals, MessagesFocusAndButtons) {
    const std::string empty =
        "Debes introducir un enunciado correcto de SUSTANTIVO o ADJETIVO. Si no sabes hacerlo haz "
        "clic con el "
        "botón izquierdo del ratón sobre la zona del enunciado.";
    struct Refusal {
        std::vector<std::string> boxes;  // typed without Enter; "S&eguir" then pressed
        std::string message;
    };
    // Each refusal types its boxes without Enter and then presses Vale. The last one is a feminine
    // first form where the adjective pattern needs a first form in -US or -R.
    const Refusal kRefusals[] = {
        {{"", "", "x"}, empty},
        {{"   ", "", "x"}, empty},  // blanks are no enunciado either
        {{"asdf", "qwer", "zxcv"}, "El enunciado no es correcto"},
        {{"bona", "bona", "bonum"},
         "Comprueba el enunciado: la primera forma debe acabar en -US o en -R."},
    };
    for (const auto& r : kRefusals) {
        Pupil p;
        p.nounScreen();
        // Empty entries are skipped rather than typed, so the first case leaves Text1 untouched.
        // Box numbers start at 1, so i = 0 types into Text1.
        for (std::size_t i = 0; i < r.boxes.size(); ++i)
            if (!r.boxes[i].empty()) p.type("Text" + std::to_string(i + 1), r.boxes[i]);
        // ASSERT leaves the whole test, not just this row, if Vale is hidden, since clicking an
        // invisible button would make the later checks meaningless.
        ASSERT_TRUE(p.shown("Vale"));
        p.click("Vale");
        SCOPED_TRACE(r.boxes[0]);
        // A refusal must bring back exactly one message, return focus to Text1, keep Nuevo hidden
        // and leave the column unfilled.
        EXPECT_EQ(p.messages(), std::vector<std::string>{r.message});
        EXPECT_EQ(p.focus(), "Text1");
        EXPECT_FALSE(p.shown("Nuevo"));
        EXPECT_EQ(p.caption("NominativoSingular"), "");
    }
    // After an unrecognised three-box enunciado, Text3 remains visible while Vale is hidden again.
    Pupil none;
    none.nounScreen();
    none.type("Text1", "asdf");
    none.type("Text2", "qwer");
    none.type("Text3", "zxcv");
    none.click("Vale");
    EXPECT_TRUE(none.shown("Text3"));
    EXPECT_FALSE(none.shown("Vale"));
}

TEST(AprenderRefusals, SecondFormsThatFitNoPairAreExplainedAtOnce) {
    // No third form can mend them: the pupil is told on Enter, not left in
    // an empty third box. A genitive of another word is named as such.
    const std::pair<const char*, std::string> cases[] = {
        {"qwer", present::kWrongEnunciadoMessage},
        {"ae", present::mismatchMessage("Rosa", "Ae")},  // a bare ending is no genitive
        {"domini", present::mismatchMessage("Rosa", "Domini")},
    };
    // The expected texts come from core/present/nominal.hpp. mismatchMessage gets the capitalised
    // first and second boxes, so "ae" yields mismatchMessage("Rosa", "Ae").
    for (const auto& [second, message] : cases) {
        Pupil p;
        p.nounScreen();
        p.type("Text1", "rosa");
        // Enter on "rosa" only moves focus to Text2, which the next expectation checks before the
        // second form is typed.
        p.enter("Text1");
        EXPECT_EQ(p.focus(), "Text2");
        p.type("Text2", second);
        p.enter("Text2");
        EXPECT_EQ(p.messages(), std::vector<std::string>{message}) << second;
        EXPECT_FALSE(p.shown("Nuevo"));
        EXPECT_EQ(p.caption("NominativoSingular"), "");
    }
}

// Once Enter has completed alius, emptying Text2 and pressing Vale still analyses without a
// message. The stem comes out empty and the genitive cell holds just "us", because the box is
// shorter than what the analysis cuts from it.
TEST(AprenderRobustness, BoxesShorterThanTheirCutGiveAnEmptyStem) {
    // "Alius" completes its boxes; the pupil then empties the second one.
    Pupil alius;
    alius.nounScreen();
    alius.type("Text1", "alius");
    alius.enter("Text1");
    alius.type("Text2", "");
    alius.click("Vale");
    EXPECT_TRUE(alius.messages().empty());
    EXPECT_EQ(alius.nounScreen().stem(), "");
    EXPECT_EQ(alius.caption("GenitivoSingular"), "us");

    // Adjectives of one ending whose genitive box holds a single letter: the
    // second box is refused, and the pupil goes on through the third.
    for (const auto& first : {"locuples", "felix"}) {
        Pupil p;
        p.nounScreen();
        p.type("Text1", first);
        p.enter("Text1");
        p.type("Text2", "x");
        p.enter("Text2");
        p.type("Text3", "y");
        p.type("Text3", "");
        p.click("Vale");
        EXPECT_TRUE(p.messages().empty()) << first;
        EXPECT_EQ(p.nounScreen().stem(), "") << first;
        EXPECT_EQ(p.caption("Parte"), "I-") << first;
    }
}

// Plural-only words of the third and fourth declensions leave the six singular cells empty.
// moenia's title adds "(sólo plural)" while idus's does not, and both are compared exactly.
TEST(AprenderNouns, PluralEnunciadosOfEveryDeclensionAreDeclined) {
    // Enter in the second box takes the plural pairs of the third and fourth
    // declensions as it takes those of the first and second.
    Pupil p;
    p.enunciate({"moenia", "moenium"});
    EXPECT_TRUE(p.shown("Nuevo"));
    EXPECT_EQ(p.column(), (std::vector<std::string>{"", "", "", "", "", "", "Moen-i-a", "Moen-i-a",
                                                    "Moen-i-um", "Moen-i-bus"}));
    EXPECT_EQ(p.caption("Palabra"), "SUSTANTIVO NEUTRO (sólo plural)");
    EXPECT_EQ(p.caption("comun"), "LEXEMA:     MOEN-");
    EXPECT_EQ(p.caption("Parte"), "MOENI-");

    Pupil maiores;
    maiores.enunciate({"maiores", "maiorum"});
    EXPECT_EQ(maiores.column(),
              (std::vector<std::string>{"", "", "", "", "", "", "Maior-e-s", "Maior-e-s",
                                        "Maior- -um", "Maior-i-bus"}));
    Pupil idus;
    idus.enunciate({"idus", "iduum"});
    EXPECT_EQ(idus.column(), (std::vector<std::string>{"", "", "", "", "", "", "Id-u-s", "Id-u-s",
                                                       "Id-u-um", "Id-i-bus"}));
    EXPECT_EQ(idus.caption("Palabra"), "Sustantivo FEMENINO");
}

TEST(AprenderBoxes, EnterInTheFirstBoxCompletesTheWordsThatNeedNoMore) {
    struct Row {
        std::string typed, text2, text3;
        bool text3Shown;
    };
    // typed goes into Text1 before Enter. text2 and text3 are the completed boxes, and text3Shown
    // says whether Text3 stays visible. Only alius and duo keep a visible, filled third box.
    const Row kRows[] = {
        {"  alius ", "Alia", "Aliud", true},  {"tres", "Tria", "", false},
        {"duo", "Duae", "Duo", true},         {"iesus", "Iesu", "", false},
        {"iuppiter", "Iovis", "", false},     {"milia", "Milium", "", false},
        {"prudens", "Prudentis", "", false},  {"par", "Paris", "", false},
        {"complures", "Complura", "", false}, {"plus", "Pluris", "", false},
    };
    for (const auto& r : kRows) {
        Pupil p;
        p.nounScreen();
        p.type("Text1", r.typed);
        p.enter("Text1");
        SCOPED_TRACE(r.typed);
        // Text1 is compared with normalizeBox(typed) rather than a literal, so "  alius " must
        // come back as that function normalises it.
        EXPECT_EQ(p.caption("Text1"), normalizeBox(r.typed));
        EXPECT_EQ(p.caption("Text2"), r.text2);
        EXPECT_EQ(p.caption("Text3"), r.text3);
        EXPECT_EQ(p.shown("Text3"), r.text3Shown);
        EXPECT_TRUE(p.shown("Vale"));
        // Each of these words needs nothing more, so Enter moves focus straight to Vale.
        EXPECT_EQ(p.focus(), "Vale");
    }
}

// Typing sapiens fills Text2 with "Sapientis" at once, without Enter. The "sapx" typed afterwards
// does not replace it, and Text3 stays hidden.
TEST(AprenderBoxes, AWordInNsAlwaysKeepsItsGeneratedGenitive) {
    Pupil p;
    p.nounScreen();
    p.type("Text1", "sapiens");
    p.type("Text2", "sapx");
    EXPECT_EQ(p.caption("Text1"), "Sapiens");
    EXPECT_EQ(p.caption("Text2"), "Sapientis");
    EXPECT_FALSE(p.shown("Text3"));
    EXPECT_TRUE(p.shown("Vale"));
}

// The layout only changes on the Timer1 tick, which disables the timer after one firing. Going
// rosa, then bonus, then rosa again checks that Nuevo resets the layout each time. For vetus the
// third gender row, the accusative, ends with the neuter "Vetus".
TEST(AprenderLayout, NounsShowTranslationsAdjectivesThreeColumns) {
    Pupil p;
    p.enunciate({"rosa", "rosae"});
    EXPECT_FALSE(p.shown("traduccion1"));  // hidden until the layout step
    p.tick("Timer1");
    EXPECT_TRUE(p.shown("FormasS"));
    EXPECT_TRUE(p.shown("FormasP"));
    EXPECT_EQ(p.caption("traduccion1"), "El / La .......................");
    EXPECT_EQ(p.caption("traduccion2"), "¡Oh .........................!");
    for (const char* name :
         {"traduccion1", "traduccion6", "traduccion7", "traduccion10", "TraduccionS"})
        EXPECT_TRUE(p.shown(name)) << name;
    for (const char* name : {"MasculinoSingular", "NominativoFS", "DativoNP"})
        EXPECT_FALSE(p.shown(name)) << name;
    EXPECT_FALSE(p.nounScreen().form()["Timer1"].enabled);  // one shot

    p.click("Nuevo");
    p.enunciate({"bonus", "bona"});
    EXPECT_FALSE(p.shown("traduccion1"));
    p.tick("Timer1");
    for (const char* name :
         {"MasculinoSingular", "FemeninoPlural", "NeutroSingular", "NominativoFS", "DativoNP"})
        EXPECT_TRUE(p.shown(name)) << name;
    for (const char* name : {"FormasS", "FormasP", "traduccion1", "traduccion10"})
        EXPECT_FALSE(p.shown(name)) << name;

    p.click("Nuevo");
    p.enunciate({"rosa", "rosae"});
    p.tick("Timer1");
    EXPECT_FALSE(p.shown("MasculinoSingular"));
    EXPECT_TRUE(p.shown("traduccion1"));

    Pupil vetus;
    vetus.enunciate({"vetus", "veteris"});
    vetus.tick("Timer1");
    EXPECT_TRUE(vetus.shown("NominativoNS"));
    EXPECT_EQ(vetus.genderRows()[2], "Veterem / Veterem / Vetus");
}

// After the layout step the gerund hides the plural group and the first two translations, since
// its nominative and vocative cells hold only "      -".
TEST(AprenderLayout, TheGerundKeepsItsReducedDisplay) {
    Pupil p;
    p.enunciate({"amandum", "amandi"});
    p.tick("Timer1");
    EXPECT_FALSE(p.shown("FormasDePlural"));
    for (const char* name : {"traduccion3", "traduccion4", "traduccion5", "traduccion6"})
        EXPECT_TRUE(p.shown(name));
    for (const char* name : {"traduccion1", "traduccion2"}) EXPECT_FALSE(p.shown(name));
}

// Timer2 ticks alternate the labels, starting with Parte and then Verde, both carrying "ROSA-".
// Nuevo must stop both timers and clear the captions and column. It then hides Nuevo and Vale and
// puts focus on Text1, the state a blank screen starts in.
TEST(AprenderBlink, TheStemAlternatesRedAndGreenUntilOtro) {
    Pupil p;
    p.enunciate({"rosa", "rosae"});
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        // Records "none" when neither label is visible, so a tick that hides both would fail the
        // comparison.
        seen.push_back(p.shown("Parte") ? "Parte" : p.shown("Verde") ? "Verde" : "none");
        p.tick("Timer2");
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Parte", "Verde", "Parte", "Verde"}));
    EXPECT_EQ(p.caption("Verde"), "ROSA-");

    p.click("Nuevo");
    EXPECT_FALSE(p.nounScreen().form()["Timer1"].enabled);
    EXPECT_FALSE(p.nounScreen().form()["Timer2"].enabled);
    EXPECT_EQ(p.caption("Parte"), "");
    EXPECT_EQ(p.caption("Text1"), "");
    EXPECT_EQ(p.column(), std::vector<std::string>(10, ""));
    EXPECT_FALSE(p.shown("Nuevo"));
    EXPECT_FALSE(p.shown("Vale"));
    EXPECT_EQ(p.focus(), "Text1");
}

TEST(AprenderButtons, HelpLinksAskForTheirDialogsAndCloseCloses) {
    // The grammar dialogs are not part of this build yet: asking for them
    // opens nothing and changes nothing.
    Pupil p;
    p.enunciate({"rosa", "rosae"});
    // Clicking the four help links must leave a single "open" event and keep Aprender as the
    // active screen.
    for (const char* link : {"Command5", "Frame2", "Parte", "Frame3"}) p.click(link);
    EXPECT_TRUE(p.events("open").size() == 1u);  // Aprender itself
    EXPECT_EQ(p.active()->name(), "Aprender");

    // Escape closes Aprender and records exactly one close event.
    p.escape();
    EXPECT_EQ(p.events("close"), std::vector<std::string>{"Aprender"});
}

// Three hints are logged: Cerrar's, Enunciado's and the empty one. Hovering Enunciado also hides
// the Clip tip opened by Command5.
TEST(AprenderHints, StatusHintsAndPopupTips) {
    Pupil p;
    p.nounScreen();
    p.hover("Cerrar");
    p.hover("Command5");  // a tip, and no hint of its own
    EXPECT_TRUE(p.shown("Clip"));
    EXPECT_EQ(p.caption("Clip"), "¿Qué es un enunciado?");
    p.hover("Enunciado");
    EXPECT_FALSE(p.shown("Clip"));
    p.hover("");
    EXPECT_EQ(p.events("hint"),
              (std::vector<std::string>{
                  "Activa este botón para abandonar esta pantalla y elegir otra opción o salir.",
                  "Estando el cursor en cada una de las cajas de texto, escribe un 'enunciado' no "
                  "verbal.",
                  ""}));
}

}  // namespace
}  // namespace latin
