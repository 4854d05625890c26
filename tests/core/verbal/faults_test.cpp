// Bad or short input never crashes the personal forms screen and never shows
// forms made of bare endings.
#include <gtest/gtest.h>

#include "verb_pupil.hpp"

namespace latin::testing {
namespace {

// Each entry below is consulted with every one of these codes, in this order, so a single code
// that breaks on one entry fails the whole test under that entry's trace.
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
        // front() needs a non-empty list, which every entry here is; the trace names the first box
        // so a failure shows which entry caused it.
        SCOPED_TRACE(e.front());
        // A fresh pupil for each entry keeps one entry's state from leaking into the next.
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
        // Leaving for another verb right after the odd input is itself part of what must not
        // crash.
        p.click("OtroVerbo");
    }
}

TEST(Faults, MissingLessonFileIsAMessage) {
    verbal::Descriptivo s(DataPaths{"/nonexistent-folder"});
    s.onLoad();
    auto effects = s.takeEffects();
    ASSERT_FALSE(effects.empty());
    EXPECT_TRUE(std::holds_alternative<ShowMessage>(effects.front()));
    // After the failed load every box, the update button and the timer are still driven; only the
    // absence of an exception is checked, and effects already drained above are not counted again.
    for (const char* box : {"Text1", "Text2", "Text3", "Text4", "Text5"})
        s.onTextChanged(box, "amo");
    s.onTextChanged("Text2", "amas");
    s.onClick("Actualizar");
    s.onTimer("Timer2");
    EXPECT_NO_THROW(s.takeEffects());
}

}  // namespace
}  // namespace latin::testing
