// The six infinitives of the five regular conjugations and of the deponent,
// semideponent and irregular verbs, as whole results: name, heading, rows
// and translation, plus the options the builder leaves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/verbal/nonpersonal_forms.hpp"
#include "nonpersonal_verbs.hpp"

namespace latin::verbal {
namespace {

// The boxes and stems as the entry leaves them.
using testing::verb;

// Seven strings: the four principal parts as typed, then the present, perfect and supine stems;
// "(no tiene)" fills a stem the verb lacks.
const NonPersonalInput kAmo = verb("Amo", "Amas", "Amare", "Amavi", "AMA-", "AMAV-", "AMAT-");
const NonPersonalInput kMoneo =
    verb("Moneo", "Mones", "Monere", "Monui", "MONE-", "MONU-", "MONIT-");
// LEGO's present and perfect stems are the same string; the expected LEG-E-RE shows the builder
// adding the linking vowel itself.
const NonPersonalInput kLego = verb("Lego", "Legis", "Legere", "Legi", "LEG-", "LEG-", "LECT-");
// The present stem CAPI- comes out as CAPE-RE and CAP-I below, so the builder reshapes the stem
// for this group instead of just appending endings.
const NonPersonalInput kCapio = verb("Capio", "Capis", "Capere", "Cepi", "CAPI-", "CEP-", "CAPT-");
const NonPersonalInput kAudio =
    verb("Audio", "Audis", "Audire", "Audivi", "AUDI-", "AUDIV-", "AUDIT-");
// Deponents carry "(no tiene)" as perfect stem and a fourth part made of participle and Sum.
const NonPersonalInput kHortor =
    verb("Hortor", "Hortaris", "Hortari", "Hortatus Sum", "HORTA-", "(no tiene)", "HORTAT-");
const NonPersonalInput kLoquor =
    verb("Loquor", "Loqueris", "Loqui", "Locutus Sum", "LOQU-", "(no tiene)", "LOCUT-");
// PATI- is given but the expected present passive is PAT-I, again a reshaped stem.
const NonPersonalInput kPatior =
    verb("Patior", "Pateris", "Pati", "Passus Sum", "PATI-", "(no tiene)", "PASS-");
const NonPersonalInput kAudeo =
    verb("Audeo", "Audes", "Audere", "Ausus Sum", "AUDE-", "(no tiene)", "AUS-");
// SUM and its family carry "(variable)" as present stem, and their present infinitives come out as
// whole words (ESSE, POSSE, VELLE) rather than stem plus ending.
const NonPersonalInput kSum = verb("Sum", "Es", "Esse", "Fui", "(variable)", "FU-", "FUT-");
const NonPersonalInput kAbsum =
    verb("Absum", "Abes", "Abesse", "Afui", "(variable)", "AFU-", "AFUT-");
// POSSUM and VOLO (below) have "(no tiene)" as supine, which is why their future infinitive is
// refused further down.
const NonPersonalInput kPossum =
    verb("Possum", "Potes", "Posse", "Potui", "(variable)", "POTU-", "(no tiene)");
const NonPersonalInput kProsum =
    verb("Prosum", "Prodes", "Prodesse", "Profui", "(variable)", "PROFU-", "PROFUT-");
const NonPersonalInput kVolo =
    verb("Volo", "Vis", "Velle", "Volui", "(variable)", "VOLU-", "(no tiene)");
const NonPersonalInput kNolo =
    verb("Nolo", "Non vis", "Nolle", "Nolui", "(variable)", "NOLU-", "(no tiene)");
const NonPersonalInput kMalo =
    verb("Malo", "Mavis", "Malle", "Malui", "(variable)", "MALU-", "(no tiene)");
const NonPersonalInput kFero = verb("Fero", "Fers", "Ferre", "Tuli", "FER-", "TUL-", "LAT-");
const NonPersonalInput kAffero =
    verb("Affero", "Affers", "Afferre", "Attuli", "AFFER-", "ATTUL-", "ALLAT-");
// EO's stems hold alternatives in one string; the expected perfect lists both, as "I-ISSE  /
// IV-ISSE".
const NonPersonalInput kEo = verb("Eo", "Is", "Ire", "Ivi", "E- /I-", "(IV-)   I-", "IT-");
const NonPersonalInput kAbeo = verb("Abeo", "Abis", "Abire", "Abii", "ABE- /ABI-", "ABI-", "ABIT-");
// FIO's active forms are expected from FACIO's stems (FACE-RE, FEC-ISSE), not from the FI- stem
// typed here.
const NonPersonalInput kFio =
    verb("Fio", "Fis", "Fieri", "Factus Sum", "FI-", "(no tiene)", "FACT-");
const NonPersonalInput kFacio = verb("Facio", "Facis", "Facere", "Feci", "FACI-", "FEC-", "FACT-");
// EDO's supine ES- feeds the compound forms, and its present active lists ESSE before the regular
// ED-E-RE.
const NonPersonalInput kEdo = verb("Edo", "Edis", "Edere", "Edi", "ED-", "ED-", "ES-");

// What one form code of one verb must build.
struct Expected {
    // Three digits; build reads only the tens digit as tense and the units digit as voice, and the
    // whole code is compared through formCode.
    int code;
    // A name the builder leaves unset compares as "-", because of value_or("-") in the loop.
    std::string name;
    std::vector<std::string> rows;  // LaForma alone, or LaForma1, LaForma, LaForma3
    std::string translation;        // "-" : not written
};

// verb only labels the trace; in points at one of the file-scope constants above, which outlive
// the table.
struct Case {
    const char* verb;
    const NonPersonalInput* in;
    std::vector<Expected> forms;
};

// Infinitivo is always selected first; a zero digit leaves its group unselected so the builder
// chooses. Example 132: 132/10 = 13, 13 % 10 = 3 gives Futuro; 132 % 10 = 2 gives Pasiva.
NonPersonalResult build(const NonPersonalInput& in, int code) {
    NpOptions o;
    o.setSelected(NpOption::Infinitivo);
    const int tense = code / 10 % 10;
    const int voice = code % 10;
    if (tense)
        o.setSelected(tense == 1   ? NpOption::Presente
                      : tense == 2 ? NpOption::Perfecto
                                   : NpOption::Futuro);
    if (voice) o.setSelected(voice == 1 ? NpOption::Activa : NpOption::Pasiva);
    return buildInfinitive(in, o);
}

std::vector<std::string> rowsOf(const NonPersonalResult& r) {
    // Three rows only when headingShown is explicitly true; an unset flag counts as false and
    // yields laForma alone.
    if (r.headingShown.value_or(false)) return {r.rows.laForma1, r.rows.laForma, r.rows.laForma3};
    return {r.rows.laForma};
}

// Sum's future infinitive: fore beside every row of futurum esse.
std::vector<std::string> fore(std::vector<std::string> rows) {
    // Two spaces on each side of the slash, the same separator the builder uses for alternative
    // forms such as EO's perfect.
    for (auto& row : rows) row += "  /  FORE";
    return rows;
}

// The rows of the future passive infinitive: the supine with iri, one form for the three
// genders, in the middle row.
std::vector<std::string> iri(const std::string& supine) {
    // The first and third rows stay empty strings, so the expected vector still has three entries
    // and rowsOf must take its three-row branch.
    return {"", supine + "-UM   IRI", ""};
}

// The three accusative rows of a compound infinitive.
std::vector<std::string> acc(const std::string& stem, const std::string& linking) {
    // Masculine, feminine and neuter accusative; the feminine has one more space than the other
    // two, and rows must match these exactly. Example: acc("AMAT", "-UR-") gives "AMAT-UR-UM
    // ESSE (Fuisse)".
    return {stem + linking + "UM   ESSE (Fuisse)", stem + linking + "AM    ESSE (Fuisse)",
            stem + linking + "UM   ESSE (Fuisse)"};
}

TEST(Infinitives, WholeResultsOfEveryVerbGroup) {
    // The five regular conjugations all expect the model's translations (MONEO also gets "Amar"),
    // so only their Latin rows differ; deponents, SUM's family and the irregulars get wording of
    // their own.
    const std::vector<Case> cases{
        {"amo",
         &kAmo,
         {{111, "Infinitivo de presente activo", {"AMA-RE"}, "Amar"},
          {121, "Infinitivo de perfecto activo", {"AMAV-ISSE"}, "Haber amado"},
          {131, "Infinitivo de futuro activo", acc("AMAT", "-UR-"),
           "Haber de amar / Tener la intención de amar"},
          {112, "Infinitivo de presente pasivo", {"AMA-RI"}, "Ser amado"},
          {122, "Infinitivo de perfecto pasivo", acc("AMAT", "-"), "Haber sido amado"},
          {132, "Infinitivo de futuro pasivo", iri("AMAT"), "Haber de ser amado"}}},
        {"moneo",
         &kMoneo,
         {{111, "Infinitivo de presente activo", {"MONE-RE"}, "Amar"},
          {121, "Infinitivo de perfecto activo", {"MONU-ISSE"}, "Haber amado"},
          {131, "Infinitivo de futuro activo", acc("MONIT", "-UR-"),
           "Haber de amar / Tener la intención de amar"},
          {112, "Infinitivo de presente pasivo", {"MONE-RI"}, "Ser amado"},
          {122, "Infinitivo de perfecto pasivo", acc("MONIT", "-"), "Haber sido amado"},
          {132, "Infinitivo de futuro pasivo", iri("MONIT"), "Haber de ser amado"}}},
        {"lego",
         &kLego,
         {{111, "Infinitivo de presente activo", {"LEG-E-RE"}, "Amar"},
          {121, "Infinitivo de perfecto activo", {"LEG-ISSE"}, "Haber amado"},
          {131, "Infinitivo de futuro activo", acc("LECT", "-UR-"),
           "Haber de amar / Tener la intención de amar"},
          {112, "Infinitivo de presente pasivo", {"LEG-I"}, "Ser amado"},
          {122, "Infinitivo de perfecto pasivo", acc("LECT", "-"), "Haber sido amado"},
          {132, "Infinitivo de futuro pasivo", iri("LECT"), "Haber de ser amado"}}},
        {"capio",
         &kCapio,
         {{111, "Infinitivo de presente activo", {"CAPE-RE"}, "Amar"},
          {121, "Infinitivo de perfecto activo", {"CEP-ISSE"}, "Haber amado"},
          {131, "Infinitivo de futuro activo", acc("CAPT", "-UR-"),
           "Haber de amar / Tener la intención de amar"},
          {112, "Infinitivo de presente pasivo", {"CAP-I"}, "Ser amado"},
          {122, "Infinitivo de perfecto pasivo", acc("CAPT", "-"), "Haber sido amado"},
          {132, "Infinitivo de futuro pasivo", iri("CAPT"), "Haber de ser amado"}}},
        {"audio",
         &kAudio,
         {{111, "Infinitivo de presente activo", {"AUDI-RE"}, "Amar"},
          {121, "Infinitivo de perfecto activo", {"AUDIV-ISSE"}, "Haber amado"},
          {131, "Infinitivo de futuro activo", acc("AUDIT", "-UR-"),
           "Haber de amar / Tener la intención de amar"},
          {112, "Infinitivo de presente pasivo", {"AUDI-RI"}, "Ser amado"},
          {122, "Infinitivo de perfecto pasivo", acc("AUDIT", "-"), "Haber sido amado"},
          {132, "Infinitivo de futuro pasivo", iri("AUDIT"), "Haber de ser amado"}}},
        // Deponents: their present and perfect are passive in form, their
        // future active in form; the voice is forced (see the options test).
        {"hortor",
         &kHortor,
         {{112, "Infinitivo de presente pasivo", {"HORTA-RI"}, "AMAR  (Activo por ser deponente)"},
          {122, "Infinitivo de perfecto pasivo", acc("HORTAT", "-"),
           "HABER AMADO  (Activo por ser deponente)"},
          {131, "Infinitivo de futuro activo", acc("HORTAT", "-UR-"),
           "Haber de amar / Tener la intención de amar"},
          {132, "Infinitivo de futuro pasivo", iri("HORTAT"), "Haber de ser amado"}}},
        {"loquor",
         &kLoquor,
         {{112, "Infinitivo de presente pasivo", {"LOQU-I"}, "AMAR  (Activo por ser deponente)"},
          {122, "Infinitivo de perfecto pasivo", acc("LOCUT", "-"),
           "HABER AMADO  (Activo por ser deponente)"}}},
        {"patior",
         &kPatior,
         {{112, "Infinitivo de presente pasivo", {"PAT-I"}, "AMAR  (Activo por ser deponente)"}}},
        {"audeo",
         &kAudeo,
         {{111, "Infinitivo de presente activo", {"AUDE-RE"}, "Amar"},
          {122, "Infinitivo de perfecto pasivo", acc("AUS", "-"),
           "HABER AMADO  (Activo por ser semideponente)"},
          {131, "Infinitivo de futuro activo", acc("AUS", "-UR-"),
           "Haber de amar / Tener la intención de amar"}}},
        {"sum",
         &kSum,
         {{111, "Infinitivo de presente activo", {"ESSE"}, "Ser (o el compuesto correspondiente)"},
          {121,
           "Infinitivo de perfecto activo",
           {"FU-ISSE"},
           "Haber sido (o el compuesto correspondiente)"},
          {131, "Infinitivo de futuro activo", fore(acc("FUT", "-UR-")), "Haber de ser"}}},
        {"absum",
         &kAbsum,
         {{111,
           "Infinitivo de presente activo",
           {"ABESSE"},
           "Ser (o el compuesto correspondiente)"},
          {121,
           "Infinitivo de perfecto activo",
           {"AFU-ISSE"},
           "Haber sido (o el compuesto correspondiente)"}}},
        {"possum",
         &kPossum,
         {{111, "Infinitivo de presente activo", {"POSSE"}, "Poder"},
          {121, "Infinitivo de perfecto activo", {"POTU-ISSE"}, "Haber podido"}}},
        {"prosum",
         &kProsum,
         {{111, "Infinitivo de presente activo", {"PRODESSE"}, "Ser de provecho"},
          {121, "Infinitivo de perfecto activo", {"PROFU-ISSE"}, "Haber sido de provecho"}}},
        {"volo",
         &kVolo,
         {{111, "Infinitivo de presente activo", {"VELLE"}, "Querer"},
          {121, "Infinitivo de perfecto activo", {"VOLU-ISSE"}, "Haber querido"}}},
        {"nolo",
         &kNolo,
         {{111, "Infinitivo de presente activo", {"NOLLE"}, "No querer"},
          {121, "Infinitivo de perfecto activo", {"NOLU-ISSE"}, "No haber querido"}}},
        {"malo",
         &kMalo,
         {{111, "Infinitivo de presente activo", {"MALLE"}, "Preferir / Querer más"},
          {121,
           "Infinitivo de perfecto activo",
           {"MALU-ISSE"},
           "Haber preferido / Haber querido más"}}},
        {"fero",
         &kFero,
         {{111,
           "Infinitivo de presente activo",
           {"FER-RE"},
           "Llevar / Soportar (o el compuesto correspondiente)"},
          {121,
           "Infinitivo de perfecto activo",
           {"TUL-ISSE"},
           "Haber llevado / Haber soportado (o el comp. correspondiente)"},
          {131, "Infinitivo de futuro activo", acc("LAT", "-UR-"),
           "Haber de llevar / Haber de soportar (o el compuesto correspondiente)"},
          {112,
           "Infinitivo de presente pasivo",
           {"FER-RI"},
           "Ser llevado / Ser soportado (o el compuesto correspondiente)"},
          {122, "Infinitivo de perfecto pasivo", acc("LAT", "-"),
           "Haber sido llevado / Haber sido soportado (o el compuesto correspondiente)"},
          {132, "Infinitivo de futuro pasivo", iri("LAT"),
           "Haber de ser llevado / Haber de ser soportado (o el compuesto correspondiente)"}}},
        {"affero",
         &kAffero,
         {{111,
           "Infinitivo de presente activo",
           {"AFFER-RE"},
           "Llevar / Soportar (o el compuesto correspondiente)"},
          {112,
           "Infinitivo de presente pasivo",
           {"AFFER-RI"},
           "Ser llevado / Ser soportado (o el compuesto correspondiente)"}}},
        {"eo",
         &kEo,
         {{111, "Infinitivo de presente activo", {"I-RE"}, "Ir (o el compuesto correspondiente)"},
          {121,
           "Infinitivo de perfecto activo",
           {"I-ISSE  /  IV-ISSE"},
           "Haber ido (o el compuesto correspondiente)"},
          {131, "Infinitivo de futuro activo", acc("IT", "-UR-"),
           "Haber de ir (o el compuesto correspondiente)"},
          {112,
           "Infinitivo de presente pasivo",
           {"I-RI"},
           "Ir, en pasiva impersonal: «se va» (o el compuesto correspondiente)"},
          {122, "Infinitivo de perfecto pasivo", acc("IT", "-"),
           "Haber ido, en pasiva impersonal: «se ha ido» (o el compuesto correspondiente)"},
          {132, "Infinitivo de futuro pasivo", iri("IT"),
           "Haber de ir, en pasiva impersonal: «se irá» (o el compuesto correspondiente)"}}},
        {"abeo",
         &kAbeo,
         {{111, "Infinitivo de presente activo", {"ABI-RE"}, "Ir (o el compuesto correspondiente)"},
          {132, "Infinitivo de futuro pasivo", iri("ABIT"),
           "Haber de ir, en pasiva impersonal: «se irá» (o el compuesto correspondiente)"}}},
        {"fio",
         &kFio,
         {{111, "Infinitivo de presente activo", {"FACE-RE"}, "Hacer"},
          {121, "Infinitivo de perfecto activo", {"FEC-ISSE"}, "Haber hecho"},
          {131, "Infinitivo de futuro activo", acc("FACT", "-UR-"), "Haber de hacer"},
          {112, "Infinitivo de presente pasivo", {"FI-E-RI"}, "Ser hecho / Suceder / Llegar a ser"},
          {122, "Infinitivo de perfecto pasivo", acc("FACT", "-"), "Haber sido hecho"},
          {132, "Infinitivo de futuro pasivo", iri("FACT"), "Haber de ser hecho"}}},
        {"facio",
         &kFacio,
         {{111, "Infinitivo de presente activo", {"FACE-RE"}, "Amar"},
          {112,
           "Infinitivo de presente pasivo",
           {"FI-E-RI"},
           "Ser hecho / Suceder / Llegar a ser (o la del compuesto correspondiente)"}}},
        {"edo",
         &kEdo,
         {{111, "Infinitivo de presente activo", {"ESSE  /  ED-E-RE"}, "Comer"},
          {121, "Infinitivo de perfecto activo", {"ED-ISSE"}, "Haber comido"},
          {131, "Infinitivo de futuro activo", acc("ES", "-UR-"), "Haber de comer"},
          {112, "Infinitivo de presente pasivo", {"ED-I"}, "Ser comido"},
          {122, "Infinitivo de perfecto pasivo", acc("ES", "-"), "Haber sido comido"},
          {132, "Infinitivo de futuro pasivo", iri("ES"), "Haber de ser comido"}}},
    };
    // Each form is built from its code alone, with fresh options, so nothing carries over between
    // cases.
    for (const Case& c : cases) {
        for (const Expected& e : c.forms) {
            SCOPED_TRACE(std::string(c.verb) + " " + std::to_string(e.code));
            const NonPersonalResult r = build(*c.in, e.code);
            // The returned options must still give the requested code: only codes the builder
            // keeps for that verb are listed, which is why deponents skip the active present and
            // perfect that it locks.
            EXPECT_EQ(formCode(r.options), e.code);
            // ASSERT returns from the whole test, so once one form is not built the remaining
            // cases are not run.
            ASSERT_TRUE(r.built);
            EXPECT_EQ(r.name.value_or("-"), e.name);
            EXPECT_EQ(rowsOf(r), e.rows);
            EXPECT_EQ(r.translation.value_or("-"), e.translation);
            // The accusative heading is expected exactly when three rows are, and an empty or
            // unset heading otherwise.
            EXPECT_EQ(r.heading.value_or(""),
                      e.rows.size() == 3 ? "Formas en acusativo sing." : "");
            // value_or(true) makes an unset flag fail: the builder has to hide the declension
            // button and laForma0 explicitly for every infinitive.
            EXPECT_FALSE(r.declinArShown.value_or(true));
            EXPECT_FALSE(r.laForma0Shown.value_or(true));
        }
    }
}

// The notes that follow Fio's forms borrowed from FACIO.
TEST(Infinitives, FioNotesTheFormsItBorrowsFromFacio) {
    // For each code the full list of notes in order; 112 and 132 expect none.
    const struct {
        int code;
        std::vector<std::string> messages;
    } cases[]{
        {111,
         {"Este verbo no tiene infinitivo de presente activo propio, para la voz activa se "
          "utiliza el verbo FACIO"}},
        {121, {"Este verbo no tiene formas de perfecto propias, en su lugar se utiliza FACIO"}},
        {131, {"Este verbo tiene valor pasivo, en voz activa se utiliza FACIO"}},
        {112, {}},
        {122, {"Este verbo no tiene formas de perfecto propias, en su lugar se utiliza FACIO"}},
        {132, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // Compared as whole vectors, so an extra, missing or reordered note fails.
        EXPECT_EQ(build(kFio, c.code).messages, c.messages);
    }
}

// The passive guard every builder shares: a passive left selected from
// another verb, for a verb without passive forms.
TEST(Infinitives, PassiveGuardNamesTheDefectiveVerb) {
    const struct {
        const NonPersonalInput* in;
        std::string message;
    } cases[]{
        {&kVolo,
         "El verbo VOLO y sus compuestos son 'verbos defectivos': no tienen formas de voz "
         "pasiva."},
        {&kNolo, "El verbo NOLO es un 'verbo defectivo': no tiene formas de voz pasiva."},
        {&kPossum, "El verbo POSSUM es un 'verbo defectivo': no tiene formas de voz pasiva."},
        {&kSum,
         "El verbo SUM y sus compuestos son 'verbos defectivos': no tienen formas de voz "
         "pasiva."},
        {&kProsum,
         "El verbo SUM y sus compuestos son 'verbos defectivos': no tienen formas de "
         "voz pasiva."},
        {&kMalo, ""},
        {&kAmo, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in->first);
        NpOptions o;
        // Only Pasiva is selected, so the message depends on the verb alone.
        o.setSelected(NpOption::Pasiva);
        // PROSUM gets the message of SUM's family rather than one with its own name; MALO and AMO
        // get none, whether the guard returns no value or an empty text.
        EXPECT_EQ(passiveGuard(*c.in, o).value_or(""), c.message);
        o.setSelected(NpOption::Activa);
        // With Activa selected the guard gives no value for any verb here.
        EXPECT_FALSE(passiveGuard(*c.in, o));
        // The infinitive builder itself moves these verbs to the active voice.
        if (c.in != &kAmo) {
            // The same options are reused with Infinitivo and Pasiva selected again; MALO is
            // included here although its guard gives no message.
            o.setSelected(NpOption::Infinitivo);
            o.setSelected(NpOption::Pasiva);
            const NonPersonalResult r = buildInfinitive(*c.in, o);
            // The voice digit comes back as 1, Pasiva is disabled and informaBloqueo is set.
            EXPECT_EQ(r.options.voiceDigit(), 1);
            EXPECT_FALSE(r.options.enabled(NpOption::Pasiva));
            EXPECT_TRUE(r.options.informaBloqueo);
        }
    }
}

TEST(Infinitives, RefusalsBuildNothingAndKeepTheNameAndTranslation) {
    // The semideponent shape on a verb the entry does not lock: the pupil's
    // own choice of voice stands, and the builder refuses.
    const NonPersonalInput amatus =
        verb("Amo", "Amas", "Amare", "Amatus Sum", "AMA-", "(no tiene)", "AMAT-");
    {
        // Code 112, present passive, is refused for this shape; a refusal leaves name and
        // translation with no value and laForma empty, unlike a missing stem further down, where
        // the name is still set.
        const NonPersonalResult r = build(amatus, 112);
        EXPECT_FALSE(r.built);
        EXPECT_EQ(r.messages, std::vector<std::string>{
                                  "Los verbos semideponentes NO TIENEN INFINITIVO DE PRESENTE "
                                  "PASIVO: todas sus formas de 'infectum' son activas"});
        EXPECT_FALSE(r.name.has_value());
        EXPECT_FALSE(r.translation.has_value());
        EXPECT_EQ(r.rows.laForma, "");
    }
    {
        // Code 121, perfect active, is refused for the same shape with the perfectum message; only
        // the messages are checked here.
        const NonPersonalResult r = build(amatus, 121);
        EXPECT_EQ(r.messages,
                  std::vector<std::string>{
                      "Los verbos semideponentes NO TIENEN INFINITIVO DE PERFECTO ACTIVO: todas "
                      "sus formas de 'perfectum' son pasivas, aunque con valor significativo "
                      "activo"});
    }
    // Both verbs have "(no tiene)" as supine stem.
    for (const NonPersonalInput* v : {&kPossum, &kVolo}) {
        // No supine stem, hence no future active infinitive; the future,
        // locked by the builder, was left selected from another verb.
        NpOptions o;
        o.setSelected(NpOption::Infinitivo);
        o.setSelected(NpOption::Futuro);
        o.setSelected(NpOption::Activa);
        const NonPersonalResult r = buildInfinitive(*v, o);
        // The builder disables Futuro and sets informaTiempo, yet it does not fall back to another
        // tense: built stays false and the one message names the defect.
        EXPECT_FALSE(r.options.enabled(NpOption::Futuro));
        EXPECT_TRUE(r.options.informaTiempo);
        EXPECT_FALSE(r.built);
        EXPECT_EQ(r.messages, std::vector<std::string>{"Este verbo no tiene INFINITIVO DE FUTURO "
                                                       "activo: ES UN VERBO DEFECTIVO"});
    }
}

TEST(Infinitives, OptionsAdjustedToTheVerb) {
    // Nothing selected: the present active; Sum keeps its future, Possum and
    // Volo lose it; a deponent gets its passive and its active locked.
    {
        // Only Infinitivo is selected, so tense and voice fall to present active, code 111.
        NpOptions o;
        o.setSelected(NpOption::Infinitivo);
        const NonPersonalResult r = buildInfinitive(kSum, o);
        EXPECT_EQ(formCode(r.options), 111);
        // SUM loses Pasiva, with informaBloqueo set, but keeps Futuro enabled with informaTiempo
        // clear, since FUT- is typed.
        EXPECT_FALSE(r.options.enabled(NpOption::Pasiva));
        EXPECT_TRUE(r.options.enabled(NpOption::Futuro));
        EXPECT_TRUE(r.options.informaBloqueo);
        EXPECT_FALSE(r.options.informaTiempo);
    }
    // ABSUM is in this list although its supine AFUT- is typed, so the lock on the future does not
    // come from the stem alone.
    for (const NonPersonalInput* v : {&kPossum, &kVolo, &kNolo, &kMalo, &kAbsum}) {
        NpOptions o;
        o.setSelected(NpOption::Infinitivo);
        const NonPersonalResult r = buildInfinitive(*v, o);
        EXPECT_FALSE(r.options.enabled(NpOption::Futuro)) << v->first;
        EXPECT_TRUE(r.options.informaTiempo) << v->first;
    }
    {
        NpOptions o;
        o.setSelected(NpOption::Infinitivo);
        o.setSelected(NpOption::Presente);
        o.setSelected(NpOption::Activa);
        // HORTOR asked for the active present is moved to 112, with Activa disabled.
        const NonPersonalResult r = buildInfinitive(kHortor, o);
        EXPECT_EQ(formCode(r.options), 112);
        EXPECT_FALSE(r.options.enabled(NpOption::Activa));
        EXPECT_TRUE(r.options.informaBloqueo);
        // o is the options passed in, still holding Activa, not r.options; in the future a
        // deponent is active, so 131 keeps Activa enabled and informaBloqueo clear.
        o.setSelected(NpOption::Futuro);
        const NonPersonalResult future = buildInfinitive(kHortor, o);
        EXPECT_EQ(formCode(future.options), 131);
        EXPECT_TRUE(future.options.enabled(NpOption::Activa));
        EXPECT_FALSE(future.options.informaBloqueo);
    }
    {
        // Audeo: active in the present, passive in the perfect.
        NpOptions o;
        o.setSelected(NpOption::Infinitivo);
        o.setSelected(NpOption::Perfecto);
        o.setSelected(NpOption::Activa);
        const NonPersonalResult r = buildInfinitive(kAudeo, o);
        EXPECT_EQ(formCode(r.options), 122);
        EXPECT_FALSE(r.options.enabled(NpOption::Activa));
        EXPECT_TRUE(r.options.informaBloqueo);
        // Unlike HORTOR above, the returned options are carried on, so the forced Pasiva reaches
        // the present build, which moves it back to active (111) and disables Pasiva.
        o = r.options;
        o.setSelected(NpOption::Presente);
        const NonPersonalResult present = buildInfinitive(kAudeo, o);
        EXPECT_EQ(formCode(present.options), 111);
        EXPECT_FALSE(present.options.enabled(NpOption::Pasiva));
    }
}

// A stem the pupil has not typed yet, or one the verb lacks, gives no form
// and cuts nothing: the form is named, its rows and translation are empty.
TEST(Infinitives, MissingStemsBuildNothing) {
    // Each case lacks the stem its code needs, left empty, only spaces, a bare hyphen, "I-" as
    // CAPIO's present stem, or "(no tiene)" as SUBSUM's perfect.
    const struct {
        NonPersonalInput in;
        int code;
    } cases[]{
        {verb("Amo", "Amas", "Amare", "", "AMA-", " ", " "), 122},
        {verb("Amo", "Amas", "Amare", "", "AMA-", "", ""), 131},
        {verb("Amo", "Amas", "Amare", "", "AMA-", "", ""), 121},
        {verb("Lego", "Legis", "Legere", "", "", "", ""), 111},
        {verb("Capio", "Capis", "Capere", "", " ", "", ""), 111},
        {verb("Amo", "Amas", "Amare", "", "", "", ""), 111},
        {verb("Moneo", "Mones", "Monere", "", " ", "", ""), 111},
        {verb("Amo", "Amas", "Amare", "", "", "", ""), 112},
        {verb("Capio", "Capis", "Capere", "", "I-", "", ""), 112},
        {verb("Capio", "Capis", "Capere", "", "-", "", ""), 132},
        {verb("Subsum", "Subes", "Subesse", "", "(variable)", "(no tiene)", "(no tiene)"), 121},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in.first + " " + std::to_string(c.code));
        const NonPersonalResult r = build(c.in, c.code);
        // Unlike the refusals above, no message is given, so a stem still being typed raises
        // nothing.
        EXPECT_FALSE(r.built);
        EXPECT_TRUE(r.messages.empty());
        // The name is set while the translation has a value that is empty; value_or("-") makes an
        // absent translation fail here.
        EXPECT_TRUE(r.name.has_value());
        EXPECT_EQ(r.translation.value_or("-"), "");
        // The three rows joined must be empty, so no row may hold even a bare ending.
        EXPECT_EQ(r.rows.laForma1 + r.rows.laForma + r.rows.laForma3, "");
    }
}

}  // namespace
}  // namespace latin::verbal
