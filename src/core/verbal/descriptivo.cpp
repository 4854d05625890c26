#include "core/verbal/descriptivo.hpp"

#include <array>
#include <variant>

#include "core/common/text.hpp"
#include "core/shell/shell_screens.hpp"
#include "core/verbal/conjugation.hpp"
#include "core/verbal/conjugation_requests.hpp"
#include "core/verbal/lesson_data.hpp"
#include "data/database.hpp"

namespace latin::verbal {
namespace {

using std::string;

constexpr const auto& kTenses = kTenseOptionNames;
constexpr const auto& kMoods = kMoodOptionNames;
constexpr std::array<const char*, 6> kPersonLabels{"PrimeraS", "SegundaS", "TerceraS",
                                                   "PrimeraP", "SegundaP", "TerceraP"};

// Clicking these opens the grammar help dialog that explains them.
struct HelpLink {
    const char* control;
    const char* dialog;
};
constexpr std::array<HelpLink, 9> kHelpLinks{{
    {"Command2", "AyudaEnunciado"},
    {"Frame1", "AyudaEnunciado"},
    {"Label6", "AyudaTema"},
    {"Label7", "AyudaTP"},
    {"Label8", "AyudaTS"},
    {"Frame7", "AyudaCaracteristicas"},
    {"Conjugacion", "AyudaCaracteristicas"},
    {"Frame8", "AyudaCaracteristicas"},
    {"VocalT", "AyudaCaracteristicas"},
}};

}  // namespace

Descriptivo::Descriptivo(DataPaths paths, std::shared_ptr<VerbScreens> otherScreens,
                         std::shared_ptr<SessionLessons> lessons)
    : Screen(screens::kDescriptivo),
      paths_(std::move(paths)),
      otherScreens_(std::move(otherScreens)),
      lessons_(lessons ? std::move(lessons) : std::make_shared<SessionLessons>(paths_.lessons())) {
    windowState = WindowState::Maximised;
    auto& f = form();
    f.caption = "\"Morfología de las FORMAS VERBALES PERSONALES\"";

    // Enunciado.
    Control frame1 = makeControl("Frame1", ControlKind::Frame, "   ", {}, {},
                                 "Situado el cursor en cada caja de texto, enuncia un verbo.");
    frame1.hidesTips = true;
    f.add(std::move(frame1));
    Control command2 = makeControl("Command2", ControlKind::Button, "&Enunciado", "Frame1");
    command2.tip = "¿Qué es un enunciado?";
    command2.tipLabel = "Clip";
    f.add(std::move(command2));
    const std::array<std::pair<const char*, const char*>, 5> boxes{{
        {"1ª Pers.Sing. Pres.Ind.", "1ª Forma del enunciado"},
        {"2ª Pers.Sing. Pres.Ind.", "2ª Forma del enunciado"},
        {"Infinitivo de Presente", "3ª Forma del enunciado"},
        {"1ª Pers.Sing. Pret.Perf.", "4ª Forma del enunciado"},
        {"Supino", "5ª Forma del enunciado"},
    }};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const string n = std::to_string(i + 1);
        f.add(makeControl("Label" + n, ControlKind::Label, boxes[i].first, "Frame1"));
        f.add(makeControl("Text" + n, ControlKind::TextBox, {}, "Frame1", boxes[i].second));
    }
    Control clip = makeControl("Clip", ControlKind::Label);
    clip.visible = false;
    f.add(std::move(clip));

    // Buttons.
    f.add(makeControl(
        "Finalizar", ControlKind::Button, "&Cerrar", {}, "Finalizar",
        "Activa este botón para abandonar esta pantalla y elegir otra opción o salir."));
    f.add(makeControl("OtroVerbo", ControlKind::Button, "&Nuevo", {}, "Comenzar con otro verbo",
                      "Activa este botón para limpiar pantalla y continuar con otro enunciado."));
    f.add(makeControl(
        "Vale", ControlKind::Button, "&Seguir", {}, {},
        "Activa este botón después de enunciar el verbo para obtener información general."));
    f.add(
        makeControl("FormasNominales", ControlKind::Button, "&Formas Nominales", {},
                    "Consulta de \"formas no personales\"",
                    "Activa este botón para consultar formas nominales (no-personales) del verbo"));
    // Like the command bar's buttons, it stays disabled while this build has
    // no non-personal forms screen to hand the verb to.
    f["FormasNominales"].enabled = otherScreens_ && otherScreens_->offers(screens::kNoPersonales);

    // Special type.
    f.add(makeControl("Frame2", ControlKind::Frame, "Tipo especial", {}, {},
                      "Activa este control para consultar formas de la 'conjugación perifrástica', "
                      "o desactiva para "
                      "abandonarla."));
    f.add(makeControl("Perifrastica", ControlKind::Check, "Perifrás&tica", "Frame2",
                      "Conjugación perifrástica"));

    // Stems.
    f.add(makeControl(
        "Frame5", ControlKind::Frame, "TEMAS VERBALES", {}, {},
        "Los temas verbales: si haces clic sobre cada uno de ellos obtendrás más información."));
    f.add(makeControl("Label6", ControlKind::Label, "Tema de PRESENTE", "Frame5",
                      "¿Qué es el \"tema de presente\"?"));
    f.add(makeControl("Label7", ControlKind::Label, "Tema de PERFECTO", "Frame5",
                      "¿Qué es el \"tema de perfecto\"?"));
    f.add(makeControl("Label8", ControlKind::Label, "Tema de SUPINO", "Frame5",
                      "¿Qué es el \"tema de supino\"?"));
    for (const char* stem : {"TemaPresente", "TemaPerfecto", "TemaSupino"})
        f.add(makeControl(stem, ControlKind::Label, {}, "Frame5"));
    for (const char* green : {"Verde1", "Verde2", "Verde3"})
        f.add(makeControl(green, ControlKind::Label, {}, "Frame5"));
    f["Verde1"].visible = false;

    // Classification.
    f.add(makeControl("Frame7", ControlKind::Frame, "CONJUGACIÓN", {}, {},
                      "Clasificación del verbo enunciado: si quieres más información haz clic en "
                      "esta posición."));
    f.add(makeControl("Conjugacion", ControlKind::Label, {}, "Frame7", "¿Por qué?"));
    f.add(makeControl("Frame8", ControlKind::Frame, "Vocal", {}, {},
                      "Morfema temático: si quieres más información haz clic en esta posición."));
    f.add(makeControl("VocalT", ControlKind::Label, {}, "Frame8"));

    // Choices.
    f.add(makeControl("FrameTiempo", ControlKind::Frame, "TIEMPO", {}, {},
                      "Selecciona el tiempo que quieres conjugar. Después pasa al modo."));
    const std::array<const char*, 6> tenseCaptions{" &1  Presente",
                                                   " &2  Imperfecto",
                                                   " &3  Futuro",
                                                   " &4  Pretérito  Perfecto",
                                                   " &5  Pretérito Pluscuamperfecto",
                                                   " &6  Futuro  Perfecto"};
    for (std::size_t i = 0; i < kTenses.size(); ++i)
        f.add(makeControl(kTenses[i], ControlKind::Option, tenseCaptions[i], "FrameTiempo"));
    Control informaTiempo = makeControl("InformaTiempo", ControlKind::Button, "&?", {},
                                        "¿Por qué hay algún tiempo desactivado?");
    informaTiempo.visible = false;
    f.add(std::move(informaTiempo));
    f.add(makeControl("FrameModo", ControlKind::Frame, "MODO", {}, {},
                      "Selecciona el modo que quieres conjugar. Después pasa a la voz."));
    const std::array<const char*, 3> moodCaptions{" &7  Indicativo", " &8  Subjuntivo",
                                                  " &9  Imperativo"};
    for (std::size_t i = 0; i < kMoods.size(); ++i)
        f.add(makeControl(kMoods[i], ControlKind::Option, moodCaptions[i], "FrameModo"));
    Control informaModo = makeControl("InformaModo", ControlKind::Button, "&?", {},
                                      "¿Por qué hay algún modo desactivado?");
    informaModo.visible = false;
    f.add(std::move(informaModo));
    f.add(makeControl("FrameVoz", ControlKind::Frame, "VOZ", {}, {},
                      "Selecciona la voz que quieres conjugar. Después pulsa 'Actualizar'."));
    f.add(makeControl("Activa", ControlKind::Option, " &Activa", "FrameVoz"));
    f.add(makeControl("Pasiva", ControlKind::Option, " &Pasiva", "FrameVoz"));
    Control informaBloqueo = makeControl(
        "InformaBloqueo", ControlKind::Button, "&?", {}, "¿Por qué hay alguna voz desactivada?",
        "Si pulsas este botón sabrás porqué este verbo no tiene voz activa o voz pasiva");
    informaBloqueo.visible = false;
    f.add(std::move(informaBloqueo));
    f.add(makeControl("Actualizar", ControlKind::Button, "Cons&ultar", {},
                      "Conjugar el tiempo seleccionado",
                      "Activa este botón después de haber seleccionado tiempo, modo y voz: "
                      "obtendrás información."));
    f.add(makeControl("Auto", ControlKind::Button, "&Manual", {},
                      "Commutador \"manual/automático\"",
                      "Pulsando este botón pasas de automático a manual o viceversa"));

    // Forms.
    f.add(makeControl("Frame6", ControlKind::Frame, "Formas correspondientes", {}, {},
                      "Zona para presentación de las formas solicitadas."));
    f.add(makeControl("TiempoModoVoz", ControlKind::Label, {}, "Frame6", {},
                      "Nombre de las formas seleccionadas: tiempo, modo y voz."));
    for (const char* person : kPersonLabels)
        f.add(makeControl(person, ControlKind::Label, {}, "Frame6"));
    f.add(makeControl(
        "Traduccion", ControlKind::Label, {}, "Frame6", "Paradigma (ejemplo)",
        "Referencia a un paradigma para la traducción en castellano -ojo si se trata de un verbo "
        "deponente-."));

    // The hidden dispatch between the ordinary and the periphrastic build.
    Control frame3 = makeControl("Frame3", ControlKind::Frame);
    frame3.visible = false;
    f.add(std::move(frame3));
    f.add(makeControl("PeriSi", ControlKind::Option, "Si", "Frame3"));
    f.add(makeControl("PeriNo", ControlKind::Option, "No", "Frame3"));

    Control timer1 = makeControl("Timer1", ControlKind::Timer);
    timer1.interval = 500;
    f.add(std::move(timer1));
    Control timer2 = makeControl("Timer2", ControlKind::Timer);
    timer2.interval = 500;
    timer2.enabled = false;
    f.add(std::move(timer2));
    f.focus = "Text1";
}

void Descriptivo::onLoad() {
    try {
        lessons_->check();
    } catch (const data::DataError& e) {
        say(e.what());
    }
    for (const char* name :
         {"Vale", "OtroVerbo", "FormasNominales", "Actualizar", "Auto", "Frame2"})
        hide(name);
    text("Auto") = "&Manual";
    enable("Timer2", false);
    takeVerbFromNonPersonal();
    for (const char* frame : {"FrameTiempo", "FrameVoz", "FrameModo"}) enable(frame, false);
}

// Opened beside a non-personal forms screen that shows a verb, this screen
// starts from the same verb; the boxes' change behaviours derive what they
// derive, and the copied labels then have the last word.
void Descriptivo::takeVerbFromNonPersonal() {
    if (!otherScreens_) return;
    if (const Screen* other = otherScreens_->shown(screens::kNoPersonales)) copyVerb(*other, *this);
}

void Descriptivo::formasNominalesClicked() {
    // A build without the non-personal forms screen leaves the pupil here
    // rather than closing the screen for nothing.
    if (!otherScreens_ || !otherScreens_->offers(screens::kNoPersonales)) return;
    enable("Timer2", false);
    enable("Timer1", false);
    Screen* other = otherScreens_->load(screens::kNoPersonales);
    if (!other) return;
    Form& o = other->form();
    copyCaption(*this, "TemaPresente", *other, "Verde1");
    copyCaption(*this, "TemaPerfecto", *other, "Verde2");
    copyCaption(*this, "TemaSupino", *other, "Verde3");
    // Its stems arrive steady: any green copy still shown gives way to the
    // red stem under it.
    const std::array<std::pair<const char*, const char*>, 3> greens{
        {{"Verde1", "TemaPresente"}, {"Verde3", "TemaSupino"}, {"Verde2", "TemaPerfecto"}}};
    for (const auto& [green, stem] : greens) {
        Control* g = o.find(green);
        Control* st = o.find(stem);
        if (g && st && g->visible) {
            g->visible = false;
            st->visible = true;
        }
    }
    copyVerb(*this, *other);
    for (const char* frame : {"FrameModo", "FrameTiempo", "FrameVoz"})
        if (Control* c = o.find(frame)) c->enabled = true;
    if (Control* c = o.find("Vale")) c->visible = false;
    if (Control* c = o.find("OtroVerbo")) c->visible = true;
    o.focus = "FormasPersonales";
    otherScreens_->show(*other);
    emit(CloseSelf{});
}

void Descriptivo::onUnload() {
    enable("Timer1", false);
    enable("Timer2", false);
}

void Descriptivo::say(std::string text) {
    if (!clearing_) message(std::move(text));
}

// ------------------------------------------------------------------- events

void Descriptivo::onClick(const std::string& control) {
    const Control* c = form().find(control);
    if (!c || !form().effectivelyEnabled(control) || !form().effectivelyVisible(control)) return;
    switch (c->kind) {
        case ControlKind::Option:
            if (c->selected)
                optionClicked(control);
            else
                select(control);
            return;
        case ControlKind::Check:
            form()[control].selected = !c->selected;
            perifrasticaClicked();
            return;
        default:
            break;
    }
    if (control == "Vale")
        valeClicked();
    else if (control == "OtroVerbo")
        otroVerboClicked();
    else if (control == "Finalizar")
        finalizarClicked();
    else if (control == "Actualizar")
        actualizarClicked();
    else if (control == "Auto")
        autoClicked();
    else if (control == "InformaBloqueo")
        informaBloqueoClicked();
    else if (control == "InformaTiempo")
        informaTiempoClicked();
    else if (control == "InformaModo")
        informaModoClicked();
    else if (control == "FormasNominales")
        formasNominalesClicked();
    else {
        for (const auto& link : kHelpLinks)
            if (control == link.control) return emit(OpenScreen{link.dialog});
    }
}

void Descriptivo::onTextChanged(const std::string& control, const std::string& value) {
    const Control* c = form().find(control);
    if (!c || c->kind != ControlKind::TextBox) return;
    setBox(control, value);
}

void Descriptivo::onKeyEnter(const std::string& control) {
    // "Cons&ultar" is the screen's default button: Enter presses it while it
    // is shown, wherever the focus is.
    if (form().effectivelyVisible("Actualizar") && form().effectivelyEnabled("Actualizar")) {
        actualizarClicked();
        return;
    }
    enterIn(control);
}

void Descriptivo::onKeyEscape() {
    finalizarClicked();
}

void Descriptivo::onTimer(const std::string& timer) {
    if (timer == "Timer1")
        timer1Fired();
    else if (timer == "Timer2")
        timer2Fired();
}

// -------------------------------------------------------------------- boxes

void Descriptivo::setBox(const std::string& name, const std::string& value) {
    if (text(name) == value) return;
    text(name) = value;
    boxChanged(name);
}

void Descriptivo::boxChanged(const std::string& name) {
    if (clearing_) return;
    if (name == "Text2")
        text2Changed();
    else if (name == "Text3")
        text3Changed();
    else if (name == "Text4")
        text4Changed();
    else if (name == "Text5")
        text5Changed();
}

Enunciado Descriptivo::enunciado() const {
    return {text("Text1"), text("Text2"), text("Text3"),
            text("Text4"), text("Text5"), form()["Text5"].visible};
}

// Enter empties the next box to let its change behaviour write it afresh; on
// a box that is empty already (a fresh screen) the behaviour runs all the
// same, or the infinitive of the first verb would never be written.
void Descriptivo::emptyAndRun(const std::string& name) {
    if (text(name).empty())
        boxChanged(name);
    else
        setBox(name, "");
}

void Descriptivo::enterIn(const std::string& name) {
    if (name == "Text1") {
        text("TemaPresente").clear();
        emptyAndRun("Text2");
        form().focus = "Text2";
    } else if (name == "Text2") {
        emptyAndRun("Text3");
        form().focus = "Text3";
    } else if (name == "Text3") {
        form().focus = "Text4";
    } else if (name == "Text4") {
        if (form()["Text5"].visible) form().focus = "Text5";
    }
}

void Descriptivo::applyNoPassive(const Completion& c) {
    if (c.noPassive) {
        enable("Pasiva", false);
        select("Activa");
    }
    if (c.explainsLock) show("InformaBloqueo");
}

void Descriptivo::text2Changed() {
    if (text("Text1").empty()) return;
    setBox("Text1", normalizeBox(text("Text1")));
    enable("Activa");
    enable("Pasiva");
    const string f = text("Text1");
    if (endsWith(f, "or")) {
        hide("Text5");
        enable("Activa", false);
        select("Pasiva");
        show("InformaBloqueo");
    }
    if (const auto c = completionFor(f)) {
        // The table's fourth forms are right by definition (Subsum has none):
        // the fourth form's check on a missing present stem is for the
        // pupil's typing, and the stems of these verbs come at the end.
        const bool outer = !completing_;
        completing_ = true;
        setBox("Text2", c->second);
        setBox("Text3", c->third);
        // Subsum has no fourth form: on a fresh screen its empty box would
        // not change, the fourth form's change would never open the choices
        // and the pupil could not conjugate the verb.
        if (c->fourth.empty())
            emptyAndRun("Text4");
        else
            setBox("Text4", c->fourth);
        if (outer) completing_ = false;
        if (c->hidesFifth)
            hide("Text5");
        else
            setBox("Text5", c->fifth);
        applyNoPassive(*c);
    }
    const bool noSpecialType = endsWith(f, "um") || f == "Volo" || f == "Nolo" || f == "Malo" ||
                               f == "Fio" || endsWith(f, "fio");
    show("Frame2", !noSpecialType);

    const Enunciado e = enunciado();
    const EntryClass cls = classifyEntry(e, Stage::Typing);
    copyToGreen();
    showSteadyStems();
    switch (cls) {
        case EntryClass::Active:
            if (isNamedSemideponent(f)) {
                text("TemaPerfecto") = kNoStem;
                if (auto supine = stemFrom(text("Text4"), 6)) text("TemaSupino") = *supine;
                text("Conjugacion") =
                    endsWith(f, "eo") ? caption::kSemiSecond : caption::kSemiThirdTyping;
            }
            break;
        case EntryClass::Deponent:
            break;
        default:
            applyLabels(irregularStems(cls, e, Stage::Typing).labels);
            break;
    }
}

void Descriptivo::text3Changed() {
    setBox("Text2", normalizeBox(text("Text2")));
    const string t1 = text("Text1");
    if (endsWith(text("Text2"), "is") && endsWith(t1, "eo")) {
        const string stem = dropLast(t1, 2);
        setBox("Text3", stem + "ire");
        setBox("Text4", stem + "ii");
        setBox("Text5", stem + "itum");
    }
    if (const auto rule = thirdFormRule(enunciado())) {
        if (rule->third) setBox("Text3", *rule->third);
        applyLabels(rule->labels);
    }
    text("Verde1") = text("TemaPresente");
}

void Descriptivo::text4Changed() {
    setBox("Text3", normalizeBox(text("Text3")));
    show("Finalizar");
    if (!form()["Auto"].visible) {
        show("Auto");
        text("Auto") = "&Manual";
    }
    show("FormasNominales");
    enable("Timer1");
    if (!completing_ && text("TemaPresente").empty() && text("Text4").size() < 3) {
        say("El enunciado no es correcto. Debes revisar las tres primeras formas del enunciado "
            "para que el TEMA "
            "DE INFECTUM o presente pueda ser deducido.");
        form().focus = "Text1";
        return;
    }
    const string f = text("Text1");
    if (f != "Edo") {
        for (const char* frame : {"FrameTiempo", "FrameModo", "FrameVoz"}) enable(frame);
        select("Presente");
        select("Indicativo");
        select("Activa");
    }
    if (!endsWith(f, "or")) {
        if (isCompletedVerb(f)) {
            show("OtroVerbo");
            hide("Vale");
        } else {
            show("Vale");
        }
        return;
    }
    select("Pasiva");
    if (containsAnyCase(text("Text4"), " sum")) {
        setBox("Text4", normalizeBox(text("Text4")));
        bool failed = false;
        if (!endsWith(text("Text4"), "s Sum")) {
            const string t4 = text("Text4");
            // The participle's stem must keep a letter: a lone letter before
            // "sum" would be repaired into "s sum", proper-cased into "S Sum"
            // and repaired again for ever.
            const string stem = dropLast(t4.substr(0, t4.find(' ')), 1);
            if (stem.empty())
                failed = true;
            else
                setBox("Text4", stem + "s sum");
        }
        if (failed) return;
        if (endsWith(text("Text4"), "us Sum")) {
            if (auto supine = stemFrom(text("Text4"), 6)) {
                text("TemaSupino") = *supine;
                text("Verde3") = *supine;
            }
        }
    }
    text("TemaPerfecto") = kNoStem;
    text("Verde2") = kNoStem;
    show("OtroVerbo");
}

void Descriptivo::text5Changed() {
    const string f = text("Text1");
    if (!f.empty() && form()["Text5"].visible) {
        setBox("Text4", normalizeBox(text("Text4")));
        hide("Vale");
        if (!endsWith(text("Text4"), "i")) {
            say("Antes de continuar debes corregir la cuarta forma del enunciado: debe terminar en "
                "-'I'.");
            return;
        }
        show("OtroVerbo");
        if (endsWith(f, "o")) {
            if (auto perfect = stemFrom(text("Text4"), 1)) {
                text("TemaPerfecto") = *perfect;
                text("Verde2") = *perfect;
            }
            if (containsAnyCase(f, "tum") || containsAnyCase(f, "sum")) {
                show("Vale");
                hide("OtroVerbo");
                return;
            }
            if (containsAnyCase(text("Text5"), "tum") || containsAnyCase(text("Text5"), "sum")) {
                setBox("Text5", normalizeBox(text("Text5")));
                if (!endsWith(text("Text5"), "tum") && !endsWith(text("Text5"), "sum"))
                    say("Comprueba la quinta forma del enunciado: debe terminar en '-TUM' o en "
                        "'-SUM'.");
                if (auto supine = stemFrom(text("Text5"), 2)) {
                    text("TemaSupino") = *supine;
                    text("Verde3") = *supine;
                }
            }
        }
    }
    if (f == "Edo" && text("Text4") == "Edi")
        applyLabels(irregularStems(EntryClass::Edo, enunciado(), Stage::Seguir).labels);
    if (f == "Edo") {
        for (const char* frame : {"FrameTiempo", "FrameModo", "FrameVoz"}) enable(frame);
        select("Presente");
        select("Indicativo");
        select("Activa");
    }
}

// --------------------------------------------------------- stems and greens

void Descriptivo::applyLabels(const StemLabels& labels) {
    if (labels.presente) text("TemaPresente") = *labels.presente;
    if (labels.perfecto) text("TemaPerfecto") = *labels.perfecto;
    if (labels.supino) text("TemaSupino") = *labels.supino;
    if (labels.conjugacion) text("Conjugacion") = *labels.conjugacion;
    if (labels.vocal) text("VocalT") = *labels.vocal;
}

void Descriptivo::copyToGreen() {
    text("Verde1") = text("TemaPresente");
    text("Verde2") = text("TemaPerfecto");
    text("Verde3") = text("TemaSupino");
}

void Descriptivo::showSteadyStems() {
    steady("TemaPresente", "Verde1");
    steady("TemaSupino", "Verde3");
    steady("TemaPerfecto", "Verde2");
}

void Descriptivo::blink(const std::string& stem, const std::string& green) {
    if (form()[stem].visible) {
        hide(stem);
        show(green);
    } else if (form()[green].visible) {
        hide(green);
        show(stem);
    }
}

void Descriptivo::steady(const std::string& stem, const std::string& green) {
    if (form()[green].visible) {
        hide(green);
        show(stem);
    }
}

// ------------------------------------------------------------------ options

bool Descriptivo::selected(const std::string& name) const {
    return form()[name].selected;
}

void Descriptivo::select(const std::string& name) {
    Control& c = form()[name];
    if (c.selected) return;
    for (const auto& other : form().controls())
        if (other.kind == ControlKind::Option && other.parent == c.parent && other.name != name)
            form()[other.name].selected = false;
    c.selected = true;
    optionClicked(name);
}

void Descriptivo::unselect(const std::string& name) {
    form()[name].selected = false;
}

Request Descriptivo::request() const {
    Request r;
    for (std::size_t i = 0; i < kTenses.size(); ++i)
        if (selected(kTenses[i])) r.tense = static_cast<int>(i) + 1;
    for (std::size_t i = 0; i < kMoods.size(); ++i)
        if (selected(kMoods[i])) r.mood = static_cast<int>(i) + 1;
    if (selected("Activa")) r.voice = 1;
    if (selected("Pasiva")) r.voice = 2;
    return r;
}

bool Descriptivo::automaticMode() const {
    return text("Auto") == "&Manual";
}

void Descriptivo::automaticStart() {
    if (automaticMode() && !form()["Timer2"].enabled) enable("Timer2");
}

void Descriptivo::optionClicked(const std::string& name) {
    for (std::size_t i = 0; i < kTenses.size(); ++i)
        if (name == kTenses[i]) return tenseClicked(static_cast<int>(i) + 1);
    for (std::size_t i = 0; i < kMoods.size(); ++i)
        if (name == kMoods[i]) return moodClicked(static_cast<int>(i) + 1);
    if (name == "Activa" || name == "Pasiva") return automaticStart();
    if (name == "PeriNo") return showForms(Conjugation::Simple);
    if (name == "PeriSi") return showForms(Conjugation::Periphrastic);
}

void Descriptivo::tenseClicked(int tense) {
    const string f = text("Text1");
    const bool fio = isFioVerb(f);
    const bool semideponent = isNamedSemideponent(f);
    const bool perifrastica = selected("Perifrastica");
    // Fio has only the present system (active in form); its perfect system
    // is facio's passive. The semideponents the other way round.
    auto presentSystemVoice = [&] {
        if (fio) {
            enable("Pasiva", false);
            enable("Activa");
            select("Activa");
        }
    };
    auto presentSystemSemideponent = [&] {
        if (semideponent && !form()["Activa"].enabled) {
            enable("Activa");
            select("Activa");
        }
    };
    auto perfectSystemVoice = [&] {
        if (fio) {
            enable("Pasiva");
            enable("Activa", false);
            select("Pasiva");
        }
    };
    auto perfectSystemSemideponent = [&] {
        if (semideponent && !form()["Pasiva"].enabled) {
            enable("Pasiva");
            select("Pasiva");
        }
    };
    auto lockImperative = [&] {
        unselect("Imperativo");
        enable("Imperativo", false);
        show("InformaModo");
    };
    auto indicativeUnlessSubjunctive = [&] {
        if (!selected("Indicativo") && !selected("Subjuntivo")) select("Indicativo");
    };
    switch (tense) {
        case 1:
            hide("InformaModo");
            presentSystemVoice();
            automaticStart();
            enable("Subjuntivo");
            enable("Imperativo");
            if (perifrastica) {
                lockImperative();
                indicativeUnlessSubjunctive();
            }
            presentSystemSemideponent();
            break;
        case 2:
            enable("Subjuntivo");
            presentSystemVoice();
            automaticStart();
            lockImperative();
            indicativeUnlessSubjunctive();
            presentSystemSemideponent();
            break;
        case 3:
            enable("Imperativo");
            presentSystemVoice();
            automaticStart();
            unselect("Subjuntivo");
            enable("Subjuntivo", false);
            show("InformaModo");
            if (!selected("Imperativo") && !selected("Indicativo")) select("Indicativo");
            if (perifrastica) {
                if (selected("Imperativo")) {
                    unselect("Imperativo");
                    select("Indicativo");
                }
                enable("Imperativo", false);
                show("InformaModo");
            }
            presentSystemSemideponent();
            break;
        case 4:
        case 5:
            enable("Subjuntivo");
            perfectSystemVoice();
            automaticStart();
            lockImperative();
            indicativeUnlessSubjunctive();
            perfectSystemSemideponent();
            break;
        case 6:
            perfectSystemVoice();
            automaticStart();
            lockImperative();
            unselect("Subjuntivo");
            enable("Subjuntivo", false);
            show("InformaModo");
            if (!selected("Indicativo")) select("Indicativo");
            perfectSystemSemideponent();
            break;
        default:
            break;
    }
}

void Descriptivo::moodClicked(int mood) {
    const bool fero = isFeroVerb(text("Text1"));
    auto feroVoices = [&] {
        if (fero) {
            enable("Pasiva");
            hide("InformaBloqueo");
        }
    };
    switch (mood) {
        case 1:
            automaticStart();
            for (const char* t : {"Imperfecto", "Futuro", "PreteritoPerfecto",
                                  "Preteritopluscuamperfecto", "FuturoPerfecto"})
                enable(t);
            hide("InformaTiempo");
            feroVoices();
            break;
        case 2:
            for (const char* t : {"Imperfecto", "PreteritoPerfecto", "Preteritopluscuamperfecto"})
                enable(t);
            automaticStart();
            if (selected("Futuro")) {
                unselect("Futuro");
                select("Presente");
            }
            enable("Futuro", false);
            if (selected("FuturoPerfecto")) {
                unselect("FuturoPerfecto");
                select("PreteritoPerfecto");
            }
            enable("FuturoPerfecto", false);
            show("InformaTiempo");
            feroVoices();
            break;
        case 3:
            enable("Futuro");
            enable("FrameVoz");
            automaticStart();
            for (const char* t : {"Imperfecto", "PreteritoPerfecto", "Preteritopluscuamperfecto",
                                  "FuturoPerfecto"}) {
                if (selected(t)) {
                    unselect(t);
                    select("Presente");
                }
                enable(t, false);
            }
            if (fero) {
                if (selected("Pasiva")) {
                    unselect("Pasiva");
                    select("Activa");
                }
                enable("Pasiva", false);
                show("InformaBloqueo");
            }
            show("InformaTiempo");
            break;
        default:
            break;
    }
}

void Descriptivo::perifrasticaClicked() {
    if (selected("Perifrastica")) {
        unselect("Imperativo");
        enable("Imperativo", false);
        show("InformaModo");
        if (!selected("Subjuntivo") && !selected("Indicativo")) select("Indicativo");
    } else if (selected("Presente") || selected("Futuro")) {
        enable("Imperativo");
        hide("InformaModo");
    }
    automaticStart();
}

// ------------------------------------------------------------------ buttons

void Descriptivo::valeClicked() {
    for (const char* box : {"Text1", "Text2", "Text3", "Text5", "Text4"})
        setBox(box, normalizeBox(text(box)));
    const EntryClass cls = classifyEntry(enunciado(), Stage::Seguir);
    if (cls == EntryClass::Deponent && contains(text("Text4"), "m "))
        setBox("Text4", dropLast(text("Text4"), 6) + "us Sum");
    if (const auto refusal = seguirRefusal(cls, enunciado())) {
        say(*refusal);
        return;
    }
    const SeguirDerivation derived = seguirDerivation(cls, enunciado());
    if (!derived.labels) {
        say(derived.message);
    } else {
        if (derived.repairedFourth) {
            // Text4's change step looks for a present stem, so the stems come first.
            text("TemaPresente") = derived.labels->presente.value_or("");
            text("TemaPerfecto") = derived.labels->perfecto.value_or("");
            setBox("Text4", *derived.repairedFourth);
        }
        applyLabels(*derived.labels);
    }
    enable("FrameTiempo");
    copyToGreen();
    showSteadyStems();
    hide("Vale");
    show("OtroVerbo");
    form().focus = "OtroVerbo";
}

void Descriptivo::otroVerboClicked() {
    enable("Timer1", false);
    enable("Timer2", false);
    // The blanks are written without running the boxes' change behaviours:
    // whatever those would set is reset below (their refusals would only
    // puzzle the pupil, and they would proper-case the blanks away), except
    // the voices they unlock, unlocked here.
    clearing_ = true;
    for (const char* box : {"Text1", "Text2", "Text3", "Text4"}) setBox(box, " ");
    show("Text5");
    setBox("Text5", " ");
    clearing_ = false;
    enable("Activa");
    enable("Pasiva");
    if (form()["Frame2"].visible) {
        unselect("Perifrastica");
        hide("Frame2");
    }
    for (const char* name : {"InformaBloqueo", "InformaTiempo", "InformaModo", "Vale", "Auto",
                             "Actualizar", "FormasNominales"})
        hide(name);
    text("TiempoModoVoz").clear();
    text("Traduccion").clear();
    for (const char* person : kPersonLabels) text(person).clear();
    for (const char* label :
         {"TemaPresente", "TemaPerfecto", "TemaSupino", "Conjugacion", "VocalT"})
        text(label) = " ";
    for (const char* green : {"Verde1", "Verde2", "Verde3"}) text(green).clear();
    for (const auto& c : form().controls())
        if (c.kind == ControlKind::Option) unselect(c.name);
    for (const char* frame : {"FrameTiempo", "FrameModo", "FrameVoz"}) enable(frame, false);
    hide("OtroVerbo");
    form().focus = "Text1";
}

void Descriptivo::finalizarClicked() {
    enable("Timer2", false);
    enable("Timer1", false);
    emit(CloseScreens{screens::kNoPersonales});
    emit(CloseSelf{});
}

void Descriptivo::autoClicked() {
    if (automaticMode()) {
        enable("Timer2", false);
        text("Auto") = "Auto&mático";
        show("Actualizar");
    } else {
        enable("Timer2");
        text("Auto") = "&Manual";
        hide("Actualizar");
    }
}

void Descriptivo::actualizarClicked() {
    const Request r = request();
    if (const auto refusal = refusalOf(verb(), r)) {
        say(refusal->message);
        return;
    }
    try {
        showTenseAndForms(r, false);
    } catch (const data::DataError& e) {
        say(e.what());
    }
}

void Descriptivo::timer2Fired() {
    if (!form()["Timer2"].enabled) return;
    if (text("Text1").empty() && selected("Imperativo")) unselect("Imperativo");
    const Request r = request();
    if (refusalOf(verb(), r)) {
        // "Cons&ultar" blinks until the pupil changes the request or presses
        // it to read the refusal.
        show("Actualizar", !form()["Actualizar"].visible);
        return;
    }
    try {
        showTenseAndForms(r, true);
    } catch (const data::DataError& e) {
        say(e.what());
    }
    hide("Actualizar");
    enable("Timer2", false);
    unselect("PeriSi");
    unselect("PeriNo");
}

void Descriptivo::showTenseAndForms(const Request& r, bool automatic) {
    const LessonSource& data = *lessons_;
    const int code = r.code();
    // A choice left incomplete names no tense.
    const auto tense = isKnownCode(code) ? data.tense(code) : std::nullopt;
    text("TiempoModoVoz") = tense ? tense->nomen : string();
    unselect("PeriSi");
    unselect("PeriNo");
    if (selected("Perifrastica")) {
        select("PeriSi");
        return;
    }
    const TranslationRule rule = translationRule(text("Text1"), text("Text4"), r, automatic);
    switch (rule.kind) {
        case TranslationRule::FromCode: {
            const auto row = rule.code == code ? tense : data.tense(rule.code);
            text("Traduccion") = row ? row->traduccion : string();
            break;
        }
        case TranslationRule::Fixed:
            text("Traduccion") = rule.text;
            break;
        case TranslationRule::Unchanged:
            break;
    }
    select("PeriNo");
}

Verb Descriptivo::verb() const {
    // The screen's state, not a fresh analysis: the stems are the captions
    // the pupil sees, derived as the boxes were typed.
    Verb v;
    v.forms = enunciado();
    v.entryClass = classifyEntry(v.forms, Stage::Seguir);
    v.labels = {text("TemaPresente"), text("TemaPerfecto"), text("TemaSupino"), text("Conjugacion"),
                text("VocalT")};
    return v;
}

void Descriptivo::writePersons(const std::array<SegmentedForm, 6>* forms) {
    for (std::size_t i = 0; i < kPersonLabels.size(); ++i)
        text(kPersonLabels[i]) = forms ? (*forms)[i].text() : string();
}

void Descriptivo::showForms(Conjugation kind) {
    if (text("Text1").empty()) return;
    Conjugated result;
    try {
        result = formsOf(verb(), request(), *lessons_, kind);
    } catch (const data::DataError& e) {
        writePersons(nullptr);
        say(e.what());
        return;
    }
    if (const auto* forms = std::get_if<PersonForms>(&result)) {
        writePersons(&forms->forms);
        if (forms->translation) text("Traduccion") = *forms->translation;
        return;
    }
    const auto& refusal = std::get<Refusal>(result);
    writePersons(nullptr);
    if (refusal.clearsTranslation) text("Traduccion").clear();
    say(refusal.message);
    if (refusal.selectsActiva) select("Activa");
}

// ------------------------------------------------------------- explanations

namespace {
LockState lockState(const Form& f, const Request& r, bool perifrastica) {
    LockState s;
    s.first = f["Text1"].text;
    s.activaLocked = !f["Activa"].enabled;
    s.pasivaLocked = !f["Pasiva"].enabled;
    s.imperativoSelected = f["Imperativo"].selected;
    s.subjuntivoSelected = f["Subjuntivo"].selected;
    s.imperativoLocked = !f["Imperativo"].enabled;
    s.perifrastica = perifrastica;
    s.tense = r.tense;
    return s;
}
}  // namespace

void Descriptivo::informaBloqueoClicked() {
    for (auto& m : voiceLockExplanations(lockState(form(), request(), selected("Perifrastica"))))
        say(m);
}

void Descriptivo::informaTiempoClicked() {
    for (auto& m : tenseLockExplanations(lockState(form(), request(), selected("Perifrastica"))))
        say(m);
}

void Descriptivo::informaModoClicked() {
    for (auto& m : moodLockExplanations(lockState(form(), request(), selected("Perifrastica"))))
        say(m);
}

// -------------------------------------------------------------- stem blinking

void Descriptivo::timer1Fired() {
    if (!form()["Timer1"].enabled) return;
    const Request r = request();
    const int tense = r.tense * 100;
    const string f = text("Text1");
    if (isNamedSemideponent(f)) {
        enable("Activa", !(r.tense >= 4 && r.tense <= 6));
        enable("Pasiva", !(r.tense >= 1 && r.tense <= 3));
    }
    const int tm = r.tenseMood();
    const bool impossible = (r.voice == 2 && (isSumVerb(f) || isVoloFamily(f))) || tm == 203 ||
                            tm == 403 || tm == 503 || tm == 603 ||
                            (r.voice == 1 && isDeponent(f)) || tm == 302 || tm == 602;
    auto steadyAll = [&] {
        steady("TemaPresente", "Verde1");
        steady("TemaPerfecto", "Verde2");
        steady("TemaSupino", "Verde3");
    };
    if (impossible) return steadyAll();
    if (selected("Perifrastica")) {
        if (r.voice == 2) {
            steady("TemaSupino", "Verde3");
            steady("TemaPerfecto", "Verde2");
            blink("TemaPresente", "Verde1");
        } else if (r.voice == 1) {
            steady("TemaPresente", "Verde1");
            steady("TemaPerfecto", "Verde2");
            blink("TemaSupino", "Verde3");
        }
        return;
    }
    if (tense >= 100 && tense <= 300) {
        steady("TemaSupino", "Verde3");
        steady("TemaPerfecto", "Verde2");
        blink("TemaPresente", "Verde1");
    } else if (r.tenseVoice() == 410 || r.tenseVoice() == 510 || r.tenseVoice() == 610) {
        steady("TemaPresente", "Verde1");
        steady("TemaSupino", "Verde3");
        blink("TemaPerfecto", "Verde2");
    } else if (r.tenseVoice() == 420 || r.tenseVoice() == 520 || r.tenseVoice() == 620) {
        steady("TemaPresente", "Verde1");
        steady("TemaPerfecto", "Verde2");
        blink("TemaSupino", "Verde3");
    } else {
        steadyAll();
    }
}

}  // namespace latin::verbal
