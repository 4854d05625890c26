#include "core/verbal/irregular.hpp"

#include <algorithm>
#include <array>

#include "core/common/text.hpp"
#include "core/shell/shell_screens.hpp"
#include "core/verbal/lesson_data.hpp"
#include "data/database.hpp"

namespace latin::verbal {
namespace {

using std::string;

// Buttons in the screen's order (the order they stand in the verbs frame).
constexpr std::array<IrregularVerbData, 10> kVerbs{{
    {IrregularVerb::Sum, "Command1", "Sum", "SUM", "FU-", ""},
    {IrregularVerb::Possum, "Command2", "Possum", "POSSUM", "POTU-", ""},
    {IrregularVerb::Prosum, "Command8", "Prosum", "PROSUM", "PROFU-", ""},
    {IrregularVerb::Volo, "Command5", "Volo", "VOLO", "VOLU-", ""},
    {IrregularVerb::Malo, "Command7", "Malo", "MALO", "MALU-", ""},
    {IrregularVerb::Nolo, "Command6", "Nolo", "NOLO", "NOLU-", ""},
    {IrregularVerb::Eo, "Command3", "Eo", "EO", "I-(IV-)", "IT-"},
    {IrregularVerb::FioFacio, "Command4", "Fio", "FIO", "FEC-", "FACT-"},
    {IrregularVerb::Edo, "Command10", "Edo", "EDO", "ED-", "ES-"},
    {IrregularVerb::Fero, "Command11", "Fero", "FERO", "TUL-", "LAT-"},
}};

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
constexpr std::array<const char*, 6> kPersonLabels{"Label2", "Label3", "Label4",
                                                   "Label5", "Label6", "Label7"};

// The codes each verb has stored rows for; any other present-system code has
// no forms of that verb.
constexpr std::array<int, 7> kPresentActive{111, 211, 311, 112, 212, 113, 313};
constexpr std::array<int, 5> kNoImperative{111, 211, 311, 112, 212};
constexpr std::array<int, 12> kWithPassive{111, 211, 311, 112, 212, 113,
                                           313, 121, 221, 321, 122, 222};

bool storedFor(IrregularVerb verb, int code) {
    auto in = [code](const auto& codes) {
        return std::find(codes.begin(), codes.end(), code) != codes.end();
    };
    switch (verb) {
        case IrregularVerb::Sum:
        case IrregularVerb::Fero:
            return in(kWithPassive);
        case IrregularVerb::Volo:
        case IrregularVerb::Malo:
            return in(kNoImperative);
        default:
            return in(kPresentActive);
    }
}

// Fio stores the passive of facio under the active codes.
std::optional<int> fioRowFor(int code) {
    switch (code) {
        case 121:
            return 111;
        case 221:
            return 211;
        case 321:
            return 311;
        case 122:
            return 112;
        case 222:
            return 212;
        case 123:
            return 113;
        case 323:
            return 313;
        default:
            return std::nullopt;
    }
}

constexpr std::array<const char*, 6> kEndings{"-M", "-S", "-T", "-MUS", "-TIS", "-NT"};

// Facio's active present system, built on FACI- with its tense sign.
std::optional<Persons> facioActive(int code) {
    if (code == 113) return Persons{"-", "FAC", "-", "-", "FAC-I-TE", "-"};
    if (code == 313) return Persons{"-", "FAC-I-TO", "FAC-I-TO", "-", "FAC-I-TOTE", "FAC-I-U-NTO"};
    const string stem = "FACI-";
    Persons p;
    switch (code) {
        case 111:
            p = {stem + "O",         stem + kEndings[1], stem + kEndings[2],
                 stem + kEndings[3], stem + kEndings[4], stem + "-U" + "-NT"};
            return p;
        case 211:
            for (std::size_t i = 0; i < 6; ++i) p[i] = stem + "E-" + "BA" + kEndings[i];
            return p;
        case 212:
            for (std::size_t i = 0; i < 6; ++i) p[i] = string("FAC") + "E-" + "RE" + kEndings[i];
            return p;
        case 311:
        case 112: {
            const string sign = code == 311 ? "E" : "A";
            p[0] = stem + "A" + "-M";
            for (std::size_t i = 1; i < 6; ++i) p[i] = stem + sign + kEndings[i];
            return p;
        }
        default:
            return std::nullopt;
    }
}

std::optional<Persons> perfectActive(const string& s, int code) {
    switch (code) {
        case 411:
            return Persons{s + "I",    s + "ISTI",  s + "IT",
                           s + "IMUS", s + "ISTIS", s + "ERUNT  (-ERE)"};
        case 611:
            return Persons{s + "ER -O",   s + "ERI-S",   s + "ERI-T",
                           s + "ERI-MUS", s + "ERI-TIS", s + "ERI-NT"};
        default:
            break;
    }
    const char* sign = code == 412 ? "ERI" : code == 511 ? "ERA" : code == 512 ? "ISSE" : nullptr;
    if (!sign) return std::nullopt;
    Persons p;
    for (std::size_t i = 0; i < 6; ++i) p[i] = s + sign + kEndings[i];
    return p;
}

const char* const kNoFutureSubjunctive = "El modo SUBJUNTIVO no tiene tiempo FUTURO";
const char* const kNoImperfectImperative = "El modo IMPERATIVO no tiene tiempo IMPERFECTO";

}  // namespace

const IrregularVerbData& irregularVerbData(IrregularVerb verb) {
    for (const auto& v : kVerbs)
        if (v.verb == verb) return v;
    return kVerbs.front();
}

std::optional<IrregularVerb> irregularVerbOfButton(std::string_view button) {
    for (const auto& v : kVerbs)
        if (v.button == button) return v.verb;
    return std::nullopt;
}

std::optional<IrregularVerb> irregularVerbNamed(std::string_view name) {
    const string n = normalizeBox(name);
    if (n == "Facio") return IrregularVerb::FioFacio;
    for (const auto& v : kVerbs)
        if (v.name == n) return v.verb;
    return std::nullopt;
}

std::optional<IrregularRefusal> irregularRefusal(IrregularVerb verb, const Request& r) {
    const bool passive = r.voice == 2;
    const bool imperative = r.mood == 3;
    const bool futureSubjunctive = r.tense == 3 && r.mood == 2;
    const bool imperfectImperative = r.tense == 2 && imperative;
    const bool presentPassiveImperative = r.tense == 1 && imperative && passive;
    auto refuse = [](string text, bool empties = true) {
        return std::optional<IrregularRefusal>(IrregularRefusal{std::move(text), empties});
    };
    auto moods = [&]() -> std::optional<IrregularRefusal> {
        if (futureSubjunctive) return refuse(kNoFutureSubjunctive);
        if (imperfectImperative) return refuse(kNoImperfectImperative);
        return std::nullopt;
    };
    auto noPassiveImperative = [&](const char* verbName) -> std::optional<IrregularRefusal> {
        if (presentPassiveImperative)
            return refuse(string("El verbo '") + verbName +
                          "' al ser irregular y defectivo no tiene formas de IMPERATIVO PASIVO");
        return std::nullopt;
    };
    switch (verb) {
        case IrregularVerb::Sum:
            if (passive) return refuse("El verbo SUM no tiene voz pasiva");
            return moods();
        case IrregularVerb::Possum:
            if (passive) return refuse("El verbo POSSUM no tiene voz pasiva");
            return moods();
        case IrregularVerb::Prosum:
            if (passive) return refuse("El verbo PRO-SUM no tiene voz pasiva");
            return moods();
        case IrregularVerb::Nolo:
            if (passive) return refuse("El verbo NOLO no tiene voz pasiva");
            return moods();
        case IrregularVerb::Volo:
            if (passive) return refuse("El verbo VOLO no tiene voz pasiva");
            if (auto m = moods()) return m;
            if (imperative)
                return refuse("El verbo 'VOLO' es defectivo: no tiene formas de IMPERATIVO");
            return std::nullopt;
        case IrregularVerb::Malo:
            if (passive) return refuse("El verbo MALO no tiene voz pasiva");
            if (futureSubjunctive) return refuse(kNoFutureSubjunctive, false);
            if (imperfectImperative) return refuse(kNoImperfectImperative);
            if (imperative)
                return refuse("El verbo 'MALO' es defectivo: no tiene formas de IMPERATIVO");
            return std::nullopt;
        case IrregularVerb::Eo:
            if (auto m = moods()) return m;
            return noPassiveImperative("EO");
        case IrregularVerb::Edo:
            if (auto p = noPassiveImperative("EDO")) return p;
            return moods();
        case IrregularVerb::Fero:
            if (auto p = noPassiveImperative("FERO")) return p;
            return moods();
        case IrregularVerb::FioFacio:
            return moods();
    }
    return std::nullopt;
}

std::optional<Persons> irregularForms(IrregularVerb verb, const Request& r,
                                      const IrregularLookup& lookup) {
    const IrregularVerbData& v = irregularVerbData(verb);
    const int code = r.code();
    if (const auto active = perfectActive(string(v.perfecto), code)) return active;
    if (const auto sumRow = sumRowForPerfectPassive(code)) {
        // Only the verbs with a supine stem reach the perfect passive; the
        // others refuse the passive voice first.
        if (v.supino.empty()) return std::nullopt;
        const auto sum = lookup("SUM", *sumRow);
        if (!sum) return std::nullopt;
        return participleWithSum(string(v.supino), *sum);
    }
    if (verb == IrregularVerb::FioFacio) {
        if (r.voice == 1) return facioActive(code);
        const auto row = fioRowFor(code);
        return row ? lookup(v.stored, *row) : std::nullopt;
    }
    // A code the verb has no row for shows nothing: its first stored row
    // would put active forms under a passive tense name. Eo and Edo have
    // only impersonal passives (itur, estur): each person shows "-", as
    // the stored rows do for a person that does not exist.
    if (!storedFor(verb, code)) {
        if (r.voice == 2 && (verb == IrregularVerb::Eo || verb == IrregularVerb::Edo))
            return Persons{"-", "-", "-", "-", "-", "-"};
        return std::nullopt;
    }
    return lookup(v.stored, code);
}

// ------------------------------------------------------------------ screen

Irregular::Irregular(DataPaths paths, std::shared_ptr<SessionLessons> lessons)
    : Screen(screens::kIrregular),
      paths_(std::move(paths)),
      lessons_(lessons ? std::move(lessons) : std::make_shared<SessionLessons>(paths_.lessons())) {
    windowState = WindowState::Maximised;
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
        lessons_->check();
    } catch (const data::DataError& e) {
        message(e.what());
    }
    for (const char* option : {"Option1", "Option9", "Option7"}) onClick(option);
}

void Irregular::onClick(const std::string& control) {
    const Control* c = form().find(control);
    if (!c || !form().effectivelyEnabled(control) || !form().effectivelyVisible(control)) return;
    if (c->kind == ControlKind::Option) {
        optionClicked(control);
    } else if (control == "Command9") {
        emit(CloseSelf{});
    } else if (const auto verb = irregularVerbOfButton(control)) {
        verbClicked(*verb);
    }
}

void Irregular::lock(const char* option, bool locked) {
    form()[option].enabled = !locked;
}

void Irregular::optionClicked(const std::string& name) {
    Form& f = form();
    for (auto& c : f.controls())
        if (c.kind == ControlKind::Option && c.parent == f[name].parent)
            f[c.name].selected = c.name == name;
    // Each option sets its number, then offers or locks the others; a lock
    // never unselects what the pupil chose.
    if (name == "Option1") {
        tense_ = 1;
        lock("Option11", false);
        lock("Option10", false);
    } else if (name == "Option2") {
        tense_ = 2;
        lock("Option10", false);
        lock("Option11", true);
    } else if (name == "Option3") {
        tense_ = 3;
        lock("Option11", false);
        lock("Option10", true);
    } else if (name == "Option4" || name == "Option5") {
        tense_ = name == "Option4" ? 4 : 5;
        lock("Option10", false);
        lock("Option11", true);
    } else if (name == "Option6") {
        tense_ = 6;
        lock("Option11", true);
        lock("Option10", true);
    } else if (name == "Option7" || name == "Option8") {
        voice_ = name == "Option7" ? 1 : 2;
    } else if (name == "Option9") {
        mood_ = 1;
        for (const char* t : {"Option3", "Option2", "Option6", "Option4", "Option5"})
            lock(t, false);
    } else if (name == "Option10") {
        mood_ = 2;
        for (const char* t : {"Option2", "Option4", "Option5"}) lock(t, false);
        for (const char* t : {"Option3", "Option6"}) lock(t, true);
    } else if (name == "Option11") {
        mood_ = 3;
        lock("Option3", false);
        for (const char* t : {"Option2", "Option6", "Option4", "Option5"}) lock(t, true);
    }
}

void Irregular::emptyLabels() {
    form()["Traduccion"].text.clear();
    form()["Label1"].text.clear();
    for (const char* label : kPersonLabels) form()[label].text.clear();
}

void Irregular::verbClicked(IrregularVerb verb) {
    const Request r = request();
    if (const auto refusal = irregularRefusal(verb, r)) {
        message(refusal->message);
        if (refusal->emptiesLabels) emptyLabels();
        return;
    }
    try {
        const LessonSource& data = *lessons_;
        // A code outside the 24 has no tense name: its labels stay empty
        // rather than showing the first tense of the table.
        const auto tense = isKnownCode(r.code()) ? data.tense(r.code()) : std::nullopt;
        form()["Label1"].text = tense ? tense->nomen : string();
        form()["Traduccion"].text = tense ? tense->traduccion : string();
        const auto persons = irregularForms(verb, r, data.lookup());
        for (std::size_t i = 0; i < kPersonLabels.size(); ++i)
            form()[kPersonLabels[i]].text = persons ? (*persons)[i] : string();
    } catch (const data::DataError& e) {
        message(e.what());
        emptyLabels();
    }
}

}  // namespace latin::verbal
