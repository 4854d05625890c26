#pragma once
// A verb decided once: from the principal parts a pupil types (or a
// dictionary entry writes out), one classifier gives the verb's group and
// conjugation and its three stems. Everything that conjugates a verb starts
// here.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace latin::morph {

// Up to five principal parts, as typed (each is trimmed and put in proper
// case before it is read).
struct VerbEnunciado {
    VerbEnunciado() = default;
    VerbEnunciado(std::string t1, std::string t2 = {}, std::string t3 = {}, std::string t4 = {},
                  std::string t5 = {}, bool fifthShown = true)
        : first(std::move(t1)),
          second(std::move(t2)),
          third(std::move(t3)),
          fourth(std::move(t4)),
          fifth(std::move(t5)),
          fifthShown(fifthShown) {}
    std::string first;   // 1st person singular present indicative
    std::string second;  // 2nd person singular present indicative
    std::string third;   // present infinitive
    std::string fourth;  // perfect, or participle + sum
    std::string fifth;   // supine
    // Whether the fifth part counts: a deponent's or an irregular verb's
    // enunciado has none, whatever its box holds.
    bool fifthShown = true;
};

// The groups the grammar conjugates each its own way.
enum class VerbGroup : std::uint8_t {
    Regular,       // amo, moneo, lego, capio, audio
    Deponent,      // hortor: passive forms, active meaning
    Semideponent,  // audeo, ausus sum: active infectum, passive perfectum
    Sum,           // sum and its compounds (absum, adsum ...), possum and prosum aside
    Possum,
    Prosum,
    Volo,
    Nolo,
    Malo,
    Fero,  // fero and its compounds (affero, confero ...)
    Eo,    // eo and its compounds (abeo, redeo ...)
    Fio,   // fio and its compounds: the passive of facio in the infectum
    Edo,   // edo, edi, esum: "comer"
    // The defective verbs (defective.tsv), which no enunciado of five parts names.
    PerfectOnly,  // odi, memini, coepi: the perfect system, with present meaning
    OwnForms,     // inquam, aio: the few forms the authors use
    Impersonal,   // licet, oportet, pudet: the third person singular
};

enum class Conjugation : std::uint8_t { None, First, Second, Third, ThirdIo, Fourth };

// A verb's stems, in capitals and without a hyphen (AMA, AMAV, AMAT). A stem
// with two spellings has both (ADFU, AFFU), the usual one first; none when
// the verb lacks it (a deponent's perfect stem) or has no one stem (the
// present of sum, possum, nolo, malo).
struct Stems {
    std::vector<std::string> present, perfect, supine;
    // The verb is known to have no supine (no perfect participle: no passive
    // of the perfect system), rather than its supine not being typed yet.
    bool noSupine = false;
    friend bool operator==(const Stems&, const Stems&) = default;
};

struct Verb {
    // The principal parts as analysed (proper case; a deponent's fourth part
    // "Hortatus sum" as "Hortatus Sum").
    VerbEnunciado parts;
    VerbGroup group = VerbGroup::Regular;
    Conjugation conjugation = Conjugation::None;
    // The prefix of a compound of sum, fero, eo or fio ("Ab", "Af", "Red").
    std::string prefix;
    Stems stems;

    const std::string& first() const { return parts.first; }
};

// Why the principal parts give no verb, as "&Seguir" checks them.
enum class VerbRefusal : std::uint8_t {
    NotAVerb,               // no class fits the first part
    ThirdInRe,              // the infinitive must end in -re
    ThirdInRiOrI,           // a deponent's infinitive must end in -ri or -i
    FourthInI,              // the perfect must end in -i
    FourthInUsSum,          // a deponent's fourth part must be a participle + sum
    FifthInUm,              // the supine must end in -um
    Incomplete,             // a compound of fero without its perfect
    NoConjugation,          // the parts fit no conjugation
    NoDeponentConjugation,  // a deponent's parts fit no conjugation
};

using VerbOrRefusal = std::variant<Verb, VerbRefusal>;

// The verb of the principal parts, checked as "&Seguir" checks them: every
// part as its class needs it; the stems derived from the parts.
VerbOrRefusal verb(const VerbEnunciado& enunciado);

// The verb the parts and the stems given make: its group and conjugation as
// the parts name them. What a screen conjugates from the parts and the stems
// it shows, whether or not "&Seguir" has checked them.
Verb verbOf(const VerbEnunciado& parts, Stems stems);

// The stems the future active participle is built on (amatur-us, moritur-us): the
// supine stem, or the stem future_participles.tsv gives the verb (morior, mortuus sum:
// MORIT). Nothing when the supine is not known.
std::vector<std::string> futureActiveStems(const Verb& verb);

// The defective or impersonal verb a first part names (Odi, Inquam, Licet),
// with its stems; nothing for any other.
std::optional<Verb> defectiveVerb(std::string_view first);

// ------------------------------------------------------ while the pupil types

// The class a first part names. While the pupil types, edo is not told yet
// (its perfect is not known), every verb in -fio is fio and an unknown word is
// taken for a compound of fero; "&Seguir" is strict.
enum class Stage : std::uint8_t { Typing, Seguir };
enum class EntryClass : std::uint8_t {
    SumFamily,
    Possum,
    Prosum,
    Edo,
    Fero,
    FeroCompound,
    Eo,
    Fio,
    Volo,
    Nolo,
    Malo,
    Active,
    Deponent,
    None,
};
EntryClass classify(const VerbEnunciado& e, Stage stage);

// The stems of an irregular class (sum family to malo, edo, eo, fio, fero and
// its compounds) and whether they are all known: a compound of fero cuts its
// stems from three parts, and while typing one that is too short is left out.
struct IrregularStems {
    Stems stems;
    bool complete = true;
};
IrregularStems irregularStems(EntryClass cls, const VerbEnunciado& e, Stage stage);

// What a first part implies by itself: the other parts the boxes complete,
// whether the verb has a passive and whether the screens explain its locks.
struct VerbCompletion {
    std::string second, third, fourth, fifth;
    bool hidesFifth = false;
    bool noPassive = false;
    bool explainsLock = false;
};
std::optional<VerbCompletion> completionOf(std::string_view first);
// What the first two parts imply: a compound of eo (Abeo, Abis) completes
// its infinitive, perfect and supine (Abire, Abii, Abitum).
std::optional<VerbCompletion> completionOf(std::string_view first, std::string_view second);
// Whether the screens offer a verb's periphrastic conjugation: not for sum
// and its compounds, volo, nolo, malo, nor fio and its compounds.
bool offersPeriphrastic(std::string_view first);
// The first parts whose enunciado the screens complete by themselves.
bool isCompletedVerb(std::string_view first);
// The six semideponents the screens complete and whose voices they lock.
bool isNamedSemideponent(std::string_view first);

// What the first two parts give while the pupil types: the infinitive, the
// present stem and the conjugation (a deponent's too).
struct ThirdPartRule {
    std::optional<std::string> third;
    std::optional<std::string> presentStem;
    Conjugation conjugation = Conjugation::None;
    bool deponent = false;
};
std::optional<ThirdPartRule> thirdPartRule(const VerbEnunciado& e);

// A stem cut from a part: the part without its last n letters, in capitals;
// nothing when the cut leaves no letter.
std::optional<std::string> stemFrom(std::string_view part, std::size_t n);

// The repair of a participle + sum fourth part: "Ausus Est" -> "Ausus sum";
// nothing when it needs none.
std::optional<std::string> repairedFourthPart(std::string_view fourth);

// The stems "&Seguir" derives for an active or deponent class once its checks
// pass, and the fourth part a participle + sum is repaired to; the refusal
// when the parts fit no conjugation. For the other classes: the irregular
// stems.
struct SeguirStems {
    Stems stems;
    Conjugation conjugation = Conjugation::None;
    bool semideponent = false;
    std::optional<std::string> repairedFourth;
};
std::variant<SeguirStems, VerbRefusal> seguirStems(EntryClass cls, const VerbEnunciado& e);
// The checks of "&Seguir" before any stem is derived.
std::optional<VerbRefusal> seguirRefusal(EntryClass cls, const VerbEnunciado& e);

// The groups, told from the first parts as the boxes hold them.
bool isSumVerb(std::string_view first);    // sum or any compound, possum and prosum too
bool isSumFamily(std::string_view first);  // sum and its compounds but possum and prosum
bool isVoloFamily(std::string_view first);
bool isFeroVerb(std::string_view first);
bool isFioVerb(std::string_view first);
bool isEoVerb(std::string_view first, std::string_view second);
bool isDeponent(std::string_view first);
bool isSemideponent(std::string_view first, std::string_view fourth);

}  // namespace latin::morph
