/*
 * Drives the screen that conjugates ten irregular verbs in their personal forms. A table pairs
 * each verb with its button and principal parts; each verb is analysed into a morph::Verb on first
 * use, and facio's present-system passive is swapped for fio's active. For a tense, mood and voice
 * choice, irregularRefusal decides whether the verb can show it, irregularForms conjugates the six
 * persons, and irregularTranslation builds a Spanish rendering from a table of first-person forms.
 * The Irregular screen keeps the choice in choice_ as options are clicked, locking tenses and
 * moods that cannot combine, and redraws the last verb asked for (shown_) after each change.
 */
#include "core/verbal/irregular.hpp"

#include <algorithm>
#include <array>

#include "core/common/grammar.hpp"
#include "core/common/text.hpp"
#include "core/present/verbal.hpp"
#include "core/shell/shell_screens.hpp"
#include "core/verbal/lesson_data.hpp"
#include "data/database.hpp"
#include "morph/conjugate.hpp"

namespace latin::verbal {
namespace {

using std::string;

// Buttons in the screen's order (the order they stand in the verbs frame).
constexpr std::array<IrregularVerbData, 10> kVerbs{{
    {IrregularVerb::Sum, "Command1", "Sum", "SUM", {"Sum", "Es", "Esse", "Fui", ""}},
    {IrregularVerb::Possum,
     "Command2",
     "Possum",
     "POSSUM",
     {"Possum", "Potes", "Posse", "Potui", ""}},
    {IrregularVerb::Prosum,
     "Command8",
     "Prosum",
     "PRO-SUM",
     {"Prosum", "Prodes", "Prodesse", "Profui", ""}},
    {IrregularVerb::Volo, "Command5", "Volo", "VOLO", {"Volo", "Vis", "Velle", "Volui", ""}},
    {IrregularVerb::Malo, "Command7", "Malo", "MALO", {"Malo", "Mavis", "Malle", "Malui", ""}},
    {IrregularVerb::Nolo, "Command6", "Nolo", "NOLO", {"Nolo", "Nonvis", "Nolle", "Nolui", ""}},
    {IrregularVerb::Eo, "Command3", "Eo", "EO", {"Eo", "Is", "Ire", "Ivi / Ii", "Itum"}},
    {IrregularVerb::FioFacio,
     "Command4",
     "Fio",
     "FIO",
     {"Facio", "Facis", "Facere", "Feci", "Factum"}},
    {IrregularVerb::Edo, "Command10", "Edo", "EDO", {"Edo", "Edis", "Edere", "Edi", "Esum"}},
    {IrregularVerb::Fero, "Command11", "Fero", "FERO", {"Fero", "Fers", "Ferre", "Tuli", "Latum"}},
}};

// Makes a morph::Verb from five principal parts; the last field of the enunciado records whether a
// fifth part was given. If classification does not yield SeguirStems, the verb is built on empty
// Stems rather than failing.
morph::Verb verbOfParts(const std::array<std::string_view, 5>& p) {
    const morph::VerbEnunciado e{string(p[0]), string(p[1]), string(p[2]),
                                 string(p[3]), string(p[4]), !p[4].empty()};
    const auto derived = morph::seguirStems(morph::classify(e, morph::Stage::Seguir), e);
    const auto* stems = std::get_if<morph::SeguirStems>(&derived);
    return morph::verbOf(e, stems ? stems->stems : morph::Stems{});
}

// The verbs of the buttons, analysed once.
const morph::Verb& verbOf(IrregularVerb verb) {
    // The ten verbs are analysed only on the first call, in kVerbs' order, and the same array is
    // returned by reference afterwards.
    static const std::array<morph::Verb, 10>* verbs = [] {
        auto* out = new std::array<morph::Verb, 10>;
        for (std::size_t i = 0; i < kVerbs.size(); ++i) (*out)[i] = verbOfParts(kVerbs[i].parts);
        return out;
    }();
    for (std::size_t i = 0; i < kVerbs.size(); ++i)
        if (kVerbs[i].verb == verb) return (*verbs)[i];
    // A verb not found falls back to the first row, Sum, as irregularVerbData also does.
    return verbs->front();
}

// Fio, facio's passive in the present system.
const morph::Verb& fio() {
    // Fio's parts give a fourth part "Factus Sum" and no fifth, so the supine flag is false;
    // irregularTense uses this verb only for the present system's passive.
    static const morph::Verb* v =
        new morph::Verb(verbOfParts({"Fio", "Fis", "Fieri", "Factus Sum", ""}));
    return *v;
}

// A verb button of the screen: name is the control that irregularVerbOfButton matches against
// kVerbs' button field, caption is the shown text, and tip is its help text.
struct VerbButton {
    const char* name;
    const char* caption;
    const char* tip;
};
constexpr std::array<VerbButton, 10> kButtons{{
    {"Command1", "&Sum", "Conjugar la selección con \"SUM\""},
    {"Command2", "Possu&m", "Conjugar la selección con \"POSSUM\""},
    {"Command8", "Pr&osum", "Conjugar la selección con \"PROSUM\""},
    {"Command5", "&Volo", "Conjugar la selección con \"VOLO\""},
    {"Command7", "&Malo", "Conjugar la selección con \"MALO\""},
    {"Command6", "&Nolo", "Conjugar la selección con \"NOLO\""},
    {"Command3", "&Eo", "Conjugar la selección con \"EO\""},
    {"Command4", "&Fio / Facio", "Conjugar la selección con \"FIO\""},
    {"Command10", "E&do", "Conjugar la selección con \"EDO\""},
    {"Command11", "Fe&ro", "Conjugar la selección con \"FERO\""},
}};

// choose casts a tense option's index to Tense and a mood option's index to Mood, so these arrays
// must keep the enums' order; the captions share the same index.
constexpr std::array<const char*, 6> kTenseOptions{"Option1", "Option2", "Option3",
                                                   "Option4", "Option5", "Option6"};
constexpr std::array<const char*, 6> kTenseCaptions{"&1  Presente",
                                                    "&2  Imperfecto",
                                                    "&3  Futuro",
                                                    "&4  Pretérito Perfecto",
                                                    "&5  Pretérito Pluscuamperfecto",
                                                    "&6  Futuro Perfecto"};
constexpr std::array<const char*, 3> kMoodOptions{"Option9", "Option10", "Option11"};
constexpr std::array<const char*, 3> kMoodCaptions{"&7  Indicativo", "&8  Subjuntivo",
                                                   "&9  Imperativo"};
// There is one label per person, filled in order from irregularForms' six cells.
constexpr std::array<const char*, 6> kPersonLabels{"Label2", "Label3", "Label4",
                                                   "Label5", "Label6", "Label7"};

const char* const kNoFutureSubjunctive = "El modo SUBJUNTIVO no tiene tiempo FUTURO";
const char* const kNoImperfectImperative = "El modo IMPERATIVO no tiene tiempo IMPERFECTO";

}  // namespace

// A linear search; a verb not listed gets Sum's row, the first one.
const IrregularVerbData& irregularVerbData(IrregularVerb verb) {
    for (const auto& v : kVerbs)
        if (v.verb == verb) return v;
    return kVerbs.front();
}

// Returns nullopt for any control that is not a verb button, which onClick relies on to ignore
// other buttons.
std::optional<IrregularVerb> irregularVerbOfButton(std::string_view button) {
    for (const auto& v : kVerbs)
        if (v.button == button) return v.verb;
    return std::nullopt;
}

std::optional<IrregularVerb> irregularVerbNamed(std::string_view name) {
    const string n = normalizeBox(name);
    // Facio is accepted as well as Fio, since both name the same button and the table's name field
    // holds only Fio.
    if (n == "Facio") return IrregularVerb::FioFacio;
    for (const auto& v : kVerbs)
        if (v.name == n) return v.verb;
    return std::nullopt;
}

// The checks run in this order and the first failure wins: a missing passive, then a tense the
// mood lacks, then a missing imperative, then a missing passive imperative. Only Malo's future
// subjunctive refusal keeps the table shown (empties is false); every other refusal empties it.
std::optional<IrregularRefusal> irregularRefusal(IrregularVerb verb, const VerbChoice& c) {
    const morph::Availability has = morph::available(verbOf(verb));
    const string name(irregularVerbData(verb).shown);
    const bool passive = c.voice == Voice::Passive;
    const bool imperative = c.mood == Mood::Imperative;
    auto refuse = [](string text, bool empties = true) {
        return std::optional<IrregularRefusal>(IrregularRefusal{std::move(text), empties});
    };
    if (passive && !has.passive) return refuse("El verbo " + name + " no tiene voz pasiva");
    // Only the future subjunctive and the imperfect imperative have messages here; any other
    // combination that moodHasTense rejects falls through to the later checks.
    if (c.tense && c.mood && !morph::moodHasTense(*c.mood, *c.tense)) {
        if (*c.mood == Mood::Subjunctive && *c.tense == Tense::Future)
            return refuse(kNoFutureSubjunctive, verb != IrregularVerb::Malo);
        if (imperative && *c.tense == Tense::Imperfect) return refuse(kNoImperfectImperative);
    }
    if (imperative && !has.imperative)
        return refuse("El verbo '" + name + "' es defectivo: no tiene formas de IMPERATIVO");
    if (imperative && passive && !has.passiveImperative)
        return refuse("El verbo '" + name +
                      "' al ser irregular y defectivo no tiene formas de IMPERATIVO PASIVO");
    return std::nullopt;
}

IrregularTense irregularTense(IrregularVerb verb, const TenseKey& key) {
    const bool presentSystem = morph::stemOf(key) == morph::StemKind::Present;
    // Facio's passive in the present system is conjugated as fio's active of the same tense and
    // mood, so the passive present indicative becomes fio's active present indicative; in the
    // perfect system facio's own passive is kept.
    if (verb == IrregularVerb::FioFacio && key.voice == Voice::Passive && presentSystem)
        return {&fio(), {key.tense, key.mood, Voice::Active}};
    return {&verbOf(verb), key};
}

namespace {

// A verb's Spanish, in the first person singular (the second for the imperative) of the tenses
// the lesson's translations use; an empty imperative where the verb has none.
struct Spanish {
    // The field order matches the rows of spanishOf's table, which list twelve strings and, for
    // nolo, the negation flag.
    const char* present;
    const char* subjunctive;
    const char* imperative;        // tú
    const char* imperativePlural;  // vosotros
    const char* imperfect;
    const char* imperfectRa;  // the imperfect subjunctive in -ra and in -se
    const char* imperfectSe;
    const char* conditional;
    const char* future;
    const char* preterite;
    const char* participle;
    const char* participlePlural;
    bool negated = false;  // nolo is "no querer": every finite form takes "no"
};

// Possum, volo and malo have empty imperatives, which activeTranslation turns into an empty
// string.
const Spanish& spanishOf(IrregularVerb verb) {
    static const std::array<Spanish, 10> kSpanish{{
        {"soy", "sea", "sé", "sed", "era", "fuera", "fuese", "sería", "seré", "fui", "sido",
         "sido"},
        {"puedo", "pueda", "", "", "podía", "pudiera", "pudiese", "podría", "podré", "pude",
         "podido", "podido"},
        {"aprovecho", "aproveche", "aprovecha", "aprovechad", "aprovechaba", "aprovechara",
         "aprovechase", "aprovecharía", "aprovecharé", "aproveché", "aprovechado", "aprovechado"},
        {"quiero", "quiera", "", "", "quería", "quisiera", "quisiese", "querría", "querré", "quise",
         "querido", "querido"},
        {"prefiero", "prefiera", "", "", "prefería", "prefiriera", "prefiriese", "preferiría",
         "preferiré", "preferí", "preferido", "preferido"},
        // The negative imperative is the subjunctive's: noli, "no quieras".
        {"quiero", "quiera", "quieras", "queráis", "quería", "quisiera", "quisiese", "querría",
         "querré", "quise", "querido", "querido", true},
        {"voy", "vaya", "ve", "id", "iba", "fuera", "fuese", "iría", "iré", "fui", "ido", "ido"},
        {"hago", "haga", "haz", "haced", "hacía", "hiciera", "hiciese", "haría", "haré", "hice",
         "hecho", "hechos"},
        {"como", "coma", "come", "comed", "comía", "comiera", "comiese", "comería", "comeré",
         "comí", "comido", "comido"},
        {"llevo", "lleve", "lleva", "llevad", "llevaba", "llevara", "llevase", "llevaría",
         "llevaré", "llevé", "llevado", "llevados"},
    }};
    // In the order of IrregularVerb.
    return kSpanish[static_cast<std::size_t>(verb)];
}

// The first letter in capitals (after an opening exclamation mark too); every form here
// starts with a plain letter.
string capital(string s) {
    // The size of "¡" is taken from a string, so the whole mark is skipped whatever its byte
    // length; only an ASCII a to z letter after it is raised.
    const std::size_t at = s.starts_with("¡") ? string("¡").size() : 0;
    if (at < s.size() && s[at] >= 'a' && s[at] <= 'z') s[at] = static_cast<char>(s[at] - 'a' + 'A');
    return s;
}

// The active voice's translation of a tense, as the lesson writes amar's.
string activeTranslation(const Spanish& v, const TenseKey& key) {
    // Every form is prefixed with "no " when negated and then capitalised: nolo's present gives
    // "No quiero" and its present imperative "¡No quieras (tú)! / ¡No queráis (vosotros)!".
    // Compound tenses put the auxiliary in front of the participle.
    const string no = v.negated ? "no " : "";
    const auto w = [&](const char* form) { return no + form; };
    const string p = v.participle;
    if (key.mood == Mood::Imperative) {
        // An empty imperative in the table means the verb has none, so no translation is shown.
        if (!*v.imperative) return {};
        if (key.tense == Tense::Present)
            return "¡" + capital(w(v.imperative)) + " (tú)! / ¡" + capital(w(v.imperativePlural)) +
                   " (vosotros)!";
        // Any imperative tense other than the present is rendered with tú's imperative and the
        // subjunctive for él, followed by "(en adelante)".
        return "¡" + capital(w(v.imperative)) + " (tú)! / ¡" + capital(w(v.subjunctive)) +
               " (él)! (en adelante)";
    }
    if (key.mood == Mood::Subjunctive) {
        if (key.tense == Tense::Present) return capital(w(v.subjunctive));
        // For sum's imperfect subjunctive this gives "Fuera, fuese / Sería": the -ra form
        // capitalised, the -se form after a comma, then the conditional.
        if (key.tense == Tense::Imperfect)
            return capital(w(v.imperfectRa)) + ", " + w(v.imperfectSe) + " / " +
                   capital(w(v.conditional));
        if (key.tense == Tense::Perfect) return capital(w("haya")) + " " + p;
        if (key.tense == Tense::Pluperfect)
            return capital(w("hubiera")) + ", " + w("hubiese") + " " + p + " / " +
                   capital(w("habría")) + " " + p;
        // Any other subjunctive tense has no translation.
        return {};
    }
    switch (key.tense) {
        case Tense::Present:
            return capital(w(v.present));
        case Tense::Imperfect:
            return capital(w(v.imperfect));
        case Tense::Future:
            return capital(w(v.future));
        case Tense::Perfect:
            // For sum the perfect reads "Fui / He sido".
            return capital(w(v.preterite)) + " / " + capital(w("he")) + " " + p;
        case Tense::Pluperfect:
            return capital(w("había")) + " " + p;
        case Tense::FuturePerfect:
            return capital(w("habré")) + " " + p;
    }
    return {};
}

// The passive: the active of ser with the participle ("Soy llevado", "¡Sed llevados
// (vosotros)!"); the compound tenses with "sido" ("He sido llevado").
string passiveTranslation(const Spanish& v, const TenseKey& key) {
    // Only the compound tenses and the imperatives are written out here; the simple tenses take
    // ser's active translation of the same tense and mood and add the participle.
    const Spanish& ser = spanishOf(IrregularVerb::Sum);
    const string p = v.participle;
    const TenseKey active{key.tense, key.mood, Voice::Active};
    if (key.mood == Mood::Imperative) {
        if (key.tense == Tense::Present)
            return string("¡Sé ") + p + " (tú)! / ¡Sed " + v.participlePlural + " (vosotros)!";
        return string("¡Sé ") + p + " (tú)! / ¡Sea " + p + " (él)! (en adelante)";
    }
    if (key.mood == Mood::Indicative && key.tense == Tense::Perfect)
        return string("Fui ") + p + " / He sido " + p;
    // The indicative perfect returned above, so the Perfect case here serves every other mood.
    switch (key.tense) {
        case Tense::Perfect:
            return "Haya sido " + p;
        case Tense::Pluperfect:
            if (key.mood == Mood::Indicative) return "Había sido " + p;
            return "Hubiera, hubiese sido " + p + " / Habría sido " + p;
        case Tense::FuturePerfect:
            return "Habré sido " + p;
        default:
            break;
    }
    string out = activeTranslation(ser, active);
    // Each alternative takes the participle: "Fuera, fuese llevado / Sería llevado".
    string result;
    std::size_t at = 0;
    // Worked example, the imperfect subjunctive of fero: out is "Fuera, fuese / Sería"; the loop
    // finds the one " / ", appends "Fuera, fuese llevado / ", moves past the three-character
    // separator, and the tail adds "Sería llevado".
    for (std::size_t slash; (slash = out.find(" / ", at)) != string::npos; at = slash + 3)
        result += out.substr(at, slash - at) + " " + p + " / ";
    return result + out.substr(at) + " " + p;
}

}  // namespace

string irregularTranslation(IrregularVerb verb, const TenseKey& key) {
    if (key.voice == Voice::Passive) {
        // Eo's passive is impersonal ("Se va"), as the verb screens write it.
        if (verb == IrregularVerb::Eo)
            return present::ownTranslation(verbOf(verb), key, morph::Construction::Simple)
                .value_or(string());
        return passiveTranslation(spanishOf(verb), key);
    }
    return activeTranslation(spanishOf(verb), key);
}

// This goes through irregularTense so that Fio's substitution applies; a conjugation that yields
// no PersonForms gives nullopt, which verbClicked shows as six empty labels.
std::optional<std::array<string, 6>> irregularForms(IrregularVerb verb, const TenseKey& key) {
    const IrregularTense asked = irregularTense(verb, key);
    const morph::Conjugated result = morph::conjugate(*asked.verb, asked.key);
    const auto* forms = std::get_if<morph::PersonForms>(&result);
    if (!forms) return std::nullopt;
    std::array<string, 6> out;
    for (std::size_t i = 0; i < 6; ++i)
        out[i] = present::personCell(*asked.verb, forms->persons[i], i, asked.key,
                                     morph::Construction::Simple);
    return out;
}

// ------------------------------------------------------------------ screen

Irregular::Irregular(DataPaths paths, std::shared_ptr<SessionLessons> lessons)
    : Screen(screens::kIrregular),
      paths_(std::move(paths)),
      lessons_(lessons ? std::move(lessons) : std::make_shared<SessionLessons>(paths_.lessons())) {
    // The session lessons are shared when passed in; otherwise a new SessionLessons is made from
    // paths_.lessons().
    windowState = WindowState::Maximised;
    // Controls are added with a parent name, the frame they sit in, so the verb buttons sit in
    // Seleccion and each group of options in its own frame; choose relies on that parent to keep
    // one option per frame selected.
    Form& f = form();
    f.caption = "CONJUGACIÓN DE VERBOS \"IRREGULARES\" (formas personales)";

    f.add(makeControl("Seleccion", ControlKind::Frame, {}, {}, {},
                      "Selecciona un verbo después de haber elegido un conjunto de opciones: "
                      "tiempo + modo + voz."));
    for (const auto& b : kButtons)
        f.add(makeControl(b.name, ControlKind::Button, b.caption, "Seleccion", b.tip));

    f.add(makeControl("Frame1", ControlKind::Frame, "Tiempo", {}, {},
                      "Selecciona un tiempo. Después elige un modo."));
    for (std::size_t i = 0; i < kTenseOptions.size(); ++i)
        f.add(makeControl(kTenseOptions[i], ControlKind::Option, kTenseCaptions[i], "Frame1"));
    f.add(makeControl("Frame3", ControlKind::Frame, "Modo", {}, {},
                      "Selecciona un modo. Después elige una voz."));
    for (std::size_t i = 0; i < kMoodOptions.size(); ++i)
        f.add(makeControl(kMoodOptions[i], ControlKind::Option, kMoodCaptions[i], "Frame3"));
    f.add(makeControl("Frame2", ControlKind::Frame, "Voz", {}, {},
                      "Selecciona un voz. Después elige un verbo."));
    f.add(makeControl("Option7", ControlKind::Option, " &Activa", "Frame2"));
    f.add(makeControl("Option8", ControlKind::Option, " &Pasiva", "Frame2"));

    f.add(makeControl("Frame4", ControlKind::Frame, "\"Tiempo-Modo-Voz\" elegidos\"", {}, {},
                      "Denominación del tiempo, modo y voz elegidos."));
    f.add(makeControl("Label1", ControlKind::Label, {}, "Frame4"));
    f.add(makeControl("Frame5", ControlKind::Frame, "Formas", {}, {},
                      "Zona reservada para la presentación del conjunto de formas solicitado."));
    for (const char* label : kPersonLabels)
        f.add(makeControl(label, ControlKind::Label, {}, "Frame5"));
    f.add(makeControl(
        "Frame6", ControlKind::Frame, "Ejemplo de TRADUCCIÓN", {}, "Paradigma (ejemplo)",
        "Referencia a un paradigma para la traducción al castellano de las formas elegidas."));
    f.add(makeControl("Traduccion", ControlKind::Label, {}, "Frame6", "Paradigma (ejemplo)"));
    f.add(makeControl(
        "Command9", ControlKind::Button, {}, {}, "Finalizar",
        "Acciona este botón para cerrar esta pantalla y abrir otra o salir del programa."));
}

void Irregular::onLoad() {
    // The main window disables its exit while any of these screens is open,
    // from the list of open screens; nothing to do here for it.
    try {
        // A data error from the lessons check is shown as a message and loading carries on.
        lessons_->check();
    } catch (const data::DataError& e) {
        message(e.what());
    }
    // Clicking Presente, Indicativo and Activa in turn gives choice_ a full key and applies their
    // locks before any verb is asked for.
    for (const char* option : {"Option1", "Option9", "Option7"}) onClick(option);
}

void Irregular::onClick(const std::string& control) {
    const Control* c = form().find(control);
    // Unknown, disabled or hidden controls are ignored, so an option locked by lock() cannot be
    // chosen by a click.
    if (!c || !form().effectivelyEnabled(control) || !form().effectivelyVisible(control)) return;
    if (c->kind == ControlKind::Option) {
        optionClicked(control);
    } else if (control == "Command9") {
        emit(CloseSelf{});
    } else if (const auto verb = irregularVerbOfButton(control)) {
        verbClicked(*verb);
    }
}

void Irregular::onKeyEscape() {
    emit(CloseSelf{});
}

void Irregular::lock(const char* option, bool locked) {
    form()[option].enabled = !locked;
}

void Irregular::optionClicked(const std::string& name) {
    choose(name);
    // The verb shown follows the new choice; a choice it lacks (sum's passive, while the
    // pupil is on the way to fero's) empties the table without a message, which the
    // verb's button gives when it is asked.
    if (!shown_) return;
    if (irregularRefusal(*shown_, choice_))
        emptyLabels();
    else
        verbClicked(*shown_);
}

void Irregular::choose(const std::string& name) {
    Form& f = form();
    // Only options in the clicked option's frame are touched: the clicked one is selected and its
    // siblings are cleared.
    for (auto& c : f.controls())
        if (c.kind == ControlKind::Option && c.parent == f[name].parent)
            f[c.name].selected = c.name == name;
    // Each option sets its part of the choice, then offers or locks the
    // others; a lock never unselects what the pupil chose.
    for (std::size_t i = 0; i < kTenseOptions.size(); ++i) {
        if (name != kTenseOptions[i]) continue;
        const Tense tense = static_cast<Tense>(i);
        choice_.tense = tense;
        // A tense locks the subjunctive and imperative options when moodHasTense says that mood
        // lacks it, and unlocks them otherwise.
        lock(kMoodOptions[indexOf(Mood::Subjunctive)],
             !morph::moodHasTense(Mood::Subjunctive, tense));
        lock(kMoodOptions[indexOf(Mood::Imperative)],
             !morph::moodHasTense(Mood::Imperative, tense));
        return;
    }
    for (std::size_t i = 0; i < kMoodOptions.size(); ++i) {
        if (name != kMoodOptions[i]) continue;
        const Mood mood = static_cast<Mood>(i);
        choice_.mood = mood;
        // A mood locks every tense it lacks and reopens the rest, so switching mood can re-enable
        // tenses the previous mood locked.
        for (std::size_t t = 0; t < kTenseOptions.size(); ++t)
            lock(kTenseOptions[t], !morph::moodHasTense(mood, static_cast<Tense>(t)));
        return;
    }
    // The voice options only set the voice; they lock nothing.
    if (name == "Option7") choice_.voice = Voice::Active;
    if (name == "Option8") choice_.voice = Voice::Passive;
}

void Irregular::emptyLabels() {
    form()["Traduccion"].text.clear();
    form()["Label1"].text.clear();
    for (const char* label : kPersonLabels) form()[label].text.clear();
}

void Irregular::verbClicked(IrregularVerb verb) {
    // shown_ is set before the refusal check, so a refused verb is still redrawn by later option
    // clicks once the choice suits it.
    shown_ = verb;
    if (const auto refusal = irregularRefusal(verb, choice_)) {
        message(refusal->message);
        // Malo's future subjunctive refusal leaves the previous table in place.
        if (refusal->emptiesLabels) emptyLabels();
        return;
    }
    try {
        const LessonSource& data = *lessons_;
        // A choice left incomplete has no tense name and no forms.
        const auto key = choice_.key();
        // The tense name comes from the lesson data through lessonCode; without it no translation
        // is shown either, though the forms still are.
        const auto tense = key ? data.tense(lessonCode(*key)) : std::nullopt;
        form()["Label1"].text = tense ? tense->nomen : string();
        form()["Traduccion"].text = tense && key ? irregularTranslation(verb, *key) : string();
        const auto persons = key ? irregularForms(verb, *key) : std::nullopt;
        for (std::size_t i = 0; i < kPersonLabels.size(); ++i)
            form()[kPersonLabels[i]].text = persons ? (*persons)[i] : string();
    } catch (const data::DataError& e) {
        // A data error is shown and every label is emptied, so no half-filled table remains.
        message(e.what());
        emptyLabels();
    }
}

}  // namespace latin::verbal
