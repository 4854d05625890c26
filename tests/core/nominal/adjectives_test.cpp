// Adjectives on the noun screen: both classes in three gender columns and
// the degrees of comparison with their structure frames.
#include <gtest/gtest.h>

#include "nominal_pupil.hpp"

namespace latin {
namespace {

using testing::Pupil;
using Rows = std::vector<std::string>;

// One row with the same form in all three gender columns: same("Acris") gives "Acris / Acris /
// Acris".
Rows same(const std::string& form) {
    return {form + " / " + form + " / " + form};
}

// Joins row lists end to end, in the order given.
Rows concat(std::initializer_list<Rows> parts) {
    Rows out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Six rows with all three columns empty, for the singular of words shown only in the plural, such
// as duo, tres and boni, bonae, bona.
const Rows kNoSingular(6, " /  / ");

// One adjective: the forms typed into the boxes, in order, and the gender table it must produce.
struct AdjectiveCase {
    std::vector<std::string> typed;
    Rows rows;  // ten rows "m / f / n"
};

// Each table has six singular rows followed by four plural rows: bonus gives Bonus, Bone, Bonum,
// Boni, Bono, Bono, then Boni, Bonos, Bonorum, Bonis. Plus fills only the neuter column in the
// singular.
const AdjectiveCase kDeclensions[] = {
    {{"bonus", "bona"},
     {"Bonus / Bona / Bonum", "Bone / Bona / Bonum", "Bonum / Bonam / Bonum", "Boni / Bonae / Boni",
      "Bono / Bonae / Bono", "Bono / Bona / Bono", "Boni / Bonae / Bona", "Bonos / Bonas / Bona",
      "Bonorum / Bonarum / Bonorum", "Bonis / Bonis / Bonis"}},
    {{"meus", "mea"},
     {"Meus / Mea / Meum", "Mi / Mea / Meum", "Meum / Meam / Meum", "Mei / Meae / Mei",
      "Meo / Meae / Meo", "Meo / Mea / Meo", "Mei / Meae / Mea", "Meos / Meas / Mea",
      "Meorum / Mearum / Meorum", "Meis / Meis / Meis"}},
    {{"pulcher", "pulchra"},
     {"Pulcher / Pulchra / Pulchrum", "Pulcher / Pulchra / Pulchrum",
      "Pulchrum / Pulchram / Pulchrum", "Pulchri / Pulchrae / Pulchri",
      "Pulchro / Pulchrae / Pulchro", "Pulchro / Pulchra / Pulchro", "Pulchri / Pulchrae / Pulchra",
      "Pulchros / Pulchras / Pulchra", "Pulchrorum / Pulchrarum / Pulchrorum",
      "Pulchris / Pulchris / Pulchris"}},
    {{"duo"},
     concat({kNoSingular,
             {"Duo / Duae / Duo", "Duos / Duas / Duo", "Duorum / Duarum / Duorum",
              "Duobus / Duabus / Duobus"}})},
    {{"boni", "bonae", "bona"},
     concat({kNoSingular,
             {"Boni / Bonae / Bona", "Bonos / Bonas / Bona", "Bonorum / Bonarum / Bonorum",
              "Bonis / Bonis / Bonis"}})},
    {{"acer", "acris"},
     concat({{"Acer / Acris / Acre", "Acer / Acris / Acre", "Acrem / Acrem / Acre"},
             same("Acris"),
             same("Acri"),
             same("Acri"),
             {"Acres / Acres / Acria", "Acres / Acres / Acria"},
             same("Acrium"),
             same("Acribus")})},
    {{"fortis", "forte"},
     concat({{"Fortis / Fortis / Forte", "Fortis / Fortis / Forte", "Fortem / Fortem / Forte"},
             same("Fortis"),
             same("Forti"),
             same("Forti"),
             {"Fortes / Fortes / Fortia", "Fortes / Fortes / Fortia"},
             same("Fortium"),
             same("Fortibus")})},
    {{"felix", "felicis"},
     concat({same("Felix"),
             same("Felix"),
             {"Felicem / Felicem / Felix"},
             same("Felicis"),
             same("Felici"),
             same("Felici"),
             {"Felices / Felices / Felicia", "Felices / Felices / Felicia"},
             same("Felicium"),
             same("Felicibus")})},
    {{"melior", "melius"},
     concat(
         {{"Melior / Melior / Melius", "Melior / Melior / Melius", "Meliorem / Meliorem / Melius"},
          same("Melioris"),
          same("Meliori"),
          same("Meliore"),
          {"Meliores / Meliores / Meliora", "Meliores / Meliores / Meliora"},
          same("Meliorum"),
          same("Melioribus")})},
    {{"plus"},
     concat({{"  /  / Plus", " /  / Plus", " /  / Plus", " /  / Pluris", " /  / Pluri",
              " /  / Plure", "Plures / Plures / Plura", "Plures / Plures / Plura"},
             same("Plurium"),
             same("Pluribus")})},
    {{"tres"},
     concat({kNoSingular,
             {"Tres / Tres / Tria", "Tres / Tres / Tria"},
             same("Trium"),
             same("Tribus")})},
};

TEST(Adjectives, BothClassesInThreeColumns) {
    for (const auto& c : kDeclensions) {
        Pupil p;
        // Each word is typed and confirmed in a new Pupil, so no table carries over from the
        // previous case.
        p.enunciate(c.typed);
        // Names the word in any failure below.
        SCOPED_TRACE(c.typed.front());
        // A word of a known shape raises no message at all.
        EXPECT_TRUE(p.messages().empty());
        // Every row is compared as a whole, with its three columns joined by " / ".
        EXPECT_EQ(p.genderRows(), c.rows);
    }
}

TEST(Adjectives, ASecondClassWordOfNoKnownShapeIsRefused) {
    // A genitive in -ntis after a first form that does not end in -ns.
    Pupil p;
    p.nounScreen();
    p.type("Text2", "amantis");
    p.type("Text1", "amatus");
    p.type("Text3", "x");
    p.type("Text3", "");
    p.click("Vale");
    // The refusal names every ending the first form may have, plus the two whole words accepted as
    // they are.
    EXPECT_EQ(p.messages(), std::vector<std::string>{
                                "Comprueba el enunciado: la primera forma debe acabar en -IS, en "
                                "-R, en -NS o en -X, o bien debe ser 'Plus' o 'Complures'."});
    // The refused word leaves the table empty.
    EXPECT_EQ(p.caption("NominativoSingular"), "");
}

// One degree case: the typed forms, the degree option clicked, the frame that must then be the
// only one shown, the frame's label texts in label order, and the new table.
struct DegreeCase {
    std::vector<std::string> typed;
    std::string degree;  // the option the pupil then chooses
    std::string frame;   // the structure frame shown
    std::vector<std::string> structure;
    Rows rows;
};

// multus forms its comparative irregularly: the frame names PLUR-, and the singular fills only the
// neuter column. prudens is typed with a single form.
const DegreeCase kDegrees[] = {
    {{"altus", "alta"},
     "Comparativo",
     "EstructuraC",
     {"Lexema base:        ALT-", "Morfema de Compar.:     -IOR-",
      "Term. (3ª decl. en consonante)"},
     concat({{"Alt-ior / Alt-ior / Alt-ius", "Alt-ior / Alt-ior / Alt-ius",
              "Alt-ior-em / Alt-ior-em / Alt-ius"},
             same("Alt-ior-is"),
             same("Alt-ior-i"),
             same("Alt-ior-e"),
             {"Alt-ior-es / Alt-ior-es / Alt-ior-a", "Alt-ior-es / Alt-ior-es / Alt-ior-a"},
             same("Alt-ior-um"),
             same("Alt-ior-ibus")})},
    {{"altus", "alta"},
     "Superlativo",
     "EstructuraS",
     {"Lexema base:        ALT-", "Morfema de Superl.:     -ISSIM-", "Term. (1ª y 2ª decl.)"},
     {"Alt-issim-us / Alt-issim-a / Alt-issim-um", "Alt-issim-e / Alt-issim-a / Alt-issim-um",
      "Alt-issim-um / Alt-issim-am / Alt-issim-um", "Alt-issim-i / Alt-issim-ae / Alt-issim-i",
      "Alt-issim-o / Alt-issim-ae / Alt-issim-o", "Alt-issim-o / Alt-issim-a / Alt-issim-o",
      "Alt-issim-i / Alt-issim-ae / Alt-issim-a", "Alt-issim-os / Alt-issim-as / Alt-issim-a",
      "Alt-issim-orum / Alt-issim-arum / Alt-issim-orum",
      "Alt-issim-is / Alt-issim-is / Alt-issim-is"}},
    {{"multus", "multa"},
     "Comparativo",
     "EstructuraC",
     {"FORMACIÓN IRREGULAR", "Lexema + Morf.:     PLUR-", "Term. (3ª decl. en consonante)"},
     concat({{" /  / Plus", " /  / Plus", " /  / Plus", " /  / Plu-r-is", " /  / Plu-r-i",
              " /  / Plu-r-e", "Plu-r-es / Plu-r-es / Plu-r-a", "Plu-r-es / Plu-r-es / Plu-r-a"},
             same("Plu-r-um"),
             same("Plu-r-ibus")})},
    {{"prudens"},
     "Positivo",
     "EstructuraP",
     {"Lexema base:        PRUDENT-", "Terminaciones: 3ªDeclin. en vocal"},
     concat({same("Pruden-s  (nt+s)"),
             same("Pruden-s  (nt+s)"),
             {"Prudent-em / Prudent-em / Pruden-s  (nt+s)"},
             same("Prudent-is"),
             same("Prudent-i"),
             same("Prudent-i"),
             {"Prudent-es / Prudent-es / Prudent-ia", "Prudent-es / Prudent-es / Prudent-ia"},
             same("Prudent-ium"),
             same("Prudent-ibus")})},
    {{"vetus", "veteris"},
     "Positivo",
     "EstructuraP",
     {"Lexema base:        VETER-", "Terminaciones: 3ªDeclin. en Cons."},
     concat({same("Vetus"),
             same("Vetus"),
             {"Veter-em / Veter-em / Vetus"},
             same("Veter-is"),
             same("Veter-i"),
             same("Veter-e"),
             {"Veter-es / Veter-es / Veter-a", "Veter-es / Veter-es / Veter-a"},
             same("Veter-um"),
             same("Veter-ibus")})},
};

TEST(Degrees, EachDegreeRedeclinesAndShowsItsStructure) {
    for (const auto& c : kDegrees) {
        Pupil p;
        p.enunciate(c.typed);
        p.click(c.degree);
        SCOPED_TRACE(c.typed.front() + " " + c.degree);
        EXPECT_TRUE(p.messages().empty());
        // Only the case's frame is shown; the other two must be hidden.
        for (const char* frame : {"EstructuraP", "EstructuraC", "EstructuraS"})
            EXPECT_EQ(p.shown(frame), c.frame == frame) << frame;
        // The label names of each frame. The positive frame has only two, so its third entry is
        // nullptr, which is never read because the positive cases give two structure lines.
        const char* labels[3][3] = {{"Parte1p", "Parte2p", nullptr},
                                    {"Parte1", "Parte2", "Parte3"},
                                    {"Parte1s", "Parte2s", "Parte3s"}};
        // Maps the frame to a row of labels: EstructuraP to 0, EstructuraC to 1, and anything else
        // to 2.
        const int which = c.frame == "EstructuraP" ? 0 : c.frame == "EstructuraC" ? 1 : 2;
        // Checks only as many labels as the case has structure lines.
        for (std::size_t i = 0; i < c.structure.size(); ++i)
            EXPECT_EQ(p.caption(labels[which][i]), c.structure[i]);
        // The table is declined again in the chosen degree, with hyphens marking the stem, degree
        // morpheme and ending.
        EXPECT_EQ(p.genderRows(), c.rows);
    }
}

struct NominativeCase {
    std::vector<std::string> typed;
    std::string degree;
    std::string nominative;  // "m / f / n"
    std::string stem;        // the word's lexeme, which no degree changes
};

// A degree may take another lexeme, as bonus takes Mel-ior and malus takes Pe-ior, while stem()
// still reports the word's own lexeme, Bon or Mal.
const NominativeCase kNominatives[] = {
    {{"bonus", "bona"}, "Comparativo", "Mel-ior / Mel-ior / Mel-ius", "Bon"},
    {{"bonus", "bona"}, "Superlativo", "Optim-us / Optim-a / Optim-um", "Bon"},
    {{"malus", "mala"}, "Comparativo", "Pe-ior / Pe-ior / Pe-ius", "Mal"},
    {{"magnus", "magna"}, "Superlativo", "Maxim-us / Maxim-a / Maxim-um", "Magn"},
    {{"parvus", "parva"}, "Comparativo", "Min--or / Min--or / Min-us", "Parv"},
    {{"multus", "multa"}, "Superlativo", "Plu-rim-us / Plu-rim-a / Plu-rim-um", "Mult"},
    {{"pulcher", "pulchra"}, "Comparativo", "Pulchr-ior / Pulchr-ior / Pulchr-ius", "Pulchr"},
    {{"pulcher", "pulchra"},
     "Superlativo",
     "Pulcher-rim-us / Pulcher-rim-a / Pulcher-rim-um",
     "Pulchr"},
    {{"acer", "acris"}, "Comparativo", "Acr-ior / Acr-ior / Acr-ius", "Acr"},
    {{"facilis", "facile"}, "Comparativo", "Facil-ior / Facil-ior / Facil-ius", "Facil"},
    {{"facilis", "facile"}, "Superlativo", "Facil-lim-us / Facil-lim-a / Facil-lim-um", "Facil"},
    {{"benevolus", "benevola"},
     "Comparativo",
     "Benevol-ent-ior / Benevol-ent-ior / Benevol-ent-ius",
     "Benevol"},
    {{"benevolus", "benevola"},
     "Superlativo",
     "Benevol-ent-issim-us / Benevol-ent-issim-a / Benevol-ent-issim-um",
     "Benevol"},
    {{"felix", "felicis"}, "Positivo", "Felix  (c+s) / Felix  (c+s) / Felix  (c+s)", "Felic"},
    {{"prudens"},
     "Superlativo",
     "Prudent-issim-us / Prudent-issim-a / Prudent-issim-um",
     "Prudent"},
    {{"vetus", "veteris"}, "Superlativo", "Veter-rim-us / Veter-rim-a / Veter-rim-um", "Veter"},
};

TEST(Degrees, RegularAndIrregularStems) {
    for (const auto& c : kNominatives) {
        Pupil p;
        p.enunciate(c.typed);
        p.click(c.degree);
        SCOPED_TRACE(c.typed.front() + " " + c.degree);
        // Only the first row, the nominative, is compared.
        EXPECT_EQ(p.genderRows()[0], c.nominative);
        // nounScreen().stem() must still report the lexeme of the typed word after the degree
        // changes.
        EXPECT_EQ(p.nounScreen().stem(), c.stem);
    }
}

TEST(Degrees, AdjectivesInEusIusUusShowTheAnalyticStructureAndKeepTheirForms) {
    const std::string analytic =
        "Este adjetivo, como todos los que tienen un nominativo singular acabado en '-EUS' o "
        "'-IUS' o '-UUS', no "
        "tiene formas sintéticas en los grados de significación COMPARATIVO o SUPERLATIVO; por "
        "consiguiente, el "
        "PROCEDIMIENTO ANALÍTICO seguido por este grupo de adjetivos consiste en la agrupación de "
        "dos palabras: "
        "un adverbio de cantidad y las formas del GRADO POSITIVO";
    Pupil p;
    p.enunciate({"idoneus", "idonea"});
    // Keeps the positive table, so it can be compared after both degrees have been clicked.
    const Rows positive = p.genderRows();
    p.click("Comparativo");
    // Comparativo on an adjective in -eus fills the comparative frame with the analytic structure:
    // adverb plus positive.
    EXPECT_EQ(p.caption("Parte1"), "MORFOLOGÍA ANALÍTICA");
    EXPECT_EQ(p.caption("Parte2"), "Adverbio:     MAGIS  +");
    EXPECT_EQ(p.caption("Parte3"), "ADJETIVO EN GRADO POSITIVO");
    p.click("Superlativo");
    EXPECT_EQ(p.caption("Parte2s"), "Adverbio:     MAXIME  +");
    EXPECT_TRUE(p.shown("EstructuraS"));
    // The message appears once per degree clicked, so clicking two degrees gives two copies.
    EXPECT_EQ(p.messages(), (std::vector<std::string>{analytic, analytic}));
    // Neither degree changes the table; it keeps the positive forms throughout.
    EXPECT_EQ(p.genderRows(), positive);
    EXPECT_EQ(positive[0], "Idoneus / Idonea / Idoneum");
}

}  // namespace
}  // namespace latin

namespace latin {
namespace {

TEST(Degrees, AWordNoDegreeRuleNamesComparesRegularlyOnItsStem) {
    // Satur ends in -r but not in -er: no rule names its degrees, which are
    // built on its stem (saturior, saturissimus), however short the stem.
    Pupil p;
    p.enunciate({"satur", "satura"});
    p.click("Comparativo");
    // The comparative is built on the whole stem Satur, with -ior and then -issim- added to it.
    EXPECT_EQ(p.nounScreen().stem(), "Satur");
    EXPECT_EQ(p.genderRows()[0], "Satur-ior / Satur-ior / Satur-ius");
    p.click("Superlativo");
    EXPECT_EQ(p.genderRows()[0], "Satur-issim-us / Satur-issim-a / Satur-issim-um");

    Pupil shortest;
    // A two-letter word still compares on its stem, here Ur-.
    shortest.enunciate({"ur", "ura"});
    shortest.click("Comparativo");
    EXPECT_EQ(shortest.genderRows()[0], "Ur-ior / Ur-ior / Ur-ius");
}

}  // namespace
}  // namespace latin
