// The analysis of a verb's enunciado on the personal forms screen: what the
// screen completes and derives while the pupil types, and what "&Seguir"
// checks and derives.
#include <gtest/gtest.h>

#include "verb_pupil.hpp"

namespace latin::testing {
namespace {

// The five label captions the screen derives from an enunciado, compared as a group.
struct Labels {
    std::string presente, perfecto, supino, conjugacion, vocal;
};

Labels labelsOf(const VerbPupil& p) {
    return {p.caption("TemaPresente"), p.caption("TemaPerfecto"), p.caption("TemaSupino"),
            p.caption("Conjugacion"), p.caption("VocalT")};
}

// Compared one field at a time so that a failure names the label that differs.
void expectLabels(const VerbPupil& p, const Labels& want) {
    const Labels got = labelsOf(p);
    EXPECT_EQ(got.presente, want.presente);
    EXPECT_EQ(got.perfecto, want.perfecto);
    EXPECT_EQ(got.supino, want.supino);
    EXPECT_EQ(got.conjugacion, want.conjugacion);
    EXPECT_EQ(got.vocal, want.vocal);
}

// typed holds the forms typed box after box, where an empty string leaves that box to the screen;
// the other fields are the state expected afterwards.
struct TypingCase {
    std::vector<std::string> typed;
    std::array<std::string, 4> boxes;  // Text2 to Text5 afterwards
    bool fifthShown;
    Labels labels;
};

// A single first form of sum, eo, fero, fio, volo and their compounds fills the remaining boxes.
// Regular verbs get only the infinitive from their first two forms (moneo, lego), or not even that
// (capio). Their perfect and supine labels stay blank until those forms are typed. Stems the verb
// lacks read "(no tiene)"; sum's family and malo show "(variable)" for the present.
TEST(Enunciado, TypingCompletesAndDerivesTheStems) {
    const TypingCase cases[] = {
        {{"Sum"},
         {"Es", "Esse", "Fui", ""},
         false,
         {"(variable)", "FU-", "FUT-", "Verbo IRREGULAR", "- -"}},
        {{"Prosum"},
         {"Prodes", "Prodesse", "Profui", ""},
         false,
         {"(variable)", "PROFU-", "PROFUT-", "Verbo IRREGULAR: compuesto de SUM", "- -"}},
        {{"Adsum"},
         {"Ades", "Adesse", "Adfui / Affui", ""},
         false,
         {"(variable)", "ADFU- / AFFU-", "(no tiene)", "Verbo IRREGULAR", "- -"}},
        {{"Subsum"},
         {"Subes", "Subesse", "", ""},
         false,
         {"(variable)", "(no tiene)", "(no tiene)", "Verbo IRREGULAR", "- -"}},
        {{"Desum"},
         {"Dees", "Deesse", "Defui", ""},
         false,
         {"(variable)", "DEFU-", "(no tiene)", "Verbo IRREGULAR", "- -"}},
        {{"Eo"},
         {"Is", "Ire", "Ivi / Ii", "Itum"},
         true,
         {"E- /I-", "(IV-)   I-", "IT-", "Verbo IRREGULAR de la CUARTA", "- I -"}},
        {{"Abeo", "Abis"},
         {"Abis", "Abire", "Abii", "Abitum"},
         true,
         {"ABE- /ABI-", "ABI-", "ABIT-", "Verbo IRREGULAR de la CUARTA", "- I -"}},
        {{"Confero"},
         {"Confers", "Conferre", "Contuli", "Collatum"},
         true,
         {"CONFER-", "CONTUL-", "COLLAT-", "Verbo IRREGULAR de la TERCERA", "- -"}},
        // The supine's small r does not survive the supine's own change.
        {{"Refero"},
         {"Refers", "Referre", "Rettuli", "Relatum"},
         true,
         {"REFER-", "RETTUL-", "RELAT-", "Verbo IRREGULAR de la TERCERA", "- -"}},
        {{"Fio"},
         {"Fis", "Fieri", "Factus sum", ""},
         false,
         {"FI-", "(no tiene)", "FACT-", "Verbo IRREGULAR de la CUARTA", "- I -"}},
        {{"Calefio"},
         {"Calefis", "Calefieri", "Calefactus Sum", ""},
         false,
         {"CALEFI-", "(no tiene)", "CALEFACT-", "Verbo IRREGULAR de la CUARTA", "- I -"}},
        {{"Volo"},
         {"Vis", "Velle", "Volui", ""},
         false,
         {"VOL-", "VOLU-", "(no tiene)", "Verbo IRREGULAR de la TERCERA", "- -"}},
        {{"Malo"},
         {"Mavis", "Malle", "Malui", ""},
         false,
         {"(variable)", "MALU-", "(no tiene)", "Verbo IRREGULAR: compuesto de VOLO", "- -"}},
        {{"Audeo"},
         {"Audes", "Audere", "Ausus sum", ""},
         false,
         {"AUDE-", "(no tiene)", "AUS-", "Verbo SEMIDEP. (2ª CONJUGACIÓN)", "- E -"}},
        {{"Fido"},
         {"Fidis", "Fidere", "Fisus sum", ""},
         false,
         {"FID-", "(no tiene)", "FIS-", "Verbo SEMIDEP. (3ª CONJUGACIÓN)", "-  -"}},
        {{"amo", "amas", "", "amavi", "amatum"},
         {"Amas", "Amare", "Amavi", "Amatum"},
         true,
         {"AMA-", "AMAV-", "AMAT-", "Verbo REGULAR de la 1ª CONJUGACIÓN", "- A -"}},
        {{"Moneo", "Mones"},
         {"Mones", "Monere", "", ""},
         true,
         {"MONE-", "", "", "Verbo REGULAR de la 2ª CONJUGACIÓN", "- E -"}},
        {{"Lego", "Legis"},
         {"Legis", "Legere", "", ""},
         true,
         {"LEG-", "", "", "Verbo REGULAR de la 3ª CONJUGACIÓN", "-  -"}},
        {{"Capio", "Capis"},
         {"Capis", "", "", ""},
         true,
         {"CAPI-", "", "", "Verbo REGULAR de la 4ª CONJUGACIÓN", "- I -"}},
        {{"Hortor", "Hortaris", "", "hortatum sum"},
         {"Hortaris", "Hortari", "Hortatus Sum", ""},
         false,
         {"HORTA-", "(no tiene)", "HORTAT-", "Verbo DEPONENTE de la 1ª CONJUGACIÓN", "- A -"}},
        {{"Vereor", "Vereris"},
         {"Vereris", "Vereri", "", ""},
         false,
         {"VERE-", "", "", "Verbo DEPONENTE de la 2ª CONJUGACIÓN", "- E -"}},
        {{"Partior", "Partiris"},
         {"Partiris", "Partiri", "", ""},
         false,
         {"PARTI-", "", "", "Verbo DEPONENTE de la 4ª CONJUGACIÓN", "- I -"}},
        {{"Patior", "Pateris"},
         {"Pateris", "Pati", "", ""},
         false,
         {"PATI-", "", "", "Verbo DEPONENTE de la 4ª CONJUGACIÓN", "- I -"}},
        {{"Loquor", "Loqueris"},
         {"Loqueris", "Loqui", "", ""},
         false,
         {"LOQU-", "", "", "Verbo DEPONENTE de la 3ª CONJUGACIÓN", "-  -"}},
        {{"Abc", "x"},
         {"X", "", "", ""},
         true,
         {"AB-", "", "", "Verbo IRREGULAR de la TERCERA", "- -"}},
    };
    // Each case starts from a fresh pupil, and none may raise a message while typing. Even the
    // unknown Abc, x passes here, derived as AB- of the irregular third; refusal comes only with
    // Seguir.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.front());
        VerbPupil p;
        p.enunciate(c.typed);
        EXPECT_EQ(p.caption("Text2"), c.boxes[0]);
        EXPECT_EQ(p.caption("Text3"), c.boxes[1]);
        EXPECT_EQ(p.caption("Text4"), c.boxes[2]);
        EXPECT_EQ(p.caption("Text5"), c.boxes[3]);
        EXPECT_EQ(p.visible("Text5"), c.fifthShown);
        expectLabels(p, c.labels);
        EXPECT_TRUE(p.newMessages().empty());
    }
}

TEST(Enunciado, SumLocksThePassiveAndHidesTheSpecialType) {
    VerbPupil p;
    // Any key in the second box completes the enunciado.
    p.type("Text1", "sum");
    // A single "e" in the second box is enough to fill Es, Esse and Fui.
    p.type("Text2", "e");
    EXPECT_EQ(p.caption("Text1"), "Sum");
    EXPECT_EQ(p.caption("Text2"), "Es");
    EXPECT_EQ(p.caption("Text4"), "Fui");
    // Pasiva is locked and Activa chosen. InformaBloqueo appears to explain the lock, while Frame2
    // is hidden.
    EXPECT_FALSE(p.form()["Pasiva"].enabled);
    EXPECT_TRUE(p.selected("Activa"));
    EXPECT_TRUE(p.visible("InformaBloqueo"));
    EXPECT_FALSE(p.visible("Frame2"));
    // Completed verbs offer "&Nuevo", not "&Seguir".
    EXPECT_TRUE(p.visible("OtroVerbo"));
    EXPECT_FALSE(p.visible("Vale"));
    // The message names the verb; for a compound of sum, the name is quoted in capitals and the
    // compounds are mentioned.
    p.click("InformaBloqueo");
    EXPECT_EQ(p.newMessages(),
              std::vector<std::string>{
                  "El verbo SUM es un verbo defectivo: no tiene formas de voz pasiva"});

    VerbPupil adsum;
    adsum.enunciate({"Adsum"});
    adsum.click("InformaBloqueo");
    EXPECT_EQ(adsum.newMessages(),
              std::vector<std::string>{
                  "El verbo 'ADSUM', como los verbos compuestos de SUM, es un verbo defectivo: "
                  "no tiene formas de voz pasiva"});
}

// For a deponent the lock falls on Activa instead, Pasiva is chosen, and the supine box is hidden.
TEST(Enunciado, DeponentLocksTheActiveAndFifthBox) {
    VerbPupil p;
    p.enunciate({"Hortor", "Hortaris"});
    EXPECT_FALSE(p.visible("Text5"));
    EXPECT_FALSE(p.form()["Activa"].enabled);
    EXPECT_TRUE(p.selected("Pasiva"));
    EXPECT_TRUE(p.visible("InformaBloqueo"));
}

TEST(Enunciado, ConferoOffersNuevoAfterItsFourthForm) {
    VerbPupil p;
    // Confero is completed from its first form alone and goes straight to OtroVerbo, although its
    // supine box is shown.
    p.enunciate({"Confero"});
    EXPECT_TRUE(p.visible("OtroVerbo"));
    EXPECT_FALSE(p.visible("Vale"));
}

TEST(Enunciado, SeguirIsOfferedBetweenFourthAndFifthForm) {
    VerbPupil p;
    // The empty third entry lets the screen fill the infinitive. After the perfect, focus moves to
    // the supine box, and Presente, Indicativo and Activa come preselected.
    p.enunciate({"Amo", "Amas", "", "Amavi"});
    EXPECT_TRUE(p.visible("Vale"));
    EXPECT_EQ(p.form().focus, "Text5");
    EXPECT_TRUE(p.enabled("Presente") && p.selected("Presente") && p.selected("Indicativo") &&
                p.selected("Activa"));
    // Once the supine is in, Vale gives way to OtroVerbo.
    p.enunciate({"Amo", "Amas", "", "Amavi", "Amatum"});
    EXPECT_FALSE(p.visible("Vale"));
    EXPECT_TRUE(p.visible("OtroVerbo"));

    // A first form containing "sum" keeps "&Seguir" after the supine.
    VerbPupil sumo;
    sumo.enunciate({"Sumo", "Sumis", "", "Sumpsi", "Sumptum"});
    EXPECT_TRUE(sumo.visible("Vale"));
    EXPECT_FALSE(sumo.visible("OtroVerbo"));
}

TEST(Enunciado, PerfectNotInIAtTheSupineIsRefused) {
    VerbPupil p;
    // The perfect is checked when the supine is entered, and exactly one message asks for the
    // fourth form to end in I.
    p.enunciate({"Amo", "Amas", "", "Amavit", "Amatum"});
    EXPECT_EQ(p.newMessages(),
              std::vector<std::string>{"Antes de continuar debes corregir la cuarta forma del "
                                       "enunciado: debe terminar en -'I'."});
}

// With Text5 hidden for sum there is no next box, so Enter in Text4 leaves focus where it was.
TEST(Enunciado, EnterInTheFourthBoxWithTheFifthHiddenDoesNothing) {
    VerbPupil p;
    p.enunciate({"Sum"});
    const std::string focus = p.form().focus;
    p.enter("Text4");
    EXPECT_EQ(p.form().focus, focus);
}

struct SeguirCase {
    std::vector<std::string> forms;
    std::string message;  // empty: accepted
    Labels labels;        // when accepted
};

// Seguir re-derives what typing left. Capio becomes the mixed conjugation once Capere is in, and
// lego's vowel label reads " - - " instead of the "-  -" shown while typing. A lone form that is
// not a known first form, such as Amas or Abc, is refused whole. Otherwise the third, fourth and
// fifth forms are checked for -RE, -I and -UM.
TEST(Enunciado, SeguirChecksAndDerives) {
    const SeguirCase cases[] = {
        {{"Amo", "Amas", "Amare", "Amavi", "Amatum"},
         "",
         {"AMA-", "AMAV-", "AMAT-", "Verbo REGULAR de la 1ª CONJUGACIÓN", "- A -"}},
        {{"Capio", "Capis", "Capere", "Cepi", "Captum"},
         "",
         {"CAPI-", "CEP-", "CAPT-", "Verbo REGULAR de la CONJUGACIÓN MIXTA", "- I -"}},
        {{"Lego", "Legis", "Legere", "Legi", "Lectum"},
         "",
         {"LEG-", "LEG-", "LECT-", "Verbo REGULAR de la 3ª CONJUGACIÓN", " - - "}},
        {{"Sumo", "Sumis", "Sumere", "Sumpsi", "Sumptum"},
         "",
         {"SUM-", "SUMPS-", "SUMPT-", "Verbo REGULAR de la 3ª CONJUGACIÓN", " - - "}},
        {{"Audio", "Audis", "Audire", "Audivi", "Auditum"},
         "",
         {"AUDI-", "AUDIV-", "AUDIT-", "Verbo REGULAR de la 4ª CONJUGACIÓN", "- I -"}},
        {{"Sequor", "Sequeris", "Sequi", "Secutus sum"},
         "",
         {"SEQU-", "(no tiene)", "SECUT-", "Verbo DEPONENTE de la 3ª CONJUGACIÓN", " - - "}},
        {{"Amas"}, "El enunciado no es correcto", {}},
        {{"Abc"}, "El enunciado no es correcto", {}},
        {{"Amo", "Amas", "Amare", "Amavit", "Amatum"},
         "Debes poner correctamente el enunciado: la cuarta forma debe terminar en -I",
         {}},
        {{"Lego", "Legis", "Legeri", "Legi", "Lectum"},
         "Debes poner correctamente el enunciado: la tercera forma debe terminar en -RE",
         {}},
        {{"Amo", "Amas", "Amare", "Amavi", "Amatus"},
         "Debes poner correctamente el enunciado: la quinta forma debe terminar en -UM",
         {}},
    };
    for (const auto& c : cases) {
        // The trace joins the first form with the fifth, or with the last form typed when there
        // are fewer.
        SCOPED_TRACE(c.forms.front() + " " + (c.forms.size() > 4 ? c.forms[4] : c.forms.back()));
        VerbPupil p;
        // Typed box by box without Enter, the infinitive before the second
        // form and the supine before the perfect, so that the typing rules
        // leave what the pupil wrote as it is.
        for (std::size_t i : {0, 2, 1, 4, 3})
            if (i < c.forms.size()) p.type("Text" + std::to_string(i + 1), c.forms[i]);
        // Taken before Seguir so that a refused enunciado can be shown to leave every label
        // unchanged.
        const Labels before = labelsOf(p);
        // Drains whatever typing produced, so only the messages from Seguir are counted.
        p.newMessages();
        p.seguir();
        const auto messages = p.newMessages();
        if (c.message.empty()) {
            EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages.front());
            expectLabels(p, c.labels);
            // An accepted enunciado moves focus to OtroVerbo.
            EXPECT_EQ(p.form().focus, "OtroVerbo");
        } else {
            EXPECT_EQ(messages, std::vector<std::string>{c.message});
            expectLabels(p, before);
        }
    }
}

// After a consultation, Nuevo resets every box to a single space and shows Text5 again. It clears
// the options, locks the frames and empties the person forms and the TiempoModoVoz caption. It
// also puts focus in Text1, stops Timer2 and raises no message.
TEST(Enunciado, NuevoClearsTheScreenForAnotherVerb) {
    VerbPupil p;
    p.enunciate({"Amo", "Amas", "", "Amavi", "Amatum"});
    p.consult(211);
    p.click("OtroVerbo");
    for (const char* box : {"Text1", "Text2", "Text3", "Text4", "Text5"})
        EXPECT_EQ(p.caption(box), " ") << box;
    EXPECT_TRUE(p.visible("Text5"));
    for (const char* option : {"Presente", "Imperfecto", "Indicativo", "Activa", "Pasiva"})
        EXPECT_FALSE(p.selected(option)) << option;
    for (const char* frame : {"FrameTiempo", "FrameModo", "FrameVoz"})
        EXPECT_FALSE(p.enabled(frame)) << frame;
    EXPECT_EQ(p.persons(), Six{});
    EXPECT_EQ(p.caption("TiempoModoVoz"), "");
    EXPECT_EQ(p.form().focus, "Text1");
    EXPECT_FALSE(p.running("Timer2"));
    EXPECT_TRUE(p.newMessages().empty());
    // And the next verb goes as well as the first.
    p.enunciate({"Lego", "Legis", "", "Legi", "Lectum"});
    EXPECT_EQ(p.caption("TemaSupino"), "LECT-");
}

}  // namespace
}  // namespace latin::testing
