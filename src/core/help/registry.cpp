/*
 * Registers the help screens' factories with the session and supplies the help and programhelp
 * command-line subcommands. Each grammar dialog gets its captions from the working screen that
 * workingScreen finds when the dialog is created. The two program help windows are single-window
 * screens built over the session's folder. runHelp opens a grammar dialog and follows its links by
 * clicking them; runProgramHelp opens the main help window, may click one topic, and installs
 * printHelpWindow for output.
 */
#include <ostream>

#include "core/help/grammar_help.hpp"
#include "core/help/help_screens.hpp"
#include "core/help/program_help.hpp"
#include "core/shell/screen_registry.hpp"
#include "core/shell/shell_screens.hpp"

namespace latin {
namespace {

// The working screen a chain of grammar dialogs started from: the screen that
// asked, or, for a dialog opened from another dialog, the newest working
// screen below them.
const Screen* workingScreen(const Session& session) {
    const Screen* requester = session.requester();
    // A requester that is itself a grammar dialog is skipped. The open screens are then searched
    // newest first for one of the five working screens, and finding none gives nullptr.
    if (requester && !help::isGrammarDialog(requester->name())) return requester;
    const auto open = session.screens();
    for (auto it = open.rbegin(); it != open.rend(); ++it)
        for (const char* working : {screens::kAprender, screens::kAprend2, screens::kDescriptivo,
                                    screens::kNoPersonales, screens::kIrregular})
            if ((*it)->name() == working) return *it;
    return nullptr;
}

// The link of a dialog named by its control or by its caption.
std::string linkControl(const GrammarHelp& dialog, const std::string& label) {
    // For each link, the label is compared with the link's control name and then with that
    // control's text in the form. The first link that matches wins, and no match gives an empty
    // name.
    for (const auto& [name, target] : dialog.page().links())
        if (name == label || dialog.form()[name].text == label) return name;
    return {};
}

int runHelp(const std::vector<std::string>& args, cli::Run& run, std::ostream& err) {
    // Exit code 2 marks a usage error: no screen name, or a name that isn't a grammar dialog.
    if (args.empty() || !help::isGrammarDialog(args.front())) {
        err << "quirenda-cli: falta el nombre de una pantalla de ayuda gramatical";
        if (!args.empty()) err << " (\"" << args.front() << "\" no lo es)";
        err << "\n";
        return 2;
    }
    // Opened as the working screen on show opens it, which lends it its example.
    Screen* origin = run.active();
    Screen* top = run.session.openFor(origin, args.front());
    // Each later argument must be link: followed by a label, and substr(5) drops those five
    // characters. After each click the active screen becomes the next dialog, and the loop stops
    // early if no screen is active.
    for (std::size_t i = 1; i < args.size() && top; ++i) {
        if (!args[i].starts_with("link:")) {
            err << "quirenda-cli: se esperaba link:ETIQUETA, no \"" << args[i] << "\"\n";
            return 2;
        }
        auto* dialog = static_cast<GrammarHelp*>(top);
        const std::string control = linkControl(*dialog, args[i].substr(5));
        if (control.empty()) {
            err << "quirenda-cli: " << dialog->name() << " no tiene el enlace \""
                << args[i].substr(5) << "\"\n";
            return 2;
        }
        run.click(*dialog, control);
        top = run.session.active();
    }
    run.shown = nullptr;
    run.printWindow = nullptr;
    return 0;
}

int runProgramHelp(const std::vector<std::string>& args, cli::Run& run, std::ostream& err) {
    // At most one topic is accepted; more gives usage error 2, while a missing help window returns
    // 1.
    if (args.size() > 1) {
        err << "quirenda-cli: escribe como mucho un tema\n";
        return 2;
    }
    Screen* window = run.openFromCommandBar("Ayuda", help::kAyudaGeneral);
    if (!window) {
        err << "quirenda-cli: esta versión no tiene la ayuda del programa\n";
        return 1;
    }
    if (!args.empty()) {
        bool known = false;
        // The topic must be a button of the general table; the buttonless opening entry can never
        // match.
        for (const auto& t : ProgramHelp::topics(help::kAyudaGeneral))
            known = known || (*t.button && args[0] == t.button);
        if (!known) {
            err << "quirenda-cli: tema desconocido \"" << args[0]
                << "\" (Command4, Command1, Command2, Conjuga, FormasNom, irregulares, Practica)\n";
            return 2;
        }
        run.click(*window, args[0]);
    }
    // The opened window and printHelpWindow become the run's output.
    run.shown = window;
    run.printWindow = help::printHelpWindow;
    return 0;
}

}  // namespace

// The help screens' presenters and their command-line subcommands.
void registerHelpScreens(Session& session) {
    for (const char* name : help::kGrammarDialogs) {
        const help::HelpPage* page = help::grammarPage(name);
        if (!page) continue;
        // The working screen is looked up when the dialog is built, not when a caption is asked
        // for, and the caption lambda keeps that pointer.
        session.registerScreen(name, [page](Session& s) {
            const Screen* source = workingScreen(s);
            return std::make_unique<GrammarHelp>(*page, [source](std::string_view control) {
                return help::captionOf(source, control);
            });
        });
    }
    for (const char* name : {help::kAyudaGeneral, help::kAyudgeneral}) {
        // The factory captures the name, so one lambda shape serves both windows.
        session.registerScreen(name, [name](Session& s) {
            return std::make_unique<ProgramHelp>(name, s.paths().folder);
        });
        session.registerSingleWindow(name);
    }
    session.registerScreen(help::kAcercaDe, [](Session&) { return std::make_unique<AcercaDe>(); });
}

std::vector<cli::Command> helpCommands() {
    return {
        {"help", "help PANTALLA [link:ETIQUETA]...",
         "Abre una pantalla de ayuda gramatical (AyudaEnunciado, AyudcarD, GradosG...) como la "
         "abre la pantalla de trabajo, sigue sus enlaces (por nombre o rótulo) y muestra sus "
         "rótulos. Tras otra orden: ... help:PANTALLA [link:ETIQUETA]...",
         runHelp},
        {"programhelp", "programhelp [TEMA]",
         "Pulsa el botón de ayuda de la ventana principal y, si se indica, el botón del TEMA "
         "(Command4, Command1, Command2, Conjuga, FormasNom, irregulares, Practica); muestra el "
         "texto cargado.",
         runProgramHelp},
    };
}

}  // namespace latin
