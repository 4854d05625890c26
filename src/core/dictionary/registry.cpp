#include <limits>
#include <ostream>

#include "core/dictionary/diccionario.hpp"
#include "core/shell/screen_registry.hpp"
#include "core/shell/shell_screens.hpp"

namespace latin {
namespace {

using dictionary::Diccionario;

bool isSelectionEntry(const std::string& control) {
    const auto* f = dictionary::wordClassFilter(control);
    return f && !control.starts_with("Command");
}

bool isFolder(const std::string& control) {
    return std::find(std::begin(Diccionario::kFolders), std::end(Diccionario::kFolders), control) !=
           std::end(Diccionario::kFolders);
}

// The window as the pupil sees it: its labels and text boxes, the entry
// selected in the word list and the lines of the recent-word list shown.
void printDictionary(const Screen& screen, std::ostream& out) {
    cli::printState(screen, out);
    const Form& f = screen.form();
    const Control& words = f["ListaPalabras"];
    if (words.listIndex >= 0 && words.listIndex < static_cast<int>(words.items.size()))
        out << "ListaPalabras\t" << words.items[static_cast<std::size_t>(words.listIndex)] << '\n';
    for (const char* name : {"UltimasPalabrasBusqueda", "UltimasPalabrasOrden"})
        if (f.effectivelyVisible(name))
            for (const auto& line : f[name].items) out << name << '\t' << line << '\n';
}

int runDictionary(const std::vector<std::string>& args, cli::Run& run, std::ostream& err) {
    Screen* screen = run.session.find(screens::kDiccionario);
    if (!screen) {
        err << "quirenda-cli: esta versión no tiene el diccionario\n";
        return 1;
    }
    run.shown = screen;
    run.printWindow = printDictionary;
    auto& dictionary = static_cast<Diccionario&>(*screen);
    for (const auto& arg : args) {
        if (!run.session.isOpen(screen)) break;
        const auto colon = arg.find(':');
        const std::string action = arg.substr(0, colon);
        const std::string value =
            colon == std::string::npos ? std::string() : arg.substr(colon + 1);
        auto bad = [&](const std::string& why) {
            err << "quirenda-cli: " << why << " \"" << arg << "\"\n";
            return 2;
        };
        if (action == "select") {
            if (!isSelectionEntry(value))
                return bad("no es una entrada del menú \"S&eleccionar\":");
            run.click(dictionary, value);
        } else if (action == "folder") {
            if (!isFolder(value)) return bad("no es una carpeta (Command2 a Command6):");
            run.click(dictionary, value);
        } else if (action == "search") {
            run.act(dictionary, [&](Screen& s) { s.onTextChanged("Text1", value); });
            run.act(dictionary, [](Screen& s) { s.onKeyEnter("Text1"); });
        } else if (arg == "show") {
            run.act(dictionary, [](Screen& s) { s.onKeyEnter("ListaPalabras"); });
        } else if (action == "recent") {
            // Lines count from 1; the list index the screen keeps is an int.
            const auto line = cli::parseNumber(value, 1, std::numeric_limits<int>::max());
            if (!line) return bad("número de línea incorrecto:");
            run.act(dictionary, [&](Screen& s) {
                s.form()["UltimasPalabrasBusqueda"].listIndex = static_cast<int>(*line - 1);
                s.onClick("UltimasPalabrasBusqueda");
            });
        } else if (action == "view") {
            // The order entries flip their check mark: choosing the order
            // already shown would show the other one.
            if (value == "orden") {
                if (dictionary.recentListView() != dictionary::RecentListView::Alphabetical)
                    run.click(dictionary, "opcOrdenAlfabetico");
            } else if (value == "busqueda") {
                if (dictionary.recentListView() != dictionary::RecentListView::SearchOrder)
                    run.click(dictionary, "opcOrdenBusqueda");
            } else if (value == "ninguna") {
                if (dictionary.recentListView() != dictionary::RecentListView::None)
                    run.click(dictionary, "opcVer");
            } else {
                return bad("vista desconocida:");
            }
        } else if (arg == "clear") {
            run.click(dictionary, "opcBorrar");
        } else if (arg == "copy") {
            run.click(dictionary, "Command7");
        } else if (action == "print") {
            if (value == "busqueda")
                run.click(dictionary, "opcImprimirBusqueda");
            else if (value == "orden")
                run.click(dictionary, "opcImprimirOrden");
            else
                return bad("lista desconocida:");
        } else {
            return bad("acción desconocida");
        }
    }
    return 0;
}

}  // namespace

// The dictionary screens' presenters and their command-line subcommands.
void registerDictionaryScreens(Session& session) {
    session.registerScreen(screens::kDiccionario, [](Session& s) {
        // At program start the main window is not shown yet: the dictionary
        // then waits minimised beside it.
        return std::make_unique<Diccionario>(s.paths(), !s.mainWindowVisible());
    });
}

std::vector<cli::Command> dictionaryCommands() {
    return {
        {"dictionary",
         "dictionary [select:CONTROL | folder:CONTROL | search:PALABRA | show | recent:N | "
         "view:orden|busqueda|ninguna | clear | copy | print:busqueda|orden]...",
         "Aplica las acciones en orden al diccionario recién cargado (menú \"S&eleccionar\", "
         "carpetas, "
         "búsqueda, mostrar la palabra elegida, línea N de las últimas palabras, vistas, borrar, "
         "copiar, "
         "imprimir) y muestra la ventana.",
         runDictionary},
    };
}

}  // namespace latin
