// The noun screen reading an enunciado as pupils copy it from their textbooks
// and the dictionary: endings written alone, the whole enunciado in the first
// box, capitals, macrons and accents; what cannot be an enunciado is told in a
// message, and typing again a form the screen filled in keeps the table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/common/encoding.hpp"
#include "core/common/typed_input.hpp"
#include "core/present/nominal.hpp"
#include "nominal_pupil.hpp"

namespace latin {
namespace {

using testing::Pupil;

// Each text typed into its box and Enter pressed there, as the pupil does it
// (no "S&eguir" clicked for them).
void typeAndEnter(Pupil& p, const std::vector<std::string>& texts) {
    p.nounScreen();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::string box = "Text" + std::to_string(i + 1);
        p.type(box, texts[i]);
        p.enter(box);
    }
}

struct Declined {
    std::vector<std::string> typed;
    std::string t1, t2, t3;
    std::string nominative, genitive;
};

TEST(TypedEnunciado, TextbookSpellingsDeclineAsTheWholeForms) {
    const Declined cases[] = {
        {{"rosa", "-ae"}, "Rosa", "Rosae", "", "Ros-a", "Ros-a-e"},
        {{"Dominus,-i"}, "Dominus", "Domini", "", "Domin-u-s", "Domin- -i"},
        {{"rosa, rosae"}, "Rosa", "Rosae", "", "Ros-a", "Ros-a-e"},
        {{"Rosa, -ae, f."}, "Rosa", "Rosae", "", "Ros-a", "Ros-a-e"},
        {{"rosa rosae"}, "Rosa", "Rosae", "", "Ros-a", "Ros-a-e"},
        {{"ROSA", "ROSAE"}, "Rosa", "Rosae", "", "Ros-a", "Ros-a-e"},
        {{"rosá", "-ae"}, "Rosa", "Rosae", "", "Ros-a", "Ros-a-e"},
        {{"rosā, rosae"}, "Rosa", "Rosae", "", "Ros-a", "Ros-a-e"},
        {{"rosa,"}, "Rosa", "", "", "", ""},  // the second form still to come
        {{"corpus", "-oris"}, "Corpus", "Corporis", "", "Corpus", "Corpor-i-s"},
        {{"rex", "-gis"}, "Rex", "Regis", "", "Rex", "Reg-i-s"},
        {{"res", "-ei"}, "Res", "Rei", "", "R-e-s", "R-e-i"},
        {{"bonus", "-a", "-um"}, "Bonus", "Bona", "Bonum", "Bonus", "Boni"},
        {{"bonus, -a, -um"}, "Bonus", "Bona", "Bonum", "Bonus", "Boni"},
        {{"acer, -cris, -cre"}, "Acer", "Acris", "Acre", "Acer", "Acris"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.front());
        Pupil p;
        typeAndEnter(p, c.typed);
        EXPECT_TRUE(p.messages().empty());
        EXPECT_EQ(p.caption("Text1"), c.t1);
        EXPECT_EQ(p.caption("Text2"), c.t2);
        EXPECT_EQ(p.caption("Text3"), c.t3);
        EXPECT_EQ(p.caption("NominativoSingular"), c.nominative);
        EXPECT_EQ(p.caption("GenitivoSingular"), c.genitive);
    }
}

TEST(TypedEnunciado, WhatCannotBeAnEnunciadoIsToldWhereItWasTyped) {
    const std::string sentence = "Gallia est omnis divisa in partes tres";
    struct Case {
        std::vector<std::string> typed;
        std::string message;
        std::string focus;
    };
    const Case cases[] = {
        {{"rosa1"}, notLatinMessage("Rosa1"), "Text1"},
        {{"rosa", "ros@e"}, notLatinMessage("Ros@e"), "Text2"},
        {{sentence}, kSeveralWordsMessage, "Text1"},
        {{"-ae"}, endingWithoutFirstMessage("-ae"), "Text1"},
        {{"rosa", "domini"}, present::mismatchMessage("Rosa", "Domini"), "Text2"},
        {{"templum", "regis"}, present::mismatchMessage("Templum", "Regis"), "Text2"},
        {{"rosa", "rosis"}, present::mismatchMessage("Rosa", "Rosis"), "Text2"},
        {{"rosa, rosis"}, present::mismatchMessage("Rosa", "Rosis"), "Text2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.back());
        Pupil p;
        typeAndEnter(p, c.typed);
        EXPECT_EQ(p.messages(), std::vector<std::string>{c.message});
        EXPECT_EQ(p.focus(), c.focus);
        EXPECT_EQ(p.caption("NominativoSingular"), "");
        EXPECT_FALSE(p.shown("Nuevo"));
    }
}

TEST(TypedEnunciado, NoCaptionEverHoldsACutLetter) {
    // Accented and foreign letters in every box, typed and entered: whatever
    // the screen makes of them, each caption stays whole UTF-8.
    const std::vector<std::string> typed[] = {
        {"rosá", "rosáe"},  {"ñoño", "ñoñi"}, {"Ægeus", "-ī"},   {"rés", "-éi"},
        {"mílés", "-ítis"}, {"ā", "ē", "ī"},  {"bónus", "bóna"}, {"çç", "-ç"},
    };
    for (const auto& texts : typed) {
        SCOPED_TRACE(texts.front());
        Pupil p;
        typeAndEnter(p, texts);
        p.click("Vale");
        for (const auto& c : p.form().controls()) EXPECT_TRUE(isUtf8(c.text)) << c.name;
    }
}

TEST(TypedEnunciado, TypingAgainTheThirdFormTheScreenFilledKeepsTheTable) {
    struct Case {
        std::vector<std::string> typed;
        std::string filled;
        std::vector<std::string> retyped;  // what the box holds, keystroke by keystroke
    };
    const Case cases[] = {
        // The box was selected: the typing replaces it.
        {{"bonus", "bona"}, "Bonum", {"b", "bo", "bon", "bonu", "bonum"}},
        // The caret at the end: the typing follows the filled form.
        {{"bonus", "bona"}, "Bonum", {"Bonumb", "Bonumbo", "Bonumbonu", "Bonumbonum"}},
        {{"acer", "acris"}, "Acre", {"ACRE"}},
        {{"acer", "acris"}, "Acre", {"Acreacré"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.retyped.back());
        Pupil p;
        typeAndEnter(p, c.typed);
        ASSERT_EQ(p.caption("Text3"), c.filled);
        const std::vector<std::string> before = p.column();
        ASSERT_NE(before.front(), "");
        // The box waits for the third form, as the help asks for it.
        EXPECT_EQ(p.focus(), "Text3");
        for (const auto& text : c.retyped) p.type("Text3", text);
        p.enter("Text3");
        EXPECT_EQ(p.caption("Text3"), c.filled);
        EXPECT_EQ(p.column(), before);
        EXPECT_TRUE(p.messages().empty());
        EXPECT_TRUE(p.shown("Nuevo"));
    }
}

}  // namespace
}  // namespace latin
