// Conjugating verbs: each case is a verb, a tense and a person, and the words a
// grammar book (and Whitaker's Words, as a second opinion) gives for it, the
// usual one first; the refusals are the grammar's own (a deponent has no
// active, volo no imperative), and what a verb has drives the screens.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "morph/conjugate.hpp"
#include "morph/verb.hpp"

namespace latin::morph {
namespace {

using Words = std::vector<std::string>;

// Analyses the enunciado and, on a refusal, records a non-fatal failure naming the verb and the
// refusal's number, then returns a default Verb so the loop carries on to its own checks instead
// of stopping at the helper.
Verb verbOfParts(const VerbEnunciado& e) {
    const auto result = verb(e);
    if (const auto* refusal = std::get_if<VerbRefusal>(&result))
        ADD_FAILURE() << e.first << " refused: " << static_cast<int>(*refusal);
    // The Verb is returned by value, so each case works on its own analysis and no case can change
    // what another sees.
    return std::get_if<Verb>(&result) ? std::get<Verb>(result) : Verb{};
}

// Flattens a cell into its spellings in the cell's own order, so an expectation must list the
// usual form first and its variants after, as the tables below do.
Words spellings(const Cell& cell) {
    Words out;
    for (const Form& f : cell.forms) out.push_back(f.spelling());
    return out;
}

// Short aliases that keep each row of the tables on one line; a TenseKey is written as tense,
// mood, voice in that order.
constexpr auto Pres = Tense::Present;
constexpr auto Impf = Tense::Imperfect;
constexpr auto Fut = Tense::Future;
constexpr auto Perf = Tense::Perfect;
constexpr auto Plup = Tense::Pluperfect;
constexpr auto FutP = Tense::FuturePerfect;
constexpr auto Ind = Mood::Indicative;
constexpr auto Subj = Mood::Subjunctive;
constexpr auto Imp = Mood::Imperative;
constexpr auto Act = Voice::Active;
constexpr auto Pas = Voice::Passive;

// Regular verbs are given all five parts; the supine part is the one the perfect passive and the
// periphrastic active are built on.
const VerbEnunciado kAmo{"amo", "amas", "amare", "amavi", "amatum"};
const VerbEnunciado kMoneo{"moneo", "mones", "monere", "monui", "monitum"};
const VerbEnunciado kLego{"lego", "legis", "legere", "legi", "lectum"};
const VerbEnunciado kCapio{"capio", "capis", "capere", "cepi", "captum"};
const VerbEnunciado kAudio{"audio", "audis", "audire", "audivi", "auditum"};
// Deponents have four parts, the last being the participle with sum, so their perfect passive
// comes from that participle rather than from a fifth part.
const VerbEnunciado kHortor{"hortor", "hortaris", "hortari", "hortatus sum"};
const VerbEnunciado kSequor{"sequor", "sequeris", "sequi", "secutus sum"};
const VerbEnunciado kPatior{"patior", "pateris", "pati", "passus sum"};
const VerbEnunciado kAudeo{"audeo", "audes", "audere", "ausus sum"};
const VerbEnunciado kDico{"dico", "dicis", "dicere", "dixi", "dictum"};
const VerbEnunciado kFacio{"facio", "facis", "facere", "feci", "factum"};
// Verbs given no supine part, such as sum and its compounds, volo and its family, are the ones
// expected to refuse a passive below.
const VerbEnunciado kSum{"sum", "es", "esse", "fui"};
// Two perfects joined by " / " give two forms in one cell: the perfect indicative first person
// below expects ADFUI then AFFUI.
const VerbEnunciado kAdsum{"adsum", "ades", "adesse", "adfui / affui"};
const VerbEnunciado kPossum{"possum", "potes", "posse", "potui"};
const VerbEnunciado kProsum{"prosum", "prodes", "prodesse", "profui"};
const VerbEnunciado kVolo{"volo", "vis", "velle", "volui"};
const VerbEnunciado kNolo{"nolo", "nonvis", "nolle", "nolui"};
const VerbEnunciado kMalo{"malo", "mavis", "malle", "malui"};
const VerbEnunciado kFero{"fero", "fers", "ferre", "tuli", "latum"};
const VerbEnunciado kAffero{"affero", "affers", "afferre", "attuli", "allatum"};
// The same " / " rule gives eo's perfect as II then IVI, in the order typed.
const VerbEnunciado kEo{"eo", "is", "ire", "ii / ivi", "itum"};
const VerbEnunciado kRedeo{"redeo", "redis", "redire", "redii", "reditum"};
const VerbEnunciado kFio{"fio", "fis", "fieri", "factus sum"};
const VerbEnunciado kEdo{"edo", "edis", "edere", "edi", "esum"};
const VerbEnunciado kPario{"pario", "paris", "parere", "peperi", "partum"};

// One expected cell: a verb, a tense, one of the six persons and the forms, in order, that the
// cell must hold.
struct FormCase {
    const VerbEnunciado* verb;
    TenseKey key;
    std::size_t person;  // 0-2 singular, 3-5 plural
    // An empty list means the verb must answer with forms for the tense but leave this cell blank,
    // as amo's present imperative first person does, not refuse the tense.
    Words forms;         // empty: the verb has no form there
    // Defaults to Simple, so only the periphrastic table has to name its construction.
    Construction construction = Construction::Simple;
};

TEST(Conjugate, PersonalFormsOfEveryConjugation) {
    const FormCase cases[] = {
        {&kAmo, {Pres, Ind, Act}, 0, {"AMO"}},
        {&kAmo, {Impf, Subj, Pas}, 5, {"AMARENTUR"}},
        {&kAmo, {Pres, Ind, Pas}, 1, {"AMARIS", "AMARE"}},
        {&kAmo, {Perf, Ind, Act}, 5, {"AMAVERUNT", "AMAVERE"}},
        {&kAmo, {FutP, Ind, Act}, 0, {"AMAVERO"}},
        {&kAmo, {Plup, Subj, Act}, 3, {"AMAVISSEMUS"}},
        {&kAmo, {Fut, Imp, Act}, 5, {"AMANTO"}},
        {&kAmo, {Pres, Imp, Act}, 0, {}},
        {&kAmo, {Perf, Ind, Pas}, 0, {"AMATUS SUM"}},
        {&kAmo, {Perf, Ind, Pas}, 3, {"AMATI SUMUS"}},
        {&kAmo, {Plup, Subj, Pas}, 2, {"AMATUS ESSET"}},
        {&kMoneo, {Impf, Ind, Act}, 2, {"MONEBAT"}},
        {&kMoneo, {Pres, Subj, Act}, 0, {"MONEAM"}},
        {&kMoneo, {Fut, Ind, Pas}, 1, {"MONEBERIS", "MONEBERE"}},
        {&kLego, {Fut, Ind, Act}, 0, {"LEGAM"}},
        {&kLego, {Fut, Ind, Act}, 1, {"LEGES"}},
        {&kLego, {Pres, Ind, Act}, 5, {"LEGUNT"}},
        {&kLego, {Pres, Ind, Pas}, 1, {"LEGERIS", "LEGERE"}},
        {&kLego, {Impf, Subj, Pas}, 5, {"LEGERENTUR"}},
        {&kLego, {Pres, Imp, Act}, 1, {"LEGE"}},
        {&kDico, {Pres, Imp, Act}, 1, {"DIC"}},
        {&kCapio, {Pres, Ind, Act}, 5, {"CAPIUNT"}},
        {&kCapio, {Impf, Ind, Act}, 0, {"CAPIEBAM"}},
        {&kCapio, {Pres, Subj, Act}, 0, {"CAPIAM"}},
        {&kCapio, {Pres, Imp, Act}, 1, {"CAPE"}},
        {&kFacio, {Pres, Imp, Act}, 1, {"FAC"}},
        {&kAudio, {Fut, Ind, Act}, 0, {"AUDIAM"}},
        {&kAudio, {Pres, Ind, Act}, 5, {"AUDIUNT"}},
        {&kAudio, {Impf, Ind, Pas}, 5, {"AUDIEBANTUR"}},
        {&kAudio, {Perf, Subj, Act}, 2, {"AUDIVERIT"}},
        {&kHortor, {Pres, Ind, Pas}, 0, {"HORTOR"}},
        {&kHortor, {Perf, Ind, Pas}, 0, {"HORTATUS SUM"}},
        {&kSequor, {Impf, Ind, Pas}, 2, {"SEQUEBATUR"}},
        {&kPatior, {Pres, Ind, Pas}, 5, {"PATIUNTUR"}},
        {&kAudeo, {Pres, Ind, Act}, 0, {"AUDEO"}},
        {&kAudeo, {Perf, Ind, Pas}, 0, {"AUSUS SUM"}},
    };
    // Each case analyses its verb again through verbOfParts, so a refused enunciado shows up as a
    // failure for every case that uses it.
    for (const auto& c : cases) {
        const Verb v = verbOfParts(*c.verb);
        const Conjugated result = conjugate(v, c.key, c.construction);
        const auto* forms = std::get_if<PersonForms>(&result);
        // ASSERT stops the whole test at the first tense that is refused, printing the refusal as
        // a number, since the cell cannot be read from a refusal.
        ASSERT_TRUE(forms) << c.verb->first << " refused "
                           << static_cast<int>(std::get<TenseRefusal>(result));
        // The whole list is compared, so both the count and the order of variants count: amo's
        // present passive second person must give AMARIS before AMARE.
        EXPECT_EQ(spellings(forms->persons[c.person]), c.forms)
            << c.verb->first << " " << static_cast<int>(c.key.tense) << static_cast<int>(c.key.mood)
            << static_cast<int>(c.key.voice) << " person " << c.person;
    }
}

// Same loop as above, over the irregular verbs and their compounds; the compounds check that the
// prefix is kept on every form (ADEST, PRODEST, AFFERT, REDEUNT).
TEST(Conjugate, IrregularVerbsAndTheirCompounds) {
    const FormCase cases[] = {
        {&kSum, {Impf, Ind, Act}, 0, {"ERAM"}},
        {&kSum, {Fut, Imp, Act}, 1, {"ESTO"}},
        {&kSum, {Perf, Ind, Act}, 0, {"FUI"}},
        {&kAdsum, {Pres, Ind, Act}, 2, {"ADEST"}},
        {&kAdsum, {Perf, Ind, Act}, 0, {"ADFUI", "AFFUI"}},
        {&kPossum, {Impf, Subj, Act}, 0, {"POSSEM"}},
        {&kPossum, {Perf, Ind, Act}, 0, {"POTUI"}},
        {&kProsum, {Pres, Ind, Act}, 2, {"PRODEST"}},
        {&kVolo, {Pres, Ind, Act}, 2, {"VULT"}},
        {&kVolo, {Impf, Subj, Act}, 0, {"VELLEM"}},
        {&kNolo, {Pres, Imp, Act}, 1, {"NOLI"}},
        {&kMalo, {Pres, Ind, Act}, 1, {"MAVIS"}},
        {&kFero, {Pres, Ind, Act}, 2, {"FERT"}},
        {&kFero, {Pres, Ind, Pas}, 2, {"FERTUR"}},
        {&kFero, {Pres, Imp, Act}, 1, {"FER"}},
        {&kFero, {Perf, Ind, Act}, 0, {"TULI"}},
        {&kFero, {Perf, Ind, Pas}, 0, {"LATUS SUM"}},
        {&kAffero, {Pres, Ind, Act}, 2, {"AFFERT"}},
        {&kAffero, {Perf, Ind, Act}, 0, {"ATTULI"}},
        {&kEo, {Impf, Ind, Act}, 0, {"IBAM"}},
        {&kEo, {Fut, Ind, Act}, 0, {"IBO"}},
        {&kEo, {Perf, Ind, Act}, 0, {"II", "IVI"}},
        // Eo's passive is impersonal: itur, itum est.
        {&kEo, {Pres, Ind, Pas}, 2, {"ITUR"}},
        {&kEo, {Pres, Ind, Pas}, 0, {}},
        {&kEo, {Perf, Ind, Pas}, 2, {"ITUM EST"}},
        {&kEo, {Perf, Ind, Pas}, 5, {}},
        {&kRedeo, {Pres, Ind, Act}, 5, {"REDEUNT"}},
        {&kRedeo, {Perf, Ind, Act}, 0, {"REDII"}},
        {&kFio, {Pres, Ind, Act}, 2, {"FIT"}},
        {&kFio, {Fut, Imp, Act}, 1, {"FITO"}},
        {&kEdo, {Pres, Ind, Act}, 2, {"EST", "EDIT"}},
        {&kEdo, {Perf, Ind, Act}, 0, {"EDI"}},
        // Edo's passive is the third conjugation's.
        {&kEdo, {Pres, Ind, Pas}, 2, {"EDITUR"}},
    };
    for (const auto& c : cases) {
        const Verb v = verbOfParts(*c.verb);
        const Conjugated result = conjugate(v, c.key, c.construction);
        const auto* forms = std::get_if<PersonForms>(&result);
        ASSERT_TRUE(forms) << c.verb->first << " refused "
                           << static_cast<int>(std::get<TenseRefusal>(result));
        EXPECT_EQ(spellings(forms->persons[c.person]), c.forms)
            << c.verb->first << " " << static_cast<int>(c.key.tense) << static_cast<int>(c.key.mood)
            << static_cast<int>(c.key.voice) << " person " << c.person;
    }
}

// Active periphrastic forms are the participle in -urus with the tense of sum the key names;
// passive ones are the gerundive in -ndus with sum, e.g. audio, perfect indicative passive, first
// person, gives AUDIENDUS FUI.
TEST(Conjugate, PeriphrasticConjugation) {
    const FormCase cases[] = {
        {&kAmo, {Pres, Ind, Act}, 0, {"AMATURUS SUM"}, Construction::Periphrastic},
        {&kAmo, {Impf, Subj, Act}, 5, {"AMATURI ESSENT"}, Construction::Periphrastic},
        {&kAmo, {Pres, Ind, Pas}, 0, {"AMANDUS SUM"}, Construction::Periphrastic},
        {&kMoneo, {Pres, Ind, Pas}, 2, {"MONENDUS EST"}, Construction::Periphrastic},
        {&kLego, {Fut, Ind, Pas}, 0, {"LEGENDUS ERO"}, Construction::Periphrastic},
        {&kCapio, {Pres, Ind, Pas}, 0, {"CAPIENDUS SUM"}, Construction::Periphrastic},
        {&kAudio, {Perf, Ind, Pas}, 0, {"AUDIENDUS FUI"}, Construction::Periphrastic},
        {&kRedeo, {Pres, Ind, Pas}, 0, {"REDEUNDUS SUM"}, Construction::Periphrastic},
        // The future participle on its own stem, not the supine's (partum, pariturus).
        {&kPario, {Pres, Ind, Act}, 0, {"PARITURUS SUM"}, Construction::Periphrastic},
    };
    for (const auto& c : cases) {
        const Verb v = verbOfParts(*c.verb);
        const Conjugated result = conjugate(v, c.key, c.construction);
        const auto* forms = std::get_if<PersonForms>(&result);
        // Unlike the tables above, a refusal here is reported by verb only, without its number.
        ASSERT_TRUE(forms) << c.verb->first;
        EXPECT_EQ(spellings(forms->persons[c.person]), c.forms) << c.verb->first;
    }
}

// Each case names the exact refusal, not just that one occurs, since the screens word each refusal
// differently.
TEST(Conjugate, RefusalsAreTheGrammarsOwn) {
    struct RefusalCase {
        const VerbEnunciado* verb;
        TenseKey key;
        TenseRefusal refusal;
        Construction construction = Construction::Simple;
    };
    const RefusalCase cases[] = {
        {&kHortor, {Pres, Ind, Act}, TenseRefusal::DeponentActive},
        {&kAudeo, {Pres, Ind, Pas}, TenseRefusal::SemideponentInfectumPassive},
        {&kAudeo, {Perf, Ind, Act}, TenseRefusal::SemideponentPerfectumActive},
        {&kSum, {Pres, Ind, Pas}, TenseRefusal::NoPassive},
        {&kPossum, {Perf, Ind, Pas}, TenseRefusal::NoPassive},
        {&kVolo, {Pres, Imp, Act}, TenseRefusal::NoImperative},
        {&kMalo, {Pres, Ind, Pas}, TenseRefusal::IrregularNoPassive},
        {&kEo, {Pres, Imp, Pas}, TenseRefusal::NoPassiveImperative},
        {&kEdo, {Fut, Imp, Pas}, TenseRefusal::NoPassiveImperative},
        {&kFero, {Pres, Imp, Pas}, TenseRefusal::NoPassiveImperative},
        {&kFacio, {Pres, Ind, Pas}, TenseRefusal::FacioInfectumPassive},
        {&kAmo, {Pres, Imp, Act}, TenseRefusal::PeriphrasticImperative, Construction::Periphrastic},
    };
    for (const auto& c : cases) {
        // The verb is analysed inline; if analysis refused it, verbOfParts has already recorded
        // that and the default Verb is conjugated.
        const Conjugated result = conjugate(verbOfParts(*c.verb), c.key, c.construction);
        // ASSERT here, because reading the refusal from a PersonForms result would throw
        // bad_variant_access.
        ASSERT_TRUE(std::holds_alternative<TenseRefusal>(result)) << c.verb->first;
        EXPECT_EQ(std::get<TenseRefusal>(result), c.refusal) << c.verb->first;
    }
    // A verb without supine has no passive perfect: urgeo, ursi.
    const Verb urgeo =
        verbOf({"Urgeo", "Urges", "Urgere", "Ursi", ""}, Stems{{"URGE"}, {"URS"}, {}, true});
    // Called without a construction, so the default one applies; std::get throws if forms come
    // back instead of a refusal.
    EXPECT_EQ(std::get<TenseRefusal>(conjugate(urgeo, {Perf, Ind, Pas})), TenseRefusal::NoSupine);
}

// Which tenses each mood has, and which stem each key draws on; the periphrastic construction
// changes the stem for the same key.
TEST(Conjugate, MoodsTensesAndTheStemEachUses) {
    // The indicative has all six tenses, the future perfect among them.
    EXPECT_TRUE(moodHasTense(Ind, FutP));
    // The subjunctive has neither future nor future perfect.
    EXPECT_FALSE(moodHasTense(Subj, Fut));
    EXPECT_FALSE(moodHasTense(Subj, FutP));
    // The imperative has only present and future, so imperfect and perfect are both false.
    EXPECT_TRUE(moodHasTense(Imp, Fut));
    EXPECT_FALSE(moodHasTense(Imp, Impf));
    EXPECT_FALSE(moodHasTense(Imp, Perf));
    // The whole present system takes the present stem, in either voice.
    EXPECT_EQ(stemOf({Impf, Subj, Pas}), StemKind::Present);
    EXPECT_EQ(stemOf({Plup, Ind, Act}), StemKind::Perfect);
    // The pluperfect takes the perfect stem in the active but the supine stem in the passive,
    // where it is participle plus sum.
    EXPECT_EQ(stemOf({Plup, Ind, Pas}), StemKind::Supine);
    // In the periphrastic construction the active uses the supine stem (the -urus participle) and
    // the passive the present stem (the gerundive), even for a perfect key.
    EXPECT_EQ(stemOf({Pres, Ind, Act}, Construction::Periphrastic), StemKind::Supine);
    EXPECT_EQ(stemOf({Perf, Ind, Pas}, Construction::Periphrastic), StemKind::Present);
}

// Availability is per verb, not per tense: facio reports a passive and a passive imperative here
// although its present-system passive is refused with FacioInfectumPassive above.
TEST(Conjugate, WhatEachVerbHas) {
    struct Has {
        const VerbEnunciado* verb;
        // Four independent flags, checked separately so a failure names the one that differs.
        bool active, passive, imperative, passiveImperative;
    };
    const Has cases[] = {
        {&kAmo, true, true, true, true},    {&kHortor, false, true, true, true},
        {&kSum, true, false, true, false},  {&kVolo, true, false, false, false},
        {&kNolo, true, false, true, false}, {&kFero, true, true, true, false},
        {&kEo, true, true, true, false},    {&kEdo, true, true, true, false},
        {&kFacio, true, true, true, true},
    };
    for (const auto& c : cases) {
        const Availability a = available(verbOfParts(*c.verb));
        EXPECT_EQ(a.active, c.active) << c.verb->first;
        EXPECT_EQ(a.passive, c.passive) << c.verb->first;
        EXPECT_EQ(a.imperative, c.imperative) << c.verb->first;
        EXPECT_EQ(a.passiveImperative, c.passiveImperative) << c.verb->first;
    }
}

// Stems the pupil has not typed (or cut from parts too short) give no forms,
// never forms of bare endings, and no refusal either.
TEST(Conjugate, MissingStemsGiveNoForms) {
    // Parts capitalised as a pupil types them; each case below pairs these with stems that lack
    // one kind.
    const VerbEnunciado amo{"Amo", "Amas", "Amare", "Amavi", "Amatum"};
    struct Case {
        VerbEnunciado parts;
        Stems stems;
        TenseKey key;
        Construction construction = Construction::Simple;
    };
    // Each row leaves one stem list empty and asks for a tense that needs it: the present stem for
    // the present, imperfect and passive periphrastic, the perfect stem for the perfect and future
    // perfect, the supine for the perfect passive and active periphrastic.
    const Case cases[] = {
        {amo, {{}, {"AMAV"}, {"AMAT"}}, {Pres, Ind, Act}},
        {amo, {{}, {"AMAV"}, {"AMAT"}}, {Impf, Subj, Pas}},
        {amo, {{}, {"AMAV"}, {"AMAT"}}, {Pres, Ind, Pas}, Construction::Periphrastic},
        {amo, {{"AMA"}, {}, {"AMAT"}}, {Perf, Ind, Act}},
        {amo, {{"AMA"}, {}, {"AMAT"}}, {FutP, Ind, Act}},
        {amo, {{"AMA"}, {"AMAV"}, {}}, {Perf, Ind, Pas}},
        {amo, {{"AMA"}, {"AMAV"}, {}}, {Pres, Ind, Act}, Construction::Periphrastic},
        // A first part that names no conjugation.
        {{"Amat", "Amas", "Amare", "Amavi", "Amatum"},
         {{"AMA"}, {"AMAV"}, {"AMAT"}},
         {Pres, Ind, Act}},
    };
    // Every case must give PersonForms, never a refusal, and every one of the six cells must be
    // empty.
    for (const auto& c : cases) {
        // verbOf builds the verb from the given stems without cutting them from the parts, so the
        // empty list reaches conjugate as it is.
        const Conjugated r = conjugate(verbOf(c.parts, c.stems), c.key, c.construction);
        ASSERT_TRUE(std::holds_alternative<PersonForms>(r)) << c.parts.first;
        for (const Cell& cell : std::get<PersonForms>(r).persons)
            EXPECT_TRUE(cell.empty()) << c.parts.first;
    }
}

// stemFrom drops the given number of letters from the end and uppercases the rest, giving nothing
// when no letter would be left: Amatum less 2 is AMAT, but um less 2, the empty word, and Sum less
// 6 all give nothing.
TEST(Conjugate, CutsNeverPassTheStartOfAWord) {
    EXPECT_EQ(stemFrom("Amatum", 2), "AMAT");
    EXPECT_FALSE(stemFrom("um", 2));
    EXPECT_FALSE(stemFrom("", 2));
    EXPECT_FALSE(stemFrom("Sum", 6));
    // A deponent whose participle is too short to cut has no supine stem.
    const auto sequor =
        seguirStems(EntryClass::Deponent, {"Sequor", "Sequeris", "Sequi", "us Sum", "", false});
    // A SeguirStems result, not a refusal: a missing supine alone does not stop "&Seguir".
    ASSERT_TRUE(std::holds_alternative<SeguirStems>(sequor));
    EXPECT_EQ(std::get<SeguirStems>(sequor).stems.present, std::vector<std::string>{"SEQU"});
    EXPECT_TRUE(std::get<SeguirStems>(sequor).stems.supine.empty());
    // A first part shorter than two letters cuts nothing from the infinitive.
    const auto tiny = seguirStems(EntryClass::Deponent, {"r", "eris", "i", "Xus Sum", "", false});
    ASSERT_TRUE(std::holds_alternative<SeguirStems>(tiny));
    EXPECT_TRUE(std::get<SeguirStems>(tiny).stems.present.empty());
}

// The defective and impersonal verbs, which no enunciado of five parts names:
// each by its first part, with the forms the authors use.
TEST(Conjugate, DefectiveAndImpersonalVerbs) {
    // Defective verbs are named by their first part only, since defectiveVerb looks them up by it.
    struct Case {
        const char* first;
        TenseKey key;
        std::size_t person;
        Words forms;
    };
    // Empty lists mark persons the verb lacks inside a tense it has: aio has no first person
    // plural present, licet only the third singular.
    const Case cases[] = {
        {"Odi", {Perf, Ind, Act}, 0, {"ODI"}},
        {"Odi", {Plup, Ind, Act}, 2, {"ODERAT"}},
        {"Memini", {FutP, Ind, Act}, 0, {"MEMINERO"}},
        {"Memini", {Fut, Imp, Act}, 1, {"MEMENTO"}},
        {"Memini", {Fut, Imp, Act}, 4, {"MEMENTOTE"}},
        {"Coepi", {Perf, Ind, Act}, 2, {"COEPIT"}},
        {"Inquam", {Pres, Ind, Act}, 2, {"INQUIT"}},
        {"Inquam", {Pres, Ind, Act}, 5, {"INQUIUNT"}},
        {"Inquam", {Perf, Ind, Act}, 1, {"INQUISTI"}},
        {"Aio", {Pres, Ind, Act}, 5, {"AIUNT"}},
        {"Aio", {Impf, Ind, Act}, 2, {"AIEBAT"}},
        {"Aio", {Pres, Ind, Act}, 3, {}},
        {"Licet", {Pres, Ind, Act}, 2, {"LICET"}},
        {"Licet", {Impf, Subj, Act}, 2, {"LICERET"}},
        {"Licet", {Perf, Ind, Act}, 2, {"LICUIT"}},
        {"Licet", {Pres, Ind, Act}, 0, {}},
        {"Pudet", {Impf, Ind, Act}, 2, {"PUDEBAT"}},
        {"Paenitet", {Pres, Subj, Act}, 2, {"PAENITEAT"}},
    };
    // Each first part must be found, then the tense conjugated with the default construction and
    // the named cell compared in full.
    for (const auto& c : cases) {
        const auto v = defectiveVerb(c.first);
        ASSERT_TRUE(v) << c.first;
        const Conjugated result = conjugate(*v, c.key);
        const auto* forms = std::get_if<PersonForms>(&result);
        ASSERT_TRUE(forms) << c.first;
        EXPECT_EQ(spellings(forms->persons[c.person]), c.forms) << c.first << " " << c.person;
    }
    struct Refused {
        const char* first;
        TenseKey key;
        TenseRefusal refusal;
    };
    // Refusals a defective verb gives: odi and memini have no present system, coepi no passive
    // here, licet neither imperative nor passive.
    const Refused refused[] = {
        {"Odi", {Pres, Ind, Act}, TenseRefusal::DefectivePresentSystem},
        {"Memini", {Pres, Imp, Act}, TenseRefusal::DefectivePresentSystem},
        {"Coepi", {Perf, Ind, Pas}, TenseRefusal::NoPassive},
        {"Licet", {Pres, Imp, Act}, TenseRefusal::NoImperative},
        {"Licet", {Pres, Ind, Pas}, TenseRefusal::NoPassive},
    };
    for (const auto& r : refused) {
        const Conjugated result = conjugate(*defectiveVerb(r.first), r.key);
        ASSERT_TRUE(std::holds_alternative<TenseRefusal>(result)) << r.first;
        EXPECT_EQ(std::get<TenseRefusal>(result), r.refusal) << r.first;
    }
    // A verb with a five-part enunciado is not among the defective ones, so the lookup gives
    // nothing.
    EXPECT_FALSE(defectiveVerb("Amo"));
}

}  // namespace
}  // namespace latin::morph
