// The personal forms screen as a window among others: the stem in use
// blinking, the help links, and the hand-over of a verb to and from the
// non-personal forms screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>

#include "core/shell/cli.hpp"
#include "core/verbal/verb_boxes.hpp"
#include "verb_pupil.hpp"

namespace latin::testing {
namespace {

// The five forms of amo, typed into Text1 to Text5 in order.
const std::vector<std::string> kAmo{"amo", "amas", "amare", "amavi", "amatum"};

// Counts open screens whose name matches; each match adds one through the bool-to-int conversion.
int countOpen(const Session& s, const char* name) {
    int n = 0;
    for (Screen* sc : s.screens()) n += sc->name() == name;
    return n;
}

// code packs the options into three digits. Hundreds give the tense (1 Presente to 6
// FuturoPerfecto), tens the voice (1 Activa, 2 Pasiva, 0 neither), and units the mood (1
// Indicativo, 2 Subjuntivo, 3 Imperativo).
struct BlinkCase {
    int code;
    bool periphrastic;
    const char* blinking;  // nullptr: all three steady
};

TEST(DescriptivoScreen, TheStemOfTheRequestBlinksAndImpossibleChoicesStayStill) {
    // For example, 421 is PreteritoPerfecto, Pasiva, Indicativo and blinks TemaSupino. 111 blinks
    // TemaPresente, but TemaSupino once Perifrastica is set. With 213, 403 and 302 every stem
    // stays steady.
    const BlinkCase kCases[] = {
        {111, false, "TemaPresente"}, {211, false, "TemaPresente"}, {411, false, "TemaPerfecto"},
        {611, false, "TemaPerfecto"}, {421, false, "TemaSupino"},   {521, false, "TemaSupino"},
        {121, true, "TemaPresente"},  {111, true, "TemaSupino"},    {213, false, nullptr},
        {403, false, nullptr},        {302, false, nullptr},
    };
    const std::pair<const char*, const char*> kStems[] = {
        {"TemaPresente", "Verde1"}, {"TemaPerfecto", "Verde2"}, {"TemaSupino", "Verde3"}};
    for (const auto& c : kCases) {
        VerbPupil p;
        p.enunciate(kAmo);
        // The options as they stand, whatever the locks would let a pupil
        // reach: the blinking reads them as they are.
        Form& f = p.screen().form();
        // Index 0 is empty so that a code digit picks its option directly; every other tense and
        // mood option is cleared.
        const char* tenses[] = {"",
                                "Presente",
                                "Imperfecto",
                                "Futuro",
                                "PreteritoPerfecto",
                                "Preteritopluscuamperfecto",
                                "FuturoPerfecto"};
        for (int t = 1; t <= 6; ++t) f[tenses[t]].selected = t == c.code / 100;
        const char* moods[] = {"", "Indicativo", "Subjuntivo", "Imperativo"};
        for (int m = 1; m <= 3; ++m) f[moods[m]].selected = m == c.code % 10;
        f["Activa"].selected = (c.code / 10) % 10 == 1;
        f["Pasiva"].selected = (c.code / 10) % 10 == 2;
        f["Perifrastica"].selected = c.periphrastic;
        // Over ticks 0, 1 and 2, a blinking stem is hidden, shown, hidden, and its green copy does
        // the reverse. A steady stem stays shown with its copy hidden throughout.
        for (int tick = 0; tick < 3; ++tick) {
            p.tick("Timer1");
            for (const auto& [stem, green] : kStems) {
                const bool blinks = c.blinking && std::string(stem) == c.blinking;
                // A blinking stem alternates with its copy, hidden on odd ticks.
                const bool redShown = blinks ? tick % 2 == 1 : true;
                EXPECT_EQ(p.visible(stem), redShown) << c.code << " " << stem << " tick " << tick;
                EXPECT_NE(p.visible(green), redShown) << c.code << " " << green << " tick " << tick;
            }
        }
    }
}

// Each help area, clicked on its own, queues exactly one OpenScreen naming its dialog. Taking the
// effects each round keeps them from piling up across controls.
TEST(DescriptivoScreen, HelpAreasAskForTheirDialogs) {
    const std::pair<const char*, const char*> kLinks[] = {
        {"Command2", "AyudaEnunciado"},
        {"Frame1", "AyudaEnunciado"},
        {"Label6", "AyudaTema"},
        {"Label7", "AyudaTP"},
        {"Label8", "AyudaTS"},
        {"Frame7", "AyudaCaracteristicas"},
        {"Conjugacion", "AyudaCaracteristicas"},
        {"Frame8", "AyudaCaracteristicas"},
        {"VocalT", "AyudaCaracteristicas"},
    };
    VerbPupil p;
    for (const auto& [control, dialog] : kLinks) {
        p.screen().onClick(control);
        const auto effects = p.screen().takeEffects();
        ASSERT_EQ(effects.size(), 1u) << control;
        const auto* open = std::get_if<OpenScreen>(&effects[0]);
        ASSERT_TRUE(open) << control;
        EXPECT_EQ(open->name, dialog) << control;
    }
}

// Runs through cli::Run from the main window. Its Conjuga button opens the personal forms screen,
// and the enunciado is typed box by box with Enter. FormasNominales then closes that screen and
// opens the non-personal one, carrying the verb.
TEST(DescriptivoScreen, FormasNominalesHandsTheVerbOverAndCloses) {
    cli::Run run(DataPaths{QUIRENDA_TEST_DATA_DIR});
    Screen* padre = run.session.mainWindow();
    run.click(*padre, "Conjuga");
    Screen* d = run.session.find(screens::kDescriptivo);
    ASSERT_TRUE(d);
    for (std::size_t i = 0; i < kAmo.size(); ++i) {
        const std::string box = "Text" + std::to_string(i + 1);
        // Each box gets its text and then Enter, both through run.act.
        run.act(*d, [&](Screen& s) { s.onTextChanged(box, kAmo[i]); });
        run.act(*d, [&](Screen& s) { s.onKeyEnter(box); });
    }
    // A tick leaves the present stem's green copy showing.
    run.act(*d, [](Screen& s) { s.onTimer("Timer1"); });
    // Asserted first so that a failure points here rather than at a click that did nothing.
    ASSERT_TRUE(d->form().effectivelyVisible("FormasNominales"));
    run.click(*d, "FormasNominales");

    EXPECT_EQ(countOpen(run.session, screens::kDescriptivo), 0);
    Screen* np = run.session.find(screens::kNoPersonales);
    ASSERT_TRUE(np);
    const Form& f = np->form();
    const char* expected[] = {"Amo", "Amas", "Amare", "Amavi", "Amatum"};
    // The boxes arrive properly cased, even though amo was typed in lower case.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(f[verbal::VerbBoxes::kBoxes[i]].text, expected[i]);
    EXPECT_EQ(f["TemaPresente"].text, "AMA-");
    EXPECT_EQ(f["TemaPerfecto"].text, "AMAV-");
    EXPECT_EQ(f["TemaSupino"].text, "AMAT-");
    EXPECT_EQ(f["Conjugacion"].text, "Verbo REGULAR de la 1ª CONJUGACIÓN");
    EXPECT_EQ(f["VocalT"].text, "- A -");
    // Its stems arrive steady, each green copy the stem's.
    for (const auto& [stem, green] :
         {std::pair{"TemaPresente", "Verde1"}, std::pair{"TemaPerfecto", "Verde2"},
          std::pair{"TemaSupino", "Verde3"}}) {
        EXPECT_TRUE(f[stem].visible) << stem;
        EXPECT_FALSE(f[green].visible) << green;
        EXPECT_EQ(f[green].text, f[stem].text) << green;
    }
    // On arrival the option frames are usable, Vale is hidden in favour of OtroVerbo, and focus
    // sits on FormasPersonales.
    for (const char* frame : {"FrameModo", "FrameTiempo", "FrameVoz"})
        EXPECT_TRUE(f[frame].enabled) << frame;
    EXPECT_FALSE(f["Vale"].visible);
    EXPECT_TRUE(f["OtroVerbo"].visible);
    EXPECT_EQ(f.focus, "FormasPersonales");
    // The main window's Salir stays disabled while the non-personal screen is open.
    EXPECT_FALSE(padre->form()["Salir"].enabled);
}

// Built on a bare Session with registerVerbalScreens and no cli::Run. The personal forms screen,
// opened second, copies its boxes and labels from the non-personal one.
TEST(DescriptivoScreen, OpenedBesideTheNonPersonalScreenItStartsFromItsVerb) {
    Session session(DataPaths{QUIRENDA_TEST_DATA_DIR});
    registerVerbalScreens(session);
    Screen* np = session.open(screens::kNoPersonales);
    ASSERT_TRUE(np);
    // Sequor typed there and confirmed: its stems are the confirmed ones,
    // not those the typing alone would derive (SEQU-, no perfect).
    const char* boxes[] = {"Sequor", "Sequeris", "Sequi", "Secutus sum"};
    for (int i = 0; i < 4; ++i) {
        np->onTextChanged(verbal::VerbBoxes::kBoxes[i], boxes[i]);
        np->onKeyEnter(verbal::VerbBoxes::kBoxes[i]);
    }
    np->onClick("Vale");
    // Checks that the confirmation took hold before the second screen opens.
    ASSERT_EQ(np->form()["TemaPresente"].text, "SEQU-");
    Screen* d = session.open(screens::kDescriptivo);
    ASSERT_TRUE(d);
    // Boxes come back properly cased word by word, so "Secutus sum" reads "Secutus Sum".
    const char* shown[] = {"Sequor", "Sequeris", "Sequi", "Secutus Sum"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(d->form()[verbal::VerbBoxes::kBoxes[i]].text, shown[i]);
    for (const char* label :
         {"TemaPresente", "TemaPerfecto", "TemaSupino", "Conjugacion", "VocalT"})
        EXPECT_EQ(d->form()[label].text, np->form()[label].text) << label;
    EXPECT_EQ(d->form()["Conjugacion"].text, "Verbo DEPONENTE de la 3ª CONJUGACIÓN");
    // Here the option frames arrive disabled, unlike after the hand-over in the other direction.
    for (const char* frame : {"FrameTiempo", "FrameVoz", "FrameModo"})
        EXPECT_FALSE(d->form().effectivelyEnabled(frame)) << frame;
}

// Built outside any session and loaded by hand; the effects of typing are dropped so that only the
// click's effects are checked.
TEST(DescriptivoScreen, WithoutTheNonPersonalScreenFormasNominalesDoesNothing) {
    // A build without the non-personal forms screen: nothing offers it.
    verbal::Descriptivo d(DataPaths{QUIRENDA_TEST_DATA_DIR});
    d.onLoad();
    for (std::size_t i = 0; i < kAmo.size(); ++i) {
        const std::string box = "Text" + std::to_string(i + 1);
        d.onTextChanged(box, kAmo[i]);
        d.onKeyEnter(box);
    }
    (void)d.takeEffects();
    ASSERT_TRUE(d.form()["FormasNominales"].visible);
    // The button is shown but not effectively enabled. A click on it anyway changes nothing:
    // Timer1 stays enabled and no effect is queued.
    EXPECT_FALSE(d.form().effectivelyEnabled("FormasNominales"));
    d.onClick("FormasNominales");
    EXPECT_TRUE(d.form()["Timer1"].enabled);
    EXPECT_TRUE(d.takeEffects().empty());
}

// Both screens are opened directly. Escape on the personal forms screen closes it and the
// non-personal one, and only then is Salir enabled again.
TEST(DescriptivoScreen, EscapeClosesBothScreensAndFreesTheExit) {
    cli::Run run(DataPaths{QUIRENDA_TEST_DATA_DIR});
    Screen* padre = run.session.mainWindow();
    run.session.open(screens::kNoPersonales);
    Screen* d = run.session.open(screens::kDescriptivo);
    ASSERT_TRUE(d);
    EXPECT_FALSE(padre->form()["Salir"].enabled);
    run.act(*d, [](Screen& s) { s.onKeyEscape(); });
    EXPECT_EQ(countOpen(run.session, screens::kDescriptivo), 0);
    EXPECT_EQ(countOpen(run.session, screens::kNoPersonales), 0);
    EXPECT_TRUE(padre->form()["Salir"].enabled);
}

// The supine's caption is shown exactly while its box is: hidden for a
// deponent and for sum, back for the next verb.
TEST(DescriptivoScreen, TheSupineCaptionComesAndGoesWithItsBox) {
    VerbPupil p;
    EXPECT_TRUE(p.visible("Label5"));
    // After each of the two verbs, OtroVerbo brings back both the supine box and its caption.
    for (const std::vector<std::string>& verb :
         {std::vector<std::string>{"hortor", "hortaris", "", "hortatus sum"},
          std::vector<std::string>{"sum", "es", "", "fui"}}) {
        p.enunciate(verb);
        EXPECT_FALSE(p.visible("Text5")) << verb[0];
        EXPECT_FALSE(p.visible("Label5")) << verb[0];
        p.click("OtroVerbo");
        EXPECT_TRUE(p.visible("Text5")) << verb[0];
        EXPECT_TRUE(p.visible("Label5")) << verb[0];
    }
}

}  // namespace
}  // namespace latin::testing
