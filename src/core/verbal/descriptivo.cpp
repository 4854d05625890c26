#include "core/verbal/descriptivo.hpp"

#include <array>
#include <variant>

#include "core/common/grammar.hpp"
#include "core/common/text.hpp"
#include "core/shell/shell_screens.hpp"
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
      lessons_(lessons ? std::move(lessons) : std::make_shared<SessionLessons>(paths_.lessons())),
      boxes_(form(), *this) {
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
        "Si pulsas este botón sabrás por qué este verbo no tiene voz activa o voz pasiva");
    informaBloqueo.visible = false;
    f.add(std::move(informaBloqueo));
    f.add(makeControl("Actualizar", ControlKind::Button, "Cons&ultar", {},
                      "Conjugar el tiempo seleccionado",
                      "Activa este botón después de haber seleccionado tiempo, modo y voz: "
                      "obtendrás información."));
    f.add(makeControl("Auto", ControlKind::Button, "&Manual", {},
                      "Conmutador \"manual/automático\"",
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
// starts from the same verb.
void Descriptivo::takeVerbFromNonPersonal() {
    if (!otherScreens_) return;
    if (auto* other = dynamic_cast<HasVerbBoxes*>(otherScreens_->shown(screens::kNoPersonales)))
        other->verbBoxes().copyTo(boxes_);
}

void Descriptivo::formasNominalesClicked() {
    // A build without the non-personal forms screen leaves the pupil here
    // rather than closing the screen for nothing.
    if (!otherScreens_ || !otherScreens_->offers(screens::kNoPersonales)) return;
    enable("Timer2", false);
    enable("Timer1", false);
    Screen* other = otherScreens_->load(screens::kNoPersonales);
    auto* boxes = dynamic_cast<HasVerbBoxes*>(other);
    if (!other || !boxes) return;
    boxes_.copyTo(boxes->verbBoxes());
    boxes->verbBoxes().steadyAll();
    Form& o = other->form();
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
    if (!boxes_.clearing()) message(std::move(text));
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
    boxes_.type(control, value);
}

void Descriptivo::onKeyEnter(const std::string& control) {
    // "Cons&ultar" is the screen's default button: Enter presses it while it
    // is shown, wherever the focus is.
    if (form().effectivelyVisible("Actualizar") && form().effectivelyEnabled("Actualizar")) {
        actualizarClicked();
        return;
    }
    boxes_.enter(control);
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

// ------------------------------------------------- what the boxes leave here

void Descriptivo::firstPartTyped(const std::string& first) {
    enable("Activa");
    enable("Pasiva");
    if (morph::isDeponent(first)) {
        enable("Activa", false);
        select("Pasiva");
        show("InformaBloqueo");
    }
}

void Descriptivo::firstPartRead(const std::string& first,
                                const std::optional<morph::VerbCompletion>& completion) {
    if (completion) {
        if (completion->noPassive) {
            enable("Pasiva", false);
            select("Activa");
        }
        if (completion->explainsLock) show("InformaBloqueo");
    }
    show("Frame2", morph::offersPeriphrastic(first));
}

void Descriptivo::fourthPartTyped() {
    show("Finalizar");
    if (!form()["Auto"].visible) {
        show("Auto");
        text("Auto") = "&Manual";
    }
    show("FormasNominales");
    enable("Timer1");
}

void Descriptivo::openChoices(const std::string& first) {
    for (const char* frame : {"FrameTiempo", "FrameModo", "FrameVoz"}) enable(frame);
    select("Presente");
    select("Indicativo");
    select("Activa");
    // A deponent's forms are its passive ones.
    if (morph::isDeponent(first)) select("Pasiva");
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

VerbChoice Descriptivo::choice() const {
    VerbChoice c;
    for (std::size_t i = 0; i < kTenses.size(); ++i)
        if (selected(kTenses[i])) c.tense = static_cast<Tense>(i);
    for (std::size_t i = 0; i < kMoods.size(); ++i)
        if (selected(kMoods[i])) c.mood = static_cast<Mood>(i);
    if (selected("Activa")) c.voice = Voice::Active;
    if (selected("Pasiva")) c.voice = Voice::Passive;
    return c;
}

bool Descriptivo::automaticMode() const {
    return text("Auto") == "&Manual";
}

void Descriptivo::automaticStart() {
    if (automaticMode() && !form()["Timer2"].enabled) enable("Timer2");
}

void Descriptivo::optionClicked(const std::string& name) {
    for (std::size_t i = 0; i < kTenses.size(); ++i)
        if (name == kTenses[i]) return tenseClicked(static_cast<Tense>(i));
    for (std::size_t i = 0; i < kMoods.size(); ++i)
        if (name == kMoods[i]) return moodClicked(static_cast<Mood>(i));
    if (name == "Activa" || name == "Pasiva") return automaticStart();
    if (name == "PeriNo") return showForms(morph::Construction::Simple);
    if (name == "PeriSi") return showForms(morph::Construction::Periphrastic);
}

namespace {
bool isPerfectSystem(Tense t) {
    return morph::stemOf({t, Mood::Indicative, Voice::Active}) == morph::StemKind::Perfect;
}
}  // namespace

// A tense chosen: the moods it lacks are locked (the periphrastic
// conjugation has no imperative), and a verb whose voices differ between
// the two systems (fio, the semideponents) changes voice with it.
void Descriptivo::tenseClicked(Tense tense) {
    const string f = boxes_.first();
    const bool perfectSystem = isPerfectSystem(tense);
    if (morph::isFioVerb(f)) {
        // Fio has only the present system (active in form); its perfect
        // system is facio's passive.
        const Voice voice = perfectSystem ? Voice::Passive : Voice::Active;
        enable("Activa", voice == Voice::Active);
        enable("Pasiva", voice == Voice::Passive);
        select(voice == Voice::Active ? "Activa" : "Pasiva");
    }
    automaticStart();
    bool anyLocked = false;
    for (Mood mood : {Mood::Subjunctive, Mood::Imperative}) {
        const char* name = kMoods[indexOf(mood)];
        const bool has = morph::moodHasTense(mood, tense) &&
                         !(mood == Mood::Imperative && selected("Perifrastica"));
        if (has) {
            enable(name);
        } else {
            unselect(name);
            enable(name, false);
            anyLocked = true;
        }
    }
    show("InformaModo", anyLocked);
    if (!selected("Indicativo") && !selected("Subjuntivo") && !selected("Imperativo"))
        select("Indicativo");
    // The semideponents the other way round: active forms in the present
    // system, passive ones in the perfect.
    if (morph::isNamedSemideponent(f)) {
        const char* voice = perfectSystem ? "Pasiva" : "Activa";
        if (!form()[voice].enabled) {
            enable(voice);
            select(voice);
        }
    }
}

// A mood chosen: the tenses it lacks are locked, a tense chosen that it
// lacks gives way to the nearest it has (the present, or the perfect for the
// future perfect), and fero, which has no passive imperative, locks its
// passive.
void Descriptivo::moodClicked(Mood mood) {
    const bool fero = morph::isFeroVerb(boxes_.first());
    automaticStart();
    bool anyLocked = false;
    for (std::size_t i = 0; i < kTenses.size(); ++i) {
        const Tense tense = static_cast<Tense>(i);
        if (morph::moodHasTense(mood, tense)) {
            enable(kTenses[i]);
            continue;
        }
        anyLocked = true;
        if (selected(kTenses[i])) {
            unselect(kTenses[i]);
            const Tense nearest =
                isPerfectSystem(tense) && morph::moodHasTense(mood, Tense::Perfect)
                    ? Tense::Perfect
                    : Tense::Present;
            select(kTenses[indexOf(nearest)]);
        }
        enable(kTenses[i], false);
    }
    show("InformaTiempo", anyLocked);
    if (!fero) return;
    if (mood == Mood::Imperative) {
        if (selected("Pasiva")) {
            unselect("Pasiva");
            select("Activa");
        }
        enable("Pasiva", false);
        show("InformaBloqueo");
    } else {
        enable("Pasiva");
        hide("InformaBloqueo");
    }
}

void Descriptivo::perifrasticaClicked() {
    if (selected("Perifrastica")) {
        unselect("Imperativo");
        enable("Imperativo", false);
        show("InformaModo");
        if (!selected("Subjuntivo") && !selected("Indicativo")) select("Indicativo");
    } else if (const auto tense = choice().tense;
               tense && morph::moodHasTense(Mood::Imperative, *tense)) {
        enable("Imperativo");
        // The subjunctive may still be locked (the future).
        show("InformaModo", !morph::moodHasTense(Mood::Subjunctive, *tense));
    }
    automaticStart();
}

// ------------------------------------------------------------------ buttons

void Descriptivo::valeClicked() {
    boxes_.seguir();
}

void Descriptivo::otroVerboClicked() {
    enable("Timer1", false);
    enable("Timer2", false);
    boxes_.clear();
    // The voices the boxes' change behaviours would unlock.
    enable("Activa");
    enable("Pasiva");
    if (form()["Frame2"].visible) {
        unselect("Perifrastica");
        hide("Frame2");
    }
    for (const char* name : {"InformaBloqueo", "InformaTiempo", "InformaModo", "Auto", "Actualizar",
                             "FormasNominales"})
        hide(name);
    text("TiempoModoVoz").clear();
    text("Traduccion").clear();
    for (const char* person : kPersonLabels) text(person).clear();
    for (const auto& c : form().controls())
        if (c.kind == ControlKind::Option) unselect(c.name);
    for (const char* frame : {"FrameTiempo", "FrameModo", "FrameVoz"}) enable(frame, false);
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

std::optional<morph::TenseRefusal> Descriptivo::refusal() const {
    const auto key = choice().key();
    if (!key) return std::nullopt;
    return morph::groupRefusal(boxes_.verb(), *key);
}

void Descriptivo::actualizarClicked() {
    if (const auto r = refusal()) {
        say(present::tenseRefusalText(boxes_.verb(), *r).message);
        return;
    }
    try {
        showTenseAndForms();
    } catch (const data::DataError& e) {
        say(e.what());
    }
}

void Descriptivo::timer2Fired() {
    if (!form()["Timer2"].enabled) return;
    if (boxes_.first().empty() && selected("Imperativo")) unselect("Imperativo");
    if (refusal()) {
        // "Cons&ultar" blinks until the pupil changes the request or presses
        // it to read the refusal.
        show("Actualizar", !form()["Actualizar"].visible);
        return;
    }
    try {
        showTenseAndForms();
    } catch (const data::DataError& e) {
        say(e.what());
    }
    hide("Actualizar");
    enable("Timer2", false);
    unselect("PeriSi");
    unselect("PeriNo");
}

void Descriptivo::showTenseAndForms() {
    const LessonSource& data = *lessons_;
    const auto key = choice().key();
    // A choice left incomplete names no tense.
    const auto name = key ? data.tense(lessonCode(*key)) : std::nullopt;
    text("TiempoModoVoz") = name ? name->nomen : string();
    unselect("PeriSi");
    unselect("PeriNo");
    if (selected("Perifrastica")) {
        select("PeriSi");
        return;
    }
    if (!key) {
        text("Traduccion").clear();
    } else {
        const present::TranslationSource source = present::translationSource(boxes_.verb(), *key);
        switch (source.kind) {
            case present::TranslationSource::Kind::Lesson: {
                const auto row = source.key == *key ? name : data.tense(lessonCode(source.key));
                text("Traduccion") = row ? row->traduccion : string();
                break;
            }
            case present::TranslationSource::Kind::Fixed:
                text("Traduccion") = source.text;
                break;
            case present::TranslationSource::Kind::Unchanged:
                break;
        }
    }
    select("PeriNo");
}

void Descriptivo::writePersons(const std::array<std::string, 6>& persons) {
    for (std::size_t i = 0; i < kPersonLabels.size(); ++i) text(kPersonLabels[i]) = persons[i];
}

void Descriptivo::showForms(morph::Construction construction) {
    if (boxes_.first().empty()) return;
    const auto key = choice().key();
    if (!key) {
        writePersons({});
        return;
    }
    const morph::Verb v = boxes_.verb();
    const morph::Conjugated result = morph::conjugate(v, *key, construction);
    if (const auto* forms = std::get_if<morph::PersonForms>(&result)) {
        std::array<std::string, 6> persons;
        bool any = false;
        for (std::size_t i = 0; i < 6; ++i) {
            persons[i] = present::personCell(v, forms->persons[i], i, *key, construction);
            any = any || !forms->persons[i].empty();
        }
        writePersons(persons);
        // A tense of its own is translated only where it has forms (a verb
        // without supine has no periphrastic active).
        if (auto own = present::ownTranslation(v, *key, construction); own && any)
            text("Traduccion") = *std::move(own);
        return;
    }
    const present::TenseRefusalText refusal =
        present::tenseRefusalText(v, std::get<morph::TenseRefusal>(result));
    writePersons({});
    if (refusal.clearsTranslation) text("Traduccion").clear();
    say(refusal.message);
    if (refusal.selectsActiva) select("Activa");
}

// ------------------------------------------------------------- explanations

present::LockState Descriptivo::lockState() const {
    present::LockState s;
    s.activaLocked = !form()["Activa"].enabled;
    s.pasivaLocked = !form()["Pasiva"].enabled;
    s.imperativoSelected = form()["Imperativo"].selected;
    s.subjuntivoSelected = form()["Subjuntivo"].selected;
    s.imperativoLocked = !form()["Imperativo"].enabled;
    s.perifrastica = selected("Perifrastica");
    s.tense = choice().tense;
    return s;
}

void Descriptivo::informaBloqueoClicked() {
    for (auto& m : present::voiceLockExplanations(boxes_.verb(), lockState())) say(m);
}

void Descriptivo::informaTiempoClicked() {
    for (auto& m : present::tenseLockExplanations(lockState())) say(m);
}

void Descriptivo::informaModoClicked() {
    for (auto& m : present::moodLockExplanations(lockState())) say(m);
}

// -------------------------------------------------------------- stem blinking

// The stem the chosen forms are built on blinks; a choice that has no forms
// (a tense the mood lacks, a voice the verb lacks) leaves every stem steady.
void Descriptivo::timer1Fired() {
    if (!form()["Timer1"].enabled) return;
    const VerbChoice c = choice();
    if (morph::isNamedSemideponent(boxes_.first())) {
        enable("Activa", !(c.tense && isPerfectSystem(*c.tense)));
        enable("Pasiva", !(c.tense && !isPerfectSystem(*c.tense)));
    }
    const auto key = c.key();
    if (!key || !morph::moodHasTense(key->mood, key->tense) || refusal()) return boxes_.steadyAll();
    const auto construction =
        selected("Perifrastica") ? morph::Construction::Periphrastic : morph::Construction::Simple;
    boxes_.blink(morph::stemOf(*key, construction));
}

}  // namespace latin::verbal
