// The pronouns' paradigms and every form the index reads of a word.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "morph/all_forms.hpp"
#include "morph/pronouns.hpp"

namespace latin::morph {
namespace {

// Flattens a cell into its spellings, in order, for comparison with the expected lists.
std::vector<std::string> spellings(const Cell& cell) {
    std::vector<std::string> out;
    for (const Form& f : cell.forms) out.push_back(f.spelling());
    return out;
}

// pronoun looks a pronoun up by its lower-case dictionary form and returns null for a name it does
// not know, such as nada. An empty expected list means the cell holds no forms: se has no
// nominative, and nemo no nominative plural.
TEST(Pronouns, FixedParadigmsAndCompounds) {
    struct PronounCase {
        std::string_view pronoun;
        FormKey key;
        std::vector<std::string> forms;
    };
    const PronounCase cases[] = {
        {"hic", {Case::Accusative, Number::Singular, Gender::Feminine}, {"Hanc"}},
        {"hic", {Case::Genitive, Number::Plural, Gender::Neuter}, {"Horum"}},
        {"is", {Case::Nominative, Number::Plural, Gender::Masculine}, {"Ei", "Ii"}},
        {"idem", {Case::Dative, Number::Plural, Gender::Feminine}, {"Eisdem", "Iisdem"}},
        {"ego", {Case::Nominative, Number::Singular, Gender::Masculine}, {"Ego", "Egomet"}},
        {"ego", {Case::Genitive, Number::Plural, Gender::Masculine}, {"Nostrum", "Nostri"}},
        {"se", {Case::Nominative, Number::Singular, Gender::Masculine}, {}},
        {"qui", {Case::Genitive, Number::Singular, Gender::Feminine}, {"Cuius"}},
        {"quidam", {Case::Accusative, Number::Singular, Gender::Masculine}, {"Quendam"}},
        {"quidam", {Case::Genitive, Number::Plural, Gender::Masculine}, {"Quorundam"}},
        {"quicumque", {Case::Genitive, Number::Singular, Gender::Masculine}, {"Cuiuscumque"}},
        {"quisque", {Case::Nominative, Number::Singular, Gender::Neuter}, {"Quidque"}},
        {"nemo", {Case::Accusative, Number::Singular, Gender::Masculine}, {"Neminem"}},
        {"nemo", {Case::Nominative, Number::Plural, Gender::Masculine}, {}},
        {"uterque", {Case::Genitive, Number::Singular, Gender::Feminine}, {"Utriusque"}},
    };
    for (const auto& c : cases) {
        const Pronoun* p = pronoun(c.pronoun);
        ASSERT_TRUE(p) << c.pronoun;
        EXPECT_EQ(spellings(p->paradigm.at(c.key)), c.forms) << c.pronoun;
    }
    // ego's second nominative, Egomet, is tagged Emphatic. ego is personal and its paradigm has
    // only the masculine column. Its enunciado is nominative and genitive, while hic's gives all
    // three genders.
    EXPECT_EQ(pronoun("ego")
                  ->paradigm.at(Case::Nominative, Number::Singular, Gender::Masculine)
                  .forms[1]
                  .variant,
              Variant::Emphatic);
    EXPECT_TRUE(pronoun("ego")->personal);
    EXPECT_EQ(pronoun("ego")->paradigm.genders(), std::vector<Gender>{Gender::Masculine});
    EXPECT_EQ(pronoun("hic")->enunciado, (std::vector<std::string>{"Hic", "Haec", "Hoc"}));
    EXPECT_EQ(pronoun("ego")->enunciado, (std::vector<std::string>{"Ego", "Mei"}));
    EXPECT_FALSE(pronoun("nada"));
}

// count tallies how many analysed forms carry a spelling, so it measures how often allForms lists
// a spelling across cases, numbers, genders and degrees.
TEST(AllForms, EveryVariantAndOnlyTheDegreesAWordHas) {
    auto count = [](const std::vector<Analysed>& forms, const std::string& spelling) {
        std::size_t n = 0;
        for (const Analysed& a : forms) n += a.form.spelling() == spelling;
        return n;
    };
    // Diis appears exactly twice, while the fused string Deisdiisdis never does, so the variants
    // of a cell come out as separate forms. Every form of deus is masculine.
    const auto deus = allForms(std::get<Lemma>(lemmaOf({"deus", "dei"})));
    // dative and ablative plural, each once per form
    EXPECT_EQ(count(deus, "Diis"), 2u);
    EXPECT_EQ(count(deus, "Deisdiisdis"), 0u);
    for (const Analysed& a : deus) EXPECT_EQ(a.key.gender, Gender::Masculine);

    // omnis yields positive forms only. altus also yields its other degrees: Altiorem twice, and
    // Altissimo four times.
    const auto omnis = allForms(std::get<Lemma>(lemmaOf({"omnis", "omne"})));
    for (const Analysed& a : omnis) EXPECT_EQ(a.degree, Degree::Positive);
    const auto altus = allForms(std::get<Lemma>(lemmaOf({"altus", "alta"})));
    EXPECT_EQ(count(altus, "Altiorem"), 2u);  // masculine and feminine
    EXPECT_EQ(count(altus, "Altissimo"), 4u);

    // Huius is listed three times, once for each gender.
    const auto hic = allForms(*pronoun("hic"));
    EXPECT_EQ(count(hic, "Huius"), 3u);
}

}  // namespace
}  // namespace latin::morph
