/*
 * Turns the grammar's verb forms and refusals into the Spanish text of the conjugation screens.
 * The outputs are each person's cell, the translations a tense shows on its own, the stem and
 * class captions, and the messages that explain a refusal or a locked option. personCell is the
 * entry point for cells: it chooses between an empty-cell gap, a compound form, an irregular
 * stored form and a regular row. compoundCell reuses rowCell or irregularCell to write the form of
 * sum as that verb's own row would write it. The message functions are stateless switches over the
 * verb's first form, its group, the tense key or the screen's lock state.
 */
#include "core/present/verbal.hpp"

#include <array>
#include <vector>

#include "morph/text.hpp"

namespace latin::present {
namespace {

using morph::Cell;
using morph::Form;
using morph::Slot;
using morph::Verb;
using morph::VerbGroup;
using std::string;
using std::string_view;

// A cell counts as compound when its first form has any auxiliary piece; personCell tests only
// that first form, so a cell's later forms never change which writer is used.
bool isCompoundForm(const Form& f) {
    return f.has(Slot::Auxiliary);
}

// The pieces of a form up to its auxiliary (the participle), and after (sum).
Form participleOf(const Form& f) {
    // Slots are kept, so the participle's last piece is still its ending when compoundCell leaves
    // it out.
    Form out;
    for (std::size_t i = 0; i < f.size(); ++i)
        if (f[i].slot != Slot::Auxiliary) out.add(f[i].slot, f[i].text);
    return out;
}
// The pieces of sum are retagged: the first becomes the stem and each later one an ending. rowCell
// compares a form's front piece as the stem and shows its back piece as the variant, so it can
// write sum's form like any perfect row.
Form auxiliaryOf(const Form& f) {
    Form out;
    for (std::size_t i = 0; i < f.size(); ++i)
        if (f[i].slot == Slot::Auxiliary)
            out.add(out.empty() ? Slot::Stem : Slot::Ending, f[i].text);
    return out;
}

// Joins the pieces in [from, to) with the separator between them and none at either end; an empty
// range gives an empty string. Pieces AMA and RE over the whole range give AMA-RE.
string joined(const Form& f, std::size_t from, std::size_t to, string_view separator = "-") {
    string out;
    for (std::size_t i = from; i < to; ++i) {
        if (i > from) out += separator;
        out += f[i].text;
    }
    return out;
}

// The forms of a regular or perfect row: each spelling of the stem with its
// ending's variant ("AMA--RIS (RE)", "AMAV-ERUNT  (-ERE)"), the spellings one
// after another ("ADFU-I / AFFU-I").
string rowCell(const Cell& cell, std::size_t person, const TenseKey& key) {
    // Only the first person of the indicative future perfect in a perfect row sets its last piece
    // apart: pieces AMAV, ER and O give AMAV-ER -O. A form of one piece has nothing to set apart
    // and is written as usual.
    const bool futurePerfectFirst = key.tense == Tense::FuturePerfect &&
                                    key.mood == Mood::Indicative && person == 0 &&
                                    cell.rule == "perfect";
    auto written = [&](const Form& f) {
        if (futurePerfectFirst && f.size() >= 2)
            return joined(f, 0, f.size() - 1) + " -" + string(f.back().text);
        return verbPieces(f);
    };
    string out;
    std::string_view stem;
    // stem holds the front piece of the spelling last written in full. A later form with the same
    // front piece adds only its last piece in brackets (AMAV-ERUNT  (-ERE) in a perfect row,
    // AMA--RIS (RE) otherwise). A form with another front piece starts a new spelling after a
    // slash. An empty cell gives an empty string.
    for (std::size_t i = 0; i < cell.forms.size(); ++i) {
        const Form& f = cell.forms[i];
        if (i == 0) {
            out = written(f);
        } else if (f.front().text == stem) {
            // Another ending on the same stem: the perfect's -ere, the passive's -re.
            out += cell.rule == "perfect" ? "  (-" + string(f.back().text) + ")"
                                          : " (" + string(f.back().text) + ")";
        } else {
            out += " / " + written(f);
        }
        // The stem moves only when a new spelling begins, so every bracketed variant is matched
        // against the spelling written in full before it.
        if (i == 0 || f.front().text != stem) stem = f.front().text;
    }
    return out;
}

// The irregular verbs' stored forms: whole, a compound in proper case
// (Absum); the variant in brackets (ES (EDIS)).
string irregularCell(const Verb& verb, const Cell& cell) {
    // A verb with a prefix is a compound, and its whole hyphenated text goes through properCase
    // (Absum). Each later form follows in its own brackets, as in ES (EDIS).
    auto written = [&](const Form& f) {
        const string text = verbPieces(f);
        return verb.prefix.empty() ? text : morph::properCase(text);
    };
    string out;
    for (std::size_t i = 0; i < cell.forms.size(); ++i)
        out += i == 0 ? written(cell.forms[i]) : " (" + written(cell.forms[i]) + ")";
    return out;
}

// A participle's endings after its stem, each followed by blanks that line
// the forms of sum up in a column, as each lesson lays them out.
struct ParticipleEndings {
    std::array<std::string_view, 4> endings;  // 1st-2nd sg, 3rd sg, 1st-2nd pl, 3rd pl
    // Blanks after the ending at the same index; they differ per table so that the forms of sum
    // fall in one column on each lesson's layout.
    std::array<int, 4> blanks;
};
// Used for every compound outside the periphrastic's perfect-system tenses, where sum is written
// as an irregular cell.
constexpr ParticipleEndings kPresentSystemSum{{"US, -A", "US, -A, -UM", "I,  -AE", "I,  -AE, -A"},
                                              {9, 2, 8, 3}};
// The periphrastic's perfect indicative only, where sum's perfect is written as a perfect row.
constexpr ParticipleEndings kPerfectOfSum{{"US, -A", "US, -A, -UM", "I, -AE,", "I, -AE, -A"},
                                          {10, 2, 8, 4}};
// The periphrastic's other perfect-system tenses: the perfect subjunctive, the pluperfect and the
// future perfect.
constexpr ParticipleEndings kOtherPerfectOfSum{{"US, -A", "US, -A, -UM", "I, -AE", "I, -AE, -A"},
                                               {11, 5, 9, 6}};

// Writes the participle's pieces but its last, then the endings for the person's group in place of
// that last piece, then blanks, then the form of sum. With a participle AMAT-UR-US, the third
// person singular gives AMAT-UR-US, -A, -UM, two blanks and the form of sum. An empty cell gives
// an empty string.
string compoundCell(const Verb& verb, const Cell& cell, std::size_t person, const TenseKey& key,
                    morph::Construction construction) {
    if (cell.empty()) return {};
    // Only the first form supplies the participle; later forms add only their auxiliaries to the
    // cell for sum built below.
    const Form participle = participleOf(cell.forms.front());
    // The participle's pieces but its ending, then the ending by person.
    const string stem = joined(participle, 0, participle.size() - 1);
    // Only the periphrastic's perfect-system tenses write sum as a perfect row; every other
    // compound writes sum as an irregular cell.
    const bool perfectOfSum = construction == morph::Construction::Periphrastic &&
                              (key.tense == Tense::Perfect || key.tense == Tense::Pluperfect ||
                               key.tense == Tense::FuturePerfect);
    const bool perfectTense = key.tense == Tense::Perfect && key.mood == Mood::Indicative;
    const ParticipleEndings& e = !perfectOfSum  ? kPresentSystemSum
                                 : perfectTense ? kPerfectOfSum
                                                : kOtherPerfectOfSum;
    // Persons 0 to 5 fold into four groups. Persons 0 and 1 take slot 0, person 2 slot 1, persons
    // 3 and 4 slot 2, and person 5 slot 3. Person 4 thus takes "I,  -AE" in the present-system
    // table.
    const std::size_t slot = person < 3 ? (person == 2 ? 1 : 0) : (person == 5 ? 3 : 2);
    // Sum's form, written as its own row writes it.
    Cell sum;
    // The rule decides how the variants of sum are bracketed. "perfect" lets rowCell write them as
    // (-ERE) beside their stem; "irregular" hands each whole form to irregularCell.
    sum.rule = perfectOfSum ? "perfect" : "irregular";
    for (const Form& f : cell.forms) sum.forms.push_back(auxiliaryOf(f));
    // rowCell gets the same person and key, so a periphrastic future perfect's first person also
    // sets the last piece of sum apart. irregularCell gets a default-built Verb, not the verb
    // being conjugated.
    const string aux = perfectOfSum ? rowCell(sum, person, key) : irregularCell(morph::Verb{}, sum);
    (void)verb;
    return stem + "-" + string(e.endings[slot]) +
           string(static_cast<std::size_t>(e.blanks[slot]), ' ') + aux;
}

// Text for an empty cell. Irregular rows show a dash, except eo's passive, whose impersonal forms
// leave the other persons blank. Conjugated rows show an indented dash, and any other rule shows
// nothing.
string gap(const Verb& verb, const Cell& cell, std::size_t person, const TenseKey& key) {
    // Eo's impersonal passive leaves the other persons blank.
    if (cell.rule == "irregular")
        return verb.group == VerbGroup::Eo && key.voice == Voice::Passive ? "" : "-";
    if (cell.rule != "conjugation") return {};
    // In the first conjugation, persons 0 and 3 of the imperative get four blanks before the dash
    // instead of three.
    const bool firstPersonImperative = key.mood == Mood::Imperative && (person == 0 || person == 3);
    return verb.conjugation == morph::Conjugation::First && firstPersonImperative ? "    -"
                                                                                  : "   -";
}

}  // namespace

// Every piece of the form joined by hyphens, with no blanks and no note.
std::string verbPieces(const Form& f) {
    return joined(f, 0, f.size());
}

// The order of the checks matters. gap reads the rule of an empty cell. A compound first form goes
// to compoundCell before the irregular rule is looked at, so an irregular cell holding a compound
// still gets the column layout for sum. What remains is written as a regular row.
std::string personCell(const Verb& verb, const Cell& cell, std::size_t person, const TenseKey& key,
                       morph::Construction construction) {
    if (cell.empty()) return gap(verb, cell, person, key);
    if (isCompoundForm(cell.forms.front()))
        return compoundCell(verb, cell, person, key, construction);
    if (cell.rule == "irregular") return irregularCell(verb, cell);
    return rowCell(cell, person, key);
}

// Gives the line a tense shows instead of the lesson's translation, or nullopt to keep the
// lesson's. Periphrastic keys outside the imperative get it by voice: passive from the "deber ser
// tenido" table, active from the "tener intención de decir" one. Eo's passive gets the impersonal
// "se va" table. Any other verb, or a tense and mood missing from its table, gets nullopt.
std::optional<std::string> ownTranslation(const Verb& verb, const TenseKey& key,
                                          morph::Construction construction) {
    struct Own {
        Tense tense;
        Mood mood;
        std::string_view text;
    };
    if (construction == morph::Construction::Periphrastic) {
        if (key.mood == Mood::Imperative) return std::nullopt;
        static constexpr std::array<Own, 10> kPassive{{
            {Tense::Present, Mood::Indicative, "Debo ser tenido"},
            {Tense::Imperfect, Mood::Indicative, "Debía ser tenido"},
            {Tense::Future, Mood::Indicative, "Deberé ser tenido"},
            {Tense::Perfect, Mood::Indicative, "Debí (He debido) ser tenido"},
            {Tense::Pluperfect, Mood::Indicative, "Había debido ser tenido"},
            {Tense::FuturePerfect, Mood::Indicative, "Habré debido ser tenido"},
            {Tense::Present, Mood::Subjunctive, "Deba ser tenido"},
            {Tense::Imperfect, Mood::Subjunctive, "Debiera (Debería) ser tenido"},
            {Tense::Perfect, Mood::Subjunctive, "Haya debido ser tenido"},
            {Tense::Pluperfect, Mood::Subjunctive, "Hubiera (Habría) debido ser tenido"},
        }};
        static constexpr std::array<Own, 10> kActive{{
            {Tense::Present, Mood::Indicative, "Tengo intención de decir"},
            {Tense::Imperfect, Mood::Indicative, "Tenía intención de decir"},
            {Tense::Future, Mood::Indicative, "Tendré intención de decir"},
            {Tense::Perfect, Mood::Indicative, "Tuve (He tenido) intención de decir"},
            {Tense::Pluperfect, Mood::Indicative, "Había tenido intención de decir"},
            {Tense::FuturePerfect, Mood::Indicative, "Habré tenido intención de decir"},
            {Tense::Present, Mood::Subjunctive, "Tenga intención de decir"},
            {Tense::Imperfect, Mood::Subjunctive, "Tuviera (Tendría) intención de decir"},
            {Tense::Perfect, Mood::Subjunctive, "Haya tenido intención de decir"},
            {Tense::Pluperfect, Mood::Subjunctive, "Hubiera (Habría) tenido intención de decir"},
        }};
        // A linear lookup by tense and mood; the voice has already chosen the table.
        for (const Own& o : key.voice == Voice::Passive ? kPassive : kActive)
            if (o.tense == key.tense && o.mood == key.mood) return std::string(o.text);
        return std::nullopt;
    }
    if (verb.group != VerbGroup::Eo || key.voice != Voice::Passive) return std::nullopt;
    // Eo's passive is impersonal: "se va".
    static constexpr std::array<Own, 10> kEo{{
        {Tense::Present, Mood::Indicative, "Se va"},
        {Tense::Imperfect, Mood::Indicative, "Se iba"},
        {Tense::Future, Mood::Indicative, "Se irá"},
        {Tense::Present, Mood::Subjunctive, "Se vaya"},
        {Tense::Imperfect, Mood::Subjunctive, "Se fuera / Se iría"},
        {Tense::Perfect, Mood::Indicative, "Se fue / Se ha ido"},
        {Tense::Pluperfect, Mood::Indicative, "Se había ido"},
        {Tense::FuturePerfect, Mood::Indicative, "Se habrá ido"},
        {Tense::Perfect, Mood::Subjunctive, "Se haya ido"},
        {Tense::Pluperfect, Mood::Subjunctive, "Se hubiera/hubiese ido"},
    }};
    for (const Own& o : kEo)
        if (o.tense == key.tense && o.mood == key.mood) return std::string(o.text);
    return std::nullopt;
}

// Maps a tense refusal to its message and three flags that follow fixed patterns. A missing
// irregular passive, a missing passive imperative and facio's infectum passive give true, false,
// false. The periphrastic imperative gives false, false, true, and a missing supine gives all
// false. Every other refusal gives false, true, false.
TenseRefusalText tenseRefusalText(const Verb& verb, morph::TenseRefusal refusal) {
    // The enunciado's first form, compared exactly and written in capitals inside the messages.
    const string& f = verb.first();
    using R = morph::TenseRefusal;
    switch (refusal) {
        case R::NoImperative:
            return {"El verbo " + morph::upper(f) + " no tiene formas del modo IMPERATIVO", false,
                    true, false};
        case R::DeponentActive:
            return {
                "Los verbos deponentes NO TIENEN FORMAS PERSONALES ACTIVAS: sus formas pasivas "
                "tienen 'valor significativo activo'.",
                false, true, false};
        case R::SemideponentInfectumPassive:
            return {"Los verbos semideponentes NO TIENEN FORMAS DE 'INFECTUM' DE VOZ PASIVA", false,
                    true, false};
        case R::SemideponentPerfectumActive:
            return {"Los verbos semideponentes NO TIENEN FORMAS DE 'PERFECTUM' DE VOZ ACTIVA",
                    false, true, false};
        // The checks run in order: the impersonal group, then the two defective groups, then the
        // exact first forms Volo, Nolo and Possum. Any other verb refused this way gets the
        // message for sum and its compounds.
        case R::NoPassive:
            if (verb.group == VerbGroup::Impersonal)
                return {"El verbo '" + morph::upper(f) +
                            "' es impersonal: sólo tiene formas activas de tercera persona del "
                            "singular.",
                        false, true, false};
            if (verb.group == VerbGroup::PerfectOnly || verb.group == VerbGroup::OwnForms)
                return {"El verbo '" + morph::upper(f) +
                            "' es defectivo: no tiene formas de voz pasiva.",
                        false, true, false};
            if (f == "Volo")
                return {
                    "El verbo VOLO y sus compuestos son 'verbos defectivos': no tienen formas de "
                    "voz pasiva.",
                    false, true, false};
            if (f == "Nolo")
                return {"El verbo NOLO es un 'verbo defectivo': no tiene formas de voz pasiva.",
                        false, true, false};
            if (f == "Possum")
                return {"El verbo POSSUM es un 'verbo defectivo': no tiene formas de voz pasiva.",
                        false, true, false};
            return {
                "El verbo SUM y sus compuestos son 'verbos defectivos': no tienen formas de voz "
                "pasiva.",
                false, true, false};
        case R::IrregularNoPassive:
            return {"El verbo " + morph::upper(f) + " no tiene voz pasiva", true, false, false};
        case R::NoPassiveImperative:
            return {"Este verbo no tiene IMPERATIVO PASIVO", true, false, false};
        // The deponent is named from the first form with its last five characters (the length of
        // facio) dropped and FIO added, keeping the prefix of a facio compound.
        case R::FacioInfectumPassive:
            return {"El verbo '" + morph::upper(f) +
                        "' no tiene FORMAS DE INFECTUM PASIVAS, en su lugar utiliza las formas del "
                        "verbo deponente '" +
                        morph::upper(morph::dropLast(f, 5)) + "FIO'",
                    true, false, false};
        case R::DefectivePresentSystem:
            return {"El verbo '" + morph::upper(f) +
                        "' es defectivo: no tiene formas del sistema de 'infectum'; sus formas "
                        "de 'perfectum' tienen valor de presente.",
                    false, true, false};
        case R::NoSupine:
            return {"Este verbo NO TIENE VOZ PASIVA", false, false, false};
        case R::PeriphrasticImperative:
            return {"No se utiliza el modo imperativo en la CONJUGACIÓN PERIFRÁSTICA", false, false,
                    true};
    }
    // Reached only for a value outside the enumerators; it gives a default-built result.
    return {};
}

// One fixed message per refusal; a value outside the enumerators gives an empty string.
std::string verbRefusalMessage(morph::VerbRefusal refusal) {
    using R = morph::VerbRefusal;
    switch (refusal) {
        case R::NotAVerb:
            return "El enunciado no es correcto";
        case R::ThirdInRe:
            return "Debes poner correctamente el enunciado: la tercera forma debe terminar en -RE";
        case R::ThirdInRiOrI:
            return "Debes poner correctamente el enunciado: la tercera forma debe terminar en -RI "
                   "o "
                   "en -I";
        case R::FourthInI:
            return "Debes poner correctamente el enunciado: la cuarta forma debe terminar en -I";
        case R::FourthInUsSum:
            return "Debes poner correctamente el enunciado: la cuarta forma debe terminar en -US "
                   "SUM.";
        case R::FifthInUm:
            return "Debes poner correctamente el enunciado: la quinta forma debe terminar en -UM";
        case R::Incomplete:
            return "Debes introducir los datos completos, correspondientes al enunciado del verbo";
        case R::NoConjugation:
            return "Comprueba que el enunciado es correcto";
        case R::NoDeponentConjugation:
            return "Comprueba que el enunciado es correcto. Parece que pretendes enunciar un VERBO "
                   "DEPONENTE; si es así, sólo debe tener cuatro formas (la cuarta compuesta de "
                   "dos "
                   "palabras -ejemplo: AUDITUS SUM-";
    }
    return {};
}

// Appends the hyphen the captions put after every stem: AM gives AM-.
std::string stemCaption(const std::string& stem) {
    return stem + "-";
}

std::string presentStemCaption(const Verb& v) {
    switch (v.group) {
        case VerbGroup::Sum:
        case VerbGroup::Possum:
        case VerbGroup::Prosum:
        case VerbGroup::Nolo:
        case VerbGroup::Malo:
            return kVariableStem;
        case VerbGroup::Eo:
            if (v.stems.present.size() == 2)
                return stemCaption(v.stems.present[0]) + " /" + stemCaption(v.stems.present[1]);
            break;
        default:
            break;
    }
    return v.stems.present.empty() ? string(kNoStem) : stemCaption(v.stems.present.front());
}

std::string perfectStemCaption(const Verb& v) {
    const auto& s = v.stems.perfect;
    if (s.empty()) return kNoStem;
    // Eo's ii beside ivi.
    if (v.group == VerbGroup::Eo && s.size() == 2)
        return "(" + stemCaption(s[1]) + ")   " + stemCaption(s[0]);
    string out = stemCaption(s.front());
    for (std::size_t i = 1; i < s.size(); ++i) out += " / " + stemCaption(s[i]);
    return out;
}

// Only the first supine stem is shown.
std::string supineStemCaption(const Verb& v) {
    return v.stems.supine.empty() ? string(kNoStem) : stemCaption(v.stems.supine.front());
}

// Returns the class caption and the theme vowel. Irregular entry classes are settled first,
// whatever the flags say; only active and deponent entries go on, with the semideponent flag
// checked before the deponent one. The stage changes only spacing and one name: the third
// conjugation's blank vowel, the semideponent third's caption, and whether a -io verb is called
// mixed.
ClassCaptions classCaptions(morph::EntryClass cls, morph::Conjugation conjugation, bool deponent,
                            bool semideponent, morph::Stage stage) {
    using morph::Conjugation;
    using morph::EntryClass;
    const bool seguir = stage == morph::Stage::Seguir;
    // The third conjugation shows a blank for its theme vowel, spaced differently at the Seguir
    // stage.
    const string thirdVowel = seguir ? " - - " : "-  -";
    switch (cls) {
        case EntryClass::SumFamily:
            return {"Verbo IRREGULAR", "- -"};
        case EntryClass::Possum:
        case EntryClass::Prosum:
            return {"Verbo IRREGULAR: compuesto de SUM", "- -"};
        case EntryClass::Edo:
        case EntryClass::Fero:
        case EntryClass::FeroCompound:
        case EntryClass::None:
        case EntryClass::Volo:
            return {"Verbo IRREGULAR de la TERCERA", "- -"};
        case EntryClass::Eo:
        case EntryClass::Fio:
            return {"Verbo IRREGULAR de la CUARTA", "- I -"};
        case EntryClass::Nolo:
        case EntryClass::Malo:
            return {"Verbo IRREGULAR: compuesto de VOLO", "- -"};
        case EntryClass::Active:
        case EntryClass::Deponent:
            break;
    }
    if (semideponent) {
        // A semideponent outside the second conjugation is captioned as third.
        if (conjugation == Conjugation::Second) return {"Verbo SEMIDEP. (2ª CONJUGACIÓN)", "- E -"};
        return {seguir ? "Verbo SEMIDEP.(3ª CONJUGACIÓN)" : "Verbo SEMIDEP. (3ª CONJUGACIÓN)",
                thirdVowel};
    }
    const string kind = deponent ? "Verbo DEPONENTE de la " : "Verbo REGULAR de la ";
    switch (conjugation) {
        case Conjugation::First:
            return {kind + "1ª CONJUGACIÓN", "- A -"};
        case Conjugation::Second:
            return {kind + "2ª CONJUGACIÓN", "- E -"};
        case Conjugation::Third:
            return {kind + "3ª CONJUGACIÓN", thirdVowel};
        case Conjugation::ThirdIo:
            // Capio, patior: the mixed conjugation, as the grammars and the rest of
            // the program name it (while typed, its infinitive still unknown, it
            // cannot be told from the fourth).
            if (seguir) return {kind + "CONJUGACIÓN MIXTA", "- I -"};
            return {kind + "4ª CONJUGACIÓN", "- I -"};
        case Conjugation::Fourth:
            return {kind + "4ª CONJUGACIÓN", "- I -"};
        case Conjugation::None:
            break;
    }
    // A non-semideponent entry with no conjugation gives empty captions.
    return {};
}

// Tells the caller where a tense's translation comes from: the lesson under the same or another
// key, a fixed line, or Unchanged. Deponents, and semideponents in the passive perfect system,
// read the active lesson for passive keys and leave active keys Unchanged. Fio verbs read the
// lesson for passive keys and take a fixed line for the seven listed active pairs; their other
// keys are Unchanged. Any other verb reads the lesson under its own key.
TranslationSource translationSource(const Verb& verb, const TenseKey& key) {
    using Kind = TranslationSource::Kind;
    const string& f = verb.first();
    const bool perfectSystem = key.tense == Tense::Perfect || key.tense == Tense::Pluperfect ||
                               key.tense == Tense::FuturePerfect;
    const bool semideponentPerfect =
        perfectSystem && key.voice == Voice::Passive && morph::isSemideponent(f, verb.parts.fourth);
    // The deponent test runs before the fio test, so a verb that meets both is handled as a
    // deponent.
    if (morph::isDeponent(f) || semideponentPerfect) {
        // Passive forms, active meaning.
        if (key.voice != Voice::Passive) return {Kind::Unchanged, key, {}};
        return {Kind::Lesson, {key.tense, key.mood, Voice::Active}, {}};
    }
    if (morph::isFioVerb(f)) {
        struct Own {
            Tense tense;
            Mood mood;
            std::string_view text;
        };
        static constexpr std::array<Own, 7> kFio{{
            {Tense::Present, Mood::Imperative, "Sé hecho tú / Sed hechos vosotros"},
            {Tense::Future, Mood::Imperative, "Que seáis hechos, Que lleguéis a ser"},
            {Tense::Present, Mood::Indicative, "Yo soy hecho / Llego a ser"},
            {Tense::Imperfect, Mood::Indicative, "Yo era hecho / Llegaba a ser"},
            {Tense::Future, Mood::Indicative, "Yo seré hecho / Llegaré a ser"},
            {Tense::Present, Mood::Subjunctive, "Yo sea hecho / Llegue a ser"},
            {Tense::Imperfect, Mood::Subjunctive, "Yo fuera hecho / Llegara a ser"},
        }};
        // Its perfect system is facio's passive (factus sum): passive in form
        // and meaning.
        if (key.voice == Voice::Passive) return {Kind::Lesson, key, {}};
        for (const Own& o : kFio)
            if (o.tense == key.tense && o.mood == key.mood)
                return {Kind::Fixed, key, string(o.text)};
        return {Kind::Unchanged, key, {}};
    }
    return {Kind::Lesson, key, {}};
}

// Collects every explanation that applies, in a fixed order, so a verb can get several; an empty
// list means none applies. Sum is matched exactly and its compounds through isSumVerb, and the
// else keeps sum itself from getting both messages.
std::vector<string> voiceLockExplanations(const Verb& verb, const LockState& s) {
    const string& f = verb.first();
    const string v = morph::upper(f);
    std::vector<string> out;
    if (morph::isDeponent(f))
        out.push_back(
            "Los verbos DEPONENTES no tienen formas personales de voz ACTIVA: se conjugan en voz "
            "pasiva, aunque su valor significativo es activo");
    if (f == "Sum")
        out.push_back("El verbo SUM es un verbo defectivo: no tiene formas de voz pasiva");
    else if (morph::isSumVerb(f))
        out.push_back("El verbo '" + v +
                      "', como los verbos compuestos de SUM, es un verbo defectivo: no tiene "
                      "formas de voz pasiva");
    if (f == "Volo")
        out.push_back("El verbo VOLO es un verbo defectivo: no tiene formas de voz pasiva");
    if (f == "Nolo")
        out.push_back(
            "El verbo NOLO, como 'compuesto de VOLO', es un verbo defectivo: no tiene formas de "
            "voz pasiva");
    if (f == "Malo")
        out.push_back(
            "El verbo MALO, como 'compuesto de VOLO', es un verbo defectivo: no tiene formas de "
            "voz pasiva");
    // The two fio messages depend on which voice is locked. A locked passive explains the
    // infectum; a locked active explains that fio has no perfectum of its own.
    if (morph::isFioVerb(f) && s.pasivaLocked)
        out.push_back("El verbo '" + v +
                      "', por ser 'deponente pasivo' en el sistema de 'infectum', es un verbo "
                      "defectivo: no tiene formas de voz pasiva en el sistema de 'infectum'; no "
                      "obstante, su VALOR SIGNIFICATIVO ES PASIVO");
    // The facio compound is named from the first form with its last three characters (the length
    // of fio) dropped and FACIO added.
    if (morph::isFioVerb(f) && s.activaLocked)
        out.push_back("El verbo '" + v +
                      "' se utiliza exclusivamente en el sistema de 'infectum' -morfología activa "
                      "pero significado pasivo, es decir como verbo 'deponente pasivo'-: "
                      "constituye la pasiva de '" +
                      morph::upper(morph::dropLast(f, 3)) +
                      "FACIO' en el sistema de 'infectum'. Para el sistema de 'perfectum' se "
                      "utiliza regularmente el verbo FACIO, no teniendo por consiguiente formas "
                      "propias en este sistema el verbo FIO.");
    if (morph::isNamedSemideponent(f) && s.pasivaLocked)
        out.push_back(
            "Los verbos SEMIDEPONENTES no tienen formas pasivas en el SISTEMA DE 'INFECTUM'.");
    if (morph::isNamedSemideponent(f) && s.activaLocked)
        out.push_back(
            "Los verbos SEMIDEPONENTES no tienen formas activas en el SISTEMA DE 'PERFECTUM', pero "
            "su valor significativo es activo; por esto son SEMIdeponentes.");
    if (morph::isFeroVerb(f) && s.imperativoSelected && s.pasivaLocked)
        out.push_back(
            "El verbo '" + v +
            "', es irregular y defectivo: no tiene formas pasivas de IMPERATIVOS PASIVOS.");
    return out;
}

// One explanation per selected mood, the imperative's first. Both can be returned, and a state
// with neither selected gives an empty list.
std::vector<string> tenseLockExplanations(const LockState& s) {
    std::vector<string> out;
    if (s.imperativoSelected)
        out.push_back(
            "El IMPERATIVO no tiene tiempo imperfecto ni tiempos de perfecto: sólo tiene PRESENTE "
            "Y FUTURO.");
    if (s.subjuntivoSelected)
        out.push_back(
            "El MODO SUBJUNTIVO no tiene tiempo futuro, ni de 'infectum' ni de 'perfectum'.");
    return out;
}

// Picks one explanation for a locked mood option. With the periphrastic selected and the
// imperative locked, the text depends on the tense; the bare periphrastic message serves the
// present and a state with no tense. Otherwise only the tense counts: the imperfect and perfect
// tenses name the imperative, and the futures name the subjunctive. The present, or no tense,
// gives no explanation.
std::vector<string> moodLockExplanations(const LockState& s) {
    if (s.perifrastica && s.imperativoLocked) {
        if (!s.tense) return {"En la CONJUGACIÓN PERIFRÁSTICA no se utiliza el IMPERATIVO."};
        switch (*s.tense) {
            case Tense::FuturePerfect:
                return {
                    "En la CONJUGACIÓN PERIFRÁSTICA no se utiliza el modo IMPERATIVO. Además el "
                    "tiempo FUTURO del sistema de 'perfectum' no existe NI EN MODO SUBJUNTIVO NI "
                    "EN IMPERATIVO."};
            case Tense::Future:
                return {
                    "En la CONJUGACIÓN PERIFRÁSTICA no se utiliza el IMPERATIVO; y, además, el "
                    "tiempo FUTURO del sistema de 'infectum' no existe en MODO SUBJUNTIVO."};
            case Tense::Imperfect:
                return {
                    "En la CONJUGACIÓN PERIFRÁSTICA no se utiliza el IMPERATIVO; y, además, el "
                    "tiempo IMPERFECTO no existe en MODO IMPERATIVO."};
            case Tense::Perfect:
                return {
                    "En la CONJUGACIÓN PERIFRÁSTICA no se utiliza el IMPERATIVO; y, además, el "
                    "tiempo PRETÉRITO PERFECTO no existe en MODO IMPERATIVO."};
            case Tense::Pluperfect:
                return {
                    "En la CONJUGACIÓN PERIFRÁSTICA no se utiliza el IMPERATIVO; y, además, el "
                    "tiempo PRETÉRITO PLUSCUAMPERFECTO no existe en MODO IMPERATIVO."};
            case Tense::Present:
                return {"En la CONJUGACIÓN PERIFRÁSTICA no se utiliza el IMPERATIVO."};
        }
    }
    if (!s.tense) return {};
    switch (*s.tense) {
        case Tense::Imperfect:
            return {
                "Ciertos tiempos verbales no se utilizan en IMPERATIVO, entre ellos el "
                "IMPERFECTO."};
        case Tense::Perfect:
            return {
                "Ciertos tiempos verbales no se utilizan en IMPERATIVO, entre ellos el "
                "PRETÉRITO PERFECTO."};
        case Tense::Pluperfect:
            return {
                "Ciertos tiempos verbales no se utilizan en IMPERATIVO, entre ellos el "
                "PRETÉRITO PLUSCUAMPERFECTO."};
        case Tense::FuturePerfect:
            return {
                "El tiempo FUTURO del sistema de 'perfectum' no existe NI EN MODO SUBJUNTIVO "
                "NI EN IMPERATIVO."};
        case Tense::Future:
            return {"El tiempo FUTURO del sistema de 'infectum' no existe en MODO SUBJUNTIVO."};
        case Tense::Present:
            break;
    }
    return {};
}

// Reclassifies the verb from its principal parts at the Seguir stage and takes the deponent and
// semideponent flags from its group.
ClassCaptions classCaptions(const Verb& verb) {
    return classCaptions(morph::classify(verb.parts, morph::Stage::Seguir), verb.conjugation,
                         verb.group == VerbGroup::Deponent, verb.group == VerbGroup::Semideponent,
                         morph::Stage::Seguir);
}

// Only perfect-only, own-forms and impersonal verbs get a message, each followed by where their
// forms can be found; every other group gives an empty string.
std::string defectiveVerbMessage(const Verb& verb) {
    const string v = morph::upper(verb.first());
    const string where =
        " Sus formas están en el diccionario y en \"¿Qué forma es?\"; esta pantalla conjuga los "
        "verbos de enunciado completo.";
    switch (verb.group) {
        case VerbGroup::PerfectOnly:
            return "El verbo '" + v +
                   "' es defectivo: sólo tiene las formas del sistema de 'perfectum', con valor "
                   "de presente." +
                   where;
        case VerbGroup::OwnForms:
            return "El verbo '" + v +
                   "' es defectivo: sólo se usan algunas de sus formas (sobre todo en estilo "
                   "directo)." +
                   where;
        case VerbGroup::Impersonal:
            return "El verbo '" + v +
                   "' es impersonal: sólo tiene formas de tercera persona del singular." + where;
        default:
            return {};
    }
}

}  // namespace latin::present
