// How the screens write the grammar's forms and name a word: the segmented
// display, a cell's variants as each lesson lays them out, the marks of the
// cells without a form, and the captions of the analysis and the degrees.
#include "core/present/nominal.hpp"

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "morph/declension.hpp"

namespace latin::present {
namespace {

// Unwraps the lemma with std::get, so an enunciado that morph::lemmaOf refuses throws
// std::bad_variant_access. GoogleTest then reports the exception as a failure of the calling test,
// instead of the test going on with no lemma.
morph::Lemma lemmaFrom(const morph::Enunciado& e) {
    return std::get<morph::Lemma>(morph::lemmaOf(e));
}

// Declines the lemma in the requested degree and passes the single cell at key to cellText in the
// chosen view. When decline yields no paradigm, the returned text is "(no paradigm)", so the
// expectation fails with a readable value and nothing empty is dereferenced.
std::string shown(const morph::Enunciado& e, Degree degree, FormKey key, CaseView view) {
    const morph::Lemma x = lemmaFrom(e);
    const auto p = morph::decline(x, degree);
    return p ? cellText(x, p->at(key), key, view) : std::string("(no paradigm)");
}

// These aliases keep each table row on one line. Sg and Pl are Number values; M, F and N are
// Gender values.
constexpr auto Sg = Number::Singular;
constexpr auto Pl = Number::Plural;
constexpr auto M = Gender::Masculine;
constexpr auto F = Gender::Feminine;
constexpr auto N = Gender::Neuter;

// Each row names an enunciado, a degree, a cell, a view and the exact text the screen must show.
// Spaces count: "Famili-a-e  (-a-s)" and "Agricol-a-rum(- -um)" differ only in the gap before the
// bracket, and both gaps are checked.
TEST(PresentNominal, CellsAsTheLessonsWriteThem) {
    // A row carries the enunciado rather than a lemma, so each check also goes through lemmaOf and
    // decline.
    struct Row {
        morph::Enunciado e;
        Degree degree;
        FormKey key;
        CaseView view;
        std::string text;
    };
    // The rows show what each view does. Segmented splits stem, vowel and ending with hyphens
    // ("Ros-a-m") and writes an empty piece as a blank ("Ros- -is"). Whole writes the word
    // unbroken ("Bonae"). Degree splits off the degree morpheme ("Alt-ior-em").
    const auto Seg = CaseView::Segmented;
    const auto Whole = CaseView::Whole;
    const auto Deg = CaseView::Degree;
    // Every row except the last three uses the positive degree; the comparative and superlative
    // rows are what exercise the Degree view's middle piece.
    const auto Pos = Degree::Positive;
    const Row rows[] = {
        {{"rosa", "rosae"}, Pos, {Case::Accusative, Sg, F}, Seg, "Ros-a-m"},
        {{"rosa", "rosae"}, Pos, {Case::Dative, Pl, F}, Seg, "Ros- -is"},
        {{"rex", "regis"}, Pos, {Case::Nominative, Sg, M}, Seg, "Rex"},
        {{"mons", "montis"}, Pos, {Case::Nominative, Sg, M}, Seg, "Mon- -s"},
        // Variants, each lesson's way.
        {{"familia", "familiae"}, Pos, {Case::Genitive, Sg, F}, Seg, "Famili-a-e  (-a-s)"},
        {{"agricola", "agricolae"}, Pos, {Case::Genitive, Pl, M}, Seg, "Agricol-a-rum(- -um)"},
        {{"filius", "filii"}, Pos, {Case::Vocative, Sg, M}, Seg, "Fili- -"},
        {{"filius", "filii"}, Pos, {Case::Genitive, Sg, M}, Seg, "Fili- -i  (- -)"},
        {{"triumvir", "triumviri"}, Pos, {Case::Genitive, Pl, M}, Seg, "Triumvir-o-rum (-u-m)"},
        {{"deus", "dei"}, Pos, {Case::Nominative, Pl, M}, Seg, "De- -i / Dii / Di"},
        {{"civis", "civis"}, Pos, {Case::Accusative, Pl, M}, Seg, "Civ-e-s  (-i-s)"},
        {{"navis", "navis"}, Pos, {Case::Ablative, Sg, F}, Seg, "Nav-e  (-i)"},
        {{"domus", "domus"}, Pos, {Case::Genitive, Pl, F}, Seg, "Dom-u-um (-o-rum)"},
        {{"bos", "bovis"}, Pos, {Case::Genitive, Pl, M}, Seg, "Bo - -um"},
        // Marks of a cell without a form.
        {{"amandum", "amandi"}, Pos, {Case::Nominative, Sg, N}, Seg, "      -"},
        {{"plus"}, Pos, {Case::Nominative, Sg, M}, Whole, " "},
        // Adjectives whole, in a degree by pieces; a rare form in brackets.
        {{"bonus", "bona"}, Pos, {Case::Genitive, Sg, F}, Whole, "Bonae"},
        {{"bonus", "bona"}, Pos, {Case::Genitive, Sg, F}, Deg, "Bon-ae"},
        {{"prudens"}, Pos, {Case::Nominative, Sg, M}, Deg, "Pruden-s  (nt+s)"},
        {{"felix", "felicis"}, Pos, {Case::Nominative, Sg, F}, Deg, "Felix  (c+s)"},
        {{"dives", "divitis"}, Pos, {Case::Nominative, Sg, N}, Whole, "(Dives)"},
        {{"dives", "divitis"}, Pos, {Case::Nominative, Sg, N}, Deg, "(Dive-s  (t+s))"},
        {{"altus", "alta"}, Degree::Comparative, {Case::Accusative, Sg, M}, Deg, "Alt-ior-em"},
        {{"parvus", "parva"}, Degree::Comparative, {Case::Accusative, Sg, M}, Deg, "Min--or-em"},
        {{"benevolus", "benevola"},
         Degree::Superlative,
         {Case::Nominative, Sg, M},
         Deg,
         "Benevol-ent-issim-us"},
    };
    // Several rows share a key, so each failure is labelled with the enunciado's first part to
    // show which row broke.
    for (const auto& r : rows) EXPECT_EQ(shown(r.e, r.degree, r.key, r.view), r.text) << r.e.first;
}

// Pronoun cells come from pronounTable through a column and a screen cell rather than through a
// FormKey and cellText.
TEST(PresentNominal, PronounCellsAndVariants) {
    // Masculine maps to Column::First, feminine to Column::Feminine, and any other gender to
    // Column::Neuter. The result of morph::pronoun is dereferenced directly, so every name passed
    // here must be one it knows.
    auto cell = [](const char* name, Case c, Number n, Gender g) {
        return pronounTable(*morph::pronoun(name))
            .text(g == M   ? nominal::Column::First
                  : g == F ? nominal::Column::Feminine
                           : nominal::Column::Neuter,
                  nominal::screenCell(c, n));
    };
    EXPECT_EQ(cell("ego", Case::Nominative, Sg, M), "Ego / (Egomet)");
    // The ego and hic vocatives expect different texts: " -" for ego, an empty string for hic.
    EXPECT_EQ(cell("ego", Case::Vocative, Sg, M), " -");
    EXPECT_EQ(cell("ego", Case::Genitive, Pl, M), "Nostrum / Nostri");
    EXPECT_EQ(cell("is", Case::Dative, Pl, F), "Eis   (Iis)");
    EXPECT_EQ(cell("idem", Case::Nominative, Pl, M), "Eidem (Iidem)");
    // The feminine and neuter forms checked here (Eis, Nullius rei) come from the Feminine and
    // Neuter columns, not from First.
    EXPECT_EQ(cell("nemo", Case::Genitive, Sg, N), "Nullius  rei");
    EXPECT_EQ(cell("hic", Case::Vocative, Sg, M), "");
}

// Five captions per lemma are compared character for character, accents and doubled spaces
// included. The lemmas cover a noun of each listed declension, a gerund, adjectives of both
// classes, a comparative and a special adjective.
TEST(PresentNominal, CaptionsOfTheAnalysis) {
    struct Row {
        morph::Enunciado e;
        std::string palabra, declinacion, comun, vocal, parte;
    };
    const Row rows[] = {
        {{"rosa", "rosae"},
         "Sustantivo FEM. o masc.",
         "DECLINACIÓN  1ª",
         "LEXEMA:     ROS-",
         "Vocal temática:   - A -",
         "ROSA-"},
        {{"amandum", "amandi"},
         "SUSTANTIVO-VERBAL NEUTRO (gerundio)",
         "DECLINACIÓN  2ª",
         "TEMA DE PRES.:AMA-",
         "Morf. de Gerundio: -ND- / Vocal temát.: -O-",
         "AMA-ND-O-"},
        {{"rex", "regis"},
         "SUSTANTIVO MASCULINO",
         "DECLINACIÓN  3ª",
         "LEXEMA:     REG-",
         "Vocal temática:     -   -",
         "REG-"},
        {{"civis", "civis"},
         "Sustantivo MASC. o FEM.",
         "DECLINACIÓN  3ª",
         "LEXEMA:     CIV-",
         "Vocal temática:  - I -",
         "CIVI-"},
        {{"vetus", "veteris"},
         "ADJETIVO:  2ª clase",
         "DECLINACIÓN  3ª",
         "LEXEMA:     VETER-",
         "Vocal temática:   -   -",
         "VETER-"},
        {{"bonus", "bona"},
         "ADJETIVO: 1ª Clase  (Grado positivo)",
         "DECLINACIÓN 1ª/2ª",
         "LEXEMA:     BON-",
         "Vocal temática: - A -/- O -",
         "BONA- /  BONO-"},
        {{"melior", "melius"},
         "ADJETIVO (Grado Comparativo de superioridad)",
         "DECLINACIÓN  3ª",
         "LEXEMA:   Melior - ",
         "Vocal temática:  -  -",
         "Melior-"},
        {{"totus", "tota"},
         "Adjetivo especial de la 1ª clase (indefinido)",
         "DECLINACIÓN 1ª/2ª",
         "LEXEMA:     TOT-",
         "Vocal temática: - A -/- O -",
         "TOTA- /  TOTO-"},
    };
    // Each field gets its own expectation labelled with the enunciado, so one mismatch names both
    // the field and the word.
    for (const auto& r : rows) {
        const NominalCaptions c = captionsOf(lemmaFrom(r.e));
        EXPECT_EQ(c.palabra, r.palabra) << r.e.first;
        EXPECT_EQ(c.declinacion, r.declinacion) << r.e.first;
        EXPECT_EQ(c.comun, r.comun) << r.e.first;
        EXPECT_EQ(c.vocalTematica, r.vocal) << r.e.first;
        EXPECT_EQ(c.parte, r.parte) << r.e.first;
    }
    // genderNote is a flag. degreeFrame is optional with three outcomes: true for bonus, false for
    // omnis, and std::nullopt for the noun rosa.
    EXPECT_TRUE(captionsOf(lemmaFrom({"rosa", "rosae"})).genderNote);
    EXPECT_EQ(captionsOf(lemmaFrom({"bonus", "bona"})).degreeFrame, true);
    EXPECT_EQ(captionsOf(lemmaFrom({"omnis", "omne"})).degreeFrame, false);
    EXPECT_EQ(captionsOf(lemmaFrom({"rosa", "rosae"})).degreeFrame, std::nullopt);
    // meus is checked only for hidesPositiveStructure; none of its captions are compared.
    EXPECT_TRUE(captionsOf(lemmaFrom({"meus", "mea"})).hidesPositiveStructure);
}

// structureOf gives up to three lines for a lemma in a degree, and the third is optional. For
// altus it is std::nullopt in the positive, while the comparative adds the ending class.
TEST(PresentNominal, TheStructureOfEachDegree) {
    using S = Structure;
    EXPECT_EQ(structureOf(lemmaFrom({"altus", "alta"}), Degree::Positive),
              (S{"Lexema base:        ALT-", "Terminaciones:1ª y 2ª Decl.", std::nullopt}));
    EXPECT_EQ(structureOf(lemmaFrom({"altus", "alta"}), Degree::Comparative),
              (S{"Lexema base:        ALT-", "Morfema de Compar.:     -IOR-",
                 "Term. (3ª decl. en consonante)"}));
    EXPECT_EQ(structureOf(lemmaFrom({"facilis", "facile"}), Degree::Superlative),
              (S{"Lexema base:        FACIL-", "Morfema de Superl.:     -LIM-",
                 "Term. (1ª y 2ª decl.)"}));
    // For an irregular comparative the first line becomes a heading, and lexeme and morpheme are
    // written together as one piece (MELIOR-).
    EXPECT_EQ(structureOf(lemmaFrom({"bonus", "bona"}), Degree::Comparative),
              (S{"FORMACIÓN IRREGULAR", "Lexema + Morf.:     MELIOR-",
                 "Term. (3ª decl. en consonante)"}));
    EXPECT_EQ(structureOf(lemmaFrom({"multus", "multa"}), Degree::Superlative),
              (S{"Lexema base (irregular)  PLU-", "Morfema de Superl.:     -RIM-",
                 "Term. (1ª y 2ª decl.)"}));
    // idoneus takes analytic degrees. Its superlative structure reads MAXIME plus the positive
    // adjective. Its comparative gives kAnalyticDegreesMessage instead of a structure, and its
    // positive gives an empty message.
    const morph::Lemma idoneus = lemmaFrom({"idoneus", "idonea"});
    EXPECT_EQ(structureOf(idoneus, Degree::Superlative),
              (S{"MORFOLOGÍA ANALÍTICA", "Adverbio:     MAXIME  +", "ADJETIVO EN GRADO POSITIVO"}));
    EXPECT_EQ(degreeMessage(idoneus, Degree::Comparative), kAnalyticDegreesMessage);
    EXPECT_EQ(degreeMessage(idoneus, Degree::Positive), "");
}

// Each refusal maps to a message constant or a literal. Refusal::Pronoun maps to an empty string,
// so the screen shows no message for it.
TEST(PresentNominal, RefusalMessages) {
    EXPECT_EQ(refusalMessage(morph::Refusal::Empty), kEmptyEnunciadoMessage);
    EXPECT_EQ(refusalMessage(morph::Refusal::NotAnEnunciado), "El enunciado no es correcto");
    EXPECT_EQ(refusalMessage(morph::Refusal::FirstClassEnding), kFirstClassEndingMessage);
    EXPECT_EQ(refusalMessage(morph::Refusal::Pronoun), "");
}

}  // namespace
}  // namespace latin::present
