// Bad or short input never crashes the personal forms screen and never shows
// forms made of bare endings.
#include <gtest/gtest.h>

#include "core/verbal/personal_forms.hpp"
#include "core/verbal/verb_analysis.hpp"
#include "verb_pupil.hpp"

namespace latin::testing {
namespace {

constexpr int kCodes[] = {111, 112, 113, 121, 122, 123, 211, 212, 221, 222, 311, 313,
                          321, 323, 411, 412, 421, 422, 511, 512, 521, 522, 611, 621};

TEST(Faults, ShortAndOddEnunciadosNeverCrash) {
    const std::vector<std::vector<std::string>> enunciados = {
        {"o"},
        {"or"},
        {"Eo"},
        {"io", "is"},
        {"ior", "eris", "i", "m Sum"},
        {"or", "aris"},
        {"xor", "x", "i", "us Sum"},
        {"o", "as", "are", "i", "um"},
        {"sum"},
        {"fio"},
        {"fero"},
        {"m"},
        {"Abc", "x", "y", "z", "um"},
        {"Hortor", "Hortaris", "", " sum"},
        {"Audeo", "", "", "s Sum"},
        {"eo", "is"},
        {"Amo", "Amas", "", "i", "tum"},
        {"  ", " ", " ", " ", " "},
    };
    for (const auto& e : enunciados) {
        SCOPED_TRACE(e.front());
        VerbPupil p;
        p.enunciate(e);
        p.seguir();
        for (int code : kCodes) {
            p.consult(code);
            for (const auto& form : p.persons()) {
                // No form starts with a bare ending or participle ending.
                EXPECT_FALSE(form.starts_with("US, -A")) << form;
                EXPECT_FALSE(form.starts_with("I,  -AE")) << form;
            }
        }
        p.click("OtroVerbo");
    }
}

TEST(Faults, UnusableStemsGiveNoForms) {
    const auto none = [](std::string_view, int) -> std::optional<verbal::Persons> {
        return std::nullopt;
    };
    struct Case {
        verbal::VerbForms verb;
        verbal::Request request;
    };
    const Case cases[] = {
        {{"Amo", "Amas", "Amare", "Amavi", "", "AMAV-", "AMAT-"}, {1, 1, 1}},
        {{"Amo", "Amas", "Amare", "Amavi", "  ", "AMAV-", "AMAT-"}, {2, 2, 2}},
        {{"Amo", "Amas", "Amare", "Amavi", "(no tiene)", "AMAV-", "AMAT-"}, {3, 1, 1}},
        {{"Amo", "Amas", "Amare", "Amavi", "AMA-", "(no tiene)", "AMAT-"}, {4, 1, 1}},
        {{"Amo", "Amas", "Amare", "Amavi", "AMA-", "", "AMAT-"}, {6, 1, 1}},
        {{"Amo", "Amas", "Amare", "Amavi", "AMA-", "AMAV-", ""}, {4, 2, 1}},
        {{"Amo", "Amas", "Amare", "Amavi", "AMA-", "AMAV-", "-"}, {5, 2, 2}},
        {{"Amo", "Amas", "Amare", "Amavi", "-", "AMAV-", "AMAT-"}, {1, 2, 1}},
        // A choice left incomplete, and a verb in no group.
        {{"Amo", "Amas", "Amare", "Amavi", "AMA-", "AMAV-", "AMAT-"}, {1, 0, 1}},
        {{"Amat", "Amas", "Amare", "Amavi", "AMA-", "AMAV-", "AMAT-"}, {1, 1, 1}},
    };
    for (const auto& c : cases) {
        const auto r = verbal::buildPersonalForms(c.verb, c.request, none);
        EXPECT_FALSE(r.persons) << c.verb.presente << " " << c.request.code();
        EXPECT_FALSE(r.message) << c.verb.presente << " " << c.request.code();
    }
}

TEST(Faults, CutsNeverPassTheStartOfAWord) {
    using verbal::stemFrom;
    EXPECT_EQ(stemFrom("Amatum", 2), "AMAT-");
    EXPECT_FALSE(stemFrom("um", 2));
    EXPECT_FALSE(stemFrom("", 2));
    EXPECT_FALSE(stemFrom("Sum", 6));
    // "&Seguir" on a deponent whose participle is too short to cut.
    const verbal::Enunciado e{"Sequor", "Sequeris", "Sequi", "us Sum", "", false};
    const auto stems = verbal::seguirStems(verbal::EntryClass::Deponent, e);
    ASSERT_TRUE(stems);
    EXPECT_EQ(stems->labels.supino, "(no tiene)");
    EXPECT_EQ(stems->labels.presente, "SEQU-");
    // A first form shorter than two letters cuts nothing from the infinitive.
    const auto tiny =
        verbal::seguirStems(verbal::EntryClass::Deponent, {"r", "eris", "i", "Xus Sum", "", false});
    ASSERT_TRUE(tiny);
    EXPECT_EQ(tiny->labels.presente, "(no tiene)");
}

TEST(Faults, MissingStoredRowGivesNoForms) {
    // The lesson file has no row for this verb and code: nothing is shown
    // rather than some other row.
    const auto none = [](std::string_view, int) -> std::optional<verbal::Persons> {
        return std::nullopt;
    };
    const auto r = verbal::buildPersonalForms(
        {"Sum", "Es", "Esse", "Fui", "(variable)", "FU-", "FUT-"}, {1, 1, 1}, none);
    EXPECT_FALSE(r.persons);
}

TEST(Faults, MissingLessonFileIsAMessage) {
    verbal::Descriptivo s(DataPaths{"/nonexistent-folder"});
    s.onLoad();
    auto effects = s.takeEffects();
    ASSERT_FALSE(effects.empty());
    EXPECT_TRUE(std::holds_alternative<ShowMessage>(effects.front()));
    for (const char* box : {"Text1", "Text2", "Text3", "Text4", "Text5"})
        s.onTextChanged(box, "amo");
    s.onTextChanged("Text2", "amas");
    s.onClick("Actualizar");
    s.onTimer("Timer2");
    EXPECT_NO_THROW(s.takeEffects());
}

}  // namespace
}  // namespace latin::testing
