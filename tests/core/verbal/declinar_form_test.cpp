// The full declension window of a participle or the gerundive: its tables
// from the forms shown, its caption from the options, its buttons.
#include <gtest/gtest.h>

#include <memory>
#include <variant>

#include "core/shell/cli.hpp"
#include "core/shell/session.hpp"
#include "core/shell/shell_screens.hpp"
#include "core/verbal/declinar_form.hpp"
#include "morph/text.hpp"
#include "morph/verb.hpp"

namespace latin {
namespace {

using verbal::declensionCaption;
using verbal::DeclensionRequest;
using verbal::declineVerbalForm;
using verbal::VerbalDeclension;

using Table = std::array<std::array<std::string, 3>, verbal::kDeclensionRows>;

// On a refused enunciado it records a failure naming the first form and returns a default Verb, so
// the later checks still run and std::get never throws.
morph::Verb verbOf(const morph::VerbEnunciado& parts) {
    const auto v = morph::verb(parts);
    EXPECT_TRUE(std::holds_alternative<morph::Verb>(v)) << parts.first;
    return std::holds_alternative<morph::Verb>(v) ? std::get<morph::Verb>(v) : morph::Verb{};
}

const morph::VerbEnunciado kAmo{"amo", "amas", "amare", "amavi", "amatum"};
const morph::VerbEnunciado kLego{"lego", "legis", "legere", "legi", "lectum"};
const morph::VerbEnunciado kEo{"eo", "is", "ire", "ii", "itum"};
// The four forms under test; the gerundive is given as future passive, the same tense and voice
// the caption test selects for it.
constexpr morph::VerbForm kPerfect{morph::NonPersonal::Participle, Tense::Perfect, Voice::Passive};
constexpr morph::VerbForm kFuture{morph::NonPersonal::Participle, Tense::Future, Voice::Active};
constexpr morph::VerbForm kPresent{morph::NonPersonal::Participle, Tense::Present, Voice::Active};
constexpr morph::VerbForm kGerundive{morph::NonPersonal::Gerundive, Tense::Future, Voice::Passive};

// Columns run masculine, feminine, neuter, as the endings in each table show. Rows go nominative,
// vocative, accusative, genitive, dative and ablative singular, then nominative, accusative,
// genitive and a shared dative-ablative plural. For example, the plural nominative row reads
// AMAT-I, AMAT-AE, AMAT-A.
TEST(VerbalDeclension, FirstAndSecondDeclensionFromTheNominativeInUs) {
    struct Case {
        const morph::VerbEnunciado* verb;
        morph::VerbForm form;
        Table table;
    };
    const Case cases[] = {
        {&kAmo,
         kPerfect,
         {{{"AMAT-US", "AMAT-A", "AMAT-UM"},
           {"AMAT-E", "AMAT-A", "AMAT-UM"},
           {"AMAT-UM", "AMAT-AM", "AMAT-UM"},
           {"AMAT-I", "AMAT-AE", "AMAT-I"},
           {"AMAT-O", "AMAT-AE", "AMAT-O"},
           {"AMAT-O", "AMAT-A", "AMAT-O"},
           {"AMAT-I", "AMAT-AE", "AMAT-A"},
           {"AMAT-OS", "AMAT-AS", "AMAT-A"},
           {"AMAT-ORUM", "AMAT-ARUM", "AMAT-ORUM"},
           {"AMAT-IS", "AMAT-IS", "AMAT-IS"}}}},
        // The future active participle keeps its tense sign in every case.
        {&kAmo,
         kFuture,
         {{{"AMAT-UR-US", "AMAT-UR-A", "AMAT-UR-UM"},
           {"AMAT-UR-E", "AMAT-UR-A", "AMAT-UR-UM"},
           {"AMAT-UR-UM", "AMAT-UR-AM", "AMAT-UR-UM"},
           {"AMAT-UR-I", "AMAT-UR-AE", "AMAT-UR-I"},
           {"AMAT-UR-O", "AMAT-UR-AE", "AMAT-UR-O"},
           {"AMAT-UR-O", "AMAT-UR-A", "AMAT-UR-O"},
           {"AMAT-UR-I", "AMAT-UR-AE", "AMAT-UR-A"},
           {"AMAT-UR-OS", "AMAT-UR-AS", "AMAT-UR-A"},
           {"AMAT-UR-ORUM", "AMAT-UR-ARUM", "AMAT-UR-ORUM"},
           {"AMAT-UR-IS", "AMAT-UR-IS", "AMAT-UR-IS"}}}},
        // The gerundive, with its linking vowel.
        {&kLego,
         kGerundive,
         {{{"LEG-E-ND-US", "LEG-E-ND-A", "LEG-E-ND-UM"},
           {"LEG-E-ND-E", "LEG-E-ND-A", "LEG-E-ND-UM"},
           {"LEG-E-ND-UM", "LEG-E-ND-AM", "LEG-E-ND-UM"},
           {"LEG-E-ND-I", "LEG-E-ND-AE", "LEG-E-ND-I"},
           {"LEG-E-ND-O", "LEG-E-ND-AE", "LEG-E-ND-O"},
           {"LEG-E-ND-O", "LEG-E-ND-A", "LEG-E-ND-O"},
           {"LEG-E-ND-I", "LEG-E-ND-AE", "LEG-E-ND-A"},
           {"LEG-E-ND-OS", "LEG-E-ND-AS", "LEG-E-ND-A"},
           {"LEG-E-ND-ORUM", "LEG-E-ND-ARUM", "LEG-E-ND-ORUM"},
           {"LEG-E-ND-IS", "LEG-E-ND-IS", "LEG-E-ND-IS"}}}},
    };
    // Only the cells are compared, and the verb's first form is streamed so that a failing case
    // names itself.
    for (const auto& c : cases)
        EXPECT_EQ(declineVerbalForm(verbOf(*c.verb), c.form).cells, c.table) << c.verb->first;
}

TEST(VerbalDeclension, ThirdDeclensionFromThePresentParticiple) {
    // Cells that share the nominative form carry the "(<nt+s)" note: nominative and vocative in
    // all genders, plus the neuter accusative. The ablative singular offers -E beside -I.
    const Table amans{{{"AMA-NS (<nt+s)", "AMA-NS (<nt+s)", "AMA-NS (<nt+s)"},
                       {"AMA-NS (<nt+s)", "AMA-NS (<nt+s)", "AMA-NS (<nt+s)"},
                       {"AMA-NT-EM", "AMA-NT-EM", "AMA-NS (<nt+s)"},
                       {"AMA-NT-IS", "AMA-NT-IS", "AMA-NT-IS"},
                       {"AMA-NT-I", "AMA-NT-I", "AMA-NT-I"},
                       {"AMA-NT-I (-E)", "AMA-NT-I (-E)", "AMA-NT-I (-E)"},
                       {"AMA-NT-ES", "AMA-NT-ES", "AMA-NT-IA"},
                       {"AMA-NT-ES", "AMA-NT-ES", "AMA-NT-IA"},
                       {"AMA-NT-IUM", "AMA-NT-IUM", "AMA-NT-IUM"},
                       {"AMA-NT-IBUS", "AMA-NT-IBUS", "AMA-NT-IBUS"}}};
    EXPECT_EQ(declineVerbalForm(verbOf(kAmo), kPresent).cells, amans);
    // Eo's nominative and genitive differ in their vowel: each keeps its own.
    const auto iens = declineVerbalForm(verbOf(kEo), kPresent);
    // at() reads one cell by row and gender. For eo, the nominative-side cells keep the I-E stem,
    // while the accusative and the plural genitive use E-U-NT.
    EXPECT_EQ(iens.at(verbal::DeclensionRow::Vocative, verbal::Gender::Neuter), "I-E-NS (<nt+s)");
    EXPECT_EQ(iens.at(verbal::DeclensionRow::Accusative, verbal::Gender::Masculine), "E-U-NT-EM");
    EXPECT_EQ(iens.at(verbal::DeclensionRow::PluralGenitive, verbal::Gender::Feminine),
              "E-U-NT-IUM");
}

// A form that does not decline, that the verb lacks or whose stem is not known
// gives an empty table.
TEST(VerbalDeclension, AFormNotDeclinedGivesAnEmptyTable) {
    const morph::VerbForm gerund{morph::NonPersonal::Gerund, Tense::Present, Voice::Active};
    // The gerund is not one of the declined forms, so a regular verb still gives an empty table
    // for it.
    EXPECT_TRUE(declineVerbalForm(verbOf(kAmo), gerund).empty());
    // Sum and possum, enunciated without a supine, give empty tables for the present and perfect
    // participle respectively.
    EXPECT_TRUE(declineVerbalForm(verbOf({"sum", "es", "esse", "fui"}), kPresent).empty());
    EXPECT_TRUE(declineVerbalForm(verbOf({"possum", "potes", "posse", "potui"}), kPerfect).empty());
    // This verb is built directly through morph::verbOf, not the helper above, so no test failure
    // is recorded whatever that call makes of the enunciado.
    EXPECT_TRUE(
        declineVerbalForm(morph::verbOf({"Amo", "Amas", "Amare", "Amavi"}, {}), kPerfect).empty());
}

// The caption follows the options, but its voice also depends on the first form. Under the same
// perfect passive options, Amo reads "(pasivo)" while Hortor reads "(activo)", even lower-cased
// and padded with spaces. A request with no form chosen falls back to the bare title.
TEST(VerbalDeclension, CaptionNamesTheFormFromTheOptions) {
    // Builds a participle request with the given tense and voice flags and the first form copied
    // in.
    auto participle = [](bool pres, bool perf, bool fut, bool act, bool pas, const char* first) {
        DeclensionRequest r;
        r.participio = true;
        r.presente = pres;
        r.perfecto = perf;
        r.futuro = fut;
        r.activa = act;
        r.pasiva = pas;
        r.firstForm = first;
        return r;
    };
    DeclensionRequest gerundive;
    // The chained assignment sets all three flags; no first form is given, and the caption then
    // names no voice.
    gerundive.gerundivo = gerundive.futuro = gerundive.pasiva = true;
    const std::pair<DeclensionRequest, const char*> cases[] = {
        {gerundive, "Declinación completa del GERUNDIVO."},
        {participle(true, false, false, true, false, "Amo"),
         "Declinación completa del PARTICIPIO DE PRESENTE (activo)."},
        {participle(false, true, false, false, true, "Amo"),
         "Declinación completa del PARTICIPIO DE PERFECTO (pasivo)."},
        {participle(false, true, false, false, true, "Hortor"),
         "Declinación completa del PARTICIPIO DE PERFECTO (activo)."},
        {participle(false, true, false, false, true, " hortor "),
         "Declinación completa del PARTICIPIO DE PERFECTO (activo)."},
        {participle(false, false, true, true, false, "Amo"),
         "Declinación completa del PARTICIPIO DE FUTURO (activo)."},
        {participle(false, false, true, false, true, "Amo"),
         "Declinación completa del PARTICIPIO DE FUTURO (pasivo)."},
        {DeclensionRequest{}, "DECLINACIÓN COMPLETA"},
    };
    for (const auto& [request, caption] : cases) EXPECT_EQ(declensionCaption(request), caption);
}

// A stand-in for the non-personal forms screen: only the controls the
// declension window reads.
class ShownForm : public Screen, public verbal::ShowsVerb {
  public:
    // Set by show() and returned through shownVerb to whatever reads this screen as a ShowsVerb.
    morph::Verb verb;
    morph::Verb shownVerb() const override { return verb; }
    // Registered under the kNoPersonales name so that a lookup by that name finds it. Only these
    // eleven controls exist: seven options and four labels.
    ShownForm() : Screen(screens::kNoPersonales) {
        for (const char* o :
             {"Participio", "Gerundivo", "Presente", "Perfecto", "Futuro", "Activa", "Pasiva"})
            form().add(o, ControlKind::Option);
        for (const char* l : {"Text1", "LaForma1", "LaForma", "LaForma3"})
            form().add(l, ControlKind::Label);
    }
};

class DeclinarFormTest : public ::testing::Test {
  protected:
    DeclinarFormTest() : run(DataPaths{QUIRENDA_TEST_DATA_DIR}) {
        run.session.registerScreen(screens::kNoPersonales,
                                   [](Session&) { return std::make_unique<ShownForm>(); });
        // The request is built at the moment the window opens, from whatever kNoPersonales screen
        // the session finds then. With none open, the window still opens, but empty and under the
        // default caption.
        run.session.registerScreen(screens::kDeclinarForm, [](Session& s) {
            return std::make_unique<verbal::DeclinarForm>(
                verbal::declensionRequestFrom(s.find(screens::kNoPersonales)));
        });
        // Opened in the constructor so that a screen lies below the window before any open() call.
        shown = run.session.open(screens::kNoPersonales);
    }
    // Options are only ever set, never cleared, so each test calls it once. The three row strings
    // fill LaForma1, LaForma and LaForma3 in that order, and Text1 gets the properly cased first
    // form.
    void show(std::initializer_list<const char*> options, const morph::VerbEnunciado& parts,
              const char* row1, const char* row2, const char* row3 = "") {
        for (const char* o : options) shown->form()[o].selected = true;
        static_cast<ShownForm*>(shown)->verb = verbOf(parts);
        shown->form()["Text1"].text = morph::properCase(parts.first);
        shown->form()["LaForma1"].text = row1;
        shown->form()["LaForma"].text = row2;
        shown->form()["LaForma3"].text = row3;
    }
    // Clearing the recorder right after opening leaves it holding only the events the test causes
    // next, which the close and print checks count on.
    Screen& open() {
        window = run.session.open(screens::kDeclinarForm);
        run.recorder.events.clear();
        return *window;
    }
    // Reads from the last opened window, so open() must have run first or the null window is
    // dereferenced.
    const std::string& cell(const char* name) const { return window->form()[name].text; }

    cli::Run run;
    Screen* shown = nullptr;
    Screen* window = nullptr;
};

// The cells follow the HORTAT- stem through the cases, for example HORTAT-E in the masculine
// vocative and HORTAT-AM in the feminine accusative. The caption reads "(activo)" even though
// Pasiva was selected.
TEST_F(DeclinarFormTest, FilledOnceFromTheFormShown) {
    show({"Participio", "Perfecto", "Pasiva"}, {"hortor", "hortaris", "hortari", "hortatus sum"},
         "HORTAT-US", "HORTAT-A", "HORTAT-UM");
    Screen& w = open();
    EXPECT_EQ(w.form().caption, "Declinación completa del PARTICIPIO DE PERFECTO (activo).");
    EXPECT_EQ(cell("Nms"), "HORTAT-US");
    EXPECT_EQ(cell("Vms"), "HORTAT-E");
    EXPECT_EQ(cell("ACfs"), "HORTAT-AM");
    EXPECT_EQ(cell("Gnp"), "HORTAT-ORUM");
    EXPECT_EQ(cell("DAfp"), "HORTAT-IS");
    // Later changes on the screen below are not followed.
    shown->form()["LaForma1"].text = "AMAT-US";
    EXPECT_EQ(cell("Nms"), "HORTAT-US");
    // The tip stays hidden until the pointer rests on a button, and the fixed headings keep their
    // own texts.
    EXPECT_FALSE(w.form()["Clip"].visible);
    EXPECT_EQ(w.form()["Singular"].text, "SINGULAR");
    EXPECT_EQ(w.form()["Caso7"].text, "N./V.");
}

// With sum there is no present participle, yet the caption still comes from the chosen options
// while every cell named in kDeclensionLabels stays empty.
TEST_F(DeclinarFormTest, ARefusedFormShowsAnEmptyTableUnderTheCaptionOfItsOptions) {
    show({"Participio", "Presente", "Activa"}, {"sum", "es", "esse", "fui"}, "", "");
    Screen& w = open();
    EXPECT_EQ(w.form().caption, "Declinación completa del PARTICIPIO DE PRESENTE (activo).");
    for (const auto& row : verbal::kDeclensionLabels)
        for (const char* name : row) EXPECT_EQ(cell(name), "") << name;
}

TEST_F(DeclinarFormTest, WithoutTheNonPersonalFormsScreenTheWindowIsEmpty) {
    run.session.close(shown);
    Screen& w = open();
    EXPECT_EQ(w.form().caption, "DECLINACIÓN COMPLETA");
    EXPECT_EQ(cell("Nms"), "");
}

TEST_F(DeclinarFormTest, ValeAndEscCloseTheWindow) {
    show({"Gerundivo", "Futuro", "Pasiva"}, kAmo, "AMA-ND-US", "AMA-ND-A", "AMA-ND-UM");
    // open() runs once per way of closing and clears the recorder each time, so each round must
    // log exactly one "close" event.
    for (const char* how : {"Vale", "Esc"}) {
        Screen& w = open();
        EXPECT_EQ(w.form().caption, "Declinación completa del GERUNDIVO.");
        EXPECT_EQ(cell("ABns"), "AMA-ND-O");
        // Vale goes through run.click and Escape through run.act calling onKeyEscape; either way
        // no DeclinarForm remains in the session.
        if (std::string(how) == "Vale")
            run.click(w, "Vale");
        else
            run.act(w, [](Screen& s) { s.onKeyEscape(); });
        EXPECT_FALSE(run.session.find(screens::kDeclinarForm)) << how;
        ASSERT_EQ(run.recorder.events.size(), 1u);
        EXPECT_EQ(run.recorder.events[0].kind, "close");
    }
}

TEST_F(DeclinarFormTest, Command1PrintsTheWindowWithoutItsButtonsAndTip) {
    show({"Participio", "Futuro", "Activa"}, kAmo, "AMAT-UR-US", "AMAT-UR-A", "AMAT-UR-UM");
    Screen& w = open();
    // Hovering Command1 shows the tip on the window and a longer help line in the main window's
    // BarraEstado.
    run.act(w, [](Screen& s) { s.onPointerMove("Command1"); });
    EXPECT_TRUE(w.form()["Clip"].visible);
    EXPECT_EQ(w.form()["Clip"].text, "Imprimir ventana");
    EXPECT_EQ(run.session.mainWindow()->form()["BarraEstado"].text,
              "Activa este botón para 'IMPRIMIR' esta ventana.");

    // Called directly rather than through run, so the effects stay queued on the screen for
    // takeEffects. They come in this order: busy pointer, print, restored pointer.
    w.onClick("Command1");
    EXPECT_FALSE(w.form()["Clip"].visible);
    const auto effects = w.takeEffects();
    ASSERT_EQ(effects.size(), 3u);
    EXPECT_TRUE(std::holds_alternative<SetBusyPointer>(effects[0]));
    const auto* print = std::get_if<PrintWindow>(&effects[1]);
    ASSERT_TRUE(print);
    // The printed picture leaves out both buttons and the tip, listed in this order.
    EXPECT_EQ(print->hidden, (std::vector<std::string>{"Vale", "Command1", "Clip"}));
    EXPECT_TRUE(std::holds_alternative<RestorePointer>(effects[2]));
    // The buttons stay shown: only the printed picture leaves them out.
    EXPECT_TRUE(w.form()["Vale"].visible);
    EXPECT_TRUE(w.form()["Command1"].visible);

    // Through run, the same click is logged by its recorder as one "print" event naming the
    // window.
    run.click(w, "Command1");
    ASSERT_EQ(run.recorder.events.size(), 1u);
    EXPECT_EQ(run.recorder.events[0].kind, "print");
    EXPECT_EQ(run.recorder.events[0].text, "(ventana DeclinarForm)");

    // Hovering Vale swaps the tip and the status text. An empty control name then hides the tip
    // and blanks the status bar.
    run.act(w, [](Screen& s) { s.onPointerMove("Vale"); });
    EXPECT_EQ(w.form()["Clip"].text, "Cerrar ventana");
    EXPECT_EQ(run.session.mainWindow()->form()["BarraEstado"].text,
              "Activa este botón para cerrar este cuadro y continuar.");
    run.act(w, [](Screen& s) { s.onPointerMove(""); });
    EXPECT_FALSE(w.form()["Clip"].visible);
    EXPECT_EQ(run.session.mainWindow()->form()["BarraEstado"].text, "");
}

}  // namespace
}  // namespace latin
