/*
 * Adds the "irregular" subcommand, which drives the irregular verbs screen as a pupil would. It
 * reads one verb name and an optional three-digit --code, opens the screen through the command
 * bar, and clicks the tense, mood and voice options the code names. It clicks the verb's button
 * last.
 */
#include "core/verbal/irregular_command.hpp"

#include <array>
#include <ostream>

#include "core/common/grammar.hpp"
#include "core/shell/shell_screens.hpp"
#include "core/verbal/irregular.hpp"

namespace latin::verbal {
namespace {

// Each digit picks by position: a tense digit of 3 picks kTenseOptions[2], "Option3".
constexpr std::array<const char*, 6> kTenseOptions{"Option1", "Option2", "Option3",
                                                   "Option4", "Option5", "Option6"};
constexpr std::array<const char*, 3> kMoodOptions{"Option9", "Option10", "Option11"};
constexpr std::array<const char*, 2> kVoiceOptions{"Option7", "Option8"};

// Clicks an option as the pupil would; a locked one is reported and skipped.
void clickOption(cli::Run& run, Screen& screen, const char* name) {
    // A locked option is noted rather than clicked, so the run goes on with the option the screen
    // already has.
    if (!screen.form().effectivelyEnabled(name)) {
        run.recorder.note("locked", name);
        return;
    }
    run.click(screen, name);
}

int runIrregular(const std::vector<std::string>& args, cli::Run& run, std::ostream& err) {
    std::optional<IrregularVerb> verb;
    // -1 stands for "no --code": the screen keeps the options it opens with.
    int code = -1;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--code") {
            const auto parsed = i + 1 < args.size() ? parseCode(args[i + 1], false) : std::nullopt;
            if (!parsed) {
                err << "quirenda-cli: --code necesita un código de tres cifras: tiempo (1-6), voz "
                       "(1-2), modo (1-3)\n";
                return 2;
            }
            code = *parsed;
            ++i;
        } else if (a.starts_with("--")) {
            err << "quirenda-cli: opción desconocida \"" << a << "\"\n";
            return 2;
        } else if (verb) {
            err << "quirenda-cli: un solo verbo\n";
            return 2;
        } else if (!(verb = irregularVerbNamed(a))) {
            err << "quirenda-cli: \"" << a
                << "\" no es uno de los verbos de la pantalla: sum, possum, prosum, volo, malo, "
                   "nolo, eo, fio "
                   "(facio), edo, fero\n";
            return 2;
        }
    }
    if (!verb) {
        err << "quirenda-cli: falta el verbo\n";
        return 2;
    }
    // Returns 1, not 2: the arguments were valid, but the screen could not be opened.
    Screen* screen = run.openFromCommandBar("irregulares", screens::kIrregular);
    if (!screen) {
        err << "quirenda-cli: esta versión no tiene la pantalla de verbos irregulares\n";
        return 1;
    }
    Screen& s = *screen;
    // For example, --code 312 picks tense 3 (Option3), mood 312 % 10 = 2 (Option10) and voice (312
    // / 10) % 10 = 1 (Option7).
    if (code > 0) {
        clickOption(run, s, kTenseOptions[code / 100 - 1]);
        clickOption(run, s, kMoodOptions[code % 10 - 1]);
        clickOption(run, s, kVoiceOptions[(code / 10) % 10 - 1]);
    }
    // The verb button comes after the options, so its forms appear under the chosen tense, mood
    // and voice.
    run.click(s, std::string(irregularVerbData(*verb).button));
    return 0;
}

}  // namespace

cli::Command irregularCommand() {
    return {"irregular", "irregular VERBO [--code N]",
            "Conjuga un verbo irregular (sum, possum, prosum, volo, malo, nolo, eo, fio, edo, "
            "fero) en la pantalla "
            "de verbos irregulares; con --code (tiempo x 100 + voz x 10 + modo) elige antes "
            "tiempo, modo y voz.",
            runIrregular};
}

}  // namespace latin::verbal
