// The periphrastic conjugation: gerundive or future participle with the
// forms of sum, with the exact blanks that line sum up in a column, the fixed
// model translations, and the refusals.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "core/common/grammar.hpp"
#include "core/present/verbal.hpp"
#include "morph/conjugate.hpp"
#include "verb_pupil.hpp"

namespace latin::testing {
namespace {

std::string blanks(int n) {
    return std::string(static_cast<std::size_t>(n), ' ');
}

morph::Verb verbOfParts(const morph::VerbEnunciado& e) {
    const auto v = morph::verb(e);
    return std::holds_alternative<morph::Verb>(v) ? std::get<morph::Verb>(v) : morph::Verb{};
}

const morph::VerbEnunciado kAmo{"amo", "amas", "amare", "amavi", "amatum"};

struct PeriCase {
    TenseKey key;
    Six persons;
    const char* traduccion;
};

TEST(Periphrastic, WholeParadigmsWithTheirBlanks) {
    const PeriCase kCases[] = {
        {{Tense::Present, Mood::Indicative, Voice::Passive},
         {"AMA-ND-US, -A" + blanks(9) + "SUM", "AMA-ND-US, -A" + blanks(9) + "ES",
          "AMA-ND-US, -A, -UM" + blanks(2) + "EST", "AMA-ND-I,  -AE" + blanks(8) + "SUMUS",
          "AMA-ND-I,  -AE" + blanks(8) + "ESTIS", "AMA-ND-I,  -AE, -A" + blanks(3) + "SUNT"},
         "Debo ser tenido"},
        {{Tense::Perfect, Mood::Indicative, Voice::Passive},
         {"AMA-ND-US, -A" + blanks(10) + "FU-I", "AMA-ND-US, -A" + blanks(10) + "FU-ISTI",
          "AMA-ND-US, -A, -UM" + blanks(2) + "FU-IT", "AMA-ND-I, -AE," + blanks(8) + "FU-IMUS",
          "AMA-ND-I, -AE," + blanks(8) + "FU-ISTIS",
          "AMA-ND-I, -AE, -A" + blanks(4) + "FU-ERUNT  (-ERE)"},
         "Debí (He debido) ser tenido"},
        {{Tense::FuturePerfect, Mood::Indicative, Voice::Passive},
         {"AMA-ND-US, -A" + blanks(11) + "FU-ER -O", "AMA-ND-US, -A" + blanks(11) + "FU-ERI-S",
          "AMA-ND-US, -A, -UM" + blanks(5) + "FU-ERI-T", "AMA-ND-I, -AE" + blanks(9) + "FU-ERI-MUS",
          "AMA-ND-I, -AE" + blanks(9) + "FU-ERI-TIS",
          "AMA-ND-I, -AE, -A" + blanks(6) + "FU-ERI-NT"},
         "Habré debido ser tenido"},
        {{Tense::Pluperfect, Mood::Indicative, Voice::Active},
         {"AMAT-UR-US, -A" + blanks(11) + "FU-ERA-M", "AMAT-UR-US, -A" + blanks(11) + "FU-ERA-S",
          "AMAT-UR-US, -A, -UM" + blanks(5) + "FU-ERA-T",
          "AMAT-UR-I, -AE" + blanks(9) + "FU-ERA-MUS", "AMAT-UR-I, -AE" + blanks(9) + "FU-ERA-TIS",
          "AMAT-UR-I, -AE, -A" + blanks(6) + "FU-ERA-NT"},
         "Había tenido intención de decir"},
    };
    const morph::Verb amo = verbOfParts(kAmo);
    const auto construction = morph::Construction::Periphrastic;
    for (const auto& c : kCases) {
        const auto r = morph::conjugate(amo, c.key, construction);
        const auto* forms = std::get_if<morph::PersonForms>(&r);
        ASSERT_TRUE(forms) << lessonCode(c.key);
        Six shown;
        for (std::size_t i = 0; i < 6; ++i)
            shown[i] = present::personCell(amo, forms->persons[i], i, c.key, construction);
        EXPECT_EQ(shown, c.persons) << lessonCode(c.key);
        EXPECT_EQ(present::ownTranslation(amo, c.key, construction),
                  std::optional<std::string>(c.traduccion))
            << lessonCode(c.key);
    }
}

TEST(Periphrastic, RefusalsAndVerbsWithoutTheStemsItNeeds) {
    struct Case {
        morph::VerbEnunciado verb;
        TenseKey key;
        const char* message;  // nullptr: no refusal, and no forms
        bool clearsTraduccion;
    };
    const Case kCases[] = {
        {{"volo", "vis", "velle", "volui"},
         {Tense::Present, Mood::Indicative, Voice::Passive},
         "El verbo VOLO y sus compuestos son 'verbos defectivos': no tienen formas de voz "
         "pasiva.",
         false},
        {{"prosum", "prodes", "prodesse", "profui"},
         {Tense::Present, Mood::Subjunctive, Voice::Passive},
         "El verbo SUM y sus compuestos son 'verbos defectivos': no tienen formas de voz pasiva.",
         false},
        {kAmo,
         {Tense::Present, Mood::Imperative, Voice::Active},
         "No se utiliza el modo imperativo en la CONJUGACIÓN PERIFRÁSTICA",
         true},
        {kAmo,
         {Tense::Future, Mood::Imperative, Voice::Passive},
         "No se utiliza el modo imperativo en la CONJUGACIÓN PERIFRÁSTICA",
         true},
        // No supine, no future participle: no forms rather than bare endings.
        {{"volo", "vis", "velle", "volui"},
         {Tense::Present, Mood::Indicative, Voice::Active},
         nullptr,
         false},
        {{"timeo", "times", "timere", "timui"},
         {Tense::Pluperfect, Mood::Subjunctive, Voice::Active},
         nullptr,
         false},
    };
    for (const auto& c : kCases) {
        const morph::Verb v = verbOfParts(c.verb);
        const auto r = morph::conjugate(v, c.key, morph::Construction::Periphrastic);
        if (!c.message) {
            ASSERT_TRUE(std::holds_alternative<morph::PersonForms>(r)) << c.verb.first;
            for (const auto& cell : std::get<morph::PersonForms>(r).persons)
                EXPECT_TRUE(cell.empty()) << c.verb.first;
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<morph::TenseRefusal>(r)) << c.verb.first;
        const auto text = present::tenseRefusalText(v, std::get<morph::TenseRefusal>(r));
        EXPECT_EQ(text.message, c.message) << c.verb.first;
        EXPECT_EQ(text.clearsTranslation, c.clearsTraduccion) << c.verb.first;
    }
}

TEST(Periphrastic, OnTheScreenAVerbWithoutSupineLosesItsEarlierForms) {
    VerbPupil p;
    p.enunciate({"timeo", "times", "timere", "timui"});
    p.newMessages();
    p.consult(111);
    ASSERT_EQ(p.caption("PrimeraS"), "TIME--O");
    p.click("Perifrastica");
    p.click("Actualizar");
    EXPECT_EQ(p.persons(), Six{});
    EXPECT_TRUE(p.newMessages().empty());
    // Amo keeps building both voices with the box ticked.
    VerbPupil amo;
    amo.enunciate({"amo", "amas", "amare", "amavi", "amatum"});
    amo.click("Perifrastica");
    amo.consult(421);
    EXPECT_EQ(amo.caption("PrimeraS"), "AMA-ND-US, -A" + blanks(10) + "FU-I");
    EXPECT_EQ(amo.caption("Traduccion"), "Debí (He debido) ser tenido");
}

}  // namespace
}  // namespace latin::testing
