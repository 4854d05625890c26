// How the verb screens write the grammar's forms: the pieces between hyphens,
// a variant beside its form, the blanks that line up a compound's sum, the
// mark of a person a verb lacks, and the captions of stems and classes.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "core/present/verbal.hpp"
#include "morph/conjugate.hpp"

namespace latin::present {
namespace {

// A refused enunciado is recorded as a failure, but a default-constructed Verb is still returned
// so the remaining checks in the test run.
morph::Verb verbOfParts(const morph::VerbEnunciado& e) {
    const auto v = morph::verb(e);
    EXPECT_TRUE(std::holds_alternative<morph::Verb>(v)) << e.first;
    return std::holds_alternative<morph::Verb>(v) ? std::get<morph::Verb>(v) : morph::Verb{};
}

// construction defaults to Simple, so only the periphrastic row passes it. person indexes
// forms->persons; the rows use 0 for the first person singular and 5 for the third plural.
std::string written(const morph::VerbEnunciado& e, const TenseKey& key, std::size_t person,
                    morph::Construction construction = morph::Construction::Simple) {
    const morph::Verb v = verbOfParts(e);
    const auto c = morph::conjugate(v, key, construction);
    const auto* forms = std::get_if<morph::PersonForms>(&c);
    // When conjugate yields something other than PersonForms, the literal "refused" is returned so
    // the mismatch shows in the failure output.
    if (!forms) return "refused";
    return personCell(v, forms->persons[person], person, key, construction);
}

// Each case pairs a principal-parts enunciado, a tense key, a person and the exact cell text.
// Doubled and trailing spaces are part of what is compared.
TEST(VerbalPresent, CellsAsTheScreensWriteThem) {
    const morph::VerbEnunciado amo{"amo", "amas", "amare", "amavi", "amatum"};
    const morph::VerbEnunciado lego{"lego", "legis", "legere", "legi", "lectum"};
    const morph::VerbEnunciado absum{"absum", "abes", "abesse", "afui"};
    const morph::VerbEnunciado eo{"eo", "is", "ire", "ii / ivi", "itum"};
    const morph::VerbEnunciado edo{"edo", "edis", "edere", "edi", "esum"};
    // The rows for the first person of the compound perfect and the periphrastic build their
    // expected text with these nine blanks between the participle's endings and SUM.
    const std::string nine(9, ' ');
    // This local struct hides the grammatical Case within this test body; none of these rows need
    // it.
    struct Case {
        const morph::VerbEnunciado* verb;
        TenseKey key;
        std::size_t person;
        std::string cell;
        // The default lets every row but the periphrastic one leave construction out.
        morph::Construction construction = morph::Construction::Simple;
    };
    // Verb pointers keep the rows short while several rows share one enunciado.
    const Case cases[] = {
        {&amo, {Tense::Imperfect, Mood::Indicative, Voice::Active}, 0, "AMA-BA-M"},
        {&amo, {Tense::Present, Mood::Indicative, Voice::Active}, 0, "AM--O"},
        {&amo, {Tense::Present, Mood::Indicative, Voice::Passive}, 1, "AMA--RIS (RE)"},
        {&amo, {Tense::Perfect, Mood::Indicative, Voice::Active}, 5, "AMAV-ERUNT  (-ERE)"},
        {&amo, {Tense::FuturePerfect, Mood::Indicative, Voice::Active}, 0, "AMAV-ER -O"},
        // A person the verb lacks: the first conjugation's imperative lines up
        // one blank further.
        {&amo, {Tense::Present, Mood::Imperative, Voice::Active}, 0, "    -"},
        {&lego, {Tense::Present, Mood::Imperative, Voice::Active}, 0, "   -"},
        // The participle's endings, then sum in a column.
        {&amo, {Tense::Perfect, Mood::Indicative, Voice::Passive}, 0, "AMAT-US, -A" + nine + "SUM"},
        {&amo, {Tense::Perfect, Mood::Indicative, Voice::Passive}, 2, "AMAT-US, -A, -UM  EST"},
        {&amo, {Tense::Perfect, Mood::Indicative, Voice::Passive}, 5, "AMAT-I,  -AE, -A   SUNT"},
        {&amo,
         {Tense::Present, Mood::Indicative, Voice::Active},
         0,
         "AMAT-UR-US, -A" + nine + "SUM",
         morph::Construction::Periphrastic},
        // Irregular forms whole, a compound in proper case, a variant in
        // brackets, the missing person a bare mark.
        {&absum, {Tense::Present, Mood::Indicative, Voice::Active}, 2, "Abest"},
        {&edo, {Tense::Present, Mood::Indicative, Voice::Active}, 2, "EST (EDIT)"},
        {&edo, {Tense::Present, Mood::Imperative, Voice::Active}, 0, "-"},
        // Two perfect stems, each written whole.
        {&eo, {Tense::Perfect, Mood::Indicative, Voice::Active}, 0, "I-I / IV-I"},
        // Eo's impersonal passive leaves the other persons blank.
        {&eo, {Tense::Present, Mood::Indicative, Voice::Passive}, 2, "I-TUR"},
        {&eo, {Tense::Present, Mood::Indicative, Voice::Passive}, 0, ""},
    };
    // The message adds the expected cell to the verb's first part, since many rows share a verb.
    for (const auto& c : cases)
        EXPECT_EQ(written(*c.verb, c.key, c.person, c.construction), c.cell)
            << c.verb->first << " " << c.cell;
}

// Each stem caption is checked for a regular verb and for the special cases. sum's present stem is
// the constant kVariableStem. hortor's perfect stem is kNoStem. eo and adsum have two stems, and
// each is written with its own layout.
TEST(VerbalPresent, StemAndClassCaptions) {
    const auto amo = verbOfParts({"amo", "amas", "amare", "amavi", "amatum"});
    EXPECT_EQ(presentStemCaption(amo), "AMA-");
    EXPECT_EQ(perfectStemCaption(amo), "AMAV-");
    EXPECT_EQ(supineStemCaption(amo), "AMAT-");
    const auto sum = verbOfParts({"sum", "es", "esse", "fui"});
    EXPECT_EQ(presentStemCaption(sum), kVariableStem);
    EXPECT_EQ(supineStemCaption(sum), "FUT-");
    const auto hortor = verbOfParts({"hortor", "hortaris", "hortari", "hortatus sum"});
    EXPECT_EQ(perfectStemCaption(hortor), kNoStem);
    const auto eo = verbOfParts({"eo", "is", "ire", "ii / ivi", "itum"});
    EXPECT_EQ(presentStemCaption(eo), "E- /I-");
    EXPECT_EQ(perfectStemCaption(eo), "(IV-)   I-");
    const auto adsum = verbOfParts({"adsum", "ades", "adesse", "adfui / affui"});
    EXPECT_EQ(perfectStemCaption(adsum), "ADFU- / AFFU-");

    using morph::Conjugation;
    using morph::EntryClass;
    using morph::Stage;
    // classCaptions takes an entry class, a conjugation, two flags and a stage; the test checks
    // how these combinations change the caption text.
    EXPECT_EQ(classCaptions(EntryClass::Active, Conjugation::ThirdIo, false, false, Stage::Seguir)
                  .conjugacion,
              "Verbo REGULAR de la CONJUGACIÓN MIXTA");
    EXPECT_EQ(classCaptions(EntryClass::Deponent, Conjugation::Third, true, false, Stage::Seguir)
                  .conjugacion,
              "Verbo DEPONENTE de la 3ª CONJUGACIÓN");
    // The two calls differ only in Stage: Typing yields "-  -", while Seguir yields " - - ".
    EXPECT_EQ(
        classCaptions(EntryClass::Active, Conjugation::Third, false, true, Stage::Typing).vocal,
        "-  -");
    EXPECT_EQ(
        classCaptions(EntryClass::Active, Conjugation::Third, false, true, Stage::Seguir).vocal,
        " - - ");
}

// tenseRefusalText returns a message together with flags for what the screen does besides:
// selectsActiva for facio's missing infectum passive, and for the periphrastic imperative,
// clearsTranslation set and keepsForms unset.
TEST(VerbalPresent, RefusalsAndWhatTheScreenDoesBesides) {
    const auto volo = verbOfParts({"volo", "vis", "velle", "volui"});
    EXPECT_EQ(tenseRefusalText(volo, morph::TenseRefusal::NoImperative).message,
              "El verbo VOLO no tiene formas del modo IMPERATIVO");
    const auto facio = verbOfParts({"facio", "facis", "facere", "feci", "factum"});
    const auto facioRefusal = tenseRefusalText(facio, morph::TenseRefusal::FacioInfectumPassive);
    EXPECT_EQ(facioRefusal.message,
              "El verbo 'FACIO' no tiene FORMAS DE INFECTUM PASIVAS, en su lugar utiliza las "
              "formas del verbo deponente 'FIO'");
    EXPECT_TRUE(facioRefusal.selectsActiva);
    const auto imperative = tenseRefusalText(facio, morph::TenseRefusal::PeriphrasticImperative);
    EXPECT_TRUE(imperative.clearsTranslation);
    EXPECT_FALSE(imperative.keepsForms);
}

// For the deponent hortor, a passive key resolves to a Lesson source under the active key of the
// same tense and mood. fio's present yields a text directly. fio's perfect passive keeps its own
// key, and eo's perfect passive has a translation of its own from ownTranslation.
TEST(VerbalPresent, TranslationsOfTheirOwn) {
    const auto hortor = verbOfParts({"hortor", "hortaris", "hortari", "hortatus sum"});
    const TenseKey passive{Tense::Imperfect, Mood::Indicative, Voice::Passive};
    const auto deponent = translationSource(hortor, passive);
    EXPECT_EQ(deponent.kind, TranslationSource::Kind::Lesson);
    EXPECT_EQ(deponent.key, (TenseKey{Tense::Imperfect, Mood::Indicative, Voice::Active}));
    const auto fio = verbOfParts({"fio", "fis", "fieri", "factus sum"});
    EXPECT_EQ(translationSource(fio, {Tense::Present, Mood::Indicative, Voice::Active}).text,
              "Yo soy hecho / Llego a ser");
    // Factus sum: passive in meaning as in form.
    const TenseKey perfect{Tense::Perfect, Mood::Indicative, Voice::Passive};
    EXPECT_EQ(translationSource(fio, perfect).key, perfect);
    const auto eo = verbOfParts({"eo", "is", "ire", "ii / ivi", "itum"});
    EXPECT_EQ(ownTranslation(eo, perfect, morph::Construction::Simple), "Se fue / Se ha ido");
}

}  // namespace
}  // namespace latin::present
