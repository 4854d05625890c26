#include <ostream>

#include "core/common/text.hpp"
#include "core/nominal/aprend2.hpp"
#include "core/nominal/aprender.hpp"
#include "core/shell/screen_registry.hpp"
#include "core/shell/shell_screens.hpp"

namespace latin {
namespace {

constexpr const char* kDegreeOptions[][2] = {
    {"positivo", "Positivo"}, {"comparativo", "Comparativo"}, {"superlativo", "Superlativo"}};

// Types a form into a box of the noun screen (one change, as pasting) and
// presses Enter there.
void typeAndEnter(cli::Run& run, Screen& screen, const std::string& box, const std::string& text) {
    run.act(screen, [&](Screen& s) { s.onTextChanged(box, text); });
    if (run.session.isOpen(&screen)) run.act(screen, [&](Screen& s) { s.onKeyEnter(box); });
}

int runNominal(const std::vector<std::string>& args, cli::Run& run, std::ostream& err) {
    std::vector<std::string> forms;
    std::string degree;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--degree") {
            if (i + 1 >= args.size()) {
                err << "quirenda-cli: falta el grado tras --degree\n";
                return 2;
            }
            degree = args[++i];
            bool known = false;
            for (const auto& d : kDegreeOptions) known = known || degree == d[0];
            if (!known) {
                err << "quirenda-cli: grado desconocido \"" << degree << "\"\n";
                return 2;
            }
        } else {
            forms.push_back(args[i]);
        }
    }
    if (forms.empty() || forms.size() > 3) {
        err << "quirenda-cli: escribe de una a tres formas del enunciado\n";
        return 2;
    }
    Screen* screen = run.openFromCommandBar("Command1", screens::kAprender);
    if (!screen) {
        err << "quirenda-cli: esta versión no tiene la pantalla de sustantivos\n";
        return 1;
    }
    for (std::size_t i = 0; i < forms.size() && run.session.isOpen(screen); ++i) {
        const std::string box = "Text" + std::to_string(i + 1);
        if (screen->form()[box].text == normalizeBox(forms[i])) continue;
        typeAndEnter(run, *screen, box, forms[i]);
    }
    if (!run.session.isOpen(screen)) return 0;  // handed over to the pronoun screen
    if (screen->form().effectivelyVisible("Vale")) run.click(*screen, "Vale");
    if (!run.session.isOpen(screen)) return 0;
    if (!degree.empty() && screen->form().effectivelyVisible("GradoT"))
        for (const auto& d : kDegreeOptions)
            if (degree == d[0]) run.click(*screen, d[1]);
    if (run.session.isOpen(screen)) run.fireTimer(*screen, "Timer1");
    return 0;
}

int runPronoun(const std::vector<std::string>& args, cli::Run& run, std::ostream& err) {
    if (args.size() == 2 && args[0] == "--option") {
        if (!Aprend2::hasPronounOption(args[1])) {
            err << "quirenda-cli: la pantalla de pronombres no tiene la opción \"" << args[1]
                << "\"\n";
            return 2;
        }
        Screen* screen = run.openFromCommandBar("Command2", screens::kAprend2);
        if (screen) run.click(*screen, args[1]);
        return 0;
    }
    if (args.size() > 1 || (args.size() == 1 && args[0].starts_with("--"))) {
        err << "quirenda-cli: argumentos incorrectos\n";
        return 2;
    }
    if (args.empty()) {
        run.openFromCommandBar("Command2", screens::kAprend2);
        return 0;
    }
    if (Screen* screen = run.openFromCommandBar("Command1", screens::kAprender))
        typeAndEnter(run, *screen, "Text1", args[0]);
    return 0;
}

}  // namespace

// The nominal screens' presenters and their command-line subcommands.
void registerNominalScreens(Session& session) {
    session.registerScreen(screens::kAprender,
                           [](Session&) { return std::make_unique<Aprender>(); });
    session.registerScreen(screens::kAprend2, [](Session& s) {
        // The pronoun screen takes the first box of the noun screen as it opens.
        std::string firstForm;
        if (Screen* aprender = s.find(screens::kAprender))
            firstForm = aprender->form()["Text1"].text;
        return std::make_unique<Aprend2>(firstForm);
    });
}

std::vector<cli::Command> nominalCommands() {
    return {
        {"nominal", "nominal T1 [T2 [T3]] [--degree positivo|comparativo|superlativo]",
         "Escribe un enunciado de sustantivo o adjetivo en \" SUST./A&DJ. (Declinar)\", pulsa "
         "Intro en cada "
         "caja y muestra la declinación (y el grado pedido).",
         runNominal},
        {"pronoun", "pronoun [PALABRA | --option NOMBRE]",
         "Abre \"PRONOMBR&ES (Declinar)\" y elige la opción NOMBRE (Persona1, DemoHic...), o "
         "escribe PALABRA "
         "en la primera caja de la pantalla de sustantivos.",
         runPronoun},
    };
}

}  // namespace latin
