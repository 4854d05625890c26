/*
 * Drives the non-personal forms screen from the command line as a pupil would. The arguments are
 * split into the enunciado's forms and the class, tense and voice words. The screen is opened
 * either directly from the command bar or through the personal forms screen and its
 * "FormasNominales" button, and the forms are typed into Text1 onwards. It then optionally presses
 * "Vale", clicks the chosen options in the fixed order class, tense, voice, and may open the
 * declension window. Hidden or locked controls are noted on the run's recorder instead of pressed.
 * The exit code is 2 for bad arguments, 1 when a screen cannot be opened, and 0 otherwise.
 */
#include "core/verbal/nonpersonal_command.hpp"

#include <array>
#include <ostream>

#include "core/common/text.hpp"
#include "core/shell/shell_screens.hpp"
#include "core/verbal/declinar_form.hpp"

namespace latin::verbal {
namespace {

// Maps a word accepted on the command line to the name of the option control that is clicked on
// the screen.
struct Choice {
    const char* word;  // as typed on the command line
    const char* option;
};
constexpr std::array<Choice, 5> kClasses{{{"infinitivo", "Infinitivo"},
                                          {"gerundio", "Gerundio"},
                                          {"supino", "Supino"},
                                          {"participio", "Participio"},
                                          {"gerundivo", "Gerundivo"}}};
constexpr std::array<Choice, 3> kTenses{
    {{"presente", "Presente"}, {"perfecto", "Perfecto"}, {"futuro", "Futuro"}}};
constexpr std::array<Choice, 2> kVoices{{{"activa", "Activa"}, {"pasiva", "Pasiva"}}};

// The comparison is exact and case-sensitive, so "Infinitivo" typed with a capital finds nothing;
// nullptr tells runNonPersonal that the flag's value is missing or unknown.
template <std::size_t N>
const char* optionFor(const std::array<Choice, N>& choices, const std::string& word) {
    for (const auto& c : choices)
        if (word == c.word) return c.option;
    return nullptr;
}

// Clicks an option as the pupil would; a locked one is reported and skipped.
void clickOption(cli::Run& run, Screen& screen, const char* name) {
    // Noting the locked option and returning lets the run go on with the remaining options instead
    // of stopping.
    if (!screen.form().effectivelyEnabled(name)) {
        run.recorder.note("locked", name);
        return;
    }
    run.click(screen, name);
}

// Each form into its box, then Enter unless the change filled the next box
// (the verbs the screen completes), as the verb subcommand types them.
void typeForms(cli::Run& run, Screen& s, const std::vector<std::string>& forms) {
    // The loop ends as soon as the screen is no longer open, because a typed form can close it.
    for (std::size_t i = 0; i < forms.size() && run.session.isOpen(&s); ++i) {
        // forms[0] goes to Text1, forms[1] to Text2, and so on.
        const std::string box = "Text" + std::to_string(i + 1);
        if (!s.form()[box].visible) {
            run.recorder.note("hidden", box);
            continue;
        }
        // A box that already holds the form (compared after normalizeBox on both sides) gets
        // neither a change nor an Enter, as when the screen completed it from an earlier form.
        if (normalizeBox(s.form()[box].text) == normalizeBox(forms[i])) continue;
        const std::string next = "Text" + std::to_string(i + 2);
        // The next box's text is read before the change so that filledNext reacts only to what
        // this typing did. When there is no next box (after Text5), before stays empty, filledNext
        // is false and Enter is pressed.
        const std::string before = s.form().has(next) ? s.form()[next].text : std::string();
        run.act(s, [&](Screen& sc) { sc.onTextChanged(box, forms[i]); });
        const bool filledNext = s.form().has(next) && s.form()[next].text != before;
        if (!filledNext) run.act(s, [&](Screen& sc) { sc.onKeyEnter(box); });
    }
}

// "&Flexión" opens the declension window of the form shown, whose labels are
// then printed; with print, its print button is pressed too.
void pressFlexion(cli::Run& run, Screen& s, bool print) {
    // "DeclinAr" must be both visible and enabled; otherwise it is noted as hidden.
    if (!s.form().effectivelyVisible("DeclinAr") || !s.form().effectivelyEnabled("DeclinAr")) {
        run.recorder.note("hidden", "DeclinAr");
        return;
    }
    run.click(s, "DeclinAr");
    // If the click opened no declension window, nothing more is done and no print is pressed.
    Screen* window = run.session.find(screens::kDeclinarForm);
    if (!window) return;
    // Pointing run.shown at the window makes its labels the ones printed instead of the screen's.
    run.shown = window;
    if (print) run.click(*window, "Command1");
}

int runNonPersonal(const std::vector<std::string>& args, cli::Run& run, std::ostream& err) {
    std::vector<std::string> forms;
    const char* cls = nullptr;
    const char* tense = nullptr;
    const char* voice = nullptr;
    bool seguir = false;
    bool fromPersonal = false;
    bool declension = false;
    bool print = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the argument after the flag as its value. The assignment inside the condition
        // stores the option name. A missing or unknown word prints the usage hint and yields
        // false, which the caller turns into exit code 2. A repeated flag keeps its last value.
        auto value = [&](const char* what, auto& choices, const char*& into) {
            if (i + 1 >= args.size() || !(into = optionFor(choices, args[i + 1]))) {
                err << "quirenda-cli: " << a << " necesita " << what << "\n";
                return false;
            }
            ++i;
            return true;
        };
        if (a == "--class") {
            if (!value("infinitivo, gerundio, supino, participio o gerundivo", kClasses, cls))
                return 2;
        } else if (a == "--tense") {
            if (!value("presente, perfecto o futuro", kTenses, tense)) return 2;
        } else if (a == "--voice") {
            if (!value("activa o pasiva", kVoices, voice)) return 2;
        } else if (a == "--seguir") {
            seguir = true;
        } else if (a == "--from-personal") {
            fromPersonal = true;
        } else if (a == "--declension") {
            declension = true;
        } else if (a == "--print") {
            print = true;
        } else if (a.starts_with("--")) {
            err << "quirenda-cli: opción desconocida \"" << a << "\"\n";
            return 2;
        } else {
            forms.push_back(a);
        }
    }
    // From one to five forms, one for each of the boxes Text1 to Text5.
    if (forms.empty() || forms.size() > 5) {
        err << "quirenda-cli: el enunciado tiene de una a cinco formas\n";
        return 2;
    }
    Screen* screen = nullptr;
    if (fromPersonal) {
        Screen* personal = run.openFromCommandBar("Conjuga", screens::kDescriptivo);
        if (!personal) {
            err << "quirenda-cli: esta versión no tiene la pantalla de formas personales\n";
            return 1;
        }
        typeForms(run, *personal, forms);
        // If typing closed the personal screen, the run ends without an error.
        if (!run.session.isOpen(personal)) return 0;
        // A locked or hidden "FormasNominales" ends the run with 0 after the note, so the
        // non-personal screen is never reached.
        if (!personal->form().effectivelyEnabled("FormasNominales") ||
            !personal->form().effectivelyVisible("FormasNominales")) {
            run.recorder.note("locked", "FormasNominales");
            return 0;
        }
        run.click(*personal, "FormasNominales");
        // If the click opened no non-personal screen, screen stays null and the error below is
        // reported.
        screen = run.session.find(screens::kNoPersonales);
    } else {
        screen = run.openFromCommandBar("FormasNom", screens::kNoPersonales);
        if (screen) typeForms(run, *screen, forms);
    }
    if (!screen) {
        err << "quirenda-cli: esta versión no tiene la pantalla de formas nominales\n";
        return 1;
    }
    Screen& s = *screen;
    run.shown = &s;
    // The screen may have been closed by the typing, in which case nothing more is pressed.
    if (!run.session.isOpen(&s)) return 0;
    if (seguir) {
        if (s.form().effectivelyVisible("Vale"))
            run.click(s, "Vale");
        else
            run.recorder.note("hidden", "Vale");
    }
    // The clicks go in the order class, tense, voice. Each click may change which later options
    // are enabled, and a locked one is only noted.
    for (const char* option : {cls, tense, voice})
        if (option && run.session.isOpen(&s)) clickOption(run, s, option);
    // --print on its own also presses "&Flexión", since printing needs the window open.
    if ((declension || print) && run.session.isOpen(&s)) pressFlexion(run, s, print);
    return 0;
}

}  // namespace

cli::Command nonPersonalCommand() {
    return {"nonpersonal",
            "nonpersonal T1 [T2 [T3 [T4 [T5]]]] [--class infinitivo|gerundio|supino|participio|"
            "gerundivo] [--tense presente|perfecto|futuro] [--voice activa|pasiva] [--seguir] "
            "[--from-personal] [--declension] [--print]",
            "Enuncia un verbo en la pantalla de formas nominales (con --from-personal, en la de "
            "formas personales, y pasa con \"&Formas Nominales\"), pulsa \"&Seguir\" con "
            "--seguir, elige la clase, el tiempo y la voz en ese orden, y con --declension pulsa "
            "\"&Flexión\" y muestra la declinación completa (--print la imprime).",
            runNonPersonal};
}

}  // namespace latin::verbal
