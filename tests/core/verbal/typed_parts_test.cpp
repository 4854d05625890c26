// The verb screens reading principal parts as pupils copy them: the endings
// written alone ("amo, -as, -are, -avi, -atum"), the whole enunciado in the
// first box, macrons and accents as plain letters (never a cut letter in a
// stem), a Spanish message for what cannot be a part, and the parts the screen
// completed by itself kept when the pupil types them again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/common/encoding.hpp"
#include "core/common/typed_input.hpp"
#include "core/shell/shell_screens.hpp"
#include "core/verbal/no_personales.hpp"
#include "verb_pupil.hpp"

namespace latin {
namespace {

using testing::VerbPupil;

// Each text typed into its box and Enter pressed there.
template <class P>
void typeAndEnter(P& p, const std::vector<std::string>& texts) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::string box = "Text" + std::to_string(i + 1);
        p.type(box, texts[i]);
        p.enter(box);
    }
}

// The five boxes, the three stems and the class caption.
template <class P>
std::vector<std::string> shown(const P& p) {
    std::vector<std::string> out;
    for (const char* name : {"Text1", "Text2", "Text3", "Text4", "Text5", "TemaPresente",
                             "TemaPerfecto", "TemaSupino", "Conjugacion"})
        out.push_back(p.caption(name));
    return out;
}

const std::vector<std::string> kAmo{"Amo",   "Amas",   "Amare",
                                    "Amavi", "Amatum", "AMA-",
                                    "AMAV-", "AMAT-",  "Verbo REGULAR de la 1ª CONJUGACIÓN"};

TEST(TypedParts, TextbookSpellingsGiveTheWholeParts) {
    const std::vector<std::string> moneo{"Moneo", "Mones",   "Monere",
                                         "Monui", "Monitum", "MONE-",
                                         "MONU-", "MONIT-",  "Verbo REGULAR de la 2ª CONJUGACIÓN"};
    const std::pair<std::vector<std::string>, std::vector<std::string>> cases[] = {
        {{"amo", "-as", "-are", "-avi", "-atum"}, kAmo},
        {{"amo, -as, -are, -avi, -atum"}, kAmo},
        {{"amo, amas, amare, amavi, amatum"}, kAmo},
        {{"Amo, -as, -are, -avi, -atum (1)"}, kAmo},
        {{"AMŌ", "amās", "amāre", "amāvī", "amātum"}, kAmo},
        {{"āmō, -ās, -āre, -āvī, -ātum"}, kAmo},
        {{"moneo, -es, -ere, -ui, -itum"}, moneo},
    };
    for (const auto& [typed, parts] : cases) {
        SCOPED_TRACE(typed.front());
        VerbPupil p;
        typeAndEnter(p, typed);
        p.seguir();
        EXPECT_TRUE(p.messages().empty());
        EXPECT_EQ(shown(p), parts);
    }
}

TEST(TypedParts, AnAccentedFirstPartIsCutByLetters) {
    // The stem is cut from the first two parts while they are typed: an
    // accented letter counted as bytes left half a letter in it.
    for (const char* first : {"amó", "amō", "ámo"}) {
        SCOPED_TRACE(first);
        VerbPupil p;
        typeAndEnter(p, {first, "amas"});
        EXPECT_EQ(p.caption("Text1"), "Amo");
        EXPECT_EQ(p.caption("TemaPresente"), "AMA-");
        EXPECT_EQ(p.caption("Conjugacion"), "Verbo REGULAR de la 1ª CONJUGACIÓN");
        EXPECT_TRUE(p.messages().empty());
    }
}

TEST(TypedParts, NoCaptionEverHoldsACutLetter) {
    // Accented and foreign letters in every part, typed keystroke by
    // keystroke and entered: each stem and caption stays whole UTF-8.
    const std::vector<std::string> typed[] = {
        {"amó", "amás", "amáre", "amávi", "amátum"},
        {"ñoño", "ñoñas", "ñoñare"},
        {"hórtor", "-áris", "-ári", "-átus sum"},
        {"audió", "-ís"},
        {"fěró", "fěrs"},
        {"ó", "ás", "áre", "ávi", "átum"},
    };
    for (const auto& texts : typed) {
        SCOPED_TRACE(texts.front());
        VerbPupil p;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const std::string box = "Text" + std::to_string(i + 1);
            // One letter at a time, as a keyboard gives them.
            for (std::size_t end = 1; end <= texts[i].size(); ++end)
                if (end == texts[i].size() || (texts[i][end] & 0xC0) != 0x80)
                    p.type(box, texts[i].substr(0, end));
            p.enter(box);
        }
        p.seguir();
        for (const auto& c : p.form().controls()) EXPECT_TRUE(isUtf8(c.text)) << c.name;
    }
}

TEST(TypedParts, ADeponentsPartsAbbreviated) {
    VerbPupil p;
    typeAndEnter(p, {"hortor, -aris, -ari, -atus sum"});
    p.seguir();
    EXPECT_TRUE(p.messages().empty());
    EXPECT_EQ(p.caption("Text2"), "Hortaris");
    EXPECT_EQ(p.caption("Text3"), "Hortari");
    EXPECT_EQ(p.caption("TemaPresente"), "HORTA-");
    EXPECT_EQ(p.caption("TemaSupino"), "HORTAT-");
    EXPECT_EQ(p.caption("Conjugacion"), "Verbo DEPONENTE de la 1ª CONJUGACIÓN");
}

TEST(TypedParts, WhatCannotBeAPartIsToldInTheBoxItWasTypedIn) {
    struct Case {
        std::vector<std::string> typed;
        std::string message, focus;
    };
    const Case cases[] = {
        {{"amo1"}, notLatinMessage("Amo1"), "Text1"},
        {{"amo amas amare amavi amatum"}, kSeveralWordsMessage, "Text1"},
        {{"-as"}, endingWithoutFirstMessage("-as"), "Text1"},
        {{"amo", "am#s"}, notLatinMessage("Am#s"), "Text2"},
        {{"amo, amas, amare, amavi, amatum, amandum"}, kSeveralWordsMessage, "Text1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.back());
        VerbPupil p;
        typeAndEnter(p, c.typed);
        EXPECT_EQ(p.messages(), std::vector<std::string>{c.message});
        EXPECT_EQ(p.focus(), c.focus);
    }
}

TEST(TypedParts, TypingAgainWhatTheScreenCompletedKeepsIt) {
    VerbPupil p;
    typeAndEnter(p, {"audeo"});
    const std::vector<std::string> completed = shown(p);
    ASSERT_EQ(p.caption("Conjugacion"), "Verbo SEMIDEP. (2ª CONJUGACIÓN)");
    ASSERT_EQ(p.caption("Text4"), "Ausus sum");
    // The second part typed over the completed one, then Enter.
    for (const char* text : {"a", "au", "aud", "aude", "audes"}) p.type("Text2", text);
    p.enter("Text2");
    EXPECT_EQ(shown(p), completed);
    // The fourth part typed after the completed one, the caret at its end.
    for (const char* text : {"Ausus suma", "Ausus sumausus", "Ausus sumausus sum"})
        p.type("Text4", text);
    EXPECT_EQ(shown(p), completed);
    // "&Seguir" writes the participle and sum in capitals, as ever; the verb
    // stays the semideponent.
    p.enter("Text4");
    p.seguir();
    EXPECT_EQ(p.caption("Text4"), "Ausus Sum");
    EXPECT_EQ(p.caption("Conjugacion"), completed.back());
    EXPECT_EQ(p.caption("TemaSupino"), "AUS-");
    EXPECT_TRUE(p.messages().empty());
}

// The non-personal forms screen shares the boxes: the same reading.
class NonPersonalPupil : public testing::ScreenPupil {
  public:
    NonPersonalPupil() : ScreenPupil(DataPaths{QUIRENDA_TEST_DATA_DIR}) {
        registerWorkingScreens(session());
        startProgram();
        keepTo(openFromCommandBar("FormasNom", screens::kNoPersonales));
    }
    void seguir() {
        act([](Screen& s) { static_cast<verbal::NoPersonales&>(s).valeClicked(); });
    }
};

TEST(TypedParts, TheNonPersonalFormsScreenReadsThePartsAlike) {
    NonPersonalPupil p;
    typeAndEnter(p, {"amō, -as, -are, -avi, -atum"});
    p.seguir();
    EXPECT_TRUE(p.messages().empty());
    EXPECT_EQ(shown(p), kAmo);
}

}  // namespace
}  // namespace latin
