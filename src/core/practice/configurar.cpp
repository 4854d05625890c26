/*
 * Builds the configuration form and turns the pupil's choices into the rows of an exercise. There
 * is a global choice between all questions ("Total") and a partial selection ("Parcial"). Under
 * "Parcial", four frames hold option groups: verbs C1–C7, moods M1–M4, tense groups T1–T3 and
 * voices V1–V3. Every selection goes through select(), which keeps one option per frame and then
 * calls rule() to enable or disable options that would make an impossible combination. The start
 * button fills each empty group with its widest option, queries the lessons database, stores the
 * rows in the shared PracticeRun and reopens the exercise screen on them.
 */
#include "core/practice/configurar.hpp"

#include <vector>

#include "core/shell/shell_screens.hpp"

namespace latin::practice {
namespace {

// Caption i-1 belongs to option Ci. The last caption of each array is the "all" option (C7, M4,
// T3, V3), which command3Clicked selects for a group left empty.
constexpr const char* kVerbCaptions[7] = {
    "PRIMERA conjugación",       "1ª y SEGUNDA conjugación",   "1ª, 2ª y TERCERA conjugación",
    "1ª, 2ª 3ª y conjug. MIXTA", "1ª, 2ª, 3ª, mixta y CUARTA", "Verbos irregulares",
    "Todos los verbos"};
constexpr const char* kMoodCaptions[4] = {"Modo indicativo", "Modo indic. y subjuntivo",
                                          "Modo imperativo", "Todos los modos"};
constexpr const char* kTenseCaptions[3] = {"Tiempos de 'infectum'", "Tiempos de 'perfectum'",
                                           "Todos los tiempos"};
constexpr const char* kVoiceCaptions[3] = {"Voz activa", "Voz pasiva", "Voces activa y pasiva"};

// For example, optionName('C', 3) gives "C3". chosen() builds the same names, so the two must stay
// in step.
std::string optionName(char group, int n) {
    return std::string(1, group) + std::to_string(n);
}

}  // namespace

Configurar::Configurar(DataPaths paths, std::shared_ptr<PracticeRun> run)
    : Screen(screens::kConfigurar), paths_(std::move(paths)), run_(std::move(run)) {
    Form& f = form();
    f.caption = "Configuración del ejercicio de práctica.";

    // Total and Parcial share Frame1, so select() keeps only one of them; rule() enables or
    // disables FrameParcial from them.
    f.add(makeControl("Frame1", ControlKind::Frame, "Selección global", {}, {},
                      "Debes seleccionar una sola opción de las dos que se presentan."));
    f.add(makeControl("Total", ControlKind::Option, "Seleccionar &todas las preguntas.", "Frame1"));
    f.add(makeControl("Parcial", ControlKind::Option, "Seleccionar &parte de las preguntas.",
                      "Frame1"));

    f.add(makeControl("FrameParcial", ControlKind::Frame, "Selección parcial"));
    f.add(makeControl("Frame4", ControlKind::Frame, "&Verbos", "FrameParcial", {},
                      "VERBO: Debes seleccionar una sola opción de las siete que se presentan."));
    // The loop bounds match the caption counts; chosen() looks up to 7 in every group and simply
    // finds no control past M4, T3 or V3.
    for (int i = 1; i <= 7; ++i)
        f.add(makeControl(optionName('C', i), ControlKind::Option, kVerbCaptions[i - 1], "Frame4"));
    f.add(makeControl("Frame3", ControlKind::Frame, "&Modos", "FrameParcial", {},
                      "MODO: Debes seleccionar una sola opción de las cuatro que se presentan."));
    for (int i = 1; i <= 4; ++i)
        f.add(makeControl(optionName('M', i), ControlKind::Option, kMoodCaptions[i - 1], "Frame3"));
    f.add(makeControl("Frame2", ControlKind::Frame, "T&iempos", "FrameParcial", {},
                      "TIEMPO: Debes seleccionar una sola opción de las tres que se presentan."));
    for (int i = 1; i <= 3; ++i)
        f.add(
            makeControl(optionName('T', i), ControlKind::Option, kTenseCaptions[i - 1], "Frame2"));
    f.add(makeControl("Frame5", ControlKind::Frame, "V&oces", "FrameParcial", {},
                      "VOZ: Debes seleccionar una sola opción de las tres que se presentan."));
    for (int i = 1; i <= 3; ++i)
        f.add(
            makeControl(optionName('V', i), ControlKind::Option, kVoiceCaptions[i - 1], "Frame5"));

    // The start button names the hidden Clip label as its tipLabel. The hidden Va, Vp and Vap
    // buttons get no handling in onClick here, so clicks on them do nothing.
    Control& start = f.add(makeControl("Command3", ControlKind::Button, {}, {}, {},
                                       "Pulsa después de haber hecho una selección."));
    start.tip = " Comenzar el ejercicio ";
    start.tipLabel = "Clip";
    Control& clip = f.add(makeControl("Clip", ControlKind::Label));
    clip.visible = false;
    for (const char* hidden : {"Va", "Vp", "Vap"})
        f.add(makeControl(hidden, ControlKind::Button)).visible = false;
}

void Configurar::onPointerMove(const std::string& control) {
    // Over the partial frame itself, tips are hidden and the status hint is cleared instead of
    // running the default pointer handling.
    if (control == "FrameParcial") {
        hideTips();
        emit(ClearStatusHint{});
        return;
    }
    Screen::onPointerMove(control);
}

void Configurar::onUnload() {
    // The exercise lives on this window's selection: it goes with it.
    emit(CloseScreens{screens::kPracticar});
}

void Configurar::onClick(const std::string& control) {
    const Control* c = form().find(control);
    // Clicks on unknown controls, and on controls the form reports as not effectively enabled or
    // not effectively visible, are dropped before any option or button logic runs.
    if (!c || !form().effectivelyEnabled(control) || !form().effectivelyVisible(control)) return;
    if (c->kind == ControlKind::Option)
        select(control);
    else if (control == "Command3")
        command3Clicked();
}

void Configurar::onKeyEnter(const std::string& control) {
    // Enter on an option (or anywhere in the window) starts the exercise, as
    // the start button does: a keyboard pupil chooses with the arrows and the
    // access keys and starts without looking for the button.
    const Control* c = form().find(control);
    // An unknown control name (c is null) still starts the exercise; only known controls that are
    // neither options nor the start button are ignored.
    if (c && c->kind != ControlKind::Option && control != "Command3") return;
    onClick("Command3");
}

void Configurar::select(const std::string& option) {
    const std::string frame = form()[option].parent;
    // The group is every Option sharing the chosen option's parent frame. rule() runs after the
    // new selection is set, so its checks see the new state; rule() may call select() again, for
    // example to move from T2 to T1.
    std::vector<std::string> group;
    for (const auto& c : form().controls())
        if (c.kind == ControlKind::Option && c.parent == frame) group.push_back(c.name);
    for (const auto& name : group) form()[name].selected = name == option;
    rule(option);
}

void Configurar::irregularPassiveRule() {
    // The irregular verbs have no passive of the perfect system to ask.
    if (form()["C6"].selected && form()["V2"].selected) {
        // With irregular verbs (C6) and the passive (V2) both selected, T2 is disabled and T1 is
        // forced, whichever of the two was chosen last.
        form()["T2"].enabled = false;
        select("T1");
    }
}

// Only the option just chosen decides which rule applies, and the branches are tried in order.
// "Total" is matched before the test on the first letter, so it never reaches the 'C' branch. C6
// and V2 are matched before the other C or V options. For example, C6 then V2 disables T2; a later
// choice of C3 re-enables T2 even though V2 stays selected. The imperative (M3) and the perfect
// tenses (T2) exclude each other: choosing one moves the other to M4 or T1 and disables it, and T1
// or T3 re-enable M3.
void Configurar::rule(const std::string& option) {
    Form& f = form();
    if (option == "Total") {
        f["FrameParcial"].enabled = false;
    } else if (option == "Parcial") {
        f["FrameParcial"].enabled = true;
    } else if (option == "C6" || option == "V2") {
        irregularPassiveRule();
    } else if (option[0] == 'C' || option == "V1" || option == "V3") {
        f["T2"].enabled = true;
    } else if (option == "M1" || option == "M2" || option == "M4") {
        f["T2"].enabled = true;
        irregularPassiveRule();
    } else if (option == "T2") {
        if (f["M3"].selected) select("M4");
        f["M3"].enabled = false;
    } else if (option == "M3") {
        if (f["T2"].selected) select("T1");
        f["T2"].enabled = false;
    } else if (option == "T1" || option == "T3") {
        f["M3"].enabled = true;
    }
}

// The lowest selected number wins. For example, with M2 selected, chosen('M') returns 2; with no M
// option selected it returns 0.
int Configurar::chosen(char group) const {
    for (int i = 1; i <= 7; ++i)
        if (const Control* c = form().find(optionName(group, i)); c && c->selected) return i;
    return 0;
}

Choice Configurar::choice() const {
    Choice c;
    // A group with nothing selected keeps Choice's default for that field.
    if (int n = chosen('C')) c.verbs = n;
    if (int n = chosen('M')) c.moods = n;
    if (int n = chosen('T')) c.tenses = n;
    if (int n = chosen('V')) c.voices = n;
    return c;
}

void Configurar::command3Clicked() {
    // "Total" queries every row without looking at the groups. If neither global option is
    // selected, a message is shown and nothing starts.
    if (form()["Total"].selected) {
        start(data::Where::all());
        return;
    }
    if (!form()["Parcial"].selected) {
        message(kNothingChosen);
        return;
    }
    // A group left alone takes its widest option.
    if (!chosen('C')) select("C7");
    if (!chosen('M')) select("M4");
    if (!chosen('T')) select("T3");
    if (!chosen('V')) select("V3");
    start(selectionCondition(choice()));
}

void Configurar::start(const data::Where& where) {
    // The busy pointer is restored on both the error path and the success path before any message
    // appears.
    emit(SetBusyPointer{});
    data::Recordset rows;
    try {
        rows = data::Database::open(paths_.lessons()).select(kPracticeTable, where);
    } catch (const data::DataError& e) {
        emit(RestorePointer{});
        message(e.what());
        return;
    }
    emit(RestorePointer{});
    // An empty result leaves run_->selection as it was and keeps this window open.
    if (rows.recordCount() == 0) {
        message(kNoQuestions);
        return;
    }
    rows.moveLast();
    // The exercise screen copies run_->selection when it is built. Closing any open exercise
    // before opening a new one makes the new exercise run on these rows.
    run_->selection = std::move(rows);
    emit(CloseScreens{screens::kPracticar});
    emit(OpenScreen{screens::kPracticar});
    // The exercise runs in the main window, which this window would cover on
    // a small screen; the command bar's button brings it back.
    emit(MinimiseSelf{});
}

}  // namespace latin::practice
