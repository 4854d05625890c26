/*
 * Runs the translation exercise on its own copy of the selected rows. Each row supplies a question
 * (PREGUNTA), three answers (RESP1–RESP3) shown beside Option1–Option3, and the number of the
 * right one (CORRECTA); Option4 is "¡No lo sé!". A level must be chosen before answering. answer()
 * compares the option with CORRECTA, adds to the tallies in the shared PracticeRun, shows the
 * verdict and refreshes counts, percentages and mark. Because the tallies live in PracticeRun,
 * they carry over from one exercise to the next and stop answers once they reach their limit.
 * "Siguiente" moves to another row with a strategy that depends on how many rows were selected,
 * and the Reloj timer blinks the verdict.
 */
#include "core/practice/practicar.hpp"

#include <array>
#include <cmath>

#include "core/shell/shell_screens.hpp"

namespace latin::practice {
namespace {

// The Option1 to Option4 names are both clicked controls and indexes into answer(). Option n for n
// from 1 to 3 pairs with kAnswerLabels[n-1], which shows field kAnswerFields[n-1].
constexpr std::array<const char*, 4> kOptions{"Option1", "Option2", "Option3", "Option4"};
constexpr std::array<const char*, 3> kAnswerLabels{"Label3", "Label6", "Label7"};
constexpr std::array<const char*, 3> kAnswerFields{"RESP1", "RESP2", "RESP3"};
constexpr std::array<const char*, 3> kLevels{"Nivel1", "Nivel2", "Nivel3"};

// The nearest whole number, a half going to the even neighbour.
long nearest(double x) {
    // nearbyint rounds in the current rounding mode; under the default mode 25.5 gives 26 and 26.5
    // gives 26.
    return static_cast<long>(std::nearbyint(x));
}

}  // namespace

Practicar::Practicar(std::shared_ptr<PracticeRun> run)
    : Screen(screens::kPracticar), run_(std::move(run)), rows_(run_->selection) {
    windowState = WindowState::Maximised;
    Form& f = form();
    f.caption = "PRÁCTICA: Traducción de formas verbales.";

    f.add(makeControl("Frame1", ControlKind::Frame, "Pregunta", {}, "Forma a traducir",
                      "Zona reservada para la presentación de pregunta y enunciado verbal."));
    f.add(makeControl("Label2", ControlKind::Label, {}, "Frame1"));

    f.add(makeControl("Respuestas", ControlKind::Frame, "Respuestas", {}, "Opciones a elegir",
                      "Elige una de las cuatro opciones. Haz clic sobre el punto blanco"));
    const char* tooltips[] = {"Opción 1ª", "Opción 2ª", "Opción 3ª", "Opción 4ª"};
    // The label beside Option4 is Label1, which has fixed text; the other three labels receive a
    // row's answers in showQuestion.
    const char* beside[] = {"Label3", "Label6", "Label7", "Label1"};
    for (std::size_t i = 0; i < kOptions.size(); ++i) {
        f.add(makeControl(kOptions[i], ControlKind::Option, "&" + std::to_string(i + 1),
                          "Respuestas", tooltips[i]));
        f.add(makeControl(beside[i], ControlKind::Label, i == 3 ? "¡No lo sé!" : "", "Respuestas"));
    }

    f.add(makeControl("Shape1", ControlKind::Frame));
    f.add(makeControl("Mensaje", ControlKind::Label, {}, "Shape1"));
    f.add(makeControl("Frame3", ControlKind::Frame, {}, {}, {},
                      "Zona para presentación de la opción y la forma correctas."));
    // Indicacion, Correct and numero stay hidden until an answer is wrong or is "¡No lo sé!";
    // Correct holds the number of the right answer, read from CORRECTA.
    f.add(makeControl("Indicacion", ControlKind::Label, "La respuesta correcta es el Nº", "Frame3"))
        .visible = false;
    f.add(makeControl("Correct", ControlKind::Label, {}, "Frame3")).visible = false;
    f.add(makeControl("numero", ControlKind::Label, {}, "Frame3")).visible = false;

    f.add(makeControl("Aciertos", ControlKind::Frame, "Aciertos"));
    f.add(makeControl("positivo", ControlKind::Label, {}, "Aciertos"));
    // Each gauge's text is set to the same percentage that its "base" label shows with a % sign.
    f.add(makeControl("Gauge1", ControlKind::Picture, "0", "Aciertos"));
    f.add(makeControl("base", ControlKind::Label, {}, "Aciertos"));
    f.add(makeControl("Fallos", ControlKind::Frame, "Fallos"));
    f.add(makeControl("negativo", ControlKind::Label, {}, "Fallos"));
    f.add(makeControl("Gauge2", ControlKind::Picture, "0", "Fallos"));
    f.add(makeControl("base2", ControlKind::Label, {}, "Fallos"));
    f.add(makeControl("Frame2", ControlKind::Frame, "No contestadas"));
    f.add(makeControl("nada", ControlKind::Label, {}, "Frame2"));
    f.add(makeControl("Gauge3", ControlKind::Picture, "0", "Frame2"));
    f.add(makeControl("base3", ControlKind::Label, {}, "Frame2"));

    f.add(makeControl("Frame4", ControlKind::Frame, "Nºpreguntas", {},
                      "Nº de preguntas contestadas", "Número total de preguntas presentadas."));
    f.add(makeControl("NumeroPreguntas", ControlKind::Label, {}, "Frame4"));
    f.add(makeControl("Frame5", ControlKind::Frame, "Calificación", {}, "Puntuación sobre \"10\"",
                      "Calificación obtenida en una escala de diez puntos."));
    f.add(makeControl("Nota", ControlKind::Label, {}, "Frame5"));
    f.add(makeControl("Frame6", ControlKind::Frame, "Preguntas seleccionadas", {},
                      "Nº total de preguntas posibles"));
    f.add(makeControl("Label8", ControlKind::Label, {}, "Frame6"));
    f.add(makeControl("Frame7", ControlKind::Frame, "Nivel de dificultad", {}, {},
                      "Selección de 'NIVEL' que repercutirá en la 'CALIFICACIÓN'."));
    for (std::size_t i = 0; i < kLevels.size(); ++i)
        f.add(makeControl(kLevels[i], ControlKind::Option, "Nivel  " + std::to_string(i + 1),
                          "Frame7"));

    f.add(makeControl("Siguiente", ControlKind::Button, {}, {}, "Otra pregunta",
                      "Pulsa para pasar a la siguiente pregunta"));
    f.add(makeControl("Finalizar", ControlKind::Button, {}, {}, "Terminar el ejercicio",
                      "Pulsa para terminar el ejercicio"));
    // Reloj fires every 500 ms once onLoad enables it; onTimer also checks that it is enabled, so
    // disabling it stops the blinking.
    Control& reloj = f.add(makeControl("Reloj", ControlKind::Timer));
    reloj.interval = 500;
    reloj.enabled = false;
}

bool Practicar::moveTo(long position) {
    // Returns whether the recordset accepted the position.
    return rows_.setAbsolutePosition(position);
}

void Practicar::onLoad() {
    Form& f = form();
    f["Reloj"].enabled = true;
    // posicion_ starts at 0, so the first "Siguiente" on a small selection asks for position 1.
    posicion_ = 0;
    const int s = run_->seconds();
    rows_.moveLast();
    count_ = rows_.recordCount();
    for (const char* o : kOptions) f[o].selected = false;

    // A large selection starts anywhere; a small one from its first row.
    if (!moveTo(nearest(run_->random() * static_cast<double>(count_) + s))) moveTo(s);
    if (count_ <= 29) rows_.moveFirst();

    f["Label8"].text = "Se han seleccionado " + std::to_string(count_) + " preguntas";
    showQuestion();
    emit(ClearStatusHint{});

    // Tallies left by earlier exercises in this run are shown at once. If they are already at the
    // limit, the exercise is stopped before any answer.
    if (run_->tallies.empty()) return;
    showCounts();
    if (run_->tallies.atLimit())
        reachLimit();
    else
        refreshTallies();
}

void Practicar::onUnload() {
    form()["Reloj"].enabled = false;
}

void Practicar::showQuestion() {
    Form& f = form();
    // Before the first row, after the last row, or when a field is missing, the control gets an
    // empty string instead of reading the recordset.
    const bool onRow = !rows_.eof() && !rows_.bof();
    const auto field = [&](const char* name) -> std::string {
        return onRow && rows_.hasField(name) ? rows_.field(name) : std::string();
    };
    f["Label2"].text = field("PREGUNTA");
    for (std::size_t i = 0; i < kAnswerLabels.size(); ++i)
        f[kAnswerLabels[i]].text = field(kAnswerFields[i]);
    f["Correct"].text = field("CORRECTA");
    // Both buttons stay disabled until this question is answered (or the limit, or the end of a
    // small selection, enables "Finalizar").
    f["Siguiente"].enabled = false;
    f["Finalizar"].enabled = false;
}

void Practicar::showCounts() {
    Form& f = form();
    f["positivo"].text = std::to_string(run_->tallies.correct);
    f["negativo"].text = std::to_string(run_->tallies.wrong);
    f["nada"].text = std::to_string(run_->tallies.unanswered);
}

void Practicar::refreshTallies() {
    Form& f = form();
    const Tallies& t = run_->tallies;
    showCounts();
    const int total = t.total();
    // With no answers yet, the count shows 1, while the percentages below are still computed from
    // the real total of 0.
    f["NumeroPreguntas"].text = std::to_string(total == 0 ? 1 : total);
    const struct {
        int count;
        const char* gauge;
        const char* label;
    } rows[] = {{t.correct, "Gauge1", "base"},
                {t.wrong, "Gauge2", "base2"},
                {t.unanswered, "Gauge3", "base3"}};
    for (const auto& r : rows) {
        const int p = percentage(r.count, total);
        f[r.gauge].text = std::to_string(p);
        f[r.label].text = std::to_string(p) + "%";
    }
}

std::string Practicar::closingSummary() const {
    const Tallies& t = run_->tallies;
    // The summary is empty until some question was answered with a level chosen. Example: 1
    // correct answer and nothing else gives "1 pregunta: 1 acierto, 0 fallos y 0 sin contestar."
    if (t.total() == 0 || level_ == 0) return {};
    return "Calificación: " + markText(scoreForLevel(level_, t)) + " sobre 10.\n" +
           std::to_string(t.total()) + (t.total() == 1 ? " pregunta: " : " preguntas: ") +
           std::to_string(t.correct) + (t.correct == 1 ? " acierto, " : " aciertos, ") +
           std::to_string(t.wrong) + (t.wrong == 1 ? " fallo y " : " fallos y ") +
           std::to_string(t.unanswered) + " sin contestar.";
}

void Practicar::reachLimit() {
    Form& f = form();
    // Stopping Reloj also stops onTimer from blinking the verdict. Only "Finalizar" is enabled
    // afterwards, and ReleaseExit is emitted.
    f["Reloj"].enabled = false;
    const std::string summary = closingSummary();
    message(summary.empty() ? std::string(kLimitReached)
                            : std::string(kLimitReached) + "\n\n" + summary);
    f["Finalizar"].enabled = true;
    emit(ReleaseExit{});
}

void Practicar::chooseLevel(int level) {
    level_ = level;
    for (int i = 1; i <= 3; ++i) {
        form()[kLevels[i - 1]].selected = i == level;
        // Only the chosen level stays enabled, so the level cannot change for the rest of this
        // exercise.
        form()[kLevels[i - 1]].enabled = i == level;
    }
}

void Practicar::answer(int option) {
    Form& f = form();
    const std::string chosen = kOptions[option - 1];
    // Without a level, or at the limit, the click is undone: the option is deselected and nothing
    // is counted.
    if (level_ == 0) {
        message(kChooseLevel);
        f[chosen].selected = false;
        return;
    }
    if (run_->tallies.atLimit()) {
        message(kLimitReached);
        f[chosen].selected = false;
        return;
    }
    for (const char* o : kOptions) f[o].selected = chosen == o;

    const std::string correct = f["Correct"].text;
    // numero receives the text of the right answer's label. If CORRECTA is not "1", "2" or "3",
    // numero keeps its previous text.
    for (std::size_t i = 0; i < kAnswerLabels.size(); ++i)
        if (correct == std::to_string(i + 1)) f["numero"].text = f[kAnswerLabels[i]].text;

    Tallies& t = run_->tallies;
    // Example: CORRECTA "2" and option 3 count as wrong and show the right answer, taken from
    // Label6. Option 4 always counts as unanswered, even though it also shows the right answer.
    const bool showRight = option == 4 || correct != std::to_string(option);
    if (option == 4) {
        ++t.unanswered;
        f["Mensaje"].text = "¡ERA FÁCIL!";
    } else if (showRight) {
        ++t.wrong;
        f["Mensaje"].text = "¡INCORRECTA!";
    } else {
        ++t.correct;
        f["Mensaje"].text = "¡CORRECTA!";
    }
    f["Mensaje"].visible = true;
    for (const char* shown : {"Indicacion", "Correct", "numero"}) f[shown].visible = showRight;

    // Only the chosen option stays enabled, and onClick ignores a selected option, so a question
    // cannot be answered twice.
    for (const char* o : kOptions) f[o].enabled = chosen == o;
    f["Siguiente"].enabled = true;
    f["Finalizar"].enabled = true;

    // The last answer before the session's limit counts in the mark too.
    refreshTallies();
    // The mark is recomputed after this answer is counted, and the limit is checked only after
    // that.
    f["Nota"].text = markText(scoreForLevel(level_, t));
    if (t.atLimit()) reachLimit();
}

void Practicar::pickNextQuestion() {
    Form& f = form();
    // The verdict and the right answer are hidden again, and all four options are cleared and
    // re-enabled, before the next row is shown.
    for (const char* hidden : {"Mensaje", "numero", "Correct", "Indicacion"})
        f[hidden].visible = false;
    for (const char* o : kOptions) {
        f[o].enabled = true;
        f[o].selected = false;
    }
    const int s = run_->seconds();
    // More than 60 rows: a random position offset by the clock's seconds, as in onLoad; a position
    // before the first row is moved forward one row.
    if (count_ > 60) {
        if (!moveTo(nearest(run_->random() * static_cast<double>(count_) + s))) moveTo(s);
        if (rows_.bof()) rows_.moveNext();
    } else if (count_ < 30) {
        ++posicion_;
        if (!moveTo(posicion_)) {
            message(kNoMoreQuestions);
            f["Finalizar"].enabled = true;
            return;
        }
    } else {
        // From 30 to 60 rows, the position depends only on the seconds. Example: with 40 rows and
        // s 51, wanted is nearest(25.5) = 26; with 60 rows it is 51. Two presses within the same
        // second ask for the same row.
        const long wanted = count_ >= s ? s : nearest(s / 2.0);
        if (!moveTo(wanted)) {
            // When the wanted position fails, the recordset steps back one row, or forward one row
            // if that lands before the first row.
            rows_.movePrevious();
            if (rows_.bof()) rows_.moveNext();
        }
    }
    showQuestion();
}

void Practicar::relojFired() {
    // The verdict blinks between its normal and its greyed look.
    Control& m = form()["Mensaje"];
    // Toggled every 500 ms by Reloj, whether or not the verdict is visible.
    m.enabled = !m.enabled;
}

void Practicar::onTimer(const std::string& timer) {
    if (timer == "Reloj" && form()["Reloj"].enabled) relojFired();
}

void Practicar::onClick(const std::string& control) {
    const Control* c = form().find(control);
    if (!c || !form().effectivelyEnabled(control) || !form().effectivelyVisible(control)) return;
    for (std::size_t i = 0; i < kOptions.size(); ++i)
        if (control == kOptions[i]) {
            // A click on the answer already given is no new answer.
            if (!c->selected) answer(static_cast<int>(i) + 1);
            return;
        }
    for (std::size_t i = 0; i < kLevels.size(); ++i)
        if (control == kLevels[i]) {
            chooseLevel(static_cast<int>(i) + 1);
            return;
        }
    if (control == "Siguiente") {
        pickNextQuestion();
    } else if (control == "Finalizar") {
        // The exercise ends with its mark in words, not only in the frame that closes.
        if (const std::string summary = closingSummary(); !summary.empty())
            message("Ejercicio terminado.\n\n" + summary);
        // The configuration window is closed together with the exercise, so the next exercise
        // starts from a new configuration.
        emit(CloseScreens{screens::kConfigurar});
        emit(CloseSelf{});
    }
}

void Practicar::onKeyEnter(const std::string& /*control*/) {
    // Enter moves on only while "Siguiente" is effectively enabled, that is after an answer; the
    // focused control is not used.
    if (form().effectivelyEnabled("Siguiente")) pickNextQuestion();
}

}  // namespace latin::practice
