// The non-personal forms: each case a verb, a form and the words of each row
// as a grammar book gives them (Whitaker's Words as a second opinion), the
// usual spelling first; the refusals are the grammar's (sum has no gerund);
// the participles decline as adjectives of the first class or, the present
// participle, of the third with its ablative in -e beside -i.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "morph/nonpersonal.hpp"
#include "morph/verb.hpp"

namespace latin::morph {
namespace {

using Words = std::vector<std::string>;
using Rows = std::vector<Words>;

// Builds the Verb for a set of principal parts. If verb refuses, it records a non-fatal failure
// showing the refusal's numeric value and returns a default Verb, so the calling loop goes on and
// fails at its own assertion.
Verb verbOfParts(const VerbEnunciado& e) {
    const auto result = verb(e);
    if (const auto* refusal = std::get_if<VerbRefusal>(&result))
        ADD_FAILURE() << e.first << " refused: " << static_cast<int>(*refusal);
    return std::get_if<Verb>(&result) ? std::get<Verb>(result) : Verb{};
}

// Flattens a cell into the spellings of its forms in order, so the order of variants, usual
// spelling first, is part of what each case checks.
Words spellings(const Cell& cell) {
    Words out;
    for (const Form& f : cell.forms) out.push_back(f.spelling());
    return out;
}

// A VerbForm is kind, tense and voice. The gerund is filed as present active and the gerundive as
// future passive. The two supines are told apart only by voice: kSupine, active, gives AMATUM, and
// kSupineU, passive, gives AMATU.
constexpr VerbForm kInfPresAct{NonPersonal::Infinitive, Tense::Present, Voice::Active};
constexpr VerbForm kInfPerfAct{NonPersonal::Infinitive, Tense::Perfect, Voice::Active};
constexpr VerbForm kInfFutAct{NonPersonal::Infinitive, Tense::Future, Voice::Active};
constexpr VerbForm kInfFutPas{NonPersonal::Infinitive, Tense::Future, Voice::Passive};
constexpr VerbForm kInfPresPas{NonPersonal::Infinitive, Tense::Present, Voice::Passive};
constexpr VerbForm kInfPerfPas{NonPersonal::Infinitive, Tense::Perfect, Voice::Passive};
constexpr VerbForm kPartPres{NonPersonal::Participle, Tense::Present, Voice::Active};
constexpr VerbForm kPartPerf{NonPersonal::Participle, Tense::Perfect, Voice::Passive};
constexpr VerbForm kPartFut{NonPersonal::Participle, Tense::Future, Voice::Active};
constexpr VerbForm kGerund{NonPersonal::Gerund, Tense::Present, Voice::Active};
constexpr VerbForm kGerundive{NonPersonal::Gerundive, Tense::Future, Voice::Passive};
constexpr VerbForm kSupine{NonPersonal::Supine, Tense::Present, Voice::Active};
constexpr VerbForm kSupineU{NonPersonal::Supine, Tense::Present, Voice::Passive};

// Principal parts as a dictionary gives them. Deponents and sum and its like have four parts and
// no supine. kEo's perfect carries two alternatives split by " / ", which is why its perfect
// infinitive lists both IISSE and IVISSE.
const VerbEnunciado kAmo{"amo", "amas", "amare", "amavi", "amatum"};
const VerbEnunciado kMoneo{"moneo", "mones", "monere", "monui", "monitum"};
const VerbEnunciado kLego{"lego", "legis", "legere", "legi", "lectum"};
const VerbEnunciado kCapio{"capio", "capis", "capere", "cepi", "captum"};
const VerbEnunciado kAudio{"audio", "audis", "audire", "audivi", "auditum"};
const VerbEnunciado kFacio{"facio", "facis", "facere", "feci", "factum"};
const VerbEnunciado kPatior{"patior", "pateris", "pati", "passus sum"};
const VerbEnunciado kSum{"sum", "es", "esse", "fui"};
const VerbEnunciado kAbsum{"absum", "abes", "abesse", "afui"};
const VerbEnunciado kPossum{"possum", "potes", "posse", "potui"};
const VerbEnunciado kVolo{"volo", "vis", "velle", "volui"};
const VerbEnunciado kFero{"fero", "fers", "ferre", "tuli", "latum"};
const VerbEnunciado kEo{"eo", "is", "ire", "ii / ivi", "itum"};
const VerbEnunciado kAbeo{"abeo", "abis", "abire", "abii", "abitum"};
const VerbEnunciado kFio{"fio", "fis", "fieri", "factus sum"};
const VerbEnunciado kEdo{"edo", "edis", "edere", "edi", "esum"};
const VerbEnunciado kMorior{"morior", "moreris", "mori", "mortuus sum"};
const VerbEnunciado kEmorior{"emorior", "emoreris", "emori", "emortuus sum"};
const VerbEnunciado kObruo{"obruo", "obruis", "obruere", "obrui", "obrutum"};
const VerbEnunciado kInstruo{"instruo", "instruis", "instruere", "instruxi", "instructum"};
const VerbEnunciado kGlorior{"glorior", "gloriaris", "gloriari", "gloriatus sum"};
const VerbEnunciado kPario{"pario", "paris", "parere", "peperi", "partum"};

// One expected paradigm, one list of spellings per row in the order nonPersonal returns them.
// Infinitives and supines have one row. Present participles have two, nominative then genitive.
// Perfect and future participles, the gerundive and compound infinitives have three, masculine,
// feminine, neuter. The gerund has four, the last two both ending in -ndo.
struct NpCase {
    const VerbEnunciado* verb;
    VerbForm form;
    Rows rows;
};

// Besides the regular conjugations, some rows take forms from another verb: facio's present
// passive infinitive is FIERI, and fio's present active is FACERE with participle FACIENS. edo's
// present infinitive lists ESSE before EDERE. The future active infinitive of sum adds FORE as a
// third variant in every gender row.
TEST(NonPersonal, FormsOfEveryConjugationAndIrregularVerb) {
    const NpCase cases[] = {
        {&kAmo, kInfPresAct, {{"AMARE"}}},
        {&kMoneo, kInfPresAct, {{"MONERE"}}},
        {&kLego, kInfPresAct, {{"LEGERE"}}},
        {&kCapio, kInfPresAct, {{"CAPERE"}}},
        {&kAudio, kInfPresAct, {{"AUDIRE"}}},
        {&kAmo, kInfPresPas, {{"AMARI"}}},
        {&kLego, kInfPresPas, {{"LEGI"}}},
        {&kCapio, kInfPresPas, {{"CAPI"}}},
        {&kAudio, kInfPresPas, {{"AUDIRI"}}},
        {&kFacio, kInfPresPas, {{"FIERI"}}},
        {&kPatior, kInfPresPas, {{"PATI"}}},
        {&kAmo, kInfPerfAct, {{"AMAVISSE"}}},
        {&kAmo,
         kInfPerfPas,
         {{"AMATUM ESSE", "AMATUM FUISSE"},
          {"AMATAM ESSE", "AMATAM FUISSE"},
          {"AMATUM ESSE", "AMATUM FUISSE"}}},
        {&kAmo,
         kInfFutAct,
         {{"AMATURUM ESSE", "AMATURUM FUISSE"},
          {"AMATURAM ESSE", "AMATURAM FUISSE"},
          {"AMATURUM ESSE", "AMATURUM FUISSE"}}},
        {&kAmo, kPartPres, {{"AMANS"}, {"AMANTIS"}}},
        {&kMoneo, kPartPres, {{"MONENS"}, {"MONENTIS"}}},
        {&kCapio, kPartPres, {{"CAPIENS"}, {"CAPIENTIS"}}},
        {&kAudio, kPartPres, {{"AUDIENS"}, {"AUDIENTIS"}}},
        {&kAmo, kPartPerf, {{"AMATUS"}, {"AMATA"}, {"AMATUM"}}},
        {&kAmo, kPartFut, {{"AMATURUS"}, {"AMATURA"}, {"AMATURUM"}}},
        {&kAmo, kGerund, {{"AMANDUM"}, {"AMANDI"}, {"AMANDO"}, {"AMANDO"}}},
        {&kLego, kGerund, {{"LEGENDUM"}, {"LEGENDI"}, {"LEGENDO"}, {"LEGENDO"}}},
        {&kAudio, kGerundive, {{"AUDIENDUS"}, {"AUDIENDA"}, {"AUDIENDUM"}}},
        {&kAmo, kSupine, {{"AMATUM"}}},
        {&kAmo, kSupineU, {{"AMATU"}}},
        {&kSum, kInfPresAct, {{"ESSE"}}},
        {&kSum, kInfPerfAct, {{"FUISSE"}}},
        {&kSum, kPartFut, {{"FUTURUS"}, {"FUTURA"}, {"FUTURUM"}}},
        {&kAbsum, kInfPresAct, {{"ABESSE"}}},
        {&kAbsum, kPartPres, {{"ABSENS"}, {"ABSENTIS"}}},
        {&kPossum, kInfPresAct, {{"POSSE"}}},
        {&kPossum, kPartPres, {{"POTENS"}, {"POTENTIS"}}},
        {&kVolo, kInfPresAct, {{"VELLE"}}},
        {&kVolo, kPartPres, {{"VOLENS"}, {"VOLENTIS"}}},
        {&kFero, kInfPresAct, {{"FERRE"}}},
        {&kFero, kInfPresPas, {{"FERRI"}}},
        {&kFero, kPartPres, {{"FERENS"}, {"FERENTIS"}}},
        {&kEo, kInfPresAct, {{"IRE"}}},
        {&kEo, kInfPerfAct, {{"IISSE", "IVISSE"}}},
        {&kEo, kPartPres, {{"IENS"}, {"EUNTIS"}}},
        {&kEo, kGerund, {{"EUNDUM"}, {"EUNDI"}, {"EUNDO"}, {"EUNDO"}}},
        {&kAbeo, kInfPresAct, {{"ABIRE"}}},
        {&kAbeo, kPartPres, {{"ABIENS"}, {"ABEUNTIS"}}},
        {&kFio, kInfPresPas, {{"FIERI"}}},
        {&kFio, kInfPresAct, {{"FACERE"}}},
        {&kFio, kPartPres, {{"FACIENS"}, {"FACIENTIS"}}},
        {&kEdo, kInfPresAct, {{"ESSE", "EDERE"}}},
        {&kEdo, kInfPresPas, {{"EDI"}}},
        {&kEdo, kSupine, {{"ESUM"}}},
        // The future passive infinitive is the supine with iri, one form for every gender.
        {&kAmo, kInfFutPas, {{"AMATUM IRI"}}},
        {&kEo, kInfFutPas, {{"ITUM IRI"}}},
        {&kSum,
         kInfFutAct,
         {{"FUTURUM ESSE", "FUTURUM FUISSE", "FORE"},
          {"FUTURAM ESSE", "FUTURAM FUISSE", "FORE"},
          {"FUTURUM ESSE", "FUTURUM FUISSE", "FORE"}}},
        // Future participles not built on the supine, their compounds, and instruo and
        // glorior, which end like ruo and orior but keep their supine.
        {&kMorior, kPartFut, {{"MORITURUS"}, {"MORITURA"}, {"MORITURUM"}}},
        {&kEmorior, kPartFut, {{"EMORITURUS"}, {"EMORITURA"}, {"EMORITURUM"}}},
        {&kPario, kPartFut, {{"PARITURUS"}, {"PARITURA"}, {"PARITURUM"}}},
        {&kObruo, kPartFut, {{"OBRUITURUS"}, {"OBRUITURA"}, {"OBRUITURUM"}}},
        {&kInstruo, kPartFut, {{"INSTRUCTURUS"}, {"INSTRUCTURA"}, {"INSTRUCTURUM"}}},
        {&kGlorior, kPartFut, {{"GLORIATURUS"}, {"GLORIATURA"}, {"GLORIATURUM"}}},
        {&kMorior,
         kInfFutAct,
         {{"MORITURUM ESSE", "MORITURUM FUISSE"},
          {"MORITURAM ESSE", "MORITURAM FUISSE"},
          {"MORITURUM ESSE", "MORITURUM FUISSE"}}},
        {&kMorior, kPartPerf, {{"MORTUUS"}, {"MORTUA"}, {"MORTUUM"}}},
    };
    // Each case builds its verb afresh, asks for the form and flattens every cell. ASSERT_NE stops
    // the test when nonPersonal refuses instead of giving forms. The failure message prints the
    // form's kind and tense as integers.
    for (const NpCase& c : cases) {
        const Verb v = verbOfParts(*c.verb);
        const auto result = nonPersonal(v, c.form);
        const auto* forms = std::get_if<NonPersonalForms>(&result);
        ASSERT_NE(forms, nullptr) << c.verb->first;
        Rows rows;
        for (const Cell& cell : forms->rows) rows.push_back(spellings(cell));
        EXPECT_EQ(rows, c.rows) << c.verb->first << " " << static_cast<int>(c.form.kind) << " "
                                << static_cast<int>(c.form.tense);
    }
}

// Each row expects one specific NonPersonalRefusal, so a verb refused for the wrong reason fails
// as well as one not refused.
TEST(NonPersonal, RefusalsAndBorrowedForms) {
    struct Refused {
        const VerbEnunciado* verb;
        VerbForm form;
        NonPersonalRefusal refusal;
    };
    // audeo's fourth part is passive in form, ausus sum. Its present passive infinitive and its
    // perfect active infinitive are each refused with their own semideponent reason.
    const VerbEnunciado audeo{"audeo", "audes", "audere", "ausus sum"};
    const Refused cases[] = {
        {&kSum, kGerund, NonPersonalRefusal::NoGerund},
        {&kSum, kPartPres, NonPersonalRefusal::NoPresentParticiple},
        {&kAbsum, kPartFut, NonPersonalRefusal::NoFutureParticiple},
        {&kVolo, kInfPresPas, NonPersonalRefusal::NoPassive},
        {&kPossum, kInfFutAct, NonPersonalRefusal::NoFutureInfinitive},
        {&kPossum, kSupine, NonPersonalRefusal::NoSupine},
        {&audeo, kInfPresPas, NonPersonalRefusal::SemideponentPresentPassive},
        {&kPatior, kInfPresAct, NonPersonalRefusal::DeponentActive},
        {&kPatior, kInfPerfAct, NonPersonalRefusal::DeponentActive},
        {&audeo, kInfPerfAct, NonPersonalRefusal::SemideponentPerfectActive},
    };
    for (const Refused& c : cases) {
        const auto result = nonPersonal(verbOfParts(*c.verb), c.form);
        const auto* refusal = std::get_if<NonPersonalRefusal>(&result);
        ASSERT_NE(refusal, nullptr) << c.verb->first;
        EXPECT_EQ(*refusal, c.refusal) << c.verb->first;
    }
    // The defective verbs: odi has the forms of its perfect and future (odisse, osurus), an
    // impersonal verb its present and perfect infinitives only.
    const Verb odi = *defectiveVerb("Odi");
    EXPECT_EQ(spellings(std::get<NonPersonalForms>(nonPersonal(odi, kInfPerfAct)).rows.at(0)),
              Words{"ODISSE"});
    EXPECT_EQ(spellings(std::get<NonPersonalForms>(nonPersonal(odi, kPartFut)).rows.at(0)),
              Words{"OSURUS"});
    // licet has a perfect infinitive, LICUISSE, but is refused both the future participle and the
    // future infinitive.
    const Verb licet = *defectiveVerb("Licet");
    EXPECT_EQ(spellings(std::get<NonPersonalForms>(nonPersonal(licet, kInfPerfAct)).rows.at(0)),
              Words{"LICUISSE"});
    EXPECT_EQ(std::get<NonPersonalRefusal>(nonPersonal(licet, kPartFut)),
              NonPersonalRefusal::NoFutureParticiple);
    EXPECT_EQ(std::get<NonPersonalRefusal>(nonPersonal(licet, kInfFutAct)),
              NonPersonalRefusal::NoFutureInfinitive);
    // fio's perfect participle is flagged borrowed, while its present passive infinitive fieri is
    // not.
    const auto fio = nonPersonal(verbOfParts(kFio), kPartPerf);
    EXPECT_TRUE(std::get<NonPersonalForms>(fio).borrowed);
    const auto fieri = nonPersonal(verbOfParts(kFio), kInfPresPas);
    EXPECT_FALSE(std::get<NonPersonalForms>(fieri).borrowed);
}

// declineNonPersonal returns something testable as a boolean, and its cells are read by case,
// number and gender. The present participle declines in the third declension: neuter nominative
// singular AMANS, ablative singular AMANTI before AMANTE, neuter plural AMANTIA.
TEST(NonPersonal, ParticiplesDeclineAsAdjectives) {
    const auto amans = declineNonPersonal(verbOfParts(kAmo), kPartPres);
    ASSERT_TRUE(amans);
    EXPECT_EQ(spellings(amans->at(Case::Nominative, Number::Singular, Gender::Neuter)),
              Words{"AMANS"});
    EXPECT_EQ(spellings(amans->at(Case::Accusative, Number::Singular, Gender::Masculine)),
              Words{"AMANTEM"});
    EXPECT_EQ(spellings(amans->at(Case::Ablative, Number::Singular, Gender::Feminine)),
              (Words{"AMANTI", "AMANTE"}));
    EXPECT_EQ(spellings(amans->at(Case::Nominative, Number::Plural, Gender::Neuter)),
              Words{"AMANTIA"});
    EXPECT_EQ(spellings(amans->at(Case::Genitive, Number::Plural, Gender::Masculine)),
              Words{"AMANTIUM"});
    // eo's participle declines on the stem of its genitive EUNTIS, not of its nominative IENS.
    const auto euntis = declineNonPersonal(verbOfParts(kEo), kPartPres);
    ASSERT_TRUE(euntis);
    EXPECT_EQ(spellings(euntis->at(Case::Dative, Number::Plural, Gender::Masculine)),
              Words{"EUNTIBUS"});

    // The future participle declines in the first and second declensions. Each form keeps its
    // pieces apart: the masculine vocative singular splits into stem AMAT, sign UR and ending E.
    const auto amaturus = declineNonPersonal(verbOfParts(kAmo), kPartFut);
    ASSERT_TRUE(amaturus);
    EXPECT_EQ(spellings(amaturus->at(Case::Genitive, Number::Plural, Gender::Feminine)),
              Words{"AMATURARUM"});
    const Form& pieces = amaturus->at(Case::Vocative, Number::Singular, Gender::Masculine).forms[0];
    EXPECT_EQ(pieces.piece(Slot::Stem), "AMAT");
    EXPECT_EQ(pieces.piece(Slot::Sign), "UR");
    EXPECT_EQ(pieces.piece(Slot::Ending), "E");

    // The gerundive declines like an adjective, giving LEGENDOS. The gerund gives nothing to
    // decline, and neither does sum's present participle, which sum lacks.
    const auto legendus = declineNonPersonal(verbOfParts(kLego), kGerundive);
    ASSERT_TRUE(legendus);
    EXPECT_EQ(spellings(legendus->at(Case::Accusative, Number::Plural, Gender::Masculine)),
              Words{"LEGENDOS"});
    EXPECT_FALSE(declineNonPersonal(verbOfParts(kAmo), kGerund));
    EXPECT_FALSE(declineNonPersonal(verbOfParts(kSum), kPartPres));
}

}  // namespace
}  // namespace latin::morph
