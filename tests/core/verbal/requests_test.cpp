// Conjugation requests on the personal forms screen: how each choice offers
// and locks the others, the two ways of asking, the explanations of locked
// options, and the stem in use blinking.
#include <gtest/gtest.h>

#include "verb_pupil.hpp"

namespace latin::testing {
namespace {

const std::vector<std::string> kAmo{"Amo", "Amas", "", "Amavi", "Amatum"};

using Messages = std::vector<std::string>;

TEST(Requests, AutomaticModeAsksAfterEveryChoice) {
    VerbPupil p;
    p.enunciate(kAmo);
    // The fourth form selected Presente, Indicativo and Activa.
    EXPECT_TRUE(p.running("Timer2"));
    EXPECT_FALSE(p.visible("Actualizar"));
    p.tick("Timer2");
    EXPECT_EQ(p.caption("PrimeraS"), "AM--O");
    EXPECT_FALSE(p.running("Timer2"));
    p.click("Imperfecto");
    EXPECT_TRUE(p.running("Timer2"));
    p.tick("Timer2");
    EXPECT_EQ(p.caption("PrimeraS"), "AMA-BA-M");
    EXPECT_EQ(p.caption("TiempoModoVoz"), "Pretérito imperfecto de indicativo activo");

    p.click("Auto");
    EXPECT_EQ(p.caption("Auto"), "Auto&mático");
    EXPECT_TRUE(p.visible("Actualizar"));
    p.click("Futuro");
    EXPECT_FALSE(p.running("Timer2"));
    EXPECT_EQ(p.caption("PrimeraS"), "AMA-BA-M");
    p.enter("Text5");  // Enter presses the default button, "Cons&ultar"
    EXPECT_EQ(p.caption("PrimeraS"), "AMA-B-O");
    p.click("Auto");
    EXPECT_EQ(p.caption("Auto"), "&Manual");
    EXPECT_FALSE(p.visible("Actualizar"));
}

TEST(Requests, RefusedRequestMakesConsultarBlinkInAutomaticMode) {
    VerbPupil p;
    p.enunciate({"Volo"});
    p.tick("Timer2");
    const Six present = p.persons();
    EXPECT_EQ(present[0], "VOLO");
    p.click("Imperativo");
    p.tick("Timer2");
    EXPECT_TRUE(p.visible("Actualizar"));
    EXPECT_TRUE(p.running("Timer2"));
    p.tick("Timer2");
    EXPECT_FALSE(p.visible("Actualizar"));
    p.tick("Timer2");
    EXPECT_TRUE(p.newMessages().empty());
    EXPECT_EQ(p.persons(), present);
    p.click("Actualizar");
    EXPECT_EQ(p.newMessages(), Messages{"El verbo VOLO no tiene formas del modo IMPERATIVO"});
}

TEST(Requests, ChoicesLockWhatCannotGoWithThem) {
    VerbPupil p;
    p.enunciate(kAmo);
    p.click("Futuro");
    // Futuro locks Subjuntivo; the Subjuntivo's own cascade is what is
    // checked here, so it is unlocked as another choice would.
    p.screen().form()["Subjuntivo"].enabled = true;
    p.click("Subjuntivo");
    EXPECT_TRUE(p.selected("Presente"));
    EXPECT_FALSE(p.enabled("Futuro"));
    EXPECT_TRUE(p.visible("InformaTiempo"));
    p.click("InformaTiempo");
    EXPECT_EQ(
        p.newMessages(),
        Messages{"El MODO SUBJUNTIVO no tiene tiempo futuro, ni de 'infectum' ni de 'perfectum'."});

    p.click("Indicativo");
    p.click("PreteritoPerfecto");
    p.screen().form()["Imperativo"].enabled = true;
    p.click("Imperativo");
    EXPECT_TRUE(p.selected("Presente"));
    for (const char* t :
         {"Imperfecto", "PreteritoPerfecto", "Preteritopluscuamperfecto", "FuturoPerfecto"})
        EXPECT_FALSE(p.enabled(t)) << t;
    p.click("InformaTiempo");
    EXPECT_EQ(p.newMessages(), Messages{"El IMPERATIVO no tiene tiempo imperfecto ni tiempos de "
                                        "perfecto: sólo tiene PRESENTE Y FUTURO."});

    VerbPupil q;
    q.enunciate(kAmo);
    q.click("FuturoPerfecto");
    EXPECT_FALSE(q.enabled("Subjuntivo"));
    EXPECT_FALSE(q.enabled("Imperativo"));
    EXPECT_TRUE(q.selected("Indicativo"));
    q.click("InformaModo");
    EXPECT_EQ(q.newMessages(),
              Messages{"El tiempo FUTURO del sistema de 'perfectum' no existe NI EN "
                       "MODO SUBJUNTIVO NI EN IMPERATIVO."});
}

TEST(Requests, FioIsActiveInThePresentAndPassiveInThePerfect) {
    VerbPupil p;
    p.enunciate({"Fio"});
    p.click("Presente");
    EXPECT_TRUE(p.selected("Activa"));
    EXPECT_FALSE(p.enabled("Pasiva"));
    p.consult(111);
    EXPECT_EQ(p.caption("Traduccion"), "Yo soy hecho / Llego a ser");
    p.click("PreteritoPerfecto");
    EXPECT_TRUE(p.selected("Pasiva"));
    EXPECT_FALSE(p.enabled("Activa"));
    p.click("Activa");  // locked: the pupil cannot ask for 411
    EXPECT_TRUE(p.selected("Pasiva"));
    p.click("Actualizar");
    // Factus sum is passive in meaning too.
    EXPECT_EQ(p.caption("Traduccion"), "Fui amado / He sido amado");
    EXPECT_EQ(p.caption("PrimeraS"), "FACT-US, -A         SUM");
    p.click("InformaBloqueo");
    const auto m = p.newMessages();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_TRUE(
        m[0].starts_with("El verbo 'FIO' se utiliza exclusivamente en el sistema de 'infectum'"))
        << m[0];
    EXPECT_TRUE(
        m[0].ends_with("no teniendo por consiguiente formas propias en este sistema el verbo FIO."))
        << m[0];
}

TEST(Requests, FutureImperativeOfFioIsTheSameWhicheverWayItIsAsked) {
    VerbPupil automatic;
    automatic.enunciate({"Fio"});
    automatic.choose(313);
    automatic.tick("Timer2");
    EXPECT_EQ(automatic.caption("Traduccion"), "Que seáis hechos, Que lleguéis a ser");

    VerbPupil manual;
    manual.enunciate({"Fio"});
    manual.consult(313);
    EXPECT_EQ(manual.caption("Traduccion"), "Que seáis hechos, Que lleguéis a ser");
}

TEST(Requests, SemideponentsTranslateTheirPerfectPassiveActively) {
    VerbPupil p;
    p.enunciate({"Audeo"});
    p.consult(421);
    EXPECT_EQ(p.caption("Traduccion"), "Amé / He amado");
    EXPECT_EQ(p.caption("PrimeraS"), "AUS-US, -A         SUM");
    // The blinking keeps the semideponent's voices locked by system.
    p.tick("Timer1");
    EXPECT_FALSE(p.enabled("Activa"));
    EXPECT_TRUE(p.enabled("Pasiva"));
    p.click("Presente");
    EXPECT_TRUE(p.selected("Activa"));
    p.tick("Timer1");
    EXPECT_FALSE(p.enabled("Pasiva"));
}

TEST(Requests, PeriphrasticBoxLocksTheImperative) {
    VerbPupil p;
    p.enunciate(kAmo);
    p.click("Imperfecto");
    p.click("Perifrastica");
    EXPECT_FALSE(p.enabled("Imperativo"));
    p.click("InformaModo");
    EXPECT_EQ(p.newMessages(),
              Messages{"En la CONJUGACIÓN PERIFRÁSTICA no se utiliza el IMPERATIVO; y, además, el "
                       "tiempo IMPERFECTO no existe en MODO IMPERATIVO."});
    p.click("Presente");
    EXPECT_FALSE(p.enabled("Imperativo"));
    p.click("Perifrastica");
    EXPECT_TRUE(p.enabled("Imperativo"));
    EXPECT_FALSE(p.visible("InformaModo"));
}

TEST(Requests, VoiceLockExplanations) {
    struct Case {
        std::vector<std::string> verb;
        Messages messages;
    };
    const Case cases[] = {
        {{"Hortor", "Hortaris"},
         {"Los verbos DEPONENTES no tienen formas personales de voz ACTIVA: se conjugan en voz "
          "pasiva, aunque su valor significativo es activo"}},
        {{"Nolo"},
         {"El verbo NOLO, como 'compuesto de VOLO', es un verbo defectivo: no tiene formas de voz "
          "pasiva"}},
        {{"Possum"},
         {"El verbo 'POSSUM', como los verbos compuestos de SUM, es un verbo defectivo: no tiene "
          "formas de voz "
          "pasiva"}},
    };
    for (const auto& c : cases) {
        VerbPupil p;
        p.enunciate(c.verb);
        p.newMessages();
        p.click("InformaBloqueo");
        EXPECT_EQ(p.newMessages(), c.messages) << c.verb.front();
    }
    VerbPupil fero;
    fero.enunciate({"Fero"});
    fero.click("Imperativo");
    EXPECT_FALSE(fero.enabled("Pasiva"));
    fero.click("InformaBloqueo");
    EXPECT_EQ(fero.newMessages(), Messages{"El verbo 'FERO', es irregular y defectivo: no tiene "
                                           "formas pasivas de IMPERATIVOS PASIVOS."});
    fero.click("Indicativo");
    EXPECT_TRUE(fero.enabled("Pasiva"));
    EXPECT_FALSE(fero.visible("InformaBloqueo"));
}

TEST(Requests, TheStemInUseBlinks) {
    VerbPupil p;
    p.enunciate(kAmo);
    p.tick("Timer1");
    EXPECT_FALSE(p.visible("TemaPresente"));
    EXPECT_TRUE(p.visible("Verde1"));
    EXPECT_EQ(p.caption("Verde1"), "AMA-");
    p.tick("Timer1");
    EXPECT_TRUE(p.visible("TemaPresente"));
    EXPECT_FALSE(p.visible("Verde1"));
    p.click("PreteritoPerfecto");
    p.tick("Timer1");
    EXPECT_TRUE(p.visible("TemaPresente"));
    EXPECT_FALSE(p.visible("TemaPerfecto"));
    // A deponent asked in the active: nothing to blink.
    VerbPupil d;
    d.enunciate({"Hortor", "Hortaris", "", "Hortatus sum"});
    d.screen().form()["Activa"].enabled = true;
    d.click("Activa");
    d.tick("Timer1");
    for (const char* stem : {"TemaPresente", "TemaPerfecto", "TemaSupino"})
        EXPECT_TRUE(d.visible(stem)) << stem;
}

}  // namespace
}  // namespace latin::testing
