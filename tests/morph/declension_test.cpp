// Declining lemmas: each case of the table is a word, a cell and the forms a
// grammar book (and Whitaker's Words, as a second opinion) gives for it, the
// usual one first.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "morph/declension.hpp"
#include "morph/lemma.hpp"

namespace latin::morph {
namespace {

using Words = std::vector<std::string>;

// Builds the lemma and, on a refusal, records a non-fatal failure with its number and returns a
// default Lemma so the loop keeps going.
Lemma lemmaOfForms(const Enunciado& e) {
    const auto result = lemmaOf(e);
    if (const auto* refusal = std::get_if<Refusal>(&result))
        ADD_FAILURE() << e.first << " refused: " << static_cast<int>(*refusal);
    return std::get_if<Lemma>(&result) ? std::get<Lemma>(result) : Lemma{};
}

// The cell's forms as spellings in order, usual first, so an expectation lists variants after the
// usual form.
Words spellings(const Cell& cell) {
    Words out;
    for (const Form& f : cell.forms) out.push_back(f.spelling());
    return out;
}

// One expected cell: an enunciado, the degree to decline, a case-number-gender key and the forms
// it must hold.
struct DeclensionCase {
    Enunciado enunciado;
    Degree degree;
    FormKey key;
    Words forms;  // empty: the word has no form there
};

// Short aliases so each row fits a line; a FormKey is written case, number, gender.
constexpr auto Sg = Number::Singular;
constexpr auto Pl = Number::Plural;
constexpr auto M = Gender::Masculine;
constexpr auto F = Gender::Feminine;
constexpr auto N = Gender::Neuter;
constexpr auto Nom = Case::Nominative;
constexpr auto Voc = Case::Vocative;
constexpr auto Acc = Case::Accusative;
constexpr auto Gen = Case::Genitive;
constexpr auto Dat = Case::Dative;
constexpr auto Abl = Case::Ablative;
constexpr auto Pos = Degree::Positive;
constexpr auto Comp = Degree::Comparative;
constexpr auto Sup = Degree::Superlative;

// Covers all five declensions with their irregular members; the gender in each key is the noun's
// own.
TEST(Declension, Nouns) {
    const DeclensionCase cases[] = {
        {{"rosa", "rosae"}, Pos, {Acc, Sg, F}, {"Rosam"}},
        {{"rosa", "rosae"}, Pos, {Gen, Pl, F}, {"Rosarum"}},
        {{"rosa", "rosae"}, Pos, {Abl, Pl, F}, {"Rosis"}},
        {{"rosa", "rosae"}, Pos, {Voc, Pl, F}, {"Rosae"}},
        {{"familia", "familiae"}, Pos, {Gen, Sg, F}, {"Familiae", "Familias"}},
        {{"agricola", "agricolae"}, Pos, {Gen, Pl, M}, {"Agricolarum", "Agricolum"}},
        {{"filia", "filiae"}, Pos, {Dat, Pl, F}, {"Filiabus"}},
        {{"respublica", "reipublicae"}, Pos, {Acc, Sg, F}, {"Rempublicam"}},
        {{"respublica", "reipublicae"}, Pos, {Gen, Pl, F}, {"Rerumpublicarum"}},
        {{"dominus", "domini"}, Pos, {Voc, Sg, M}, {"Domine"}},
        {{"dominus", "domini"}, Pos, {Gen, Sg, M}, {"Domini"}},
        {{"filius", "filii"}, Pos, {Gen, Sg, M}, {"Filii", "Fili"}},
        {{"puer", "pueri"}, Pos, {Nom, Sg, M}, {"Puer"}},
        {{"ager", "agri"}, Pos, {Acc, Sg, M}, {"Agrum"}},
        {{"bellum", "belli"}, Pos, {Nom, Pl, N}, {"Bella"}},
        {{"deus", "dei"}, Pos, {Nom, Pl, M}, {"Dei", "Dii", "Di"}},
        {{"deus", "dei"}, Pos, {Abl, Pl, M}, {"Deis", "Diis", "Dis"}},
        {{"triumvir", "triumviri"}, Pos, {Gen, Pl, M}, {"Triumvirorum", "Triumvirum"}},
        {{"vir", "viri"}, Pos, {Gen, Pl, M}, {"Virorum"}},
        {{"pelagus", "pelagi"}, Pos, {Nom, Pl, N}, {}},
        {{"arma", "armorum"}, Pos, {Nom, Sg, N}, {}},
        {{"arma", "armorum"}, Pos, {Dat, Pl, N}, {"Armis"}},
        {{"amandum", "amandi"}, Pos, {Nom, Sg, N}, {}},
        {{"amandum", "amandi"}, Pos, {Abl, Sg, N}, {"Amando"}},
        {{"rex", "regis"}, Pos, {Nom, Sg, M}, {"Rex"}},
        {{"rex", "regis"}, Pos, {Gen, Pl, M}, {"Regum"}},
        {{"caesar", "caesaris"}, Pos, {Acc, Sg, M}, {"Caesarem"}},
        {{"lapis", "lapidis"}, Pos, {Gen, Pl, M}, {"Lapidum"}},
        {{"corpus", "corporis"}, Pos, {Acc, Pl, N}, {"Corpora"}},
        {{"civis", "civis"}, Pos, {Gen, Pl, M}, {"Civium"}},
        {{"civis", "civis"}, Pos, {Acc, Pl, M}, {"Cives", "Civis"}},
        {{"urbs", "urbis"}, Pos, {Nom, Sg, F}, {"Urbs"}},
        {{"mons", "montis"}, Pos, {Nom, Sg, M}, {"Mons"}},
        {{"mare", "maris"}, Pos, {Abl, Sg, N}, {"Mari"}},
        {{"animal", "animalis"}, Pos, {Nom, Pl, N}, {"Animalia"}},
        {{"vis", "vis"}, Pos, {Acc, Sg, F}, {"Vim"}},
        {{"vis", "vis"}, Pos, {Gen, Pl, F}, {"Virium"}},
        {{"navis", "navis"}, Pos, {Abl, Sg, F}, {"Nave", "Navi"}},
        {{"iuppiter", "iovis"}, Pos, {Acc, Sg, M}, {"Iovem"}},
        {{"iuppiter", "iovis"}, Pos, {Nom, Pl, M}, {}},
        {{"bos", "bovis"}, Pos, {Dat, Pl, M}, {"Bubus"}},
        {{"moenia", "moenium"}, Pos, {Gen, Pl, N}, {"Moenium"}},
        {{"maiores", "maiorum"}, Pos, {Dat, Pl, M}, {"Maioribus"}},
        {{"manus", "manus"}, Pos, {Dat, Pl, F}, {"Manibus"}},
        {{"lacus", "lacus"}, Pos, {Dat, Pl, M}, {"Lacibus", "Lacubus"}},
        {{"cornu", "cornus"}, Pos, {Nom, Pl, N}, {"Cornua"}},
        {{"domus", "domus"}, Pos, {Gen, Sg, F}, {"Domus", "Domi"}},
        {{"domus", "domus"}, Pos, {Gen, Pl, F}, {"Domuum", "Domorum"}},
        {{"domus", "domus"}, Pos, {Dat, Pl, F}, {"Domibus"}},
        {{"idus", "iduum"}, Pos, {Gen, Pl, F}, {"Iduum"}},
        {{"res", "rei"}, Pos, {Gen, Pl, F}, {"Rerum"}},
        {{"dies", "diei"}, Pos, {Abl, Sg, M}, {"Die"}},
        // A noun has no degrees.
    };
    // decline gives an optional paradigm: a value for any degree the word has, nothing otherwise,
    // hence the ASSERT before at().
    for (const auto& c : cases) {
        const Lemma lemma = lemmaOfForms(c.enunciado);
        const auto p = decline(lemma, c.degree);
        ASSERT_TRUE(p) << c.enunciado.first;
        // The whole list is compared, so order matters: deus, nominative plural, must give Dei,
        // Dii, Di in that order.
        EXPECT_EQ(spellings(p->at(c.key)), c.forms)
            << c.enunciado.first << " " << static_cast<int>(c.key.grammaticalCase) << " "
            << static_cast<int>(c.key.number);
    }
    // A noun has only the positive, so asking for the comparative gives no paradigm at all.
    EXPECT_FALSE(decline(lemmaOfForms({"rosa", "rosae"}), Comp));
}

// Positive forms of adjectives of both classes, then comparatives and superlatives, regular and
// suppletive (bonus gives Melius and Optimus, parvus Minorem).
TEST(Declension, AdjectivesAndTheirDegrees) {
    const DeclensionCase cases[] = {
        {{"bonus", "bona"}, Pos, {Gen, Sg, F}, {"Bonae"}},
        {{"bonus", "bona"}, Pos, {Voc, Sg, M}, {"Bone"}},
        {{"pulcher", "pulchra"}, Pos, {Acc, Sg, M}, {"Pulchrum"}},
        {{"acer", "acris"}, Pos, {Nom, Sg, N}, {"Acre"}},
        {{"acer", "acris"}, Pos, {Gen, Pl, F}, {"Acrium"}},
        {{"fortis", "forte"}, Pos, {Nom, Pl, N}, {"Fortia"}},
        {{"felix", "felicis"}, Pos, {Acc, Sg, N}, {"Felix"}},
        {{"prudens"}, Pos, {Abl, Sg, M}, {"Prudenti"}},
        {{"vetus", "veteris"}, Pos, {Abl, Sg, F}, {"Vetere"}},
        {{"vetus", "veteris"}, Pos, {Nom, Pl, N}, {"Vetera"}},
        {{"melior", "melius"}, Pos, {Acc, Sg, N}, {"Melius"}},
        {{"melior", "melius"}, Pos, {Gen, Pl, M}, {"Meliorum"}},
        {{"duo"}, Pos, {Dat, Pl, F}, {"Duabus"}},
        {{"duo"}, Pos, {Nom, Sg, M}, {}},
        {{"ambo", "ambae", "ambo"}, Pos, {Acc, Pl, M}, {"Ambos"}},
        {{"tres"}, Pos, {Gen, Pl, N}, {"Trium"}},
        {{"totus", "tota"}, Pos, {Gen, Sg, F}, {"Totius"}},
        {{"alius"}, Pos, {Gen, Sg, M}, {"Alius"}},
        {{"alius"}, Pos, {Nom, Sg, N}, {"Aliud"}},
        {{"meus", "mea"}, Pos, {Voc, Sg, M}, {"Mi"}},
        {{"mille"}, Pos, {Abl, Sg, F}, {"Mille"}},
        {{"mille"}, Pos, {Gen, Pl, N}, {"Milium"}},
        {{"plus"}, Pos, {Gen, Sg, N}, {"Pluris"}},
        {{"plus"}, Pos, {Nom, Sg, M}, {}},
        {{"plus"}, Pos, {Nom, Pl, N}, {"Plura"}},
        {{"altus", "alta"}, Comp, {Acc, Sg, M}, {"Altiorem"}},
        {{"altus", "alta"}, Comp, {Nom, Sg, N}, {"Altius"}},
        {{"altus", "alta"}, Sup, {Nom, Sg, M}, {"Altissimus"}},
        {{"pulcher", "pulchra"}, Sup, {Nom, Sg, M}, {"Pulcherrimus"}},
        {{"acer", "acris"}, Sup, {Gen, Sg, F}, {"Acerrimae"}},
        {{"facilis", "facile"}, Sup, {Nom, Sg, M}, {"Facillimus"}},
        {{"utilis", "utile"}, Sup, {Nom, Sg, M}, {"Utilissimus"}},
        {{"bonus", "bona"}, Comp, {Nom, Sg, N}, {"Melius"}},
        {{"bonus", "bona"}, Sup, {Nom, Sg, M}, {"Optimus"}},
        {{"malus", "mala"}, Comp, {Nom, Sg, M}, {"Peior"}},
        {{"magnus", "magna"}, Sup, {Acc, Sg, F}, {"Maximam"}},
        {{"parvus", "parva"}, Comp, {Acc, Sg, M}, {"Minorem"}},
        {{"parvus", "parva"}, Comp, {Nom, Sg, N}, {"Minus"}},
        {{"multus", "multa"}, Comp, {Nom, Sg, N}, {"Plus"}},
        {{"multus", "multa"}, Comp, {Nom, Sg, M}, {}},
        {{"multus", "multa"}, Comp, {Nom, Pl, M}, {"Plures"}},
        {{"multus", "multa"}, Sup, {Nom, Sg, M}, {"Plurimus"}},
        {{"benevolus", "benevola"}, Comp, {Nom, Sg, M}, {"Benevolentior"}},
        {{"benevolus", "benevola"}, Sup, {Nom, Sg, M}, {"Benevolentissimus"}},
        {{"locuples", "locupletis"}, Comp, {Nom, Sg, M}, {"Locupletior"}},
        {{"vetus", "veteris"}, Sup, {Nom, Sg, M}, {"Veterrimus"}},
    };
    // The failure message adds degree and gender, since one adjective is checked in several of
    // each.
    for (const auto& c : cases) {
        const Lemma lemma = lemmaOfForms(c.enunciado);
        const auto p = decline(lemma, c.degree);
        ASSERT_TRUE(p) << c.enunciado.first << " " << static_cast<int>(c.degree);
        EXPECT_EQ(spellings(p->at(c.key)), c.forms)
            << c.enunciado.first << " " << static_cast<int>(c.degree) << " "
            << static_cast<int>(c.key.grammaticalCase) << " " << static_cast<int>(c.key.gender);
    }
    // No synthetic degrees: idoneus compares with magis, omnis does not compare.
    EXPECT_FALSE(decline(lemmaOfForms({"idoneus", "idonea"}), Comp));
    // Omnis has no superlative either, and melior, already a comparative, gives nothing when asked
    // for one.
    EXPECT_FALSE(decline(lemmaOfForms({"omnis", "omne"}), Sup));
    EXPECT_FALSE(decline(lemmaOfForms({"melior", "melius"}), Comp));
}

// The pieces of a form are the stem, the theme vowel, the signs and the ending
// the lessons name; an empty theme vowel stays as a piece.
TEST(Declension, FormsAreTheirPieces) {
    // The pieces of a form, and the variant and note the first form of the cell must carry.
    struct PieceCase {
        Enunciado enunciado;
        Degree degree;
        FormKey key;
        std::vector<Piece> pieces;
        // Defaults to Usual and an empty note, so only the rows that differ name them.
        Variant variant = Variant::Usual;
        std::string_view note = {};
    };
    // Rex's nominative is one stem piece with no ending; parvus's comparative has a suppletive
    // stem Min and an empty sign before or; dives's first genitive form is tagged Rare.
    const PieceCase cases[] = {
        {{"rosa", "rosae"},
         Pos,
         {Acc, Sg, F},
         {{Slot::Stem, "Ros"}, {Slot::Theme, "a"}, {Slot::Ending, "m"}}},
        {{"dominus", "domini"},
         Pos,
         {Gen, Sg, M},
         {{Slot::Stem, "Domin"}, {Slot::Theme, ""}, {Slot::Ending, "i"}}},
        {{"rex", "regis"}, Pos, {Nom, Sg, M}, {{Slot::Stem, "Rex"}}},
        {{"mons", "montis"},
         Pos,
         {Nom, Sg, M},
         {{Slot::Stem, "Mon"}, {Slot::Theme, ""}, {Slot::Ending, "s"}}},
        {{"altus", "alta"},
         Comp,
         {Acc, Sg, M},
         {{Slot::Stem, "Alt"}, {Slot::Sign, "ior"}, {Slot::Ending, "em"}}},
        {{"parvus", "parva"},
         Comp,
         {Acc, Sg, F},
         {{Slot::Stem, "Min"}, {Slot::Sign, ""}, {Slot::Sign, "or"}, {Slot::Ending, "em"}}},
        {{"prudens"},
         Pos,
         {Nom, Sg, M},
         {{Slot::Stem, "Pruden"}, {Slot::Ending, "s"}},
         Variant::Usual,
         "nt+s"},
        {{"dives", "divitis"},
         Pos,
         {Gen, Sg, N},
         {{Slot::Stem, "Divit"}, {Slot::Ending, "is"}},
         Variant::Rare},
    };
    // Only the first form of each cell is checked: that is the usual one, whose pieces the lessons
    // name.
    for (const auto& c : cases) {
        const auto p = decline(lemmaOfForms(c.enunciado), c.degree);
        ASSERT_TRUE(p);
        const Cell& cell = p->at(c.key);
        ASSERT_FALSE(cell.empty()) << c.enunciado.first;
        const Form& f = cell.forms.front();
        std::vector<Piece> pieces;
        // A Form is read piece by piece through indexing up to size(), so empty pieces such as
        // dominus's theme count and must match too.
        for (std::size_t i = 0; i < f.size(); ++i) pieces.push_back(f[i]);
        EXPECT_EQ(pieces, c.pieces) << c.enunciado.first;
        EXPECT_EQ(f.variant, c.variant) << c.enunciado.first;
        EXPECT_EQ(f.note, c.note) << c.enunciado.first;
    }
    // A variant is a form of its own, tagged.
    const auto domus = decline(lemmaOfForms({"domus", "domus"}));
    const Cell& genitive = domus->at(Gen, Pl, F);
    // Domus's genitive plural holds two forms: Domuum first, then Domorum.
    ASSERT_EQ(genitive.forms.size(), 2u);
    EXPECT_EQ(genitive.forms[1].variant, Variant::Alternative);
    // The alternative is a form of its own, with its own pieces: its theme vowel o is what gives
    // Domorum.
    EXPECT_EQ(genitive.forms[1].piece(Slot::Theme), "o");
}

}  // namespace
}  // namespace latin::morph
