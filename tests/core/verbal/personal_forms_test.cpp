// The six personal forms the personal forms screen writes for each request,
// with its tense name, translation and refusals.
#include <gtest/gtest.h>

#include "verb_pupil.hpp"

namespace latin::testing {
namespace {

const std::string g3 = "   -";   // a person the imperative lacks
const std::string g4 = "    -";  // the same in the first conjugation's first persons

const std::vector<std::string> kAmo{"Amo", "Amas", "", "Amavi", "Amatum"};
const std::vector<std::string> kLego{"Lego", "Legis", "", "Legi", "Lectum"};
const std::vector<std::string> kCapio{"Capio", "Capis", "Capere", "Cepi", "Captum"};
const std::vector<std::string> kAudio{"Audio", "Audis", "Audire", "Audivi", "Auditum"};
const std::vector<std::string> kMoneo{"Moneo", "Mones", "", "Monui", "Monitum"};
const std::vector<std::string> kHortor{"Hortor", "Hortaris", "", "Hortatus sum"};

struct FormsCase {
    std::vector<std::string> verb;
    int code;
    Six forms;
};

void expectForms(const FormsCase& c) {
    SCOPED_TRACE(c.verb.front() + " " + std::to_string(c.code));
    VerbPupil p;
    p.enunciate(c.verb);
    p.consult(c.code);
    EXPECT_EQ(p.persons(), c.forms);
    EXPECT_TRUE(p.newMessages().empty());
}

TEST(PersonalForms, AmoInEveryTenseMoodAndVoice) {
    const FormsCase cases[] = {
        {kAmo, 111, {"AM--O", "AMA--S", "AMA--T", "AMA--MUS", "AMA--TIS", "AMA--NT"}},
        {kAmo, 112, {"AM-E-M", "AM-E-S", "AM-E-T", "AM-E-MUS", "AM-E-TIS", "AM-E-NT"}},
        {kAmo, 113, {g4, "AMA-", g3, g4, "AMA--TE", g3}},
        {kAmo, 211, {"AMA-BA-M", "AMA-BA-S", "AMA-BA-T", "AMA-BA-MUS", "AMA-BA-TIS", "AMA-BA-NT"}},
        {kAmo, 212, {"AMA-RE-M", "AMA-RE-S", "AMA-RE-T", "AMA-RE-MUS", "AMA-RE-TIS", "AMA-RE-NT"}},
        {kAmo,
         311,
         {"AMA-B-O", "AMA-B-I-S", "AMA-B-I-T", "AMA-B-I-MUS", "AMA-B-I-TIS", "AMA-B-U-NT"}},
        {kAmo, 313, {g4, "AMA--TO", "AMA--TO", g4, "AMA-TOTE", "AMA--NTO"}},
        {kAmo,
         411,
         {"AMAV-I", "AMAV-ISTI", "AMAV-IT", "AMAV-IMUS", "AMAV-ISTIS", "AMAV-ERUNT  (-ERE)"}},
        {kAmo,
         412,
         {"AMAV-ERI-M", "AMAV-ERI-S", "AMAV-ERI-T", "AMAV-ERI-MUS", "AMAV-ERI-TIS", "AMAV-ERI-NT"}},
        {kAmo,
         511,
         {"AMAV-ERA-M", "AMAV-ERA-S", "AMAV-ERA-T", "AMAV-ERA-MUS", "AMAV-ERA-TIS", "AMAV-ERA-NT"}},
        {kAmo,
         512,
         {"AMAV-ISSE-M", "AMAV-ISSE-S", "AMAV-ISSE-T", "AMAV-ISSE-MUS", "AMAV-ISSE-TIS",
          "AMAV-ISSE-NT"}},
        {kAmo,
         611,
         {"AMAV-ER -O", "AMAV-ERI-S", "AMAV-ERI-T", "AMAV-ERI-MUS", "AMAV-ERI-TIS", "AMAV-ERI-NT"}},
        {kAmo, 121, {"AM--OR", "AMA--RIS (RE)", "AMA--TUR", "AMA--MUR", "AMA--MINI", "AMA--NTUR"}},
        {kAmo, 122, {"AM-E-R", "AM-E-RIS (RE)", "AM-E-TUR", "AM-E-MUR", "AM-E-MINI", "AM-E-NTUR"}},
        {kAmo, 123, {g4, "AMA--RE", g3, g4, "AMA--MINI", g3}},
        {kAmo,
         221,
         {"AMA-BA-R", "AMA-BA-RIS (RE)", "AMA-BA-TUR", "AMA-BA-MUR", "AMA-BA-MINI", "AMA-BA-NTUR"}},
        {kAmo,
         222,
         {"AMA-RE-R", "AMA-RE-RIS (RE)", "AMA-RE-TUR", "AMA-RE-MUR", "AMA-RE-MINI", "AMA-RE-NTUR"}},
        {kAmo,
         321,
         {"AMA-B-OR", "AMA-B-E-RIS (RE)", "AMA-B-I-TUR", "AMA-B-I-MUR", "AMA-B-I-MINI",
          "AMA-B-U-NTUR"}},
        {kAmo, 323, {g4, "AMA--TOR", "AMA--TOR", g4, g3, "AMA--NTOR"}},
        {kAmo,
         421,
         {"AMAT-US, -A         SUM", "AMAT-US, -A         ES", "AMAT-US, -A, -UM  EST",
          "AMAT-I,  -AE        SUMUS", "AMAT-I,  -AE        ESTIS", "AMAT-I,  -AE, -A   SUNT"}},
        {kAmo,
         521,
         {"AMAT-US, -A         ERAM", "AMAT-US, -A         ERAS", "AMAT-US, -A, -UM  ERAT",
          "AMAT-I,  -AE        ERAMUS", "AMAT-I,  -AE        ERATIS", "AMAT-I,  -AE, -A   ERANT"}},
        {kAmo,
         621,
         {"AMAT-US, -A         ERO", "AMAT-US, -A         ERIS", "AMAT-US, -A, -UM  ERIT",
          "AMAT-I,  -AE        ERIMUS", "AMAT-I,  -AE        ERITIS", "AMAT-I,  -AE, -A   ERUNT"}},
        {kAmo,
         422,
         {"AMAT-US, -A         SIM", "AMAT-US, -A         SIS", "AMAT-US, -A, -UM  SIT",
          "AMAT-I,  -AE        SIMUS", "AMAT-I,  -AE        SITIS", "AMAT-I,  -AE, -A   SINT"}},
        {kAmo,
         522,
         {"AMAT-US, -A         ESSEM", "AMAT-US, -A         ESSES", "AMAT-US, -A, -UM  ESSET",
          "AMAT-I,  -AE        ESSEMUS", "AMAT-I,  -AE        ESSETIS",
          "AMAT-I,  -AE, -A   ESSENT"}},
    };
    for (const auto& c : cases) expectForms(c);
}

TEST(PersonalForms, TheOtherConjugations) {
    const FormsCase cases[] = {
        {kLego, 111, {"LEG--O", "LEG-I--S", "LEG-I--T", "LEG-I--MUS", "LEG-I--TIS", "LEG--U-NT"}},
        {kLego, 311, {"LEG-A-M", "LEG-E-S", "LEG-E-T", "LEG-E-MUS", "LEG-E-TIS", "LEG-E-NT"}},
        {kLego, 313, {g3, "LEG-I--TO", "LEG-I--TO", g3, "LEG-I-TOTE", "LEG--U-NTO"}},
        {kLego,
         121,
         {"LEG--OR", "LEG-E--RIS (RE)", "LEG-I--TUR", "LEG-I--MUR", "LEG-I--MINI", "LEG--U-NTUR"}},
        {kLego, 113, {g3, "LEG-E-", g3, g3, "LEG-I--TE", g3}},
        {kLego,
         211,
         {"LEG-E-BA-M", "LEG-E-BA-S", "LEG-E-BA-T", "LEG-E-BA-MUS", "LEG-E-BA-TIS", "LEG-E-BA-NT"}},
        {kCapio, 111, {"CAPI--O", "CAPI--S", "CAPI--T", "CAPI--MUS", "CAPI--TIS", "CAPI--U-NT"}},
        {kCapio, 113, {g3, "CAPE-", g3, g3, "CAPI--TE", g3}},
        {kCapio,
         212,
         {"CAPE-RE-M", "CAPE-RE-S", "CAPE-RE-T", "CAPE-RE-MUS", "CAPE-RE-TIS", "CAPE-RE-NT"}},
        {kCapio,
         211,
         {"CAPI-E-BA-M", "CAPI-E-BA-S", "CAPI-E-BA-T", "CAPI-E-BA-MUS", "CAPI-E-BA-TIS",
          "CAPI-E-BA-NT"}},
        {kCapio,
         121,
         {"CAPI--OR", "CAPE--RIS (RE)", "CAPI--TUR", "CAPI--MUR", "CAPI--MINI", "CAPI--U-NTUR"}},
        {kAudio, 111, {"AUDI--O", "AUDI--S", "AUDI--T", "AUDI--MUS", "AUDI--TIS", "AUDI--U-NT"}},
        {kAudio,
         211,
         {"AUDI-E-BA-M", "AUDI-E-BA-S", "AUDI-E-BA-T", "AUDI-E-BA-MUS", "AUDI-E-BA-TIS",
          "AUDI-E-BA-NT"}},
        {kAudio,
         212,
         {"AUDI-RE-M", "AUDI-RE-S", "AUDI-RE-T", "AUDI-RE-MUS", "AUDI-RE-TIS", "AUDI-RE-NT"}},
        {kAudio,
         311,
         {"AUDI-A-M", "AUDI-E-S", "AUDI-E-T", "AUDI-E-MUS", "AUDI-E-TIS", "AUDI-E-NT"}},
        {kMoneo, 111, {"MONE--O", "MONE--S", "MONE--T", "MONE--MUS", "MONE--TIS", "MONE--NT"}},
        {kMoneo,
         112,
         {"MONE-A-M", "MONE-A-S", "MONE-A-T", "MONE-A-MUS", "MONE-A-TIS", "MONE-A-NT"}},
        {kMoneo, 113, {g3, "MONE-", g3, g3, "MONE--TE", g3}},
        {kMoneo,
         311,
         {"MONE-B-O", "MONE-B-I-S", "MONE-B-I-T", "MONE-B-I-MUS", "MONE-B-I-TIS", "MONE-B-U-NT"}},
        {kHortor,
         121,
         {"HORT--OR", "HORTA--RIS (RE)", "HORTA--TUR", "HORTA--MUR", "HORTA--MINI", "HORTA--NTUR"}},
        {{"Dico", "Dicis", "", "Dixi", "Dictum"}, 113, {g3, "DIC", g3, g3, "DIC-I--TE", g3}},
        {{"Duco", "Ducis", "", "Duxi", "Ductum"}, 113, {g3, "DUC", g3, g3, "DUC-I--TE", g3}},
        {{"Facio", "Facis", "Facere", "Feci", "Factum"}, 113, {g3, "FAC", g3, g3, "FACI--TE", g3}},
    };
    for (const auto& c : cases) expectForms(c);
}

TEST(PersonalForms, IrregularVerbsReadTheirStoredFormsWithThePrefix) {
    const FormsCase cases[] = {
        {{"Sum"}, 111, {"SUM", "ES", "EST", "SUMUS", "ESTIS", "SUNT"}},
        {{"Adsum"}, 111, {"Adsum", "Ades", "Adest", "Adsumus", "Adestis", "Adsunt"}},
        {{"Adsum"}, 113, {"-", "Ades", "-", "-", "Adeste", "-"}},
        // Its fourth box stays empty: the screen still opens its choices.
        {{"Subsum"}, 111, {"Subsum", "Subes", "Subest", "Subsumus", "Subestis", "Subsunt"}},
        // Forem beside essem (abforem beside abessem).
        {{"Absum"},
         212,
         {"Abessem (Abforem)", "Abesses (Abfores)", "Abesset (Abforet)", "Abessemus (Abforemus)",
          "Abessetis (Abforetis)", "Abessent (Abforent)"}},
        {{"Possum"}, 311, {"POTERO", "POTERIS", "POTERIT", "POTERIMUS", "POTERITIS", "POTERUNT"}},
        {{"Prosum"}, 111, {"PROSUM", "PRODES", "PRODEST", "PROSUMUS", "PRODESTIS", "PROSUNT"}},
        {{"Fero"}, 111, {"FERO", "FERS", "FERT", "FERIMUS", "FERTIS", "FERUNT"}},
        {{"Confero"},
         121,
         {"Conferor", "Conferris", "Confertur", "Conferimur", "Conferimini", "Conferuntur"}},
        {{"Confero"}, 313, {"-", "Conferto", "Conferto", "-", "Confertote", "Conferunto"}},
        {{"Eo"}, 311, {"IBO", "IBIS", "IBIT", "IBIMUS", "IBITIS", "IBUNT"}},
        {{"Abeo", "Abis"}, 111, {"Abeo", "Abis", "Abit", "Abimus", "Abitis", "Abeunt"}},
        {{"Fio"}, 111, {"FIO", "FIS", "FIT", "FIMUS", "FITIS", "FIUNT"}},
        {{"Fio"}, 313, {"-", "FITO", "FITO", "-", "FITOTE", "-"}},
        {{"Volo"}, 111, {"VOLO", "VIS", "VULT", "VOLUMUS", "VULTIS", "VOLUNT"}},
        {{"Nolo"}, 113, {"-", "NOLI", "-", "-", "NOLITE", "-"}},
        {{"Malo"}, 112, {"MALIM", "MALIS", "MALIT", "MALIMUS", "MALITIS", "MALINT"}},
        {{"Sum"}, 411, {"FU-I", "FU-ISTI", "FU-IT", "FU-IMUS", "FU-ISTIS", "FU-ERUNT  (-ERE)"}},
    };
    for (const auto& c : cases) expectForms(c);
}

struct RefusalCase {
    std::vector<std::string> verb;
    int code;
    std::string message;
    // A refusal of the build comes after the new tense name: the forms of
    // the previous request must not stay under it. A refusal of the request
    // itself changes nothing.
    bool emptiesForms;
};

TEST(PersonalForms, RefusalsShowTheirMessage) {
    const RefusalCase cases[] = {
        {{"Facio", "Facis", "Facere", "Feci", "Factum"},
         121,
         "El verbo 'FACIO' no tiene FORMAS DE INFECTUM PASIVAS, en su lugar utiliza las formas del "
         "verbo deponente "
         "'FIO'",
         true},
        {{"Calefacio", "Calefacis", "Calefacere", "Calefeci", "Calefactum"},
         221,
         "El verbo 'CALEFACIO' no tiene FORMAS DE INFECTUM PASIVAS, en su lugar utiliza las formas "
         "del verbo "
         "deponente 'CALEFIO'",
         true},
        {{"Abeo", "Abis"}, 123, "Este verbo no tiene IMPERATIVO PASIVO", true},
        {{"Volo"}, 113, "El verbo VOLO no tiene formas del modo IMPERATIVO", false},
        {{"Malo"}, 313, "El verbo MALO no tiene formas del modo IMPERATIVO", false},
        {{"Audeo"}, 421, "", false},
        {{"Audeo"},
         121,
         "Los verbos semideponentes NO TIENEN FORMAS DE 'INFECTUM' DE VOZ PASIVA",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.verb.front() + " " + std::to_string(c.code));
        VerbPupil p;
        p.enunciate(c.verb);
        p.consult(111);
        const Six before = p.persons();
        ASSERT_NE(before, Six{});
        p.newMessages();
        p.consult(c.code);
        if (c.message.empty()) {
            EXPECT_TRUE(p.newMessages().empty());
            continue;
        }
        EXPECT_EQ(p.newMessages(), std::vector<std::string>{c.message});
        EXPECT_EQ(p.persons(), c.emptiesForms ? Six{} : before);
    }
}

TEST(PersonalForms, DeponentsHaveNoActive) {
    VerbPupil p;
    p.enunciate(kHortor);
    // The active is locked for the pupil; the request is refused all the same
    // if it is made.
    p.screen().form()["Activa"].enabled = true;
    p.consult(111);
    EXPECT_EQ(p.newMessages(),
              std::vector<std::string>{
                  "Los verbos deponentes NO TIENEN FORMAS PERSONALES ACTIVAS: sus formas "
                  "pasivas tienen 'valor significativo activo'."});
}

TEST(PersonalForms, FacioRefusalSelectsTheActive) {
    VerbPupil p;
    p.enunciate({"Facio", "Facis", "Facere", "Feci", "Factum"});
    p.consult(121);
    p.newMessages();
    EXPECT_TRUE(p.selected("Activa"));
    EXPECT_EQ(p.persons(), Six{});
}

TEST(PersonalForms, PassiveOfEoIsImpersonal) {
    VerbPupil p;
    p.enunciate({"Abeo", "Abis"});
    p.consult(121);
    EXPECT_EQ(p.persons(), (Six{"", "", "Abi-tur", "", "", ""}));
    EXPECT_EQ(p.caption("Traduccion"), "Se va");
    p.consult(421);
    EXPECT_EQ(p.persons(), (Six{"", "", "ABIT-US, -A, -UM  EST", "", "", ""}));
    EXPECT_EQ(p.caption("Traduccion"), "Se fue / Se ha ido");

    VerbPupil eo;
    eo.enunciate({"Eo"});
    eo.consult(121);
    EXPECT_EQ(eo.caption("TerceraS"), "I-TUR");
}

TEST(PersonalForms, TenseNameAndTranslationComeFromTheLessonFile) {
    VerbPupil p;
    p.enunciate(kAmo);
    p.consult(211);
    EXPECT_EQ(p.caption("TiempoModoVoz"), "Pretérito imperfecto de indicativo activo");
    EXPECT_EQ(p.caption("Traduccion"), "Amaba");

    // Deponents translate their passive forms actively.
    VerbPupil hortor;
    hortor.enunciate(kHortor);
    hortor.consult(121);
    EXPECT_EQ(hortor.caption("TiempoModoVoz"), "Presente de indicativo pasivo");
    EXPECT_EQ(hortor.caption("Traduccion"), "Amo");
}

}  // namespace
}  // namespace latin::testing
