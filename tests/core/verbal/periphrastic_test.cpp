// The periphrastic conjugation: gerundive or future participle with the
// forms of sum, with the exact blanks that line sum up in a column, the fixed
// model translations, and the refusals.
#include <gtest/gtest.h>

#include <string>

#include "core/verbal/lesson_data.hpp"
#include "core/verbal/periphrastic.hpp"
#include "verb_pupil.hpp"

namespace latin::testing {
namespace {

using verbal::buildPeriphrastic;
using verbal::PeriphrasticInput;
using verbal::Request;

std::string blanks(int n) {
    return std::string(static_cast<std::size_t>(n), ' ');
}

const PeriphrasticInput kAmo{"Amo", "Amas", "AMA-", "AMAT-"};

struct PeriCase {
    PeriphrasticInput verb;
    Request request;
    Six persons;
    const char* traduccion;
};

TEST(Periphrastic, WholeParadigmsWithTheirBlanks) {
    const verbal::LessonData data(DataPaths{QUIRENDA_TEST_DATA_DIR}.lessons());
    const PeriCase kCases[] = {
        {kAmo,
         {1, 2, 1},
         {"AMA-ND-US, -A" + blanks(9) + "SUM", "AMA-ND-US, -A" + blanks(9) + "ES",
          "AMA-ND-US, -A, -UM" + blanks(2) + "EST", "AMA-ND-I,  -AE" + blanks(8) + "SUMUS",
          "AMA-ND-I,  -AE" + blanks(8) + "ESTIS", "AMA-ND-I,  -AE, -A" + blanks(3) + "SUNT"},
         "Debo ser tenido"},
        {kAmo,
         {4, 2, 1},
         {"AMA-ND-US, -A" + blanks(10) + "FU-I", "AMA-ND-US, -A" + blanks(10) + "FU-ISTI",
          "AMA-ND-US, -A, -UM" + blanks(2) + "FU-IT", "AMA-ND-I, -AE," + blanks(8) + "FU-IMUS",
          "AMA-ND-I, -AE," + blanks(8) + "FU-ISTIS",
          "AMA-ND-I, -AE, -A" + blanks(4) + "FU-ERUNT  (-ERE)"},
         "Debí (He debido) ser tenido"},
        {kAmo,
         {6, 2, 1},
         {"AMA-ND-US, -A" + blanks(11) + "FU-ER -O", "AMA-ND-US, -A" + blanks(11) + "FU-ERI-S",
          "AMA-ND-US, -A, -UM" + blanks(5) + "FU-ERI-T", "AMA-ND-I, -AE" + blanks(9) + "FU-ERI-MUS",
          "AMA-ND-I, -AE" + blanks(9) + "FU-ERI-TIS",
          "AMA-ND-I, -AE, -A" + blanks(6) + "FU-ERI-NT"},
         "Habré debido ser tenido"},
        {kAmo,
         {5, 1, 1},
         {"AMAT-UR-US, -A" + blanks(11) + "FU-ERA-M", "AMAT-UR-US, -A" + blanks(11) + "FU-ERA-S",
          "AMAT-UR-US, -A, -UM" + blanks(5) + "FU-ERA-T",
          "AMAT-UR-I, -AE" + blanks(9) + "FU-ERA-MUS", "AMAT-UR-I, -AE" + blanks(9) + "FU-ERA-TIS",
          "AMAT-UR-I, -AE, -A" + blanks(6) + "FU-ERA-NT"},
         "Había tenido intención de decir"},
        {kAmo,
         {2, 1, 2},
         {"AMAT-UR-US, -A" + blanks(9) + "ESSEM", "AMAT-UR-US, -A" + blanks(9) + "ESSES",
          "AMAT-UR-US, -A, -UM" + blanks(2) + "ESSET", "AMAT-UR-I,  -AE" + blanks(8) + "ESSEMUS",
          "AMAT-UR-I,  -AE" + blanks(8) + "ESSETIS", "AMAT-UR-I,  -AE, -A" + blanks(3) + "ESSENT"},
         "Tuviera (Tendría) intención de decir"},
        // The gerundive stem: the present stem with -E- unless it ends in A- or
        // E-; the eo group builds on E-U- whatever its prefix.
        {{"Lego", "Legis", "LEG-", "LECT-"},
         {1, 2, 1},
         {"LEG-E-ND-US, -A" + blanks(9) + "SUM", "LEG-E-ND-US, -A" + blanks(9) + "ES",
          "LEG-E-ND-US, -A, -UM" + blanks(2) + "EST", "LEG-E-ND-I,  -AE" + blanks(8) + "SUMUS",
          "LEG-E-ND-I,  -AE" + blanks(8) + "ESTIS", "LEG-E-ND-I,  -AE, -A" + blanks(3) + "SUNT"},
         "Debo ser tenido"},
        {{"Audio", "Audis", "AUDI-", "AUDIT-"},
         {2, 2, 1},
         {"AUDI-E-ND-US, -A" + blanks(9) + "ERAM", "AUDI-E-ND-US, -A" + blanks(9) + "ERAS",
          "AUDI-E-ND-US, -A, -UM" + blanks(2) + "ERAT", "AUDI-E-ND-I,  -AE" + blanks(8) + "ERAMUS",
          "AUDI-E-ND-I,  -AE" + blanks(8) + "ERATIS",
          "AUDI-E-ND-I,  -AE, -A" + blanks(3) + "ERANT"},
         "Debía ser tenido"},
        {{"Moneo", "Mones", "MONE-", "MONIT-"},
         {1, 2, 2},
         {"MONE-ND-US, -A" + blanks(9) + "SIM", "MONE-ND-US, -A" + blanks(9) + "SIS",
          "MONE-ND-US, -A, -UM" + blanks(2) + "SIT", "MONE-ND-I,  -AE" + blanks(8) + "SIMUS",
          "MONE-ND-I,  -AE" + blanks(8) + "SITIS", "MONE-ND-I,  -AE, -A" + blanks(3) + "SINT"},
         "Deba ser tenido"},
        {{"Eo", "Is", "(variable)", "IT-"},
         {1, 2, 1},
         {"E-U-ND-US, -A" + blanks(9) + "SUM", "E-U-ND-US, -A" + blanks(9) + "ES",
          "E-U-ND-US, -A, -UM" + blanks(2) + "EST", "E-U-ND-I,  -AE" + blanks(8) + "SUMUS",
          "E-U-ND-I,  -AE" + blanks(8) + "ESTIS", "E-U-ND-I,  -AE, -A" + blanks(3) + "SUNT"},
         "Debo ser tenido"},
        {{"Abeo", "Abis", "(variable)", "ABIT-"},
         {3, 2, 1},
         {"E-U-ND-US, -A" + blanks(9) + "ERO", "E-U-ND-US, -A" + blanks(9) + "ERIS",
          "E-U-ND-US, -A, -UM" + blanks(2) + "ERIT", "E-U-ND-I,  -AE" + blanks(8) + "ERIMUS",
          "E-U-ND-I,  -AE" + blanks(8) + "ERITIS", "E-U-ND-I,  -AE, -A" + blanks(3) + "ERUNT"},
         "Deberé ser tenido"},
    };
    for (const auto& c : kCases) {
        const auto r = buildPeriphrastic(c.verb, c.request, data.lookup());
        ASSERT_TRUE(r.persons) << c.verb.first << " " << c.request.code();
        EXPECT_EQ(*r.persons, c.persons) << c.verb.first << " " << c.request.code();
        EXPECT_EQ(r.traduccion, std::optional<std::string>(c.traduccion))
            << c.verb.first << " " << c.request.code();
        EXPECT_FALSE(r.message) << c.verb.first << " " << c.request.code();
    }
}

TEST(Periphrastic, RefusalsAndVerbsWithoutTheStemsItNeeds) {
    const verbal::LessonData data(DataPaths{QUIRENDA_TEST_DATA_DIR}.lessons());
    struct Case {
        PeriphrasticInput verb;
        Request request;
        const char* message;  // nullptr: none
        bool clearsTraduccion;
    };
    const Case kCases[] = {
        {{"Volo", "Vis", "(variable)", "(no tiene)"},
         {1, 2, 1},
         "Este verbo NO TIENE VOZ PASIVA",
         false},
        {{"Sum", "Es", "(variable)", "FUT-"}, {4, 2, 1}, "Este verbo NO TIENE VOZ PASIVA", false},
        {{"Prosum", "Prodes", "(variable)", "PROFUT-"},
         {1, 2, 2},
         "Este verbo NO TIENE VOZ PASIVA",
         false},
        {kAmo, {1, 1, 3}, "No se utiliza el modo imperativo en la CONJUGACIÓN PERIFRÁSTICA", true},
        {kAmo, {3, 2, 3}, "No se utiliza el modo imperativo en la CONJUGACIÓN PERIFRÁSTICA", true},
        // No supine stem, no future participle: no forms rather than bare
        // endings after "(no tiene)" or nothing.
        {{"Volo", "Vis", "(variable)", "(no tiene)"}, {1, 1, 1}, nullptr, false},
        {{"Timeo", "Times", "TIME-", ""}, {5, 1, 2}, nullptr, false},
    };
    for (const auto& c : kCases) {
        const auto r = buildPeriphrastic(c.verb, c.request, data.lookup());
        EXPECT_FALSE(r.persons) << c.verb.first << " " << c.request.code();
        EXPECT_EQ(r.message, c.message ? std::optional<std::string>(c.message) : std::nullopt)
            << c.verb.first << " " << c.request.code();
        EXPECT_EQ(r.clearsTraduccion, c.clearsTraduccion)
            << c.verb.first << " " << c.request.code();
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
