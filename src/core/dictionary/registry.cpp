#include <limits>
#include <ostream>
#include <sstream>

#include "core/common/grammar.hpp"
#include "core/common/text.hpp"
#include "core/dictionary/analizar.hpp"
#include "core/dictionary/analyse_command.hpp"
#include "core/dictionary/declension_tables.hpp"
#include "core/dictionary/diccionario.hpp"
#include "core/help/program_help.hpp"
#include "core/shell/screen_registry.hpp"
#include "core/shell/shell_screens.hpp"
#include "core/verbal/descriptivo.hpp"
#include "data/database.hpp"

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

bool isTable(const Screen& screen) {
    const std::string& n = screen.name();
    return n == dictionary::tables::kSustantivos || n == dictionary::tables::kAdjetivos ||
           n == dictionary::tables::kPronAdj || n == dictionary::tables::kPronPers;
}

// The table open now, if any.
Screen* openTable(cli::Run& run) {
    Screen* active = run.session.active();
    return active && isTable(*active) ? active : nullptr;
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
    // The tables "table" went through before the one left open, as printed.
    auto earlierTables = std::make_shared<std::string>();
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (!run.session.isOpen(screen)) break;
        // Inside a table: its two buttons.
        if (Screen* table = openTable(run)) {
            if (arg == "print") {
                run.click(*table, "Imprimir");
                continue;
            }
            if (arg == "vale") {
                run.click(*table, "Cerrar");
                run.shown = openTable(run) ? openTable(run) : screen;
                continue;
            }
        }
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
        } else if (arg == "table") {
            if (!dictionary.form().effectivelyVisible("MorfoA")) {
                // Asking for what the screen does not offer is wrong usage, as
                // clicking a hidden button would be.
                err << "quirenda-cli: la palabra mostrada no tiene tabla de declinación\n";
                return 2;
            }
            run.click(dictionary, "MorfoA");
            run.shown = openTable(run);
            if (i + 1 < args.size()) continue;
            // The last action: every table of the chain is shown, each one
            // closed with "&Vale" to reach the next; the last stays open.
            while (Screen* table = openTable(run)) {
                run.shown = table;
                if (!dictionary.hasPendingTables()) break;
                std::ostringstream block;
                block << '[' << table->name() << "]\n";
                cli::printState(*table, block);
                *earlierTables += block.str();
                run.click(*table, "Cerrar");
            }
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
        } else if (arg == "help" || arg == "about") {
            // The menu opens its window, which is what is printed.
            run.click(dictionary, arg == "help" ? "Ayuda" : "OpcAcerca");
            run.shown = nullptr;
            run.printWindow = help::printHelpWindow;
            break;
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
    // A help window opened last keeps its own printing; a table prints the
    // tables the chain went through before it.
    auto shownPrinter = run.printWindow;
    run.printWindow = [earlierTables, shownPrinter](const Screen& s, std::ostream& out) {
        if (!isTable(s)) {
            if (shownPrinter) return shownPrinter(s, out);
            return cli::printState(s, out);
        }
        if (!earlierTables->empty()) out << *earlierTables << '[' << s.name() << "]\n";
        cli::printState(s, out);
    };
    return 0;
}

}  // namespace

namespace {

// Types an enunciado on a screen as a pupil does: each box, then Enter where the screen did not
// already fill the next box itself.
void typeEnunciado(Session& session, Screen& s, const std::vector<std::string>& forms) {
    for (std::size_t i = 0; i < forms.size() && session.isOpen(&s); ++i) {
        const std::string box = "Text" + std::to_string(i + 1);
        if (!s.form().has(box) || !s.form()[box].visible) continue;
        const std::string next = "Text" + std::to_string(i + 2);
        const std::string before = s.form().has(next) ? s.form()[next].text : std::string();
        s.onTextChanged(box, forms[i]);
        const bool filledNext = s.form().has(next) && s.form()[next].text != before;
        if (!filledNext) s.onKeyEnter(box);
        session.dispatch(s);
    }
}

void clickIfEnabled(Session& session, Screen& s, const std::string& control) {
    if (!session.isOpen(&s) || !s.form().has(control)) return;
    if (!s.form().effectivelyVisible(control) || !s.form().effectivelyEnabled(control)) return;
    s.onClick(control);
    session.dispatch(s);
}

// "¿Qué forma es?" opens the screens as the command bar would and types on them.
class SessionLessonScreens : public dictionary::LessonScreens {
  public:
    explicit SessionLessonScreens(Session& session) : session_(session) {}

    void showOnScreen(const dictionary::Lemma& lemma, const dictionary::Analysis& a,
                      const std::string& description) override {
        using dictionary::Teaches;
        if (lemma.teaches == Teaches::Pronoun) {
            if (Screen* s = session_.open(screens::kAprend2))
                clickIfEnabled(session_, *s, lemma.pronounOption);
            return;
        }
        if (lemma.teaches == Teaches::Nominal) {
            Screen* s = session_.open(screens::kAprender);
            if (!s) return;
            typeEnunciado(session_, *s, lemma.forms);
            clickIfEnabled(session_, *s, "Vale");
            if (description.find("comparativo") != std::string::npos)
                clickIfEnabled(session_, *s, "Comparativo");
            if (description.find("superlativo") != std::string::npos)
                clickIfEnabled(session_, *s, "Superlativo");
            return;
        }
        if (lemma.teaches == Teaches::PersonalForms && a.nonPersonal != 0) {
            Screen* s = session_.open(screens::kNoPersonales);
            if (!s) return;
            typeEnunciado(session_, *s, lemma.forms);
            clickIfEnabled(session_, *s, "Vale");
            // The code's digits: class, tense, voice, each chosen as the pupil would.
            static constexpr const char* kClasses[] = {"",       "Infinitivo", "Participio",
                                                       "Supino", "Gerundio",   "Gerundivo"};
            static constexpr const char* kTenses[] = {"", "Presente", "Perfecto", "Futuro"};
            static constexpr const char* kVoices[] = {"", "Activa", "Pasiva"};
            const int code = a.nonPersonal;
            for (const char* option :
                 {kClasses[code / 100 % 6], kTenses[code / 10 % 10 % 4], kVoices[code % 10 % 3]})
                if (*option) clickIfEnabled(session_, *s, option);
            return;
        }
        if (lemma.teaches == Teaches::PersonalForms) {
            Screen* s = session_.open(screens::kDescriptivo);
            if (!s) return;
            typeEnunciado(session_, *s, lemma.forms);
            clickIfEnabled(session_, *s, "Vale");
            const auto key = tenseKeyOfCode(a.code);
            if (!key) return;
            clickIfEnabled(session_, *s,
                           verbal::kTenseOptionNames[static_cast<std::size_t>(key->tense)]);
            clickIfEnabled(session_, *s,
                           verbal::kMoodOptionNames[static_cast<std::size_t>(key->mood)]);
            clickIfEnabled(session_, *s,
                           verbal::kVoiceOptionNames[static_cast<std::size_t>(key->voice)]);
        }
    }

    void showInDictionary(const std::string& headword) override {
        Screen* d = session_.find(screens::kDiccionario);
        if (!d) return;
        if (d->windowState == WindowState::Minimised) d->windowState = WindowState::Normal;
        d->onTextChanged("Text1", properCase(headword));
        d->onKeyEnter("Text1");
        d->onKeyEnter("ListaPalabras");
        session_.dispatch(*d);
    }

  private:
    Session& session_;
};

}  // namespace

// The dictionary screens' presenters and their command-line subcommands.
void registerDictionaryScreens(Session& session) {
    session.registerScreen(dictionary::kAnalizar, [](Session& s) {
        const DataPaths paths = s.paths();
        // What formIndexFor says when it builds the index instead of mapping its file is shown
        // in the window, where the pupil waits for it, not on a terminal the pupil never sees.
        auto notices = std::make_shared<std::ostringstream>();
        return std::make_unique<dictionary::Analizar>(
            [paths, notices]() -> const dictionary::FormIndex& {
                return dictionary::formIndexFor(paths, notices.get());
            },
            std::make_shared<SessionLessonScreens>(s),
            [notices] {
                std::string text = notices->str();
                notices->str("");
                while (!text.empty() && text.back() == '\n') text.pop_back();
                return text;
            });
    });
    session.registerScreen(screens::kDiccionario, [](Session& s) {
        // At program start the main window is not shown yet: the dictionary
        // then waits minimised beside it.
        auto d = std::make_unique<Diccionario>(s.paths(), !s.mainWindowVisible());
        d->shareTables(s.sharedTables());
        const DataPaths paths = s.paths();
        d->setFormAnalyses([paths](const std::string& form) {
            std::vector<std::string> lines;
            try {
                const auto& index = dictionary::formIndexFor(paths);
                for (const auto* a : index.lookup(form))
                    lines.push_back(dictionary::analysisLine(index, *a));
            } catch (const data::DataError&) {
                // The search's own message stands alone when the index cannot be built.
            }
            return lines;
        });
        return d;
    });
    // The tables read the entry the dictionary shows when they open.
    auto source = [](Session& s) {
        const Screen* d = s.find(screens::kDiccionario);
        return d ? static_cast<const Diccionario*>(d)->tableSource()
                 : dictionary::EntryTableSource{};
    };
    session.registerScreen(dictionary::tables::kSustantivos, [source](Session& s) {
        return std::make_unique<dictionary::DeclinacionSustantivos>(source(s));
    });
    session.registerScreen(dictionary::tables::kAdjetivos, [source](Session& s) {
        return std::make_unique<dictionary::DeclinacionAdjetivos>(source(s));
    });
    session.registerScreen(dictionary::tables::kPronAdj, [source](Session& s) {
        return std::make_unique<dictionary::DeclinacionPronAdj>(source(s));
    });
    session.registerScreen(dictionary::tables::kPronPers, [source](Session& s) {
        return std::make_unique<dictionary::DeclinacionPronPers>(source(s));
    });
}

std::vector<cli::Command> dictionaryCommands() {
    return {
        {"dictionary",
         "dictionary [select:CONTROL | folder:CONTROL | search:PALABRA | show | recent:N | "
         "view:orden|busqueda|ninguna | clear | copy | print:busqueda|orden | help | about | "
         "table [print | vale]...]...",
         "Aplica las acciones en orden al diccionario recién cargado (menú \"S&eleccionar\", "
         "carpetas, "
         "búsqueda, mostrar la palabra elegida, línea N de las últimas palabras, vistas, borrar, "
         "copiar, "
         "imprimir, menús \"A&yuda\" y \"Acerca &de ...\", \"Declinación completa\" y, en la "
         "tabla, imprimir y \"&Vale\") y muestra la ventana.",
         runDictionary},
        dictionary::analyseCommand(),
    };
}

}  // namespace latin
