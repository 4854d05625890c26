/*
 * The noun and adjective screen. The pupil types an enunciado into three boxes, and Enter in each
 * box reads and checks that box through readTypedBox. The screen completes the forms it can
 * derive, and filled_ records each form it wrote so that later typing can be reconciled with it.
 * analyseEnunciado runs morph::lemma on the boxes, writes the captions, selects a hidden dispatch
 * option and fills the case tables. It then starts Timer1, which lays out the columns once, and
 * Timer2, which makes Parte and Verde blink. Pronouns go to the pronoun screen. Once this screen
 * asks to close itself it sets leaving_, and every handler checks that flag and then does nothing.
 */
#include "core/nominal/aprender.hpp"

#include <array>

#include "core/common/text.hpp"
#include "core/common/typed_input.hpp"
#include "core/nominal/case_tables_form.hpp"
#include "core/present/nominal.hpp"
#include "core/shell/shell_screens.hpp"
#include "morph/declension.hpp"

namespace latin {
namespace {

// Tooltips shared by the stem labels and the characteristics labels.
constexpr const char* kTema = "¿Qué es el \"tema\"?";
constexpr const char* kQueEsEsto = "¿Qué es esto?";
// Shown only by genderNote, and only when Text2 ends in "ae".
constexpr const char* kGenderNote =
    "Los sustantivos de la primera declinación son generalmente de GÉNERO FEMENINO; no obstante, "
    "algunos son "
    "de género masculino: los que indican varones u oficios propios de varón, los nombres "
    "gentilicios, los "
    "nombres de los ríos y los nombres procedentes del griego.";

// Form i read from a whole enunciado goes to box i. The size 3 also caps how many forms
// readEnunciado returns.
constexpr std::array<const char*, 3> kBoxes{"Text1", "Text2", "Text3"};
// The order in which the analysis clears the dispatch options.
constexpr std::array<const char*, 7> kDispatchClearOrder{
    "SustantivoPrimera", "AdjetivoPrimera",  "SustantivoSegunda", "SustantivoTercera",
    "AdjetivoSegunda",   "SustantivoCuarta", "SustantivoQuinta"};
// The first five entries must stay in declension order, because dispatchOptionOf indexes them with
// declension - 1. For example, a noun of declension 3 gives index 2, which is SustantivoTercera.
constexpr std::array<const char*, 7> kDispatchOptions{
    "SustantivoPrimera", "SustantivoSegunda", "SustantivoTercera", "SustantivoCuarta",
    "SustantivoQuinta",  "AdjetivoPrimera",   "AdjetivoSegunda"};

// The hidden option that stands for the declension a word is declined by: the
// noun's, or the adjective class's; the adjectives of one ending with a
// consonant stem (vetus, dives) are declined with the third-declension nouns.
const char* dispatchOptionOf(const morph::Lemma& x) {
    // A consonant-stem adjective of declension 3 gives SustantivoTercera. Any other adjective of
    // declension 1 gives AdjetivoPrimera, and every remaining adjective gives AdjetivoSegunda.
    if (x.wordClass == morph::WordClass::Noun || x.stemType == morph::StemType::Consonant)
        return kDispatchOptions[static_cast<std::size_t>(x.declension - 1)];
    return x.declension == 1 ? "AdjetivoPrimera" : "AdjetivoSegunda";
}

struct HelpLink {
    const char* control;
    const char* dialog;
};
// onClick checks these only after the named buttons and options. Several labels open the same
// dialog, so the whole area answers.
constexpr std::array<HelpLink, 11> kHelpLinks{{
    {"Command5", screens::kAyudaEnunciado},
    {"Enunciado", screens::kAyudaEnunciado},
    {"Frame2", screens::kAyudcarD},
    {"Palabra", screens::kAyudcarD},
    {"Declinacion", screens::kAyudcarD},
    {"comun", screens::kAyudcarD},
    {"VocalTematica", screens::kAyudcarD},
    {"Frame3", screens::kAyudtemD},
    {"Parte", screens::kAyudtemD},
    {"Verde", screens::kAyudtemD},
    {"Command4", screens::kGradosG},
}};

}  // namespace

Aprender::Aprender() : Screen(screens::kAprender) {
    windowState = WindowState::Maximised;
    auto& f = form();
    f.caption = "\"Morfología de SUSTANTIVOS, ADJETIVOS Y PRONOMBRES\".";

    // Enunciado
    f.add(makeControl(
        "Enunciado", ControlKind::Frame, "   ", {}, {},
        "Estando el cursor en cada una de las cajas de texto, escribe un 'enunciado' no verbal."));
    // Command5's tip is shown in the hidden label Clip. onPointerMove over Enunciado hides it
    // again.
    Control command5 = makeControl("Command5", ControlKind::Button, "&Enunciado", "Enunciado");
    command5.tip = "¿Qué es un enunciado?";
    command5.tipLabel = "Clip";
    f.add(std::move(command5));
    f.add(makeControl("Text1", ControlKind::TextBox, {}, "Enunciado", "1ª Forma del enunciado"));
    f.add(makeControl("Text2", ControlKind::TextBox, {}, "Enunciado", "2ª Forma del enunciado"));
    f.add(makeControl("Text3", ControlKind::TextBox, {}, "Enunciado", "3ª Forma del enunciado"));
    // add returns a reference to the stored control, so the visibility set here sticks.
    f.add(makeControl("Clip", ControlKind::Label, {}, "Enunciado")).visible = false;

    // Buttons
    f.add(makeControl(
        "Cerrar", ControlKind::Button, "&Cerrar", {}, "Finalizar",
        "Activa este botón para abandonar esta pantalla y elegir otra opción o salir."));
    // Vale and Nuevo start hidden. Entering the boxes shows Vale, and a finished analysis swaps it
    // for Nuevo.
    f.add(makeControl("Vale", ControlKind::Button, "S&eguir", {}, {},
                      "Activa este botón para obtener información sobre la palabra enunciada"))
        .visible = false;
    f.add(makeControl("Nuevo", ControlKind::Button, "&Otro", {}, "Comenzar con otra palabra",
                      "Activa este botón para borrar pantalla y comenzar con otro enunciado"))
        .visible = false;

    // Characteristics
    f.add(makeControl(
        "Frame2", ControlKind::Frame, "Características", {}, kQueEsEsto,
        "Zona reservada para la presentación de 'información sobre la palabra enunciada'"));
    f.add(makeControl("Palabra", ControlKind::Label, {}, "Frame2"));
    f.add(makeControl("Declinacion", ControlKind::Label, {}, "Frame2", kQueEsEsto));
    f.add(makeControl("comun", ControlKind::Label, {}, "Frame2", kQueEsEsto));
    f.add(makeControl("VocalTematica", ControlKind::Label, {}, "Frame2", kQueEsEsto));
    // Shown only when the captions carry a gender note, and hidden again at the start of each
    // analysis.
    f.add(makeControl(
              "InformaGenero", ControlKind::Button, "&?", "Frame2", "Información sobre el género",
              "Activa este botón para obtener información sobre el GÉNERO de este sustantivo."))
        .visible = false;

    // Stem
    f.add(makeControl(
        "Frame3", ControlKind::Frame, "TEMA", {}, kTema,
        "Zona reservada para la presentación de la 'unidad morfológica más representativa de la "
        "palabra enunciada: el tema."));
    f.add(makeControl("Parte", ControlKind::Label, {}, "Frame3", kTema));
    // Verde starts hidden and blinkStep alternates it with Parte. Analysis copies Parte's text
    // into it.
    f.add(makeControl("Verde", ControlKind::Label, {}, "Frame3", kTema)).visible = false;

    // Case tables
    nominal::addCaseTables(f);
    f["FormasDeSingular"].hint = "Zona reservada para la presentación de 'formas en singular'";
    f["FormasDePlural"].hint = "Zona reservada para la presentación de 'formas en plural'";

    // Degrees
    f.add(makeControl("GradoT", ControlKind::Frame, "   ")).visible = false;
    f.add(makeControl(
        "Positivo", ControlKind::Option, "&Positivo", "GradoT", "Morfología del grado positivo",
        "Si activas esta opción obtendrás las formas del 'grado de significación POSITIVO'."));
    f.add(makeControl(
        "Comparativo", ControlKind::Option, "&Comparativo de superioridad", "GradoT",
        "Morfología del grado comparativo de superioridad",
        "Si activas esta opción obtendrás las formas del 'grado COMPARATIVO de superioridad'."));
    f.add(makeControl(
        "Superlativo", ControlKind::Option, "&Superlativo", "GradoT",
        "Morfología del grado superlativo",
        "Si activas esta opción obtendrás las formas del 'grado de significación SUPERLATIVO'."));
    // Command4's tip goes into Clip1, which onPointerMove hides over FormasDePlural, GradoT and
    // Positivo.
    Control command4 =
        makeControl("Command4", ControlKind::Button, "&Grados de significación", "GradoT", {},
                    "¿Qué son los 'GRADOS DE SIGNIFICACIÓN DEL ADJETIVO'? Pulsa y lo sabrás.");
    command4.tip = kQueEsEsto;
    command4.tipLabel = "Clip1";
    f.add(std::move(command4));
    f.add(makeControl("Clip1", ControlKind::Label, {}, "GradoT")).visible = false;
    // showStructure keeps exactly one of these three frames visible. The positive frame has only
    // two parts.
    f.add(makeControl("EstructuraP", ControlKind::Frame, "Estructura de \"POSITIVO\"", {}, {},
                      "Zona reservada para la presentación de la 'estructura morfológica del grado "
                      "positivo'"))
        .visible = false;
    f.add(makeControl("Parte1p", ControlKind::Label, {}, "EstructuraP"));
    f.add(makeControl("Parte2p", ControlKind::Label, {}, "EstructuraP"));
    f
        .add(makeControl(
            "EstructuraC", ControlKind::Frame, "Estructura de \"COMPARATIVO\"", {}, {},
            "Información sobre la 'estructura morfológica del grado comparativo de superioridad'"))
        .visible = false;
    f.add(makeControl("Parte1", ControlKind::Label, {}, "EstructuraC"));
    f.add(makeControl("Parte2", ControlKind::Label, {}, "EstructuraC"));
    f.add(makeControl("Parte3", ControlKind::Label, {}, "EstructuraC"));
    f.add(makeControl("EstructuraS", ControlKind::Frame, "Estructura de \"SUPERLATIVO\"", {}, {},
                      "Información sobre la 'estructura morfológica del grado superlativo'"))
        .visible = false;
    f.add(makeControl("Parte1s", ControlKind::Label, {}, "EstructuraS"));
    f.add(makeControl("Parte2s", ControlKind::Label, {}, "EstructuraS"));
    f.add(makeControl("Parte3s", ControlKind::Label, {}, "EstructuraS"));

    // Dispatch: never visible; selecting one runs a declension.
    f.add(makeControl("Frame1", ControlKind::Frame, {})).visible = false;
    // These options are never shown. Analysis selects the one for the word's declension.
    for (const char* option : kDispatchOptions)
        f.add(makeControl(option, ControlKind::Option, {}, "Frame1")).visible = false;

    // Both timers wait disabled until startTimers enables them at the end of a successful
    // analysis.
    Control& timer1 = f.add(makeControl("Timer1", ControlKind::Timer, {}));
    timer1.interval = 500;
    timer1.enabled = false;
    Control& timer2 = f.add(makeControl("Timer2", ControlKind::Timer, {}));
    timer2.interval = 500;
    timer2.enabled = false;

    f.focus = "Text1";
}

// Built once on the first call and shared by every instance.
const std::vector<std::string>& Aprender::helpAreas() {
    static const std::vector<std::string> areas{"Frame2",      "Frame3",        "Command4",
                                                "Command5",    "InformaGenero", "Positivo",
                                                "Comparativo", "Superlativo"};
    return areas;
}

// Restores the constructor's hidden buttons and stopped timers when the screen loads.
void Aprender::onLoad() {
    auto& f = form();
    f["Nuevo"].visible = false;
    f["Vale"].visible = false;
    f["Timer2"].enabled = false;
    f["Timer1"].enabled = false;
}

// ------------------------------------------------------------------- events

void Aprender::onClick(const std::string& control) {
    // After this screen has asked to close, clicks do nothing.
    if (leaving_) return;
    const auto& f = form();
    const Control* c = f.find(control);
    if (!c || !f.effectivelyVisible(control) || !f.effectivelyEnabled(control)) return;
    if (control == "Vale") return analyseEnunciado();
    if (control == "Nuevo") return clearScreen();
    if (control == "Cerrar") return emit(CloseSelf{});
    if (control == "InformaGenero") return genderNote();
    if (c->kind == ControlKind::Option) return choose(control);
    // Help areas are checked last. A click on anything else is ignored.
    for (const auto& link : kHelpLinks)
        if (control == link.control) return emit(OpenScreen{link.dialog});
}

// Only the three boxes react to typing.
void Aprender::onTextChanged(const std::string& control, const std::string& text) {
    if (leaving_) return;
    for (const char* box : kBoxes)
        if (control == box) return setBox(control, text);
}

// While Vale is shown, Enter analyses no matter which control has focus. Otherwise Enter in a box
// reads that box, and Enter on a button clicks it.
void Aprender::onKeyEnter(const std::string& control) {
    if (leaving_) return;
    // "S&eguir" is the default button while it is shown.
    if (form()["Vale"].visible) return analyseEnunciado();
    if (control == "Text1") return enterText1();
    if (control == "Text2") return enterText2();
    if (control == "Text3") return enterText3();
    if (const Control* c = form().find(control); c && c->kind == ControlKind::Button)
        onClick(control);
}

void Aprender::onKeyEscape() {
    if (!leaving_) emit(CloseSelf{});
}

void Aprender::onTimer(const std::string& timer) {
    if (leaving_) return;
    if (timer == "Timer1") layoutStep();
    if (timer == "Timer2") blinkStep();
}

// Both tip labels are hidden before the base class handles the move.
void Aprender::onPointerMove(const std::string& control) {
    // Each of these hides only its own area's pop-up tip.
    if (control == "Enunciado") hidePopupTip("Clip");
    if (control == "FormasDePlural" || control == "GradoT" || control == "Positivo")
        hidePopupTip("Clip1");
    Screen::onPointerMove(control);
}

void Aprender::hidePopupTip(const std::string& label) {
    if (Control* c = form().find(label)) c->visible = false;
}

// -------------------------------------------------------------------- boxes

void Aprender::setBox(const std::string& box, const std::string& text) {
    // Unchanged text returns at once. This also ends the loop where text2Changed writes Text2
    // again: on that second round the generated genitive is already there. Text1 has no change
    // hook.
    Control& c = form()[box];
    if (c.text == text) return;
    c.text = text;
    if (box == "Text2")
        text2Changed();
    else if (box == "Text3")
        text3Changed();
}

void Aprender::enterText1() {
    auto& f = form();
    // A whole enunciado typed or pasted into the first box goes to the boxes
    // it fills, as if typed there one by one.
    const TypedEnunciado typed = readEnunciado(f["Text1"].text, kBoxes.size(), true);
    if (typed.problem) return refuseBox("Text1", *typed.problem);
    // A single form is written back in its normalised shape.
    if (typed.forms.size() == 1) setBox("Text1", typed.forms[0]);
    if (leaving_) return;
    // filled_ is cleared so that none of the pasted forms counts as written by the screen. Two
    // forms go on as Enter in Text2, and three go straight to analysis.
    if (typed.forms.size() > 1) {
        filled_.clear();
        for (std::size_t i = 0; i < typed.forms.size(); ++i) {
            setBox(kBoxes[i], typed.forms[i]);
            if (leaving_) return;
        }
        if (typed.forms.size() == 2) return enterText2();
        f["Vale"].visible = true;
        return analyseEnunciado();
    }
    if (!readTypedBox("Text1")) return;
    const std::string t1 = f["Text1"].text;
    // A completion fills Text2 and, if it has one, Text3. If it has no third form, Text3 is hidden
    // and the enunciado is taken as complete.
    if (auto completion = morph::completeFromFirst(t1)) {
        fill("Text2", completion->second);
        if (leaving_) return;
        if (completion->third)
            fill("Text3", *completion->third);
        else
            f["Text3"].visible = false;
        f["Vale"].visible = true;
        f.focus = "Vale";
        return;
    }
    // A pronoun hands over to the pronoun screen, and this screen closes.
    if (morph::isPronounWord(t1)) return handOverPronoun(true);
    // A hidden Text3 means two forms are enough, so Vale is shown. Otherwise the pupil moves on to
    // Text2.
    if (!f["Text3"].visible)
        f["Vale"].visible = true;
    else
        f.focus = "Text2";
}

void Aprender::text2Changed() {
    if (leaving_) return;
    auto& f = form();
    // Text1 is normalised again each time Text2 changes.
    setBox("Text1", readBox(f["Text1"].text));
    const std::string t1 = f["Text1"].text;
    // For words in -ns the second box always holds the generated genitive.
    if (t1.ends_with("ns")) {
        fill("Text2", morph::genitiveOfNs(t1));
        f["Text3"].visible = false;
    }
    if (leaving_) return;
    if (morph::isPronounWord(t1))
        handOverPronoun(true);
    else if (!f["Text3"].visible)
        f["Vale"].visible = true;
}

void Aprender::enterText2() {
    auto& f = form();
    // If Text1 is refused, Text2 is not read.
    if (!readTypedBox("Text1") || !readTypedBox("Text2")) return;
    if (leaving_) return;
    const std::string t1 = f["Text1"].text;
    const std::string t2 = f["Text2"].text;
    if (t2.empty()) return;
    // If the two forms are not an enunciado pair but still form a lemma, the screen waits for the
    // third form. If they cannot form a lemma, the analysis runs and shows why.
    if (!morph::isEnunciadoPair(t1, t2)) {
        // A plural adjective (bini, binae) waits for its third form; two
        // forms that no third form can mend are explained at once.
        if (std::holds_alternative<morph::Lemma>(morph::lemma({t1, t2}))) {
            if (f["Text3"].visible) f.focus = "Text3";
            return;
        }
        f["Vale"].visible = true;
        return analyseEnunciado();
    }
    bool thirdFilled = false;
    if (auto third = morph::thirdFormOf(t1, t2)) {
        // This must be computed before fill overwrites Text3, because afterwards the box already
        // holds the generated form.
        thirdFilled = agreeWithFilled(f["Text3"].text, *third) != *third;
        fill("Text3", *third);
    } else {
        // The box is emptied before it is hidden, so the analysis sees no third form.
        setBox("Text3", "");
        f["Text3"].visible = false;
    }
    f["Vale"].visible = true;
    f.focus = "Vale";
    analyseEnunciado();
    // The pupil who goes on to type the third form the screen wrote finds the
    // box waiting, not "&Otro".
    if (thirdFilled && !leaving_ && f["Nuevo"].visible) f.focus = "Text3";
}

void Aprender::text3Changed() {
    // Any real change in Text3 shows Vale.
    form()["Vale"].visible = true;
}

void Aprender::enterText3() {
    // The && stops at the first refused box, and the result is not used.
    readTypedBox("Text1") && readTypedBox("Text2") && readTypedBox("Text3");
}

// A box the screen filled is first reconciled with the form it wrote. Text1 is read on its own,
// and the other boxes are read against Text1. The result is false on a refusal, which shows the
// message and focuses the box, or when the screen is leaving.
bool Aprender::readTypedBox(const std::string& box) {
    auto& f = form();
    std::string typed = f[box].text;
    if (const auto it = filled_.find(box); it != filled_.end())
        typed = agreeWithFilled(typed, it->second);
    setBox(box, readBox(typed, box == "Text1" ? "" : f["Text1"].text));
    if (leaving_) return false;
    if (const auto problem = formProblem(f[box].text)) {
        refuseBox(box, *problem);
        return false;
    }
    return true;
}

void Aprender::refuseBox(const std::string& box, const std::string& problem) {
    message(problem);
    form().focus = box;
}

void Aprender::fill(const std::string& box, const std::string& text) {
    // The form is recorded before it is written, so that readTypedBox can later reconcile the
    // pupil's edits with it. clearScreen and a pasted enunciado empty filled_.
    filled_[box] = text;
    setBox(box, text);
}

// ------------------------------------------------------------------ analysis

void Aprender::analyseEnunciado() {
    if (leaving_) return;
    auto& f = form();
    // The emptiness check runs on the normalised text, so a box holding only what normalizeBox
    // strips away counts as empty.
    if (normalizeBox(f["Text1"].text).empty()) {
        message(present::kEmptyEnunciadoMessage);
        f.focus = "Text1";
        return;
    }
    // A whole enunciado in the first box, with "S&eguir" the default button.
    if (f["Text1"].text.find_first_of(",;") != std::string::npos) return enterText1();
    // Cleared first, so that the selection below always runs its declension.
    for (const char* option : kDispatchClearOrder) f[option].selected = false;
    f["InformaGenero"].visible = false;

    // Each box is read in order, and the analysis stops at the first refusal.
    for (const char* box : kBoxes)
        if (!readTypedBox(box)) return;
    if (f["Text3"].text.empty()) f["Text3"].visible = false;

    const std::string t1 = f["Text1"].text;
    // The pronoun screen opens while this screen stays open.
    if (morph::isPronounWord(t1)) return handOverPronoun(false);

    nominal::setTranslationLinesVisible(f, false);
    f["FormasDeSingular"].visible = true;

    const auto analysed = morph::lemma({t1, f["Text2"].text, f["Text3"].text});
    if (const auto* refusal = std::get_if<morph::Refusal>(&analysed)) {
        // Two forms of two different words are told as such.
        const bool twoWords = *refusal == morph::Refusal::NotAnEnunciado &&
                              f["Text3"].text.empty() && morph::looksLikeGenitive(f["Text2"].text);
        message(twoWords ? present::mismatchMessage(t1, f["Text2"].text)
                         : present::refusalMessage(*refusal));
        // Text3 is shown again and Vale hidden, so the pupil can add a third form and press Enter.
        if (*refusal == morph::Refusal::NotAnEnunciado) {
            f["Text3"].visible = true;
            f["Vale"].visible = false;
        }
        f.focus = twoWords ? "Text2" : "Text1";
        return;
    }
    const morph::Lemma& lemma = std::get<morph::Lemma>(analysed);
    if (!morph::formsAgree(lemma)) {
        message(present::mismatchMessage(lemma.forms[0], lemma.forms[1]));
        f["Vale"].visible = false;
        f.focus = "Text2";
        return;
    }
    // The boxes the analysis completes (Unus: Una, Unum; Tres: Tria).
    for (std::size_t i = 1; i < 3; ++i) {
        const std::string box = kBoxes[i];
        if (!lemma.forms[i].empty() && f[box].text != lemma.forms[i]) fill(box, lemma.forms[i]);
        if (leaving_) return;
    }
    stem_ = lemma.stem;
    const present::NominalCaptions captions = present::captionsOf(lemma);
    f["Palabra"].text = captions.palabra;
    f["Declinacion"].text = captions.declinacion;
    f["comun"].text = captions.comun;
    f["VocalTematica"].text = captions.vocalTematica;
    f["Parte"].text = captions.parte;
    if (captions.genderNote) f["InformaGenero"].visible = true;
    if (captions.hidesPositiveStructure) f["EstructuraP"].visible = false;
    // This runs after the clearing loop above, so exactly one dispatch option ends up selected.
    f[dispatchOptionOf(lemma)].selected = true;

    // An adjective with degrees is shown in the positive first, unless the
    // positive is selected already.
    if (captions.degreeFrame == true) {
        // If Positivo is already selected, the structure is not redrawn.
        if (!f["Positivo"].selected) {
            selectOnly("Positivo");
            showStructure(lemma, Degree::Positive);
        }
        f["GradoT"].visible = true;
    } else if (captions.degreeFrame == false) {
        f["GradoT"].visible = false;
        f["EstructuraP"].visible = false;
    }
    // When decline gives nothing, the tables keep what they held.
    if (const auto paradigm = morph::decline(lemma))
        nominal::writeCases(f,
                            present::caseTable(lemma, *paradigm, present::declensionView(lemma)));
    if (lemma.kind == morph::NominalKind::Gerund) {
        f["TraduccionS"].visible = true;
        for (const char* line : {"traduccion3", "traduccion4", "traduccion5", "traduccion6"})
            f[line].visible = true;
    }

    f["FormasDeSingular"].visible = true;
    // The gerund keeps its reduced display: it has no plural.
    f["FormasDePlural"].visible = !isGerund();
    // Verde copies Parte so that the blink alternates the same text.
    f["Verde"].text = f["Parte"].text;
    startTimers();
    f["Vale"].visible = false;
    f["Nuevo"].visible = true;
    f.focus = "Nuevo";
}

bool Aprender::isGerund() const {
    const auto& f = form();
    return morph::layoutOf({f["Text1"].text, f["Text2"].text, f["Text3"].text}).gerund;
}

void Aprender::startTimers() {
    form()["Timer1"].enabled = true;
    form()["Timer2"].enabled = true;
}

// Any pronoun screen already open is closed first, so there is only one. Setting leaving_ before
// CloseSelf makes every later event on this screen do nothing.
void Aprender::handOverPronoun(bool closeThisScreen) {
    // The pronoun screen reads this screen's first box as it opens; there is
    // only ever one of it.
    emit(CloseScreens{screens::kAprend2});
    emit(OpenScreen{screens::kAprend2});
    if (closeThisScreen) {
        leaving_ = true;
        emit(CloseSelf{});
    }
}

// ------------------------------------------------------------------- options

void Aprender::choose(const std::string& option) {
    selectOnly(option);
    runOption(option);
}

// Only options in the same parent frame are cleared. Choosing Comparativo clears Positivo and
// Superlativo in GradoT, and leaves the dispatch options in Frame1 alone.
void Aprender::selectOnly(const std::string& option) {
    auto& f = form();
    const std::string parent = f[option].parent;
    for (const auto& c : f.controls())
        if (c.kind == ControlKind::Option && c.parent == parent) f[c.name].selected = false;
    f[option].selected = true;
}

// Only the three degree options run anything. Any other option is just selected.
void Aprender::runOption(const std::string& option) {
    if (option == "Positivo")
        chooseDegree(Degree::Positive);
    else if (option == "Comparativo")
        chooseDegree(Degree::Comparative);
    else if (option == "Superlativo")
        chooseDegree(Degree::Superlative);
}

void Aprender::chooseDegree(Degree degree) {
    // The degree of the word the boxes hold; its structure, then its forms, or
    // the message of a word that forms it otherwise.
    auto& f = form();
    // The degree works from the boxes as they are now, not from the last analysis. Boxes that do
    // not form a lemma do nothing.
    const auto analysed = morph::lemma({f["Text1"].text, f["Text2"].text, f["Text3"].text});
    const auto* lemma = std::get_if<morph::Lemma>(&analysed);
    if (!lemma) return;
    // The structure is shown before the message, so a word with analytic degrees still shows its
    // frame, and its forms stay as they were.
    showStructure(*lemma, degree);
    if (const std::string m = present::degreeMessage(*lemma, degree); !m.empty()) {
        message(m);
        return;
    }
    if (const auto paradigm = morph::decline(*lemma, degree))
        nominal::writeCases(f, present::caseTable(*lemma, *paradigm, present::CaseView::Degree));
}

void Aprender::showStructure(const morph::Lemma& lemma, Degree degree) {
    struct Frame {
        const char* name;
        std::array<const char*, 3> parts;
    };
    static constexpr std::array<Frame, 3> kFrames{{
        {"EstructuraP", {"Parte1p", "Parte2p", nullptr}},
        {"EstructuraC", {"Parte1", "Parte2", "Parte3"}},
        {"EstructuraS", {"Parte1s", "Parte2s", "Parte3s"}},
    }};
    auto& f = form();
    // Degree's values index kFrames in the order Positive, Comparative, Superlative, so the two
    // orders must match.
    const Frame& shown = kFrames[static_cast<std::size_t>(degree)];
    // Address comparison leaves exactly one frame visible.
    for (const auto& frame : kFrames) f[frame.name].visible = &frame == &shown;
    const present::Structure structure = present::structureOf(lemma, degree);
    // A part is written only when the structure has it and the frame has a label for it. Unset
    // parts keep their old text, and the positive's third part is never written.
    for (std::size_t i = 0; i < 3; ++i)
        if (structure[i] && shown.parts[i]) f[shown.parts[i]].text = *structure[i];
}

// ------------------------------------------------------------ other buttons

void Aprender::clearScreen() {
    auto& f = form();
    // The timers stop first, so no layout or blink tick acts on a half-cleared screen.
    f["Timer1"].enabled = false;
    f["Timer2"].enabled = false;
    // Text3 is shown before the boxes are cleared, so text2Changed, which runs as Text2 is
    // emptied, does not show Vale.
    f["Text3"].visible = true;
    f["InformaGenero"].visible = false;
    nominal::clearCases(f);
    for (const char* label : {"Palabra", "Declinacion", "comun", "VocalTematica", "Verde", "Parte"})
        f[label].text.clear();
    // Text1 is cleared first, so text2Changed sees an empty first form.
    for (const char* box : kBoxes) setBox(box, "");
    filled_.clear();
    f["GradoT"].visible = false;
    // Clearing Positivo makes the next adjective's analysis select the positive and draw its
    // structure.
    f["Positivo"].selected = false;
    f["EstructuraP"].visible = false;
    f["EstructuraC"].visible = false;
    f["EstructuraS"].visible = false;
    f["Nuevo"].visible = false;
    // Vale is hidden only after the boxes are cleared, because emptying Text3 through setBox runs
    // text3Changed, which shows it.
    f["Vale"].visible = false;
    f.focus = "Text1";
}

// This runs once: it lays out the columns from the boxes and then disables Timer1. For a gerund,
// the first two translation lines are hidden.
void Aprender::layoutStep() {
    auto& f = form();
    if (!f["Timer1"].enabled) return;
    const auto layout = morph::layoutOf({f["Text1"].text, f["Text2"].text, f["Text3"].text});
    if (layout.genderColumns) {
        nominal::showGenderColumns(f);
    } else {
        nominal::showFormsWithTranslations(f);
        if (layout.gerund)
            for (const char* line : {"traduccion1", "traduccion2"}) f[line].visible = false;
    }
    f["Timer1"].enabled = false;
}

// Parte and Verde swap visibility on each tick. If both are hidden, nothing changes.
void Aprender::blinkStep() {
    auto& f = form();
    if (!f["Timer2"].enabled) return;
    if (f["Parte"].visible) {
        f["Parte"].visible = false;
        f["Verde"].visible = true;
    } else if (f["Verde"].visible) {
        f["Verde"].visible = false;
        f["Parte"].visible = true;
    }
}

void Aprender::genderNote() {
    // The note is shown only when Text2 ends in "ae". For any other word the button does nothing.
    if (form()["Text2"].text.ends_with("ae")) message(kGenderNote);
}

}  // namespace latin
