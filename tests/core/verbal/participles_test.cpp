// The participles, the gerund, the gerundive and the supine of the verbs of
// every group, as whole results (name, heading, rows, translation, messages),
// their refusals and the options each builder leaves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/verbal/nonpersonal_forms.hpp"
#include "nonpersonal_verbs.hpp"

namespace latin::verbal {
namespace {

using namespace testing;

// One form to build and its whole expected result; an empty middle row (laForma) stands for a
// refusal, and then built must be false.
struct Expected {
    int code;             // the form asked for, and the one shown
    std::string name;     // "-": not written
    std::string heading;  // "" when Cabecera is hidden
    NpRows rows;
    std::string translation;  // "-": not written
    // Defaults to no message, so a form that is built is expected to say nothing.
    std::vector<std::string> messages = {};
};

// A verb under test and the forms checked on it; in points at one of the inline constants, which
// outlive every test.
struct Case {
    const char* verb;
    const NonPersonalInput* in;
    std::vector<Expected> forms;
};

// The hundreds digit of a form code names its class: 2 participle, 3 supine, 4 gerund; every other
// digit, 5 in these tests, falls to the gerundive.
NpOption classOf(int code) {
    switch (code / 100) {
        case 2:
            return NpOption::Participio;
        case 3:
            return NpOption::Supino;
        case 4:
            return NpOption::Gerundio;
        default:
            return NpOption::Gerundivo;
    }
}

// Splits a code into class, tense and voice digits: 232 gives Participio with tense 3 (Futuro) and
// voice 2 (Pasiva), and the builder of that class receives those options.
NonPersonalResult build(const NonPersonalInput& in, int code) {
    const NpOption cls = classOf(code);
    return buildNonPersonal(cls, in, chosen(cls, code / 10 % 10, code % 10));
}

void expectWhole(const char* verb, const NonPersonalInput& in, const Expected& e) {
    // The trace names the verb and code, so failures in the shared checks can be told apart.
    SCOPED_TRACE(std::string(verb) + " " + std::to_string(e.code));
    const NonPersonalResult r = build(in, e.code);
    // The builder may move the selection; the code of the options it leaves must equal the
    // requested one, which is also the form shown.
    EXPECT_EQ(formCode(r.options), e.code);
    EXPECT_EQ(r.name.value_or("-"), e.name);
    // A heading flagged as shown but without a value compares as "?", so it can match neither the
    // hidden heading "" nor a real one.
    EXPECT_EQ(r.headingShown.value_or(false) ? r.heading.value_or("?") : "", e.heading);
    // The rows are compared one at a time so a failure names the row.
    EXPECT_EQ(r.rows.laForma0, e.rows.laForma0);
    EXPECT_EQ(r.rows.laForma1, e.rows.laForma1);
    EXPECT_EQ(r.rows.laForma, e.rows.laForma);
    EXPECT_EQ(r.rows.laForma3, e.rows.laForma3);
    EXPECT_EQ(r.translation.value_or("-"), e.translation);
    EXPECT_EQ(r.messages, e.messages);
    // A result counts as built exactly when its middle row holds a form.
    EXPECT_EQ(r.built, !e.rows.laForma.empty());
}

// Headings of the results: the three nominatives for participles and the gerundive, nominative and
// genitive for the present participle.
constexpr const char* kEnunciado = "Enunciado  (nominativos sing.)";
constexpr const char* kNomGen = "Enunciado: Nom. sing. y Genit. sing.";
// The supine headings name a single case of the fourth declension: accusative for the first
// supine, ablative for the second.
constexpr const char* kAcc = "Forma en acusativo sing. (4ª DECL.)";
constexpr const char* kAbl = "Forma en ablativo sing. (4ª DECL.)";

// The three nominatives of a participle or the gerundive.
NpRows nom(const std::string& base, const std::string& tail) {
    // nom("AMAT", "-") gives AMAT-US, AMAT-A and AMAT-UM in the last three rows and leaves the
    // first empty.
    return {"", base + tail + "US", base + tail + "A", base + tail + "UM"};
}
// The nominative and genitive of a present participle.
NpRows pres(const std::string& base) {
    // pres("AMA") puts AMA-NS (<nt+s) in the second row and AMA-NT-IS in the third; the first and
    // last rows stay empty.
    return {"", base + "-NS (<nt+s)", base + "-NT-IS", ""};
}
// The four cases of the gerund.
NpRows ger(const std::string& base) {
    // ger("AMA-ND-") gives AMA-ND-UM, AMA-ND-I, AMA-ND-O and AMA-ND-O; it is the only helper that
    // fills the first row.
    return {base + "UM", base + "I", base + "O", base + "O"};
}
// A single form in the middle row, as the supines show it.
NpRows one(const std::string& form) {
    return {"", "", form, ""};
}
// All rows empty, as a refused form leaves them.
const NpRows kNone{};

constexpr const char* kPP = "Participio de presente activo";
constexpr const char* kPPf = "Participio de perfecto pasivo";
constexpr const char* kPFa = "Participio de futuro activo";
constexpr const char* kPFp = "Participio de futuro pasivo";
constexpr const char* kS1 = "Supino primero (activo)";
constexpr const char* kS2 = "Supino segundo (pasivo)";

// The perfect participle translation expected of deponents; kFacio is the message fio adds to the
// forms it borrows.
const char* const kDep = "QUE HA AMADO / HABIENDO AMADO  (Act. por ser dep.)";
const char* const kFacio = "Este verbo tiene valor pasivo, en voz activa se utiliza FACIO";

// The forms of a verb conjugated like amar: the participles, the gerund, the
// gerundive and both supines, from its three stems.
std::vector<Expected> regular(const std::string& pres_, const std::string& sup,
                              const std::string& gerundTail, const char* perfectTranslation) {
    // Every verb given to this gets the amar wording except for the perfect participle's
    // translation. The present participle base is pres_ itself when the gerund tail is "-ND-" and
    // pres_ + "-E" otherwise, so lego gives LEG-E-NS and amo AMA-NS. The future passive participle
    // and the gerundive share rows and translation, built from the present stem and the tail; the
    // perfect and future active participles and both supines come from the supine stem.
    return {
        {211, kPP, kNomGen, pres(pres_ + (gerundTail == "-ND-" ? "" : "-E")),
         "Que ama / Amando / Amante"},
        {222, kPPf, kEnunciado, nom(sup, "-"), perfectTranslation},
        {231, kPFa, kEnunciado, nom(sup, "-UR-"), "Que amará"},
        {232, kPFp, kEnunciado, nom(pres_, gerundTail), "Que ha de ser amado"},
        {411, "Gerundio", "", ger(pres_ + gerundTail), "A-De-Para-En-... amar / Amando"},
        {532, "Gerundivo", kEnunciado, nom(pres_, gerundTail), "Que ha de ser amado"},
        {331, kS1, kAcc, one(sup + "-UM"), "A-Para amar"},
        {332, kS2, kAbl, one(sup + "-U"), "De ser amado"},
    };
}
// The perfect participle translation expected of the regular, non-deponent verbs.
const char* const kPassiveMeaning = "Amado / Que ha sido amado / Habiendo sido amado";

// Runs every verb group through expectWhole: the five regular conjugations, deponents and
// semideponents, the sum family, eo and abeo, fero, edo, fio and the volo group.
TEST(DeclinableForms, WholeResultsOfEveryVerbGroup) {
    // A refusal is written as name "-", kNone and translation "-", meaning neither name nor
    // translation is set, plus one message. Its heading still depends on the form: sum's gerund
    // and supine hide it, while malo's participle and gerundive show kEnunciado. The irregular
    // verbs list fewer codes than the eight of regular().
    const std::vector<Case> cases{
        {"amo", &kAmo, regular("AMA", "AMAT", "-ND-", kPassiveMeaning)},
        {"moneo", &kMoneo, regular("MONE", "MONIT", "-ND-", kPassiveMeaning)},
        {"lego", &kLego, regular("LEG", "LECT", "-E-ND-", kPassiveMeaning)},
        {"capio", &kCapio, regular("CAPI", "CAPT", "-E-ND-", kPassiveMeaning)},
        {"audio", &kAudio, regular("AUDI", "AUDIT", "-E-ND-", kPassiveMeaning)},
        // Deponents and semideponents keep the active meaning of their perfect.
        {"hortor", &kHortor, regular("HORTA", "HORTAT", "-ND-", kDep)},
        {"vereor", &kVereor, regular("VERE", "VERIT", "-ND-", kDep)},
        {"audeo", &kAudeo, regular("AUDE", "AUS", "-ND-", kDep)},
        {"sum",
         &kSum,
         {{231, kPFa, kEnunciado, nom("FUT", "-UR-"), "Que será"},
          {411,
           "-",
           "",
           kNone,
           "-",
           {"Este verbo no tiene formas de gerundio: ES UN VERBO DEFECTIVO"}},
          {331,
           "-",
           "",
           kNone,
           "-",
           {"Este verbo no tiene formas de supino: ES UN VERBO DEFECTIVO"}}}},
        {"possum",
         &kPossum,
         {{211,
           kPP,
           kNomGen,
           {"", "POTE-NS (<nt+s)", "POTE-NT-IS", ""},
           "Que puede / Pudiendo / Potente"}}},
        {"absum",
         &kAbsum,
         {{211,
           kPP,
           kNomGen,
           {"", "ABSE-NS (<nt+s)", "ABSE-NT-IS", ""},
           "Que está ausente / Distando / Distante"}}},
        {"praesum",
         &kPraesum,
         {{211,
           kPP,
           kNomGen,
           {"", "PRAESE-NS (<nt+s)", "PRAESE-NT-IS", ""},
           "Que está presente / Estando presente / Presente"}}},
        {"eo",
         &kEo,
         {{211,
           kPP,
           kNomGen,
           {"", "I-E-NS (<nt+s)", "E-U-NT-IS", ""},
           "Que va / Yendo (o el compuesto correspondiente)"},
          {222, kPPf, kEnunciado, nom("IT", "-"),
           "Ido, en pasiva impersonal: itum est, «se ha ido» (o el compuesto correspondiente)"},
          {231, kPFa, kEnunciado, nom("IT", "-UR-"), "Que irá (o el compuesto correspondiente)"},
          {232, kPFp, kEnunciado, nom("E", "-U-ND-"),
           "Que hay que ir: eundum est (o el compuesto correspondiente)"},
          {411, "Gerundio", "", ger("E-U-ND-"),
           "A-De-Para-En-... ir / Yendo (o el compuesto correspondiente)"},
          {532, "Gerundivo", kEnunciado, nom("E", "-U-ND-"),
           "Que hay que ir: eundum est (o el compuesto correspondiente)"},
          {331, kS1, kAcc, one("IT-UM"), "A-Para ir (o el compuesto correspondiente)"},
          {332, kS2, kAbl, one("IT-U"), "De ir (o el compuesto correspondiente)"}}},
        {"abeo",
         &kAbeo,
         {{211,
           kPP,
           kNomGen,
           {"", "ABI-E-NS (<nt+s)", "ABE-U-NT-IS", ""},
           "Que va / Yendo (o el compuesto correspondiente)"},
          {411, "Gerundio", "", ger("ABE-U-ND-"),
           "A-De-Para-En-... ir / Yendo (o el compuesto correspondiente)"}}},
        {"fero",
         &kFero,
         {{211, kPP, kNomGen, pres("FER-E"),
           "Que lleva / Llevando / Que soporta /... (o el compuesto correspondiente)"},
          {222, kPPf, kEnunciado, nom("LAT", "-"),
           "Llevado/Que ha sido llevado / Habiendo sido soportado (o el compuesto "
           "correspondiente)"},
          {231, kPFa, kEnunciado, nom("LAT", "-UR-"),
           "Que llevará / Que soportará (o el compuesto correspondiente)"},
          {232, kPFp, kEnunciado, nom("FER", "-E-ND-"),
           "Que ha de ser llevado / Que ha de ser soportado (o el compuesto correspondiente)"},
          {411, "Gerundio", "", ger("FER-E-ND-"),
           "A-De-Para-En-... llevar / Llevando (o el compuesto correspondiente)"},
          {532, "Gerundivo", kEnunciado, nom("FER", "-E-ND-"),
           "Que ha de ser llevado / Que ha de ser soportado (o el compuesto correspondiente)"},
          {331, kS1, kAcc, one("LAT-UM"), "A-Para llevar (o el compuesto correspondiente)"},
          {332, kS2, kAbl, one("LAT-U"), "De ser llevado (o el compuesto correspondiente)"}}},
        {"edo",
         &kEdo,
         {{211, kPP, kNomGen, pres("ED-E"), "Que come / Comiendo"},
          {222, kPPf, kEnunciado, nom("ES", "-"),
           "Comido / Que ha sido comido / Habiendo sido comido"},
          {231, kPFa, kEnunciado, nom("ES", "-UR-"), "Que comerá"},
          {232, kPFp, kEnunciado, nom("ED", "-E-ND-"), "Que ha de ser comido"},
          {411, "Gerundio", "", ger("ED-E-ND-"), "A-De-Para-En-... comer / Comiendo"},
          {532, "Gerundivo", kEnunciado, nom("ED", "-E-ND-"), "Que ha de ser comido"},
          {331, kS1, kAcc, one("ES-UM"), "A-Para comer"},
          {332, kS2, kAbl, one("ES-U"), "De ser comido"}}},
        // Fio borrows its active and perfect forms from facio, and says so.
        {"fio",
         &kFio,
         {{211,
           kPP,
           kNomGen,
           {"", "FACI-E-NS (<nt+s)", "FACI-E-NT-IS", ""},
           "Que hace / Haciendo",
           {kFacio}},
          {222,
           kPPf,
           kEnunciado,
           nom("FACT", "-"),
           "Hecho / Que ha sido hecho / Habiendo sido hecho",
           {"Este verbo no tiene formas de perfecto: es un VERBO DEFECTIVO (en perfecto se "
            "utiliza FACIO)"}},
          {231, kPFa, kEnunciado, nom("FACT", "-UR-"), "Que hará", {kFacio}},
          {232, kPFp, kEnunciado, nom("FACI", "-E-ND-"), "Que ha de ser hecho"},
          {411, "Gerundio", "", ger("FACI-E-ND-"), "A-De-Para-En-... hacer / Haciendo"},
          {532, "Gerundivo", kEnunciado, nom("FACI", "-E-ND-"), "Que ha de ser hecho"},
          {331, kS1, kAcc, one("FACT-UM"), "A-Para hacer"},
          {332, kS2, kAbl, one("FACT-U"), "De ser hecho"}}},
        {"volo",
         &kVolo,
         {{211,
           kPP,
           kNomGen,
           {"", "VOL-E-NS (<nt+s)", "VOL-E-NT-IS", ""},
           "Que quiere / Queriendo"}}},
        {"nolo",
         &kNolo,
         {{211,
           kPP,
           kNomGen,
           {"", "NOL-E-NS (<nt+s)", "NOL-E-NT-IS", ""},
           "Que no quiere / No queriendo"}}},
        {"malo",
         &kMalo,
         {{231,
           "-",
           kEnunciado,
           kNone,
           "-",
           {"Este verbo no tiene participio de futuro activo: ES UN VERBO DEFECTIVO"}},
          {532,
           "-",
           kEnunciado,
           kNone,
           "-",
           {"Este verbo no tiene formas de voz pasiva: ES UN VERBO DEFECTIVO"}},
          {332,
           "-",
           "",
           kNone,
           "-",
           {"Este verbo no tiene formas de voz pasiva: ES UN VERBO DEFECTIVO"}}}},
    };
    // Each expected form is built and checked on its own, traced by verb and code.
    for (const auto& c : cases)
        for (const auto& e : c.forms) expectWhole(c.verb, *c.in, e);
}

// The refusals not met above: a verb of the sum family without a present
// participle, and the passive guard of the gerundive.
TEST(DeclinableForms, RefusalsOfTheDefectiveVerbs) {
    // Every refusal here keeps the kEnunciado heading and gives one message naming the verb or its
    // family; none of them builds a form.
    const std::vector<Case> cases{
        {"desum",
         &kDesum,
         {{211,
           "-",
           kEnunciado,
           kNone,
           "-",
           {"Este verbo no tiene participio de presente: ES UN VERBO DEFECTIVO"}}}},
        {"volo",
         &kVolo,
         {{532,
           "-",
           kEnunciado,
           kNone,
           "-",
           {"El verbo VOLO y sus compuestos son 'verbos defectivos': no tienen formas de voz "
            "pasiva."}}}},
        {"nolo",
         &kNolo,
         {{532,
           "-",
           kEnunciado,
           kNone,
           "-",
           {"El verbo NOLO es un 'verbo defectivo': no tiene formas de voz pasiva."}}}},
        {"possum",
         &kPossum,
         {{532,
           "-",
           kEnunciado,
           kNone,
           "-",
           {"El verbo POSSUM es un 'verbo defectivo': no tiene formas de voz pasiva."}}}},
        {"absum",
         &kAbsum,
         {{532,
           "-",
           kEnunciado,
           kNone,
           "-",
           {"El verbo SUM y sus compuestos son 'verbos defectivos': no tienen formas de voz "
            "pasiva."}}}},
    };
    for (const auto& c : cases)
        for (const auto& e : c.forms) expectWhole(c.verb, *c.in, e);
}

// Which options each builder leaves enabled and selected, and which "?"
// buttons it shows.
struct Adjustment {
    const char* what;
    const NonPersonalInput* in;
    NpOption cls;
    int tense, voice;  // chosen before the class
    int code;          // the form shown
    // The tense and voice options expected to be disabled; every other one of the five must be
    // enabled.
    std::vector<NpOption> disabled;
    // Whether each of the two "?" buttons is shown.
    bool informaTiempo, informaBloqueo;
};

// Each case hands the builder the class plus the two digits, then checks the code it leaves, the
// enabled state of the five tense and voice options and both "?" flags.
TEST(DeclinableForms, EachBuilderAdjustsTheOptions) {
    using O = NpOption;
    // Several cases choose digits the class cannot take, e.g. volo with tense 3 and voice 1, and
    // expect the builder to move to the form it allows, 211 there.
    const std::vector<Adjustment> cases{
        {"present participle forces Activa",
         &kAmo,
         O::Participio,
         1,
         2,
         211,
         {O::Pasiva},
         false,
         true},
        {"no tense: the present participle",
         &kAmo,
         O::Participio,
         0,
         0,
         211,
         {O::Pasiva},
         false,
         true},
        {"perfect participle forces Pasiva",
         &kAmo,
         O::Participio,
         2,
         1,
         222,
         {O::Activa},
         false,
         true},
        {"deponent perfect participle",
         &kHortor,
         O::Participio,
         2,
         1,
         222,
         {O::Activa},
         false,
         true},
        {"future participle keeps both voices", &kAmo, O::Participio, 3, 2, 232, {}, false, false},
        {"sum: only the future",
         &kSum,
         O::Participio,
         1,
         1,
         231,
         {O::Presente, O::Perfecto, O::Pasiva},
         true,
         true},
        {"possum: only the present",
         &kPossum,
         O::Participio,
         0,
         0,
         211,
         {O::Perfecto, O::Futuro, O::Pasiva},
         true,
         true},
        {"volo: only the present",
         &kVolo,
         O::Participio,
         3,
         1,
         211,
         {O::Perfecto, O::Futuro, O::Pasiva},
         true,
         true},
        {"malo: the future, disabled, refused",
         &kMalo,
         O::Participio,
         1,
         1,
         231,
         {O::Presente, O::Perfecto, O::Futuro, O::Pasiva},
         true,
         true},
        {"gerund: present and active only",
         &kAmo,
         O::Gerundio,
         3,
         2,
         411,
         {O::Perfecto, O::Futuro, O::Pasiva},
         true,
         true},
        {"deponent gerund",
         &kHortor,
         O::Gerundio,
         2,
         2,
         411,
         {O::Perfecto, O::Futuro, O::Pasiva},
         true,
         true},
        {"gerundive: future passive only",
         &kAmo,
         O::Gerundivo,
         1,
         1,
         532,
         {O::Presente, O::Perfecto, O::Activa},
         true,
         true},
        {"supine: future only, active first",
         &kAmo,
         O::Supino,
         1,
         0,
         331,
         {O::Presente, O::Perfecto},
         true,
         false},
        {"supine keeps the passive",
         &kAmo,
         O::Supino,
         2,
         2,
         332,
         {O::Presente, O::Perfecto},
         true,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const NonPersonalResult r = buildNonPersonal(c.cls, *c.in, chosen(c.cls, c.tense, c.voice));
        EXPECT_EQ(formCode(r.options), c.code);
        // Only the three tenses and two voices are checked here; the class options are not.
        for (O o : {O::Presente, O::Perfecto, O::Futuro, O::Activa, O::Pasiva}) {
            const bool disabled =
                std::find(c.disabled.begin(), c.disabled.end(), o) != c.disabled.end();
            // The option's integer value is printed on failure to show which one disagreed.
            EXPECT_EQ(r.options.enabled(o), !disabled) << static_cast<int>(o);
        }
        EXPECT_EQ(r.options.informaTiempo, c.informaTiempo);
        EXPECT_EQ(r.options.informaBloqueo, c.informaBloqueo);
    }
}

// What every declinable form shows of the result area besides its rows.
TEST(DeclinableForms, FlexionIsOfferedForTheParticiplesAndTheGerundiveOnly) {
    // Every form code of amo, paired with whether the flexion button should be shown.
    const std::pair<int, bool> cases[] = {{211, true}, {222, true},  {231, true},  {232, true},
                                          {532, true}, {411, false}, {331, false}, {332, false}};
    for (const auto& [code, flexion] : cases) {
        const NonPersonalResult r = build(kAmo, code);
        EXPECT_EQ(r.declinArShown, flexion) << code;
        // Only the gerund shows the first row, the one ger() fills.
        EXPECT_EQ(r.laForma0Shown, code == 411) << code;
    }
    // A refused participle keeps "&Flexión": the declension window then has
    // nothing to decline.
    EXPECT_EQ(build(kDesum, 211).declinArShown, true);
}

// A stem the pupil has not typed, or that the verb lacks, builds nothing:
// no form is made of its endings alone.
TEST(DeclinableForms, ABlankOrMissingStemBuildsNothing) {
    // The present caption holds only a space and the supine caption is empty, so neither gives a
    // stem while the perfect still does.
    const NonPersonalInput blank = testing::verb("Amo", "Amas", "Amare", "Amavi", " ", "AMAV-", "");
    // Present and supine read "(no tiene)", which stemsOfCaption turns into no spelling at all.
    const NonPersonalInput missing =
        testing::verb("Lego", "Legis", "Legere", "Legi", "(no tiene)", "LEG-", "(no tiene)");
    // Captions made only of hyphens and spaces, with no capital to keep.
    const NonPersonalInput hyphen =
        testing::verb("Amo", "Amas", "Amare", "Amavi", "-", "AMAV-", " - ");
    // All eight codes are tried for each input, including the perfect participle, whose expected
    // rows elsewhere come from the supine stem.
    for (const NonPersonalInput* in : {&blank, &missing, &hyphen})
        for (int code : {211, 222, 231, 232, 411, 532, 331, 332}) {
            const NonPersonalResult r = build(*in, code);
            EXPECT_FALSE(r.built) << in->first << ' ' << code;
            // The four rows are joined, so any stray ending, even a lone "US", fails the check.
            EXPECT_EQ(r.rows.laForma0 + r.rows.laForma1 + r.rows.laForma + r.rows.laForma3, "")
                << code;
            // With value_or("-") an unset translation fails: the translation must be set and
            // empty.
            EXPECT_EQ(r.translation.value_or("-"), "") << code;
            // Unlike a defective verb, a missing stem gives no refusal message.
            EXPECT_TRUE(r.messages.empty()) << code;
        }
}

}  // namespace
}  // namespace latin::verbal
