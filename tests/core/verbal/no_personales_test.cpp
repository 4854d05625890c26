// The non-personal forms screen as a pupil uses it: the entry of the verb,
// the option cascades, the "?" explanations, the blinking stem, "&Nuevo",
// Esc, and the hand-over of the verb to and from the personal forms screen.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "../pupil.hpp"
#include "core/common/text.hpp"
#include "core/shell/cli.hpp"
#include "core/shell/screen_registry.hpp"
#include "core/shell/shell_screens.hpp"
#include "core/verbal/no_personales.hpp"
#include "nonpersonal_verbs.hpp"

namespace latin::testing {
namespace {

using Forms = std::vector<std::string>;

// The full enunciado of amo, supine included, used by the tests that need a complete regular verb.
const Forms kAmo{"amo", "amas", "amare", "amavi", "amatum"};

// A pupil at the non-personal forms screen, opened from the command bar of a
// program started as a pupil starts it.
class Pupil : public testing::ScreenPupil {
  public:
    // Opens the screen the way a pupil does: after the program has started, from the command bar's
    // "FormasNom". This way the main window exists, and its Salir button can be checked.
    Pupil() : ScreenPupil(DataPaths{QUIRENDA_TEST_DATA_DIR}) {
        registerWorkingScreens(session());
        startProgram();
        screen_ = openFromCommandBar("FormasNom", screens::kNoPersonales);
        keepTo(screen_);
    }

    Screen& screen() { return *screen_; }
    // Calls the "&Seguir" handler directly rather than clicking Vale. Vale is hidden on a fresh
    // screen, and the empty-enunciado case needs the handler to run anyway.
    void seguir() {
        act([](Screen& s) { static_cast<verbal::NoPersonales&>(s).valeClicked(); });
    }
    // Boxes typed in the order given, without Enter: an enunciado that the
    // change behaviours would otherwise correct.
    void typeAll(const std::vector<std::pair<std::string, std::string>>& boxes) {
        for (const auto& [box, text] : boxes) type(box, text);
    }
    // The blinking timer, fired whether it runs or not.
    void tick() {
        // Calls the timer handler even when Timer1 is disabled. The blinking test can then check
        // what a tick does in each state.
        act([](Screen& s) { s.onTimer("Timer1"); });
    }
    // Each form into its box, then Enter unless the change filled the next.
    void enunciate(const Forms& forms) { pasteForms(forms); }
    // The shown form: name, rows that are shown and not empty, translation.
    std::vector<std::string> shownForm() const {
        // Builds a compact picture of the form shown. For amo's future active infinitive it gives
        // the name, Cabecera, three accusative rows and the translation. Hidden or empty rows are
        // left out.
        std::vector<std::string> out{caption("TiempoModoVoz")};
        for (const char* row : {"Cabecera", "LaForma0", "LaForma1", "LaForma", "LaForma3"})
            if (visible(row) && !caption(row).empty()) out.push_back(caption(row));
        out.push_back(caption("Traduccion"));
        return out;
    }
    // Reads the option state through formCode, as class × 100 + tense × 10 + voice. For example,
    // infinitive, future, passive is 132, and gerund, present, active is 411.
    int code() const {
        return verbal::formCode(static_cast<verbal::NoPersonales*>(screen_)->options());
    }

  private:
    Screen* screen_ = nullptr;
};

// True while the session still holds a screen of that name.
bool isOpen(cli::Run& run, const char* name) {
    return run.session.find(name) != nullptr;
}

TEST(NoPersonalesScreen, OpensWithItsCaptionAndControls) {
    Pupil p;
    ASSERT_NE(&p.screen(), nullptr);
    EXPECT_EQ(p.form().caption, "\"Morfología de las FORMAS NOMINALES DEL VERBO\".");
    for (const char* hidden :
         {"Vale", "OtroVerbo", "FormasPersonales", "InformaClase", "InformaTiempo",
          "InformaBloqueo", "DeclinAr", "Declinacion", "Clip", "Verde1"})
        EXPECT_FALSE(p.visible(hidden)) << hidden;
    // The frames stay closed until a verb has been entered, as the sum case below shows them open.
    for (const char* frame : {"FrameTiempo", "FrameModo", "FrameVoz"})
        EXPECT_FALSE(p.enabled(frame)) << frame;
    // The blinking timer runs from the start.
    EXPECT_TRUE(p.form()["Timer1"].enabled);
    EXPECT_EQ(p.caption("Infinitivo"), " &1  Infinitivo");
    EXPECT_EQ(p.caption("Futuro"), " &8  Futuro");
    EXPECT_EQ(p.form()["Finalizar"].tooltip, "Finalizar");
    // The exit of the main window is locked while the screen is open.
    EXPECT_FALSE(p.session().mainWindow()->form()["Salir"].enabled);
}

// The fourth form opens the forms stage at once with the present infinitive.
TEST(NoPersonalesScreen, TypingTheVerbShowsItsPresentInfinitive) {
    Pupil p;
    // Four forms are enough: the present infinitive active is chosen and shown at once, and Vale
    // waits for the supine.
    p.enunciate({"amo", "amas", "amare", "amavi"});
    EXPECT_TRUE(p.visible("FormasPersonales"));
    EXPECT_TRUE(p.visible("Vale"));
    EXPECT_TRUE(p.selected("Infinitivo") && p.selected("Presente") && p.selected("Activa"));
    EXPECT_EQ(p.shownForm(), (Forms{"Infinitivo de presente activo", "AMA-RE", "Amar"}));
    // With the supine typed, Vale gives way to OtroVerbo, and the supine stem AMAT- is derived
    // from amatum.
    p.enunciate(kAmo);
    EXPECT_FALSE(p.visible("Vale"));
    EXPECT_TRUE(p.visible("OtroVerbo"));
    EXPECT_EQ(p.caption("TemaSupino"), "AMAT-");
    // The future active infinitive is shown in the accusative singular: three rows, one per
    // gender.
    p.click("Futuro");
    EXPECT_EQ(p.shownForm(),
              (Forms{"Infinitivo de futuro activo", "Formas en acusativo sing.",
                     "AMAT-UR-UM   ESSE (Fuisse)", "AMAT-UR-AM    ESSE (Fuisse)",
                     "AMAT-UR-UM   ESSE (Fuisse)", "Haber de amar / Tener la intención de amar"}));
    // Switching the voice keeps the future and replaces the rows with the single passive form
    // built on the supine.
    p.click("Pasiva");
    EXPECT_EQ(p.shownForm(), (Forms{"Infinitivo de futuro pasivo", "Formas en acusativo sing.",
                                    "AMAT-UM   IRI", "Haber de ser amado"}));
    p.click("Presente");
    EXPECT_EQ(p.shownForm(), (Forms{"Infinitivo de presente pasivo", "AMA-RI", "Ser amado"}));
    EXPECT_TRUE(p.newMessages().empty());
}

TEST(NoPersonalesScreen, EntryOfTheCompletedAndDeponentVerbs) {
    {
        Pupil p;
        // For sum, whatever is typed into the second box is replaced. The second, third and fourth
        // boxes are filled with the verb's own forms, and the supine box is hidden.
        p.type("Text1", "sum");
        p.type("Text2", "x");
        EXPECT_EQ(p.caption("Text2"), "Es");
        EXPECT_EQ(p.caption("Text3"), "Esse");
        EXPECT_EQ(p.caption("Text4"), "Fui");
        EXPECT_FALSE(p.visible("Text5"));
        EXPECT_FALSE(p.visible("Label5"));
        EXPECT_TRUE(p.visible("InformaBloqueo"));
        for (const char* frame : {"FrameTiempo", "FrameModo", "FrameVoz"})
            EXPECT_TRUE(p.enabled(frame)) << frame;
        EXPECT_EQ(p.caption("LaForma"), "ESSE");
        // Sum lacks these classes and the passive, so they are locked, and InformaClase is offered
        // to explain them.
        for (const char* locked : {"Gerundio", "Gerundivo", "Supino", "Pasiva"})
            EXPECT_FALSE(p.enabled(locked)) << locked;
        EXPECT_TRUE(p.visible("InformaClase"));
        EXPECT_TRUE(p.enabled("Futuro"));
        EXPECT_TRUE(p.visible("OtroVerbo"));
        EXPECT_FALSE(p.visible("Vale"));
    }
    {
        Pupil p;
        // Possum is entered the same way but lacks the future, so Futuro is locked and
        // InformaTiempo explains it.
        p.type("Text1", "possum");
        p.type("Text2", "x");
        EXPECT_EQ(p.caption("LaForma"), "POSSE");
        EXPECT_FALSE(p.enabled("Futuro"));
        EXPECT_TRUE(p.visible("InformaTiempo"));
    }
    {
        Pupil p;
        // Malo keeps only the infinitive among the classes, and it has no future.
        p.type("Text1", "malo");
        p.type("Text2", "x");
        for (const char* locked : {"Participio", "Gerundio", "Gerundivo", "Supino", "Futuro"})
            EXPECT_FALSE(p.enabled(locked)) << locked;
        EXPECT_EQ(p.caption("LaForma"), "MALLE");
    }
    {
        // Hortor: the second form hides the supine box and offers the
        // explanation without touching the voices; the present then selects
        // the passive and locks the active.
        Pupil p;
        p.type("Text1", "hortor");
        p.type("Text2", "hortaris");
        EXPECT_FALSE(p.visible("Text5"));
        EXPECT_TRUE(p.visible("InformaBloqueo"));
        EXPECT_TRUE(p.form()["Activa"].enabled);
        EXPECT_FALSE(p.selected("Activa") || p.selected("Pasiva"));
        // Enter on the second box writes the deponent infinitive into the third.
        p.enter("Text2");
        EXPECT_EQ(p.caption("Text3"), "Hortari");
        p.enter("Text3");
        // "hortatum sum" is rewritten as "Hortatus Sum". The perfect stem is then "(no tiene)",
        // because the perfect is built on the supine.
        p.type("Text4", "hortatum sum");
        EXPECT_EQ(p.caption("Text4"), "Hortatus Sum");
        EXPECT_EQ(p.caption("TemaSupino"), "HORTAT-");
        EXPECT_EQ(p.caption("TemaPerfecto"), "(no tiene)");
        EXPECT_TRUE(p.selected("Pasiva"));
        EXPECT_FALSE(p.form()["Activa"].enabled);
        EXPECT_EQ(p.shownForm(), (Forms{"Infinitivo de presente pasivo", "HORTA-RI",
                                        "AMAR  (Activo por ser deponente)"}));
        p.click("Perfecto");
        EXPECT_EQ(p.shownForm(),
                  (Forms{"Infinitivo de perfecto pasivo", "Formas en acusativo sing.",
                         "HORTAT-UM   ESSE (Fuisse)", "HORTAT-AM    ESSE (Fuisse)",
                         "HORTAT-UM   ESSE (Fuisse)", "HABER AMADO  (Activo por ser deponente)"}));
        // The future is active in form: both voices are open again.
        p.click("Futuro");
        EXPECT_TRUE(p.form()["Activa"].enabled);
        // 132: infinitive, future, passive. The passive stays selected even though the active has
        // been opened again.
        EXPECT_EQ(p.code(), 132);
        // Presente with Activa selected: Activa is locked and Pasiva chosen.
        p.click("Activa");
        // 131 after choosing Activa on the future.
        EXPECT_EQ(p.code(), 131);
        p.click("Presente");
        // Going back to the present with the active selected switches to 112, the present passive,
        // and locks the active again.
        EXPECT_EQ(p.code(), 112);
        EXPECT_FALSE(p.form()["Activa"].enabled);
    }
    {
        // Fio: the present picks the passive when no voice is chosen.
        Pupil p;
        p.type("Text1", "fio");
        p.type("Text2", "x");
        // No voice was chosen, so the present picks the passive for fio.
        EXPECT_TRUE(p.selected("Pasiva"));
        EXPECT_EQ(p.caption("LaForma"), "FI-E-RI");
        // Choosing the active for fio shows facio's infinitive, and the message explains where
        // that form comes from.
        p.click("Activa");
        EXPECT_EQ(p.caption("LaForma"), "FACE-RE");
        EXPECT_EQ(p.newMessages(),
                  (Forms{"Este verbo no tiene infinitivo de presente activo propio, para la voz "
                         "activa se utiliza el verbo FACIO"}));
    }
    {
        // Audeo: active in the present, passive in the perfect.
        Pupil p;
        p.type("Text1", "audeo");
        p.type("Text2", "x");
        EXPECT_EQ(p.caption("LaForma"), "AUDE-RE");
        // Audeo's perfect moves to the passive, 122, and locks the active, while its present stays
        // active.
        p.click("Perfecto");
        EXPECT_EQ(p.code(), 122);
        EXPECT_EQ(p.caption("LaForma1"), "AUS-UM   ESSE (Fuisse)");
        EXPECT_EQ(p.caption("Traduccion"), "HABER AMADO  (Activo por ser semideponente)");
        EXPECT_FALSE(p.form()["Activa"].enabled);
    }
}

TEST(NoPersonalesScreen, SeguirChecksTheEnunciadoAndMovesTheFocus) {
    using Boxes = std::vector<std::pair<std::string, std::string>>;
    const struct {
        Boxes boxes;
        std::string message;
        std::string focus;  // empty: unchanged
    } cases[]{
        {{}, "Debes introducir las formas del enunciado", "Text1"},
        {{{"Text1", "amo"}, {"Text3", "amare"}, {"Text2", "amas"}, {"Text4", "amavit"}},
         "Debes poner correctamente el enunciado: la cuarta forma debe terminar en -I",
         "Text4"},
        {{{"Text1", "amo"},
          {"Text3", "amare"},
          {"Text2", "amas"},
          {"Text4", "amavi"},
          {"Text5", "amatus"}},
         "Debes poner correctamente el enunciado: la quinta forma debe terminar en -UM",
         "Text5"},
        // Typed in proper case: "&Seguir" rewrites nothing, so no change
        // behaviour corrects the infinitive first.
        {{{"Text1", "Lego"},
          {"Text3", "Legeri"},
          {"Text2", "Legis"},
          {"Text4", "Legi"},
          {"Text5", "Lectum"}},
         "Debes poner correctamente el enunciado: la tercera forma debe terminar en -RE",
         "Text3"},
        {{{"Text1", "Loquor"}, {"Text3", "loqui"}, {"Text2", "loqueris"}, {"Text4", "locutus"}},
         "Debes poner correctamente el enunciado: la cuarta forma debe terminar en -US SUM.",
         "Text4"},
        {{{"Text1", "abc"}}, "El enunciado no es correcto", ""},
    };
    // Each case gets a fresh pupil. Messages raised while typing are drained, and the focus is
    // recorded so that cases expecting no move can compare against it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        Pupil p;
        p.typeAll(c.boxes);
        p.newMessages();
        const std::string focus = p.form().focus;
        p.seguir();
        EXPECT_EQ(p.newMessages(), Forms{c.message});
        EXPECT_EQ(p.form().focus, c.focus.empty() ? focus : c.focus);
    }
    // Accepted: every label derived again, "&Nuevo" offered with the focus.
    Pupil p;
    // An accepted enunciado of the mixed conjugation: Seguir derives all three stems and the class
    // label again, and moves the focus to OtroVerbo.
    p.enunciate({"capio", "capis", "capere", "cepi", "captum"});
    p.seguir();
    EXPECT_TRUE(p.newMessages().empty());
    EXPECT_EQ(p.caption("TemaPresente"), "CAPI-");
    EXPECT_EQ(p.caption("TemaPerfecto"), "CEP-");
    EXPECT_EQ(p.caption("TemaSupino"), "CAPT-");
    EXPECT_EQ(p.caption("Verde3"), "CAPT-");
    EXPECT_EQ(p.caption("Conjugacion"), "Verbo REGULAR de la CONJUGACIÓN MIXTA");
    EXPECT_FALSE(p.visible("Vale"));
    EXPECT_TRUE(p.visible("OtroVerbo"));
    EXPECT_EQ(p.form().focus, "OtroVerbo");
    EXPECT_EQ(p.caption("LaForma"), "CAPE-RE");
}

// A refused form empties the rows of the form shown before, and its name and
// translation go with them: the screen never names a form it does not show.
TEST(NoPersonalesScreen, ARefusedFormLeavesNoRowsBehind) {
    Pupil p;
    // "amatus sum" as the fourth form makes amo semideponent, and the present active infinitive is
    // still shown.
    p.enunciate({"amo", "amas", "amare", "amatus sum"});
    ASSERT_EQ(p.caption("LaForma"), "AMA-RE");
    p.newMessages();
    // The present passive is refused for a semideponent. The rows, the heading, the form name and
    // the translation are all emptied together.
    p.click("Pasiva");
    EXPECT_EQ(p.newMessages(), (Forms{"Los verbos semideponentes NO TIENEN INFINITIVO DE PRESENTE "
                                      "PASIVO: todas sus formas de 'infectum' son activas"}));
    for (const char* row : {"LaForma0", "LaForma1", "LaForma", "LaForma3"})
        EXPECT_EQ(p.caption(row), "") << row;
    EXPECT_FALSE(p.visible("Cabecera"));
    EXPECT_EQ(p.caption("TiempoModoVoz"), "");
    EXPECT_EQ(p.caption("Traduccion"), "");
}

// The tense and voice behaviours on the option state: the cases the screen
// reaches through the participle, gerund and supine.
TEST(NoPersonalesScreen, OptionCascades) {
    using verbal::NpOption;
    // A verb made straight from its forms and the stems AMA-, AMAV- and AMAT-, so clickOption can
    // be tested without a screen.
    const verbal::NonPersonalInput amo =
        verbal::testing::verb("Amo", "Amas", "Amare", "Amavi", "AMA-", "AMAV-", "AMAT-");
    {
        // Starting from the present active participle, clicking the perfect returns true (the form
        // is rebuilt). It forces the passive, locks the active and raises informaBloqueo. Going
        // back to the present reverses all three.
        verbal::NpOptions o;
        o.setSelected(NpOption::Participio);
        o.setSelected(NpOption::Presente);
        o.setSelected(NpOption::Activa);
        EXPECT_TRUE(verbal::clickOption(amo, o, NpOption::Perfecto));
        EXPECT_TRUE(o.selected(NpOption::Pasiva));
        EXPECT_FALSE(o.enabled(NpOption::Activa));
        EXPECT_TRUE(o.informaBloqueo);
        EXPECT_TRUE(verbal::clickOption(amo, o, NpOption::Presente));
        EXPECT_TRUE(o.selected(NpOption::Activa));
        EXPECT_FALSE(o.enabled(NpOption::Pasiva));
    }
    {
        // On the gerund, clicking Activa returns false. Yet the code 411 shows that the active
        // took the click.
        verbal::NpOptions o;
        o.setSelected(NpOption::Gerundio);
        o.setSelected(NpOption::Presente);
        o.setSelected(NpOption::Pasiva);
        // The option takes the click; the gerund is not rebuilt.
        EXPECT_FALSE(verbal::clickOption(amo, o, NpOption::Activa));
        EXPECT_EQ(formCode(o), 411);
    }
    {
        // A supine with the passive disabled: Futuro changes nothing the screen rebuilds, and the
        // passive stays locked.
        verbal::NpOptions o;
        o.setSelected(NpOption::Supino);
        o.enable(NpOption::Pasiva, false);
        EXPECT_FALSE(verbal::clickOption(amo, o, NpOption::Futuro));
        EXPECT_FALSE(o.enabled(NpOption::Pasiva));
        // Activa on the supine moves it to its only tense.
        o.deselect(NpOption::Futuro);
        // With no tense selected, clicking Activa selects Futuro and returns true.
        EXPECT_TRUE(verbal::clickOption(amo, o, NpOption::Activa));
        EXPECT_TRUE(o.selected(NpOption::Futuro));
    }
}

TEST(NoPersonalesScreen, TheThreeQuestionMarksExplainInOrder) {
    {
        Pupil p;
        // Sum's entry shows both InformaBloqueo and InformaClase. The two explanations are checked
        // one click at a time.
        p.type("Text1", "sum");
        p.type("Text2", "x");
        p.newMessages();
        p.click("InformaBloqueo");
        EXPECT_EQ(p.newMessages(),
                  (Forms{"El verbo 'SUM' es un verbo defectivo: no tiene formas de voz pasiva"}));
        p.click("InformaClase");
        EXPECT_EQ(p.newMessages(),
                  (Forms{"El verbo 'SUM' es defectivo: le faltan muchas formas, entre ellas las "
                         "correspondientes al GERUNDIO, GERUNDIVO y SUPINO."}));
        // With the present participle chosen, its own reason comes first.
        Form& f = p.screen().form();
        // Sets the present participle directly on the form, skipping the option cascade.
        // InformaBloqueo then sees the participle and sum together.
        f["Infinitivo"].selected = false;
        f["Participio"].selected = true;
        // Two messages come in order: the rule for every present participle first, then sum's own
        // lack of a passive.
        p.click("InformaBloqueo");
        EXPECT_EQ(p.newMessages(),
                  (Forms{"Todos los PARTICIPIOS DE PRESENTE son activos. No existen formas "
                         "pasivas.",
                         "El verbo 'SUM' es un verbo defectivo: no tiene formas de voz pasiva"}));
    }
    {
        Pupil p;
        p.type("Text1", "possum");
        p.type("Text2", "x");
        p.newMessages();
        // Possum's InformaTiempo explains the locked future.
        p.click("InformaTiempo");
        EXPECT_EQ(p.newMessages(),
                  (Forms{"El verbo 'POSSUM' es defectivo: le faltan muchas formas, entre ellas "
                         "las correspondientes a las formas nominales en tiempo FUTURO."}));
        p.click("InformaBloqueo");
        // InformaBloqueo names possum as a compound of sum.
        EXPECT_EQ(p.newMessages(),
                  (Forms{"El verbo 'POSSUM', como los verbos compuestos de SUM, es un verbo "
                         "defectivo: no tiene formas de voz pasiva"}));
    }
    {
        Pupil p;
        p.type("Text1", "malo");
        p.type("Text2", "x");
        p.newMessages();
        p.click("InformaClase");
        EXPECT_EQ(p.newMessages(),
                  (Forms{"El verbo 'MALO' es un verbo defectivo: sólo tiene algunos "
                         "infinitivos como formas nominales."}));
        p.click("InformaBloqueo");
        EXPECT_EQ(p.newMessages(), (Forms{"El verbo MALO, como 'compuesto de VOLO', es un verbo "
                                          "defectivo: no tiene formas de voz pasiva"}));
    }
    {
        Pupil p;
        // Hortor with an empty third box: the deponent's single present infinitive is explained
        // through InformaBloqueo.
        p.enunciate({"hortor", "hortaris", "", "hortatus sum"});
        p.newMessages();
        p.click("InformaBloqueo");
        EXPECT_EQ(p.newMessages(), (Forms{"Los verbos DEPONENTES no tienen dos infinitivos de "
                                          "presente, sino uno solo -morfológicamente pasivo pero "
                                          "semánticamente activo-."}));
    }
    {
        // Volo: the voice lock is explained outside the present only.
        Pupil p;
        p.type("Text1", "volo");
        p.type("Text2", "x");
        p.newMessages();
        p.click("InformaBloqueo");
        // In the present, volo's InformaBloqueo raises nothing. After the perfect is chosen, the
        // voice lock is explained.
        EXPECT_TRUE(p.newMessages().empty());
        p.click("Perfecto");
        p.click("InformaBloqueo");
        EXPECT_EQ(p.newMessages(),
                  (Forms{"El verbo VOLO es un verbo defectivo: no tiene formas de voz pasiva"}));
    }
}

TEST(NoPersonalesScreen, TheStemOfTheFormShownBlinks) {
    const struct {
        const char* cls;
        const char* tense;
        const char* voice;
        // Which stem blinks follows from the form's stem. For example, the perfect active
        // infinitive blinks the perfect stem (1), while the perfect passive infinitive and the
        // future active forms blink the supine (2).
        int blinking;  // 0 present, 1 perfect, 2 supine, -1 none, -2 nothing changes
    } cases[]{
        {"Infinitivo", "Presente", "Activa", 0},  {"Infinitivo", "Presente", "Pasiva", 0},
        {"Infinitivo", "Futuro", "Pasiva", 0},    {"Participio", "Presente", "Activa", 0},
        {"Participio", "Futuro", "Pasiva", 0},    {"Gerundio", "Presente", "Activa", 0},
        {"Gerundivo", "Futuro", "Pasiva", 0},     {"Infinitivo", "Perfecto", "Activa", 1},
        {"Infinitivo", "Perfecto", "Pasiva", 2},  {"Infinitivo", "Futuro", "Activa", 2},
        {"Participio", "Perfecto", "Pasiva", 2},  {"Participio", "Futuro", "Activa", 2},
        {"Supino", "Futuro", "Activa", 2},        {"Supino", "Futuro", "Pasiva", 2},
        {"Participio", "Presente", "Pasiva", -1}, {"Participio", "Perfecto", "Activa", -1},
        {"Gerundio", "Perfecto", "Activa", -2},   {nullptr, nullptr, nullptr, -2},
    };
    // The red stems and their green copies share one index, so stems[i] and greens[i] make up one
    // blinking pair.
    const char* stems[] = {"TemaPresente", "TemaPerfecto", "TemaSupino"};
    const char* greens[] = {"Verde1", "Verde2", "Verde3"};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.cls ? c.cls : "-") + " " + (c.tense ? c.tense : "-") + " " +
                     (c.voice ? c.voice : "-"));
        Pupil p;
        p.enunciate(kAmo);
        Form& f = p.screen().form();
        // Clears every option straight on the form, then sets only this case's class, tense and
        // voice, skipping the option cascade.
        for (const char* o : {"Infinitivo", "Gerundio", "Supino", "Participio", "Gerundivo",
                              "Presente", "Perfecto", "Futuro", "Activa", "Pasiva"})
            f[o].selected = false;
        for (const char* o : {c.cls, c.tense, c.voice})
            if (o) f[o].selected = true;
        // Start from a mixed state: the perfect's green copy showing.
        f["TemaPerfecto"].visible = false;
        f["Verde2"].visible = true;
        // One tick from the mixed state: the stem chosen above swaps colour, and every other stem
        // returns to red.
        p.tick();
        for (int i = 0; i < 3; ++i) {
            // When nothing changes, the perfect stays hidden with its green copy showing, and the
            // other two red stems stay visible.
            if (c.blinking == -2) {
                EXPECT_EQ(f[stems[i]].visible, i != 1) << stems[i];
            } else if (i == c.blinking) {
                // It has swapped, and swaps back at the next tick.
                const bool red = f[stems[i]].visible;
                EXPECT_NE(red, f[greens[i]].visible) << stems[i];
                p.tick();
                EXPECT_EQ(f[stems[i]].visible, !red) << stems[i];
            } else {
                // A stem that does not blink shows red only, including the perfect stem that was
                // started green.
                EXPECT_TRUE(f[stems[i]].visible) << stems[i];
                EXPECT_FALSE(f[greens[i]].visible) << greens[i];
            }
        }
    }
}

TEST(NoPersonalesScreen, NuevoStartsAgain) {
    Pupil p;
    p.enunciate(kAmo);
    p.click("Futuro");
    // OtroVerbo ("&Nuevo") resets the screen to a fresh one. The boxes and TemaPresente hold a
    // single space, not an empty string.
    p.click("OtroVerbo");
    for (const char* box : {"Text1", "Text2", "Text3", "Text4", "Text5"})
        EXPECT_EQ(p.caption(box), " ") << box;
    EXPECT_TRUE(p.visible("Text5"));
    for (const char* o : {"Infinitivo", "Gerundio", "Supino", "Participio", "Gerundivo", "Presente",
                          "Perfecto", "Futuro", "Activa", "Pasiva"}) {
        EXPECT_TRUE(p.form()[o].enabled) << o;
        EXPECT_FALSE(p.selected(o)) << o;
    }
    for (const char* frame : {"FrameTiempo", "FrameModo", "FrameVoz"})
        EXPECT_FALSE(p.enabled(frame)) << frame;
    for (const char* hidden : {"OtroVerbo", "Vale", "FormasPersonales", "Cabecera", "LaForma1",
                               "LaForma3", "InformaTiempo", "InformaBloqueo", "InformaClase"})
        EXPECT_FALSE(p.visible(hidden)) << hidden;
    for (const char* empty : {"LaForma", "TiempoModoVoz", "Traduccion", "Verde1"})
        EXPECT_EQ(p.caption(empty), "") << empty;
    EXPECT_EQ(p.caption("TemaPresente"), " ");
    // The timer stops until a new verb is entered, and is running again after it.
    EXPECT_FALSE(p.form()["Timer1"].enabled);
    EXPECT_EQ(p.form().focus, "Text1");
    EXPECT_TRUE(p.newMessages().empty());
    // And a new verb goes through as on a fresh screen.
    p.enunciate({"lego", "legis", "legere", "legi", "lectum"});
    EXPECT_EQ(p.caption("LaForma"), "LEG-E-RE");
    EXPECT_TRUE(p.form()["Timer1"].enabled);
}

TEST(NoPersonalesScreen, EscapeClosesBothVerbScreensAndFreesTheExit) {
    Pupil p;
    // Opens the personal forms screen beside this one, so Esc has to close both screens before the
    // exit is freed.
    p.session().open(screens::kDescriptivo);
    p.escape();
    EXPECT_FALSE(p.find(screens::kNoPersonales));
    EXPECT_FALSE(p.find(screens::kDescriptivo));
    EXPECT_TRUE(p.session().mainWindow()->form()["Salir"].enabled);
}

TEST(NoPersonalesScreen, HelpLinksAndFlexionAreRequests) {
    const struct {
        const char* control;
        const char* screen;
    } links[]{{"Command2", "AyudaEnunciado"},
              {"Frame1", "AyudaEnunciado"},
              {"Frame7", "AyudaCaracteristicas"},
              {"Conjugacion", "AyudaCaracteristicas"},
              {"Frame8", "AyudaCaracteristicas"},
              {"VocalT", "AyudaCaracteristicas"},
              {"Label6", "AyudaTema"},
              {"Label7", "AyudaTP"},
              {"Label8", "AyudaTS"},
              {"DeclinAr", "DeclinarForm"}};
    // A bare screen with no session: each click can only leave its effects to be taken.
    verbal::NoPersonales s;
    // DeclinAr is hidden on a fresh screen, so it is shown here before being clicked.
    s.form()["DeclinAr"].visible = true;
    for (const auto& l : links) {
        s.onClick(l.control);
        // Each click must yield exactly one effect, an OpenScreen naming the help or declension
        // screen. Taking the effects must empty the list, or the next click would count two.
        const auto effects = s.takeEffects();
        ASSERT_EQ(effects.size(), 1u) << l.control;
        const auto* open = std::get_if<OpenScreen>(&effects[0]);
        ASSERT_TRUE(open) << l.control;
        EXPECT_EQ(open->name, l.screen);
    }
    // The tag of "&Flexión" shows over the button only.
    s.onPointerMove("DeclinAr");
    EXPECT_TRUE(s.form()["Declinacion"].visible);
    s.onPointerMove("LaForma1");
    EXPECT_FALSE(s.form()["Declinacion"].visible);
    // Over Command2, the Clip tag shows with its question. An empty control name hides it again.
    s.onPointerMove("Command2");
    EXPECT_TRUE(s.form()["Clip"].visible);
    EXPECT_EQ(s.form()["Clip"].text, "¿Qué es un enunciado?");
    s.onPointerMove("");
    EXPECT_FALSE(s.form()["Clip"].visible);
}

// The verb goes to the personal forms screen and comes back, each time with
// its boxes, stems and labels, the frames open, and the other screen closed.
TEST(NoPersonalesScreen, HandOverBothWays) {
    cli::Run run(DataPaths{QUIRENDA_TEST_DATA_DIR});
    Screen* personal = run.openFromCommandBar("Conjuga", screens::kDescriptivo);
    ASSERT_TRUE(personal);
    const Forms forms{"Hortor", "Hortaris", "Hortari", "Hortatus Sum"};
    // Types the four forms of hortor through onTextChanged, as the personal forms screen receives
    // them. This enables its FormasNominales button.
    for (std::size_t i = 0; i < forms.size(); ++i) {
        const std::string box = "Text" + std::to_string(i + 1);
        run.act(*personal, [&](Screen& s) { s.onTextChanged(box, forms[i]); });
    }
    ASSERT_TRUE(personal->form().effectivelyEnabled("FormasNominales"));
    // The hand-over closes the personal forms screen and opens this one, already filled from the
    // four boxes.
    run.click(*personal, "FormasNominales");
    EXPECT_FALSE(isOpen(run, screens::kDescriptivo));
    Screen* np = run.session.find(screens::kNoPersonales);
    ASSERT_TRUE(np);
    EXPECT_TRUE(np->visible);
    const Form& f = np->form();
    for (std::size_t i = 0; i < forms.size(); ++i)
        EXPECT_EQ(f["Text" + std::to_string(i + 1)].text, forms[i]);
    EXPECT_EQ(f["TemaPresente"].text, "HORTA-");
    EXPECT_EQ(f["TemaPerfecto"].text, "(no tiene)");
    EXPECT_EQ(f["TemaSupino"].text, "HORTAT-");
    EXPECT_EQ(f["Conjugacion"].text, "Verbo DEPONENTE de la 1ª CONJUGACIÓN");
    for (const char* frame : {"FrameTiempo", "FrameModo", "FrameVoz"})
        EXPECT_TRUE(f.effectivelyEnabled(frame)) << frame;
    EXPECT_FALSE(f["Vale"].visible);
    EXPECT_TRUE(f["OtroVerbo"].visible);
    EXPECT_TRUE(f["FormasPersonales"].visible);
    // The focus goes to the button that leads back, and the exit stays locked while either verb
    // screen is open.
    EXPECT_EQ(f.focus, "FormasPersonales");
    EXPECT_EQ(f["LaForma"].text, "HORTA-RI");
    EXPECT_FALSE(run.session.mainWindow()->form()["Salir"].enabled);

    // And back.
    run.click(*np, "Perfecto");
    // Going back reopens the personal forms screen with the same boxes and the supine stem. Its
    // green copy is filled too, and the focus rests on FormasNominales.
    run.click(*np, "FormasPersonales");
    EXPECT_FALSE(isOpen(run, screens::kNoPersonales));
    personal = run.session.find(screens::kDescriptivo);
    ASSERT_TRUE(personal);
    const Form& d = personal->form();
    for (std::size_t i = 0; i < forms.size(); ++i)
        EXPECT_EQ(d["Text" + std::to_string(i + 1)].text, forms[i]);
    EXPECT_EQ(d["TemaSupino"].text, "HORTAT-");
    EXPECT_EQ(d["Verde3"].text, "HORTAT-");
    EXPECT_TRUE(d["TemaSupino"].visible);
    for (const char* frame : {"FrameTiempo", "FrameModo", "FrameVoz"})
        EXPECT_TRUE(d.effectivelyEnabled(frame)) << frame;
    EXPECT_FALSE(d["Vale"].visible);
    EXPECT_TRUE(d["OtroVerbo"].visible);
    EXPECT_EQ(d.focus, "FormasNominales");
    EXPECT_FALSE(run.session.mainWindow()->form()["Salir"].enabled);
}

// The command bar's "VERBOS  (Formas &Nominales)" (Alt+N) pressed while a verb is half typed
// on the personal forms screen: the verb goes to the other screen, not into the bin.
TEST(NoPersonalesScreen, TheCommandBarCarriesAHalfTypedVerbAcross) {
    cli::Run run(DataPaths{QUIRENDA_TEST_DATA_DIR});
    Screen* personal = run.openFromCommandBar("Conjuga", screens::kDescriptivo);
    ASSERT_TRUE(personal);
    run.act(*personal, [](Screen& s) { s.onTextChanged("Text1", "Amo"); });
    run.act(*personal, [](Screen& s) { s.onTextChanged("Text2", "Amas"); });
    // Opening this screen from the command bar closes the personal forms screen and carries over
    // the two boxes typed there.
    Screen* np = run.openFromCommandBar("FormasNom", screens::kNoPersonales);
    ASSERT_TRUE(np);
    EXPECT_FALSE(isOpen(run, screens::kDescriptivo));
    EXPECT_EQ(np->form()["Text1"].text, "Amo");
    EXPECT_EQ(np->form()["Text2"].text, "Amas");
}

TEST(NoPersonalCommand, ClicksClassTenseAndVoiceAndReportsLockedOnes) {
    // Puts the "nonpersonal" subcommand before the arguments and requires exit status 0, printing
    // stderr on failure.
    auto runCli = [](std::vector<std::string> args) {
        args.insert(args.begin(), "nonpersonal");
        std::ostringstream out, err;
        EXPECT_EQ(cli::main(args, DataPaths{QUIRENDA_TEST_DATA_DIR}, out, err), 0) << err.str();
        return out.str();
    };
    // Requires the trailing newline, so a shorter line does not match a longer one that starts the
    // same way.
    auto has = [](const std::string& out, const std::string& line) {
        return out.find(line + "\n") != std::string::npos;
    };
    const auto amo = runCli({"amo", "amas", "amare", "amavi", "amatum", "--class", "infinitivo",
                             "--tense", "perfecto", "--voice", "pasiva"});
    EXPECT_TRUE(amo.starts_with("!open\tNoPersonales\n")) << amo;
    for (const char* line :
         {"TiempoModoVoz\tInfinitivo de perfecto pasivo", "Cabecera\tFormas en acusativo sing.",
          "LaForma1\tAMAT-UM   ESSE (Fuisse)", "LaForma\tAMAT-AM    ESSE (Fuisse)",
          "Traduccion\tHaber sido amado"})
        EXPECT_TRUE(has(amo, line)) << line << "\n" << amo;
    // Possum's locked future and passive are each reported and skipped. The present active
    // infinitive stays shown.
    const auto possum = runCli({"possum", "--tense", "futuro", "--voice", "pasiva"});
    EXPECT_TRUE(has(possum, "!locked\tFuturo")) << possum;
    EXPECT_TRUE(has(possum, "!locked\tPasiva")) << possum;
    EXPECT_TRUE(has(possum, "LaForma\tPOSSE")) << possum;
    // With --seguir, the enunciado is checked as by the button, and the refusal is printed as a
    // message line.
    const auto seguir = runCli({"amo", "amas", "amare", "amavit", "--seguir"});
    EXPECT_TRUE(has(
        seguir,
        "!message\tDebes poner correctamente el enunciado: la cuarta forma debe terminar en -I"))
        << seguir;
    // --from-personal first passes through the personal forms screen, whose closing is reported.
    // Lego's future passive infinitive is then built on its supine.
    const auto personal = runCli({"lego", "legis", "legere", "legi", "lectum", "--from-personal",
                                  "--tense", "futuro", "--voice", "pasiva"});
    EXPECT_TRUE(has(personal, "!close\tDescriptivo")) << personal;
    EXPECT_TRUE(has(personal, "LaForma\tLECT-UM   IRI")) << personal;
}

}  // namespace
}  // namespace latin::testing
