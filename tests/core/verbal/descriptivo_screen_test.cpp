// The personal forms screen as a window among others: the stem in use
// blinking, the help links, and the hand-over of a verb to and from the
// non-personal forms screen (here a stand-in with the controls the two
// screens share by name).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>

#include "core/shell/cli.hpp"
#include "core/verbal/verb_hand_over.hpp"
#include "verb_pupil.hpp"

namespace latin::testing {
namespace {

const std::vector<std::string> kAmo{"amo", "amas", "amare", "amavi", "amatum"};

// What the non-personal forms screen shares with this one, and nothing more.
class NonPersonalStandIn : public Screen {
  public:
    NonPersonalStandIn() : Screen(screens::kNoPersonales) {
        for (const char* box : verbal::kHandedBoxes) form().add(box, ControlKind::TextBox);
        for (const char* label : verbal::kHandedLabels) form().add(label, ControlKind::Label);
        for (const char* green : {"Verde1", "Verde2", "Verde3"})
            form().add(green, ControlKind::Label);
        for (const char* frame : {"FrameModo", "FrameTiempo", "FrameVoz"})
            form().add(frame, ControlKind::Frame);
        for (const char* button : {"Vale", "OtroVerbo", "FormasPersonales"})
            form().add(button, ControlKind::Button);
    }
    void onLoad() override {
        // Its own opening: frames disabled, "&Seguir" offered, and a green
        // copy left showing as a blink would leave it.
        for (const char* frame : {"FrameModo", "FrameTiempo", "FrameVoz"})
            form()[frame].enabled = false;
        form()["OtroVerbo"].visible = false;
        form()["Verde2"].visible = true;
        form()["TemaPerfecto"].visible = false;
    }
    void onTextChanged(const std::string& control, const std::string& text) override {
        form()[control].text = text;
        ++changes;
    }
    int changes = 0;
};

void offerNonPersonal(Session& s) {
    s.registerScreen(screens::kNoPersonales,
                     [](Session&) { return std::make_unique<NonPersonalStandIn>(); });
}

int countOpen(const Session& s, const char* name) {
    int n = 0;
    for (Screen* sc : s.screens()) n += sc->name() == name;
    return n;
}

struct BlinkCase {
    int code;
    bool periphrastic;
    const char* blinking;  // nullptr: all three steady
};

TEST(DescriptivoScreen, TheStemOfTheRequestBlinksAndImpossibleChoicesStayStill) {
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

TEST(DescriptivoScreen, FormasNominalesHandsTheVerbOverAndCloses) {
    cli::Run run(DataPaths{QUIRENDA_TEST_DATA_DIR});
    offerNonPersonal(run.session);
    Screen* padre = run.session.mainWindow();
    run.click(*padre, "Conjuga");
    Screen* d = run.session.find(screens::kDescriptivo);
    ASSERT_TRUE(d);
    for (std::size_t i = 0; i < kAmo.size(); ++i) {
        const std::string box = "Text" + std::to_string(i + 1);
        run.act(*d, [&](Screen& s) { s.onTextChanged(box, kAmo[i]); });
        run.act(*d, [&](Screen& s) { s.onKeyEnter(box); });
    }
    ASSERT_TRUE(d->form().effectivelyVisible("FormasNominales"));
    run.click(*d, "FormasNominales");

    EXPECT_EQ(countOpen(run.session, screens::kDescriptivo), 0);
    auto* np = static_cast<NonPersonalStandIn*>(run.session.find(screens::kNoPersonales));
    ASSERT_TRUE(np);
    EXPECT_TRUE(np->visible);
    const Form& f = np->form();
    const char* expected[] = {"Amo", "Amas", "Amare", "Amavi", "Amatum"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(f[verbal::kHandedBoxes[i]].text, expected[i]);
    EXPECT_EQ(np->changes, 5);
    EXPECT_EQ(f["TemaPresente"].text, "AMA-");
    EXPECT_EQ(f["TemaSupino"].text, "AMAT-");
    EXPECT_EQ(f["Conjugacion"].text, "Verbo REGULAR de la 1ª CONJUGACIÓN");
    EXPECT_EQ(f["VocalT"].text, "- A -");
    EXPECT_EQ(f["Verde2"].text, "AMAV-");
    // Its stems arrive steady.
    EXPECT_FALSE(f["Verde2"].visible);
    EXPECT_TRUE(f["TemaPerfecto"].visible);
    for (const char* frame : {"FrameModo", "FrameTiempo", "FrameVoz"})
        EXPECT_TRUE(f[frame].enabled) << frame;
    EXPECT_FALSE(f["Vale"].visible);
    EXPECT_TRUE(f["OtroVerbo"].visible);
    EXPECT_EQ(f.focus, "FormasPersonales");
    EXPECT_FALSE(padre->form()["Salir"].enabled);
}

TEST(DescriptivoScreen, OpenedBesideTheNonPersonalScreenItStartsFromItsVerb) {
    Session session(DataPaths{QUIRENDA_TEST_DATA_DIR});
    registerVerbalScreens(session);
    offerNonPersonal(session);
    Screen* np = session.open(screens::kNoPersonales);
    ASSERT_TRUE(np);
    const char* boxes[] = {"Lego", "Legis", "Legere", "Legi", "Lectum"};
    for (int i = 0; i < 5; ++i) np->form()[verbal::kHandedBoxes[i]].text = boxes[i];
    np->form()["TemaPresente"].text = "LEG-";
    np->form()["Conjugacion"].text = "copiada";
    Screen* d = session.open(screens::kDescriptivo);
    ASSERT_TRUE(d);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(d->form()[verbal::kHandedBoxes[i]].text, boxes[i]);
    // The copied labels have the last word over what the boxes derived.
    EXPECT_EQ(d->form()["TemaPresente"].text, "LEG-");
    EXPECT_EQ(d->form()["TemaPerfecto"].text, "");
    EXPECT_EQ(d->form()["Conjugacion"].text, "copiada");
    for (const char* frame : {"FrameTiempo", "FrameVoz", "FrameModo"})
        EXPECT_FALSE(d->form().effectivelyEnabled(frame)) << frame;
}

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
    EXPECT_FALSE(d.form().effectivelyEnabled("FormasNominales"));
    d.onClick("FormasNominales");
    EXPECT_TRUE(d.form()["Timer1"].enabled);
    EXPECT_TRUE(d.takeEffects().empty());
}

TEST(DescriptivoScreen, EscapeClosesBothScreensAndFreesTheExit) {
    cli::Run run(DataPaths{QUIRENDA_TEST_DATA_DIR});
    offerNonPersonal(run.session);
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
