/*
 * Runs the screen for the verb's non-personal forms (infinitive, gerund, supine, participle,
 * gerundive). The pupil states a verb in five boxes, picks a class, a tense and a voice, and sees
 * the forms with a model translation. boxes_, built over the form and this screen, handles the
 * typing. The methods under "what the boxes leave here" then lock or offer options and show the
 * "?" buttons. Each option click copies the form's option state into NpOptions, changes it, writes
 * it back with applyOptions, and runs buildNonPersonal; applyResult puts the result into the
 * labels.
 */
#include "core/verbal/no_personales.hpp"

#include <array>

#include "core/common/text.hpp"
#include "core/shell/shell_screens.hpp"
#include "morph/verb.hpp"

namespace latin::verbal {
namespace {

using std::string;

struct OptionName {
    NpOption option;
    const char* name;
};
// The order must match the NpOption values, because nameOf indexes this array by the enum. Each
// name is also the option control's name on the form, so options() and applyOptions reach the
// controls through it.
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

// Valid only for the ten NpOption values; for example NpOption::Supino reads index 2, "Supino".
const char* nameOf(NpOption o) {
    return kOptions[static_cast<std::size_t>(o)].name;
}

// A control name that is not one of the ten gives nothing, so onClick ignores that option click.
std::optional<NpOption> optionNamed(const string& name) {
    for (const auto& o : kOptions)
        if (name == o.name) return o.option;
    return std::nullopt;
}

// The five classes choose what is built; the tense and voice options go through clickOption
// instead.
bool isClass(NpOption o) {
    return o == NpOption::Infinitivo || o == NpOption::Gerundio || o == NpOption::Supino ||
           o == NpOption::Participio || o == NpOption::Gerundivo;
}

// These frames hold every option. They stay disabled until openChoices and are disabled again by
// "&Nuevo".
constexpr std::array<const char*, 3> kFrames{"FrameTiempo", "FrameModo", "FrameVoz"};

// Clicking these opens the grammar help dialog that explains them.
struct HelpLink {
    const char* control;
    const char* dialog;
};
// Several controls open the same dialog. onClick searches this table only after no named button
// matched.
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
    // Chooses the message from the first part alone. A verb matching neither condition gives an
    // empty list, and the button says nothing.
    std::vector<string> out;
    const string& f = in.first;
    if (morph::isSumVerb(f) || f == "Nolo" || f == "Volo")
        out.push_back("El verbo '" + upper(f) +
                      "' es defectivo: le faltan muchas formas, entre ellas las correspondientes "
                      "al GERUNDIO, GERUNDIVO y SUPINO.");
    if (f == "Malo")
        out.push_back(
            "El verbo 'MALO' es un verbo defectivo: sólo tiene algunos infinitivos como formas "
            "nominales.");
    return out;
}

// Reads the options as they stand now, so the messages depend on which options are selected and
// which the verb callbacks disabled. For example, a first part ending in "sum" with Participio
// selected and both Perfecto and Futuro disabled gets the first message.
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
    // Only when Futuro is disabled: fourthPartRead disables it for first parts ending in "sum" and
    // for the volo family.
    if (o.selected(NpOption::Infinitivo) && noFuture &&
        (endsWith(f, "sum") || morph::isVoloFamily(f)))
        out.push_back("El verbo '" + upper(f) +
                      "' es defectivo: le faltan muchas formas, entre ellas las correspondientes "
                      "a las formas nominales en tiempo FUTURO.");
    // The last three messages depend only on the selected class, whatever the verb.
    if (o.selected(NpOption::Gerundio))
        out.push_back(
            "El GERUNDIO es siempre de presente: no tiene formas de tiempo futuro ni de tiempo "
            "perfecto");
    if (o.selected(NpOption::Gerundivo))
        out.push_back(
            "El GERUNDIVO es morfológicamente un PARTICIPIO DE FUTURO PASIVO; por consiguiente no "
            "tiene formas de tiempo presente ni de tiempo perfecto");
    if (o.selected(NpOption::Supino))
        out.push_back(
            "El SUPINO es siempre de futuro: no tiene formas de tiempo presente ni de tiempo "
            "perfecto");
    return out;
}

// Gathers every message whose condition holds, in order, so one click may say several. For
// example, Volo with Participio and Presente selected gets the passive-participle message naming
// VOLO. The later Volo message is skipped, because it needs neither participio nor presente.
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
            "Los verbos DEPONENTES no tienen dos infinitivos de presente, sino uno solo "
            "-morfológicamente pasivo pero semánticamente activo-.");
    if (deponent && infinitivo && perfecto)
        out.push_back(
            "Los verbos DEPONENTES no tienen dos infinitivos de perfecto, sino uno solo "
            "-morfológicamente pasivo pero semánticamente activo-.");
    // Only the wording depends on the verb: a present participle always gets a message here.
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
    // The else keeps Sum to its own message; other first parts ending in "sum" get the compounds'
    // wording, and only when no participle is selected.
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
    : Screen(screens::kNoPersonales),
      otherScreens_(std::move(otherScreens)),
      boxes_(form(), *this) {
    // The window opens maximised; the controls below are added in the order the form lists them.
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
    // Builds Label1/Text1 to Label5/Text5 in the order of the enunciado. Text1 holds the first
    // part, which input() and applyResult read as the verb.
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
    // Only Verde1 starts hidden; Verde2 and Verde3 start visible.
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
    const string lockHint =
        "Si pulsas este botón sabrás por qué están bloqueadas algunas opciones.";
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
    // The three "?" buttons start hidden. The verb callbacks show one when they lock some of its
    // options.
    informaClase.visible = false;
    f.add(std::move(informaClase));

    f.add(makeControl("FrameTiempo", ControlKind::Frame, "TIEMPO", {}, {},
                      "Selecciona un tiempo. Si no están todos disponibles será por alguna razón "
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
    // The third row is named "LaForma" with no digit; applyResult and otroVerboClicked use these
    // exact names.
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
    // Drives timer1Fired, which makes the stem labels blink to match the chosen form.
    timer1.interval = 500;
    f.add(std::move(timer1));
    f.focus = "Text1";
}

void NoPersonales::onLoad() {
    // These buttons stay hidden until the boxes or the fourth part offer them.
    for (const char* name : {"Vale", "OtroVerbo", "FormasPersonales"}) hide(name);
    takeVerbFromPersonal();
    // The frames are disabled after any copied verb, so no choice can be made at load.
    for (const char* frame : kFrames) enable(frame, false);
}

void NoPersonales::onUnload() {
    // Stops the timer, so no blink runs after the screen is gone.
    enable("Timer1", false);
}

// Opened beside a personal forms screen that shows a verb, this screen starts
// from the same verb; the boxes' change behaviours derive what they derive,
// and the copied labels then have the last word.
void NoPersonales::takeVerbFromPersonal() {
    // With no other screens, or with no personal forms screen shown that has verb boxes, the
    // screen starts empty.
    if (!otherScreens_) return;
    if (auto* other = dynamic_cast<HasVerbBoxes*>(otherScreens_->shown(screens::kDescriptivo)))
        other->verbBoxes().copyTo(boxes_);
}

void NoPersonales::say(std::string text) {
    // Messages are dropped while boxes_ is clearing, so "&Nuevo" raises no message boxes.
    if (!boxes_.clearing()) message(std::move(text));
}

// ------------------------------------------------------------------- events

void NoPersonales::onClick(const std::string& control) {
    const Control* c = form().find(control);
    // Unknown, disabled or hidden controls are ignored, just as the pupil could not click them.
    if (!c || !form().effectivelyEnabled(control) || !form().effectivelyVisible(control)) return;
    if (c->kind == ControlKind::Option) {
        // Clicking an option that is already selected does nothing, so the form is not built
        // again.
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
    // Only text boxes reach boxes_; changes to labels are not typing.
    if (!c || c->kind != ControlKind::TextBox) return;
    boxes_.type(control, value);
}

void NoPersonales::onKeyEnter(const std::string& control) {
    boxes_.enter(control);
}

void NoPersonales::onKeyEscape() {
    finalizarClicked();
}

void NoPersonales::onTimer(const std::string& timer) {
    if (timer == "Timer1") timer1Fired();
}

// ------------------------------------------------- what the boxes leave here

NonPersonalInput NoPersonales::input() const {
    // Collects four enunciado boxes, the three stem labels and the verb boxes_ derived. The
    // builders and explanations read this bundle.
    return {text("Text1"),        text("Text2"),        text("Text3"),      text("Text4"),
            text("TemaPresente"), text("TemaPerfecto"), text("TemaSupino"), boxes_.verb()};
}

void NoPersonales::firstPartTyped(const std::string& first) {
    // Each new first part reopens both voices before any lock for that verb.
    enable("Activa");
    enable("Pasiva");
    // The voices are the builders' business here: a deponent only offers the
    // explanation.
    if (morph::isDeponent(first)) show("InformaBloqueo");
}

void NoPersonales::firstPartRead(const std::string& first,
                                 const std::optional<morph::VerbCompletion>& completion) {
    // Without a completion the verb is not known, and the options stay as they are.
    if (!completion) return;
    if (morph::isSumVerb(first) || morph::isVoloFamily(first)) show("InformaBloqueo");
    // Runs after the sum and volo checks and enables Pasiva for fio verbs.
    if (morph::isFioVerb(first)) enable("Pasiva");
}

void NoPersonales::fourthPartTyped() {
    show("FormasPersonales");
}

void NoPersonales::openChoices(const std::string&) {
    for (const char* frame : kFrames) enable(frame);
    select(NpOption::Presente);
}

void NoPersonales::fourthPartRead(const std::string& f) {
    enable("Timer1");
    // For example, "Possum" ends in "m" and in "sum": gerund, gerundive and supine are locked and
    // InformaClase is shown here, then Futuro is locked and InformaTiempo is shown below.
    if (morph::isVoloFamily(f) || endsWith(f, "m")) {
        for (const char* name : {"Gerundio", "Gerundivo", "Supino"}) enable(name, false);
        show("InformaClase");
    }
    if (morph::isVoloFamily(f) || endsWith(f, "sum")) {
        enable("Futuro", false);
        show("InformaTiempo");
    }
    // Malo loses its participle as well.
    if (f == "Malo") enable("Participio", false);
}

void NoPersonales::timer1Fired() {
    // A tick that arrives after the timer was disabled changes nothing.
    if (!form()["Timer1"].enabled) return;
    // formCode turns the current options into a three-digit code. Each listed code blinks one
    // stem, given as a StemKind, or steadies them all when which is negative. Any other code
    // leaves the blinking unchanged; for example 121 blinks stem 1.
    const int code = formCode(options());
    auto blinkOnly = [&](int which) {
        if (which < 0) return boxes_.steadyAll();
        boxes_.blink(static_cast<morph::StemKind>(which));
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
    // Copies the ten options and the three "?" flags into plain values. The option logic works on
    // this copy, and applyOptions writes it back.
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
    // This guard keeps openChoices and refreshCurrentForm from rebuilding a form that is already
    // shown.
    if (form()[nameOf(option)].selected) return;
    optionClicked(option);
}

void NoPersonales::optionClicked(NpOption option) {
    // A class click selects that class and builds its form at once.
    if (isClass(option)) {
        NpOptions o = options();
        o.setSelected(option);
        applyOptions(o);
        runBuilder(option);
        return;
    }
    NpOptions o = options();
    // clickOption changes the tense or voice and reports whether the shown form needs to be
    // rebuilt.
    const bool refresh = clickOption(input(), o, option);
    applyOptions(o);
    if (refresh) refreshCurrentForm();
}

void NoPersonales::refreshCurrentForm() {
    // The first selected class in this order is rebuilt. When none is selected, Infinitivo is
    // selected, and optionClicked builds it.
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
    // Options are written first, because the builder may lock or change them. Optional fields
    // touch their control only when set.
    applyOptions(r.options);
    if (r.declinArShown) show("DeclinAr", *r.declinArShown);
    if (r.headingShown) show("Cabecera", *r.headingShown);
    if (r.heading) text("Cabecera") = *r.heading;
    if (r.laForma0Shown) show("LaForma0", *r.laForma0Shown);
    // LaForma1 and LaForma3 are always shown, and all four rows are always overwritten, even with
    // empty text.
    show("LaForma1");
    show("LaForma3");
    text("LaForma0") = r.rows.laForma0;
    text("LaForma1") = r.rows.laForma1;
    text("LaForma") = r.rows.laForma;
    text("LaForma3") = r.rows.laForma3;
    if (r.name) text("TiempoModoVoz") = *r.name;
    if (r.translation) text("Traduccion") = *r.translation;
    // A refused form empties the rows: the caption and translation of the form shown
    // before go with them (prosum's present participle is not "Ser de provecho").
    if (!r.built) {
        if (!r.name) text("TiempoModoVoz").clear();
        if (!r.translation) text("Traduccion").clear();
    }
    const std::string& verb = text("Text1");
    for (const auto& m : r.messages) {
        // A built form does not repeat its last note for the same verb. For example, reselecting
        // Participio for the same verb does not say its final message again. A refused form always
        // says its messages and does not change the stored note.
        if (r.built && m == lastNote_ && verb == lastNoteVerb_) continue;
        say(m);
    }
    if (r.built) {
        // Only the last message is kept, and it is tied to Text1; a new verb says it again.
        lastNote_ = r.messages.empty() ? std::string() : r.messages.back();
        lastNoteVerb_ = verb;
    }
}

// ------------------------------------------------------------------ buttons

void NoPersonales::valeClicked() {
    // "&Seguir" leaves the work to boxes_.
    boxes_.seguir();
}

void NoPersonales::otroVerboClicked() {
    // The timer stops first, so no blink runs on labels that are being emptied.
    enable("Timer1", false);
    boxes_.clear();
    for (const char* name :
         {"Cabecera", "LaForma0", "LaForma1", "LaForma3", "DeclinAr", "Declinacion", "InformaClase",
          "InformaTiempo", "InformaBloqueo", "FormasPersonales"})
        hide(name);
    for (const char* label :
         {"LaForma0", "LaForma1", "LaForma", "LaForma3", "TiempoModoVoz", "Traduccion"})
        text(label).clear();
    // Each option is enabled and unselected, so the next verb starts from a full set of choices
    // that is locked by its frames.
    for (const auto& [option, name] : kOptions) {
        enable(name);
        form()[name].selected = false;
    }
    for (const char* frame : kFrames) enable(frame, false);
}

void NoPersonales::finalizarClicked() {
    enable("Timer1", false);
    // Closes the personal forms screen too, then this one.
    emit(CloseScreens{screens::kDescriptivo});
    emit(CloseSelf{});
}

void NoPersonales::formasPersonalesClicked() {
    // Does nothing unless the personal forms screen is offered, and stops the timer only when it
    // will be left.
    if (!otherScreens_ || !otherScreens_->offers(screens::kDescriptivo)) return;
    enable("Timer1", false);
    Screen* other = otherScreens_->load(screens::kDescriptivo);
    auto* boxes = dynamic_cast<HasVerbBoxes*>(other);
    if (!other || !boxes) return;
    // The copy runs the other screen's change behaviours. The lines that follow then set its
    // buttons, frames and focus.
    boxes_.copyTo(boxes->verbBoxes());
    boxes->verbBoxes().steadyAll();
    Form& o = other->form();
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
    // Each explanation becomes its own message, in the order the function built them.
    for (auto& m : classExplanations(input())) say(m);
}

void NoPersonales::informaTiempoClicked() {
    // Uses the current options, because the tense messages depend on what is selected and locked.
    for (auto& m : tenseExplanations(input(), options())) say(m);
}

void NoPersonales::informaBloqueoClicked() {
    // Uses the current options; a verb that meets no condition says nothing.
    for (auto& m : voiceExplanations(input(), options())) say(m);
}

}  // namespace latin::verbal
