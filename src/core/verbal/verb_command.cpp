/*
 * Runs the verb subcommand: it reads up to five forms and the --code, --perifrastica and --auto
 * options, opens the personal forms screen from the command bar, types each form into its box,
 * then clicks the options the code names and asks for the conjugation. Every action goes through
 * run, so the screen's own handlers react as they would to the pupil. Locked or hidden controls
 * are noted on the recorder instead of being forced. It returns 2 on a usage error, 1 when the
 * screen is missing and 0 otherwise.
 */
#include "core/verbal/verb_command.hpp"

#include <array>
#include <ostream>

#include "core/common/grammar.hpp"
#include "core/common/text.hpp"
#include "core/shell/shell_screens.hpp"
#include "core/verbal/descriptivo.hpp"

namespace latin::verbal {
namespace {

constexpr const auto& kTenseOptions = kTenseOptionNames;
constexpr const auto& kMoodOptions = kMoodOptionNames;
constexpr const auto& kVoiceOptions = kVoiceOptionNames;

// Clicks an option as the pupil would; a locked one is reported and skipped.
void clickOption(cli::Run& run, Screen& screen, const char* name) {
    if (!screen.form().effectivelyEnabled(name)) {
        run.recorder.note("locked", name);
        return;
    }
    run.click(screen, name);
}

int runVerb(const std::vector<std::string>& args, cli::Run& run, std::ostream& err) {
    std::vector<std::string> forms;
    // -1 stands for no --code: everything after the boxes are filled (option clicks, the
    // periphrastic click and the conjugation request) is then skipped.
    int code = -1;
    bool perifrastica = false;
    bool automatic = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--code") {
            // A --code with no value after it fails like a malformed one; on success the ++i below
            // consumes the value so it is not read as a form.
            const auto parsed = i + 1 < args.size() ? parseCode(args[i + 1], true) : std::nullopt;
            if (!parsed) {
                err << "quirenda-cli: --code necesita un código de tres cifras: tiempo (0-6), voz "
                       "(0-2), modo (0-3)\n";
                return 2;
            }
            code = *parsed;
            ++i;
        } else if (a == "--perifrastica") {
            perifrastica = true;
        } else if (a == "--auto") {
            automatic = true;
        } else if (a.starts_with("--")) {
            err << "quirenda-cli: opción desconocida \"" << a << "\"\n";
            return 2;
        } else {
            forms.push_back(a);
        }
    }
    if (forms.empty() || forms.size() > 5) {
        err << "quirenda-cli: el enunciado tiene de una a cinco formas\n";
        return 2;
    }
    Screen* screen = run.openFromCommandBar("Conjuga", screens::kDescriptivo);
    if (!screen) {
        err << "quirenda-cli: esta versión no tiene la pantalla de formas personales\n";
        return 1;
    }
    Screen& s = *screen;
    // Stops early if an action closes the screen. A hidden box is noted and its form is dropped,
    // not moved on to the next box.
    for (std::size_t i = 0; i < forms.size() && run.session.isOpen(&s); ++i) {
        const std::string box = "Text" + std::to_string(i + 1);
        if (!s.form()[box].visible) {
            run.recorder.note("hidden", box);
            continue;
        }
        if (normalizeBox(s.form()[box].text) == normalizeBox(forms[i])) continue;
        // The next box's text is taken before typing, and Enter is sent only when the change left
        // that box as it was. Text5 has no Text6, so the last box always gets Enter.
        const std::string next = "Text" + std::to_string(i + 2);
        const std::string before = s.form().has(next) ? s.form()[next].text : std::string();
        run.act(s, [&](Screen& sc) { sc.onTextChanged(box, forms[i]); });
        const bool filledNext = s.form().has(next) && s.form()[next].text != before;
        if (!filledNext) run.act(s, [&](Screen& sc) { sc.onKeyEnter(box); });
    }
    if (!run.session.isOpen(&s)) return 0;
    if (s.form().effectivelyVisible("Vale")) run.click(s, "Vale");
    if (code < 0) return 0;
    // The digits are tense, voice, mood: 312 clicks the third tense, first voice and second mood
    // option; a zero digit leaves that group as it is.
    if (const int tense = code / 100; tense > 0) clickOption(run, s, kTenseOptions[tense - 1]);
    if (const int mood = code % 10; mood > 0) clickOption(run, s, kMoodOptions[mood - 1]);
    if (const int voice = (code / 10) % 10; voice > 0)
        clickOption(run, s, kVoiceOptions[voice - 1]);
    // Clicked only when not yet selected; otherwise it is noted as hidden or locked, whichever
    // applies.
    if (perifrastica && !s.form()["Perifrastica"].selected) {
        if (s.form().effectivelyVisible("Perifrastica") &&
            s.form().effectivelyEnabled("Perifrastica"))
            run.click(s, "Perifrastica");
        else
            run.recorder.note(s.form().effectivelyVisible("Perifrastica") ? "locked" : "hidden",
                              "Perifrastica");
    }
    if (automatic) {
        run.fireTimer(s, "Timer2");
    } else {
        if (s.form()["Auto"].text == "&Manual") run.act(s, [](Screen& sc) { sc.onClick("Auto"); });
        run.act(s, [](Screen& sc) { sc.onClick("Actualizar"); });
    }
    return 0;
}

}  // namespace

cli::Command verbCommand() {
    return {"verb", "verb T1 T2 [T3 [T4 [T5]]] [--code N] [--perifrastica] [--auto]",
            "Enuncia un verbo en la pantalla de formas personales y, con --code (tiempo x 100 + "
            "voz x 10 + "
            "modo), conjuga ese tiempo: con \"Cons&ultar\" en modo manual o, con --auto, con un "
            "paso del "
            "temporizador automático.",
            runVerb};
}

}  // namespace latin::verbal
