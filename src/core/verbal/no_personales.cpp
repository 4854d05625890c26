#include "core/verbal/no_personales.hpp"

#include <array>

#include "core/common/text.hpp"
#include "core/shell/shell_screens.hpp"
#include "core/verbal/verb_groups.hpp"

namespace latin::verbal {
namespace {

using std::string;

struct OptionName {
    NpOption option;
    const char* name;
};
constexpr std::array<OptionName, kNpOptionCount> kOptions{{
    {NpOption::Infinitivo, "Infinitivo"},
    {NpOption::Gerundio, "Gerundio"},
    {NpOption::Supino, "Supino"},
    {NpOption::Participio, "Participio"},
    {NpOption::Gerundivo, "Gerundivo"},
    {NpOption::Presente, "Presente"},
    {NpOption::Perfecto, "Perfecto"},
    {NpOption::Futuro, "Futuro"},
    {NpOption::Activa, "Activa"},
    {NpOption::Pasiva, "Pasiva"},
}};

const char* nameOf(NpOption o) {
    return kOptions[static_cast<std::size_t>(o)].name;
}

std::optional<NpOption> optionNamed(const string& name) {
    for (const auto& o : kOptions)
        if (name == o.name) return o.option;
    return std::nullopt;
}

bool isClass(NpOption o) {
    return o == NpOption::Infinitivo || o == NpOption::Gerundio || o == NpOption::Supino ||
           o == NpOption::Participio || o == NpOption::Gerundivo;
}

constexpr std::array<const char*, 3> kFrames{"FrameTiempo", "FrameModo", "FrameVoz"};

// Clicking these opens the grammar help dialog that explains them.
struct HelpLink {
    const char* control;
    const char* dialog;
};
constexpr std::array<HelpLink, 10> kHelpLinks{{
    {"Command2", "AyudaEnunciado"},
    {"Frame1", "AyudaEnunciado"},
    {"Label6", "AyudaTema"},
    {"Label7", "AyudaTP"},
    {"Label8", "AyudaTS"},
    {"Frame7", "AyudaCaracteristicas"},
    {"Conjugacion", "AyudaCaracteristicas"},
    {"Frame8", "AyudaCaracteristicas"},
    {"VocalT", "AyudaCaracteristicas"},
    {"DeclinAr", "DeclinarForm"},
}};

// The explanations of the three "?" buttons, each message whose condition
// holds, in order.
std::vector<string> classExplanations(const NonPersonalInput& in) {
    std::vector<string> out;
    const string& f = in.first;
    if (isSumVerb(f) || f == "Nolo" || f == "Volo")
        out.push_back("El verbo '" + upper(f) +
                      "' es defectivo: le faltan muchas formas, entre ellas las correspondientes "
                      "al GERUNDIO, GERUNDIVO y SUPINO.");
    if (f == "Malo")
        out.push_back(
            "El verbo 'MALO' es un verbo defectivo: solo tiene algunos infinitivos como formas "
            "nominales.");
    return out;
}

std::vector<string> tenseExplanations(const NonPersonalInput& in, const NpOptions& o) {
    std::vector<string> out;
    const string& f = in.first;
    const bool participio = o.selected(NpOption::Participio);
    const bool noPerfect = !o.enabled(NpOption::Perfecto);
    const bool noFuture = !o.enabled(NpOption::Futuro);
    if (participio && (((endsWith(f, "sum")) && noPerfect && noFuture) ||
                       ((f == "Volo" || f == "Nolo") && noFuture && noPerfect)))
        out.push_back("El verbo '" + upper(f) +
                      "' es defectivo: le faltan muchas formas, entre ellas las correspondientes "
                      "a las formas nominales en tiempo FUTURO y al participio de PERFECTO.");
    if (participio && f == "Sum" && !o.enabled(NpOption::Presente) && noPerfect)
        out.push_back(
            "El verbo 'SUM' no tiene formas de PARTICIPIO DE PERFECTO NI DE PARTICIPIO DE "
            "PRESENTE atestiguadas. Su uso se omite en la literatura latina.");
    if (o.selected(NpOption::Infinitivo) && noFuture && (endsWith(f, "sum") || isVoloFamily(f)))
        out.push_back("El verbo '" + upper(f) +
                      "' es defectivo: le faltan muchas formas, entre ellas las correspondientes "
                      "a las formas nominales en tiempo FUTURO.");
    if (o.selected(NpOption::Gerundio))
        out.push_back(
            "El GERUNDIO es siempre de presente: no tiene formas de tiempo futuro ni de tiempo "
            "perfecto");
    if (o.selected(NpOption::Gerundivo))
        out.push_back(
            "El GERUNDIVO es morfologicamente un PARTICIPIO DE FUTURO PASIVO; por consiguiente no "
            "tiene formas de tiempo presente ni de tiempo perfecto");
    if (o.selected(NpOption::Supino))
        out.push_back(
            "El SUPINO es siempre de futuro: no tiene formas de tiempo presente ni de tiempo "
            "perfecto");
    return out;
}

std::vector<string> voiceExplanations(const NonPersonalInput& in, const NpOptions& o) {
    std::vector<string> out;
    const string& f = in.first;
    const bool deponent = isDeponentVerb(in);
    const bool infinitivo = o.selected(NpOption::Infinitivo);
    const bool participio = o.selected(NpOption::Participio);
    const bool presente = o.selected(NpOption::Presente);
    const bool perfecto = o.selected(NpOption::Perfecto);
    if (deponent && infinitivo && presente)
        out.push_back(
            "Los verbos DEPONENTES son defectivos: sólo tienen un infinitivo de presente "
            "-morfológicamente pasivo pero semánticamente activo-.");
    if (deponent && infinitivo && perfecto)
        out.push_back(
            "Los verbos DEPONENTES son defectivos: sólo tienen un infinitivo de perfecto "
            "-morfológicamente pasivo pero semánticamente activo-.");
    if (participio && presente) {
        if (endsWith(f, "sum") || f == "Volo" || f == "Nolo")
            out.push_back(
                "No se puede acceder a la voz pasiva por dos razones: la primera porque EL "
                "PARTICIPIO DE PRESENTE ES SIEMPRE ACTIVO, y la segunda porque el verbo '" +
                upper(f) + "' ES DEFECTIVO -no tiene morfología pasiva-");
        else
            out.push_back(
                "Todos los PARTICIPIOS DE PRESENTE son activos. No existen formas pasivas.");
    }
    if (participio && perfecto) {
        if (deponent)
            out.push_back(
                "Todos los PARTICIPIOS DE PERFECTO son morfológicamente pasivos -no hay activos-. "
                "No obstante, los PARTICIPIOS DE PERFECTO de los verbos DEPONENTES tienen un valor "
                "significativo activo");
        else
            out.push_back(
                "Todos los PARTICIPIOS DE PERFECTO son pasivos. No existen formas activas.");
    }
    if (o.selected(NpOption::Gerundio))
        out.push_back("El GERUNDIO siempre es de voz activa; no tiene formas de voz pasiva.");
    if (o.selected(NpOption::Gerundivo))
        out.push_back("El GERUNDIVO siempre es de voz pasiva; no tiene formas de voz activa.");
    if (f == "Sum")
        out.push_back("El verbo 'SUM' es un verbo defectivo: no tiene formas de voz pasiva");
    else if (endsWith(f, "sum") && !participio)
        out.push_back("El verbo '" + upper(f) +
                      "', como los verbos compuestos de SUM, es un verbo defectivo: no tiene "
                      "formas de voz pasiva");
    if (f == "Volo" && !participio && !presente)
        out.push_back("El verbo VOLO es un verbo defectivo: no tiene formas de voz pasiva");
    if (f == "Nolo" && !participio && !presente)
        out.push_back(
            "El verbo NOLO, como 'compuesto de VOLO', es un verbo defectivo: no tiene formas de "
            "voz pasiva");
    if (f == "Malo")
        out.push_back(
            "El verbo MALO, como 'compuesto de VOLO', es un verbo defectivo: no tiene formas de "
            "voz pasiva");
    return out;
}

}  // namespace

NoPersonales::NoPersonales(std::shared_ptr<VerbScreens> otherScreens)
    : Screen(screens::kNoPersonales), otherScreens_(std::move(otherScreens)) {
    windowState = WindowState::Maximised;
    auto& f = form();
    f.caption = "\"Morfología de las FORMAS NOMINALES DEL VERBO\".";

    // Enunciado.
    Control frame1 = makeControl("Frame1", ControlKind::Frame, string(30, ' '), {}, {},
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
        "Vale", ControlKind::Button, "&Seguir", {}, {},
        "Acciona este botón para obtener información general sobre el verbo enunciado."));
    f.add(
        makeControl("OtroVerbo", ControlKind::Button, "&Nuevo", {}, "Comenzar con otro verbo",
                    "Acciona este botón para limpiar la pantalla y comenzar con otro enunciado."));
    f.add(makeControl(
        "Finalizar", ControlKind::Button, "&Cerrar", {}, "Finalizar",
        "Acciona este botón para cerrar esta pantalla y abrir otra o salir del programa."));
    f.add(makeControl("FormasPersonales", ControlKind::Button, "&Formas Personales", {},
                      "Conjugar formas personales",
                      "Acciona este botón si quieres consultar formas personales."));

    // Stems.
    f.add(makeControl("Frame5", ControlKind::Frame, "TEMAS VERBALES", {}, {},
                      "Los temas verbales: haz clic sobre cada uno de ellos para obtener más "
                      "información"));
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
                      "Clasificación del verbo enunciado: haz clic sobre esta zona para obtener "
                      "más información"));
    f.add(makeControl("Conjugacion", ControlKind::Label, {}, "Frame7", "¿Por qué?"));
    f.add(makeControl("Frame8", ControlKind::Frame, "Vocal", {}, {},
                      "Morfema temático: haz clic sobre esta zona para obtener más información"));
    f.add(makeControl("VocalT", ControlKind::Label, {}, "Frame8"));

    // Choices. The "?" buttons stand outside their frames, so that a
    // disabled frame does not lock its explanation.
    const string lockHint = "Si pulsas este botón sabrás porqué están bloqueadas algunas opciones.";
    f.add(makeControl("FrameModo", ControlKind::Frame, "CLASIFICACIÓN", {}, {},
                      "Selecciona un sustantivo verbal o un adjetivo verbal. Si no están todos "
                      "disponibles será por alguna razón (infórmate)"));
    f.add(makeControl("Label9", ControlKind::Label, "Sustantivos Verbales", "FrameModo"));
    f.add(makeControl("Infinitivo", ControlKind::Option, " &1  Infinitivo", "FrameModo"));
    f.add(makeControl("Gerundio", ControlKind::Option, " &2  Gerundio", "FrameModo"));
    f.add(makeControl("Supino", ControlKind::Option, " &3  Supino", "FrameModo"));
    f.add(makeControl("Label10", ControlKind::Label, "Adjetivos Verbales", "FrameModo"));
    f.add(makeControl("Participio", ControlKind::Option, " &4  Participio", "FrameModo"));
    f.add(makeControl("Gerundivo", ControlKind::Option, " &5  Gerundivo", "FrameModo"));
    Control informaClase = makeControl("InformaClase", ControlKind::Button, "&?", {},
                                       "¿Por qué hay opciones desactivadas?", lockHint);
    informaClase.visible = false;
    f.add(std::move(informaClase));

    f.add(makeControl("FrameTiempo", ControlKind::Frame, "TIEMPO", {}, {},
                      "Selecciona un tiempo. Si no estan todos disponibles será por alguna razón "
                      "(infórmate)"));
    f.add(makeControl("Presente", ControlKind::Option, " &6  Presente", "FrameTiempo"));
    f.add(makeControl("Perfecto", ControlKind::Option, " &7  Perfecto", "FrameTiempo"));
    f.add(makeControl("Futuro", ControlKind::Option, " &8  Futuro", "FrameTiempo"));
    Control informaTiempo = makeControl("InformaTiempo", ControlKind::Button, "&?", {},
                                        "¿Por qué hay algún tiempo desactivado?", lockHint);
    informaTiempo.visible = false;
    f.add(std::move(informaTiempo));

    f.add(makeControl("FrameVoz", ControlKind::Frame, "VOZ", {}, {},
                      "Selecciona una voz. Si no están las dos disponibles será por alguna razón "
                      "(infórmate)."));
    f.add(makeControl("Activa", ControlKind::Option, " &Activa", "FrameVoz"));
    f.add(makeControl("Pasiva", ControlKind::Option, " &Pasiva", "FrameVoz"));
    Control informaBloqueo = makeControl("InformaBloqueo", ControlKind::Button, "&?", {},
                                         "¿Por qué hay alguna voz desactivada?", lockHint);
    informaBloqueo.visible = false;
    f.add(std::move(informaBloqueo));

    // Result area. Pointer moves over it hide the "&Flexión" tag, which only
    // the button itself shows.
    Control frame6 =
        makeControl("Frame6", ControlKind::Frame, "Formas correspondientes", {}, {},
                    "Zona reservada para la presentación de la forma o formas seleccionadas");
    frame6.hidesTips = true;
    f.add(std::move(frame6));
    f.add(makeControl("TiempoModoVoz", ControlKind::Label, {}, "Frame6", {},
                      "Nombre de la forma seleccionada: clase + tiempo + voz."));
    Control cabecera = makeControl("Cabecera", ControlKind::Label, {}, "Frame6");
    cabecera.hidesTips = true;
    f.add(std::move(cabecera));
    for (const char* row : {"LaForma0", "LaForma1", "LaForma", "LaForma3"})
        f.add(makeControl(row, ControlKind::Label, {}, "Frame6"));
    f["LaForma1"].hidesTips = true;
    f.add(makeControl("Traduccion", ControlKind::Label, {}, "Frame6", {},
                      "Referencia a un paradigma para la traducción al castellano -ojo si se "
                      "trata de un verbo deponente-."));
    Control declinar = makeControl(
        "DeclinAr", ControlKind::Button, "&Flexión", "Frame6", {},
        "Acciona este botón para visualizar la declinación completa de esta forma nominal.");
    declinar.visible = false;
    declinar.tip = " Declinación completa ";
    declinar.tipLabel = "Declinacion";
    f.add(std::move(declinar));
    Control declinacion =
        makeControl("Declinacion", ControlKind::Label, " Declinación completa ", "Frame6");
    declinacion.visible = false;
    f.add(std::move(declinacion));

    Control timer1 = makeControl("Timer1", ControlKind::Timer);
    timer1.interval = 500;
    f.add(std::move(timer1));
    f.focus = "Text1";
}

void NoPersonales::onLoad() {
    for (const char* name : {"Vale", "OtroVerbo", "FormasPersonales"}) hide(name);
    takeVerbFromPersonal();
    for (const char* frame : kFrames) enable(frame, false);
}

void NoPersonales::onUnload() {
    enable("Timer1", false);
}

// Opened beside a personal forms screen that shows a verb, this screen starts
// from the same verb; the boxes' change behaviours derive what they derive,
// and the copied labels then have the last word.
void NoPersonales::takeVerbFromPersonal() {
    if (!otherScreens_) return;
    if (const Screen* other = otherScreens_->shown(screens::kDescriptivo)) copyVerb(*other, *this);
}

// The supine's caption comes and goes with its box.
void NoPersonales::showFifth(bool on) {
    show("Text5", on);
    show("Label5", on);
}

void NoPersonales::say(std::string text) {
    if (!clearing_) message(std::move(text));
}

// ------------------------------------------------------------------- events

void NoPersonales::onClick(const std::string& control) {
    const Control* c = form().find(control);
    if (!c || !form().effectivelyEnabled(control) || !form().effectivelyVisible(control)) return;
    if (c->kind == ControlKind::Option) {
        if (const auto o = optionNamed(control); o && !c->selected) select(*o);
        return;
    }
    if (control == "Vale")
        valeClicked();
    else if (control == "OtroVerbo")
        otroVerboClicked();
    else if (control == "Finalizar")
        finalizarClicked();
    else if (control == "FormasPersonales")
        formasPersonalesClicked();
    else if (control == "InformaClase")
        informaClaseClicked();
    else if (control == "InformaTiempo")
        informaTiempoClicked();
    else if (control == "InformaBloqueo")
        informaBloqueoClicked();
    else {
        for (const auto& link : kHelpLinks)
            if (control == link.control) return emit(OpenScreen{link.dialog});
    }
}

void NoPersonales::onTextChanged(const std::string& control, const std::string& value) {
    const Control* c = form().find(control);
    if (!c || c->kind != ControlKind::TextBox) return;
    setBox(control, value);
}

void NoPersonales::onKeyEnter(const std::string& control) {
    enterIn(control);
}

void NoPersonales::onKeyEscape() {
    finalizarClicked();
}

void NoPersonales::onTimer(const std::string& timer) {
    if (timer == "Timer1") timer1Fired();
}

// -------------------------------------------------------------------- boxes

void NoPersonales::setBox(const std::string& name, const std::string& value) {
    if (text(name) == value) return;
    text(name) = value;
    boxChanged(name);
}

void NoPersonales::boxChanged(const std::string& name) {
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

Enunciado NoPersonales::enunciado() const {
    return {text("Text1"), text("Text2"), text("Text3"),
            text("Text4"), text("Text5"), form()["Text5"].visible};
}

NonPersonalInput NoPersonales::input() const {
    return {text("Text1"),        text("Text2"),        text("Text3"),     text("Text4"),
            text("TemaPresente"), text("TemaPerfecto"), text("TemaSupino")};
}

// Enter empties the next box to let its change behaviour write it afresh; on
// a box that is empty already the behaviour runs all the same.
void NoPersonales::emptyAndRun(const std::string& name) {
    if (text(name).empty())
        boxChanged(name);
    else
        setBox(name, "");
}

void NoPersonales::enterIn(const std::string& name) {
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

void NoPersonales::text2Changed() {
    if (text("Text1").empty()) return;
    setBox("Text1", normalizeBox(text("Text1")));
    enable("Activa");
    enable("Pasiva");
    const string f = text("Text1");
    // The voices are the builders' business here: a deponent only hides its
    // supine box and offers the explanation.
    if (endsWith(f, "or")) {
        showFifth(false);
        show("InformaBloqueo");
    }
    if (const auto c = completionFor(f)) {
        const bool outer = !completing_;
        completing_ = true;
        setBox("Text2", c->second);
        setBox("Text3", c->third);
        if (c->fourth.empty())
            emptyAndRun("Text4");
        else
            setBox("Text4", c->fourth);
        if (outer) completing_ = false;
        if (c->hidesFifth)
            showFifth(false);
        else
            setBox("Text5", c->fifth);
        if (isSumVerb(f) || isVoloFamily(f)) show("InformaBloqueo");
        if (f == "Fio" || endsWith(f, "fio")) enable("Pasiva");
    }

    const Enunciado e = enunciado();
    const EntryClass cls = classifyEntry(e, Stage::Typing);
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
        default: {
            const IrregularStems stems = irregularStems(cls, e, Stage::Typing);
            applyLabels(stems.labels);
            // A compound of fero typed too short to cut: the stems are not
            // shown until it is longer.
            if (!stems.complete) return;
            break;
        }
    }
    copyToGreen();
    showSteadyStems();
}

void NoPersonales::text3Changed() {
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

void NoPersonales::text4Changed() {
    setBox("Text3", normalizeBox(text("Text3")));
    show("FormasPersonales");
    if (!completing_ && text("TemaPresente").empty() && text("Text4").size() <= 2) {
        say("El enunciado no es correcto. Debes revisar las tres primeras formas del enunciado "
            "para que el TEMA DE INFECTUM o presente pueda ser deducido.");
        form().focus = "Text1";
        return;
    }
    const string f = text("Text1");
    if (f != "Edo") {
        for (const char* frame : kFrames) enable(frame);
        select(NpOption::Presente);
    }
    enable("Timer1");
    if (isVoloFamily(f) || endsWith(f, "m")) {
        for (const char* name : {"Gerundio", "Gerundivo", "Supino"}) enable(name, false);
        show("InformaClase");
    }
    if (isVoloFamily(f) || endsWith(f, "sum")) {
        enable("Futuro", false);
        show("InformaTiempo");
    }
    if (f == "Malo") enable("Participio", false);
    if (!endsWith(f, "or")) {
        if (isCompletedVerb(f)) {
            show("OtroVerbo");
            hide("Vale");
        } else {
            show("Vale");
        }
        return;
    }
    if (containsAnyCase(text("Text4"), " sum")) {
        setBox("Text4", normalizeBox(text("Text4")));
        if (!endsWith(text("Text4"), "s Sum")) {
            const string t4 = text("Text4");
            // The participle's stem must keep a letter, or the repair would
            // repair its own result for ever.
            const string stem = dropLast(t4.substr(0, t4.find(' ')), 1);
            if (stem.empty()) return;
            setBox("Text4", stem + "s sum");
        }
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

void NoPersonales::text5Changed() {
    const string f = text("Text1");
    if (!f.empty() && form()["Text5"].visible) {
        setBox("Text4", normalizeBox(text("Text4")));
        hide("Vale");
        if (!endsWith(text("Text4"), "i")) {
            say("Antes de continuar debes corregir la cuarta forma del enunciado: debe terminar en "
                "-'I'.");
            form().focus = "Text4";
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
                if (!endsWith(text("Text5"), "tum") && !endsWith(text("Text5"), "sum")) {
                    say("Comprueba la quinta forma del enunciado: debe terminar en '-TUM' o en "
                        "'-SUM'.");
                    form().focus = "Text5";
                }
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
        for (const char* frame : kFrames) enable(frame);
        select(NpOption::Presente);
    }
}

// --------------------------------------------------------- stems and greens

void NoPersonales::applyLabels(const StemLabels& labels) {
    if (labels.presente) text("TemaPresente") = *labels.presente;
    if (labels.perfecto) text("TemaPerfecto") = *labels.perfecto;
    if (labels.supino) text("TemaSupino") = *labels.supino;
    if (labels.conjugacion) text("Conjugacion") = *labels.conjugacion;
    if (labels.vocal) text("VocalT") = *labels.vocal;
}

void NoPersonales::copyToGreen() {
    text("Verde1") = text("TemaPresente");
    text("Verde2") = text("TemaPerfecto");
    text("Verde3") = text("TemaSupino");
}

void NoPersonales::showSteadyStems() {
    steady("TemaPresente", "Verde1");
    steady("TemaSupino", "Verde3");
    steady("TemaPerfecto", "Verde2");
}

void NoPersonales::blink(const std::string& stem, const std::string& green) {
    if (form()[stem].visible) {
        hide(stem);
        show(green);
    } else {
        hide(green);
        show(stem);
    }
}

void NoPersonales::steady(const std::string& stem, const std::string& green) {
    hide(green);
    show(stem);
}

void NoPersonales::timer1Fired() {
    if (!form()["Timer1"].enabled) return;
    const int code = formCode(options());
    auto blinkOnly = [&](int which) {
        const std::array<std::pair<const char*, const char*>, 3> stems{{
            {"TemaPresente", "Verde1"},
            {"TemaPerfecto", "Verde2"},
            {"TemaSupino", "Verde3"},
        }};
        for (int i = 0; i < 3; ++i) {
            if (i == which)
                blink(stems[i].first, stems[i].second);
            else
                steady(stems[i].first, stems[i].second);
        }
    };
    switch (code) {
        case 111:
        case 112:
        case 132:
        case 211:
        case 232:
        case 411:
        case 532:
            return blinkOnly(0);
        case 121:
            return blinkOnly(1);
        case 122:
        case 131:
        case 222:
        case 231:
        case 331:
        case 332:
            return blinkOnly(2);
        case 212:
        case 221:
            return blinkOnly(-1);
        default:
            return;
    }
}

// ------------------------------------------------------------------ options

NpOptions NoPersonales::options() const {
    NpOptions o;
    for (const auto& [option, name] : kOptions) {
        o[option].enabled = form()[name].enabled;
        o[option].selected = form()[name].selected;
    }
    o.informaClase = form()["InformaClase"].visible;
    o.informaTiempo = form()["InformaTiempo"].visible;
    o.informaBloqueo = form()["InformaBloqueo"].visible;
    return o;
}

void NoPersonales::applyOptions(const NpOptions& o) {
    for (const auto& [option, name] : kOptions) {
        form()[name].enabled = o[option].enabled;
        form()[name].selected = o[option].selected;
    }
    show("InformaClase", o.informaClase);
    show("InformaTiempo", o.informaTiempo);
    show("InformaBloqueo", o.informaBloqueo);
}

void NoPersonales::select(NpOption option) {
    if (form()[nameOf(option)].selected) return;
    optionClicked(option);
}

void NoPersonales::optionClicked(NpOption option) {
    if (isClass(option)) {
        NpOptions o = options();
        o.setSelected(option);
        applyOptions(o);
        runBuilder(option);
        return;
    }
    NpOptions o = options();
    const bool refresh = clickOption(input(), o, option);
    applyOptions(o);
    if (refresh) refreshCurrentForm();
}

void NoPersonales::refreshCurrentForm() {
    for (NpOption cls : {NpOption::Infinitivo, NpOption::Gerundio, NpOption::Gerundivo,
                         NpOption::Participio, NpOption::Supino}) {
        if (form()[nameOf(cls)].selected) return runBuilder(cls);
    }
    select(NpOption::Infinitivo);
}

void NoPersonales::runBuilder(NpOption cls) {
    applyResult(buildNonPersonal(cls, input(), options()));
}

void NoPersonales::applyResult(const NonPersonalResult& r) {
    applyOptions(r.options);
    if (r.declinArShown) show("DeclinAr", *r.declinArShown);
    if (r.headingShown) show("Cabecera", *r.headingShown);
    if (r.heading) text("Cabecera") = *r.heading;
    if (r.laForma0Shown) show("LaForma0", *r.laForma0Shown);
    show("LaForma1");
    show("LaForma3");
    text("LaForma0") = r.rows.laForma0;
    text("LaForma1") = r.rows.laForma1;
    text("LaForma") = r.rows.laForma;
    text("LaForma3") = r.rows.laForma3;
    if (r.name) text("TiempoModoVoz") = *r.name;
    if (r.translation) text("Traduccion") = *r.translation;
    for (const auto& m : r.messages) say(m);
}

// ------------------------------------------------------------------ buttons

void NoPersonales::valeClicked() {
    for (const char* box : {"Text1", "Text2", "Text3", "Text5", "Text4"})
        setBox(box, normalizeBox(text(box)));
    const EntryClass cls = classifyEntry(enunciado(), Stage::Seguir);
    if (cls == EntryClass::None) {
        if (text("Text1").empty()) {
            say("Debes introducir las formas del enunciado");
            form().focus = "Text1";
        } else {
            say("El enunciado no es correcto");
        }
        return;
    }
    if (cls == EntryClass::Deponent && contains(text("Text4"), "m "))
        setBox("Text4", dropLast(text("Text4"), 6) + "us Sum");
    if (const auto refusal = seguirRefusal(cls, enunciado())) {
        say(*refusal);
        // The focus goes to the box the message is about.
        if (contains(*refusal, "cuarta forma") || contains(*refusal, "datos completos"))
            form().focus = "Text4";
        else if (contains(*refusal, "quinta forma"))
            form().focus = "Text5";
        else if (contains(*refusal, "tercera forma"))
            form().focus = "Text3";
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

void NoPersonales::otroVerboClicked() {
    // The blanks are written without running the boxes' change behaviours:
    // whatever those would set is reset below, and their refusals would only
    // puzzle the pupil.
    clearing_ = true;
    for (const char* box : {"Text1", "Text2", "Text3", "Text4"}) setBox(box, " ");
    enable("Timer1", false);
    showFifth(true);
    setBox("Text5", " ");
    clearing_ = false;
    for (const char* name :
         {"Cabecera", "LaForma0", "LaForma1", "LaForma3", "DeclinAr", "Declinacion", "InformaClase",
          "InformaTiempo", "InformaBloqueo", "Vale", "FormasPersonales"})
        hide(name);
    for (const char* label :
         {"LaForma0", "LaForma1", "LaForma", "LaForma3", "TiempoModoVoz", "Traduccion"})
        text(label).clear();
    for (const char* label :
         {"TemaPresente", "TemaPerfecto", "TemaSupino", "Conjugacion", "VocalT"})
        text(label) = " ";
    for (const char* green : {"Verde1", "Verde2", "Verde3"}) text(green).clear();
    for (const auto& [option, name] : kOptions) {
        enable(name);
        form()[name].selected = false;
    }
    for (const char* frame : kFrames) enable(frame, false);
    hide("OtroVerbo");
    form().focus = "Text1";
}

void NoPersonales::finalizarClicked() {
    enable("Timer1", false);
    emit(CloseScreens{screens::kDescriptivo});
    emit(CloseSelf{});
}

void NoPersonales::formasPersonalesClicked() {
    if (!otherScreens_ || !otherScreens_->offers(screens::kDescriptivo)) return;
    enable("Timer1", false);
    Screen* other = otherScreens_->load(screens::kDescriptivo);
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
    // After the copy, whose change behaviours offer "&Seguir" again.
    if (Control* c = o.find("Vale")) c->visible = false;
    if (Control* c = o.find("OtroVerbo")) c->visible = true;
    for (const char* frame : kFrames)
        if (Control* c = o.find(frame)) c->enabled = true;
    o.focus = "FormasNominales";
    otherScreens_->show(*other);
    emit(CloseSelf{});
}

void NoPersonales::informaClaseClicked() {
    for (auto& m : classExplanations(input())) say(m);
}

void NoPersonales::informaTiempoClicked() {
    for (auto& m : tenseExplanations(input(), options())) say(m);
}

void NoPersonales::informaBloqueoClicked() {
    for (auto& m : voiceExplanations(input(), options())) say(m);
}

}  // namespace latin::verbal
