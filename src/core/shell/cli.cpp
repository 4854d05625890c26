/*
 * Runs the program's screens without windows from command-line arguments and prints what the pupil
 * would see. main picks the named subcommand from commands() (the built-in shell command, the
 * subsystem commands, then any added with addCommand), checks the data files, and builds a Run
 * that starts the session and walks it to the main window. Subcommands act on screens through
 * Run::act or click, and a Recorder observing the session collects their events. Optional "help:"
 * arguments then open a grammar dialog, and the events and active screen are printed as
 * tab-separated lines or as one JSON object.
 */
#include "core/shell/cli.hpp"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <iostream>
#include <sstream>

#include "core/common/version.hpp"
#include "core/shell/screen_registry.hpp"
#include "core/shell/shell_screens.hpp"

namespace latin::cli {
namespace {

// Plain output lists only labels, text boxes and strips whose text is non-empty and which are
// effectively visible, so buttons, options and hidden or empty captions never appear.
bool printable(const Screen& screen, const Control& c) {
    if (c.kind != ControlKind::Label && c.kind != ControlKind::TextBox &&
        c.kind != ControlKind::Strip)
        return false;
    return !c.text.empty() && screen.form().effectivelyVisible(c.name);
}

std::string json(const std::string& s) {
    return jsonString(s);
}

// The length of the well-formed UTF-8 sequence at the start of s, or 0.
std::size_t utf8Length(std::string_view s) {
    // s must not be empty, since byte(0) is read unchecked; jsonString only calls this with at
    // least one byte left. For example, "ñ" as C3 B1 has a lead in C2..DF and a continuation byte,
    // giving 2. C0, C1, a lone continuation byte (80..BF) and leads from F5 up all fall through to
    // 0.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const auto continuation = [&](std::size_t i) {
        return i < s.size() && (byte(i) & 0xC0) == 0x80;
    };
    const unsigned char b = byte(0);
    if (b < 0x80) return 1;
    if (b >= 0xC2 && b <= 0xDF) return continuation(1) ? 2 : 0;
    if (b >= 0xE0 && b <= 0xEF) {
        if (!continuation(1) || !continuation(2)) return 0;
        if (b == 0xE0 && byte(1) < 0xA0) return 0;   // overlong
        if (b == 0xED && byte(1) >= 0xA0) return 0;  // surrogates
        return 3;
    }
    if (b >= 0xF0 && b <= 0xF4) {
        if (!continuation(1) || !continuation(2) || !continuation(3)) return 0;
        if (b == 0xF0 && byte(1) < 0x90) return 0;   // overlong
        if (b == 0xF4 && byte(1) >= 0x90) return 0;  // beyond U+10FFFF
        return 4;
    }
    return 0;
}

// The empty string is returned only for a value outside the listed enumerators.
const char* kindName(ControlKind k) {
    switch (k) {
        case ControlKind::Label:
            return "label";
        case ControlKind::TextBox:
            return "textbox";
        case ControlKind::Button:
            return "button";
        case ControlKind::Option:
            return "option";
        case ControlKind::Check:
            return "check";
        case ControlKind::Frame:
            return "frame";
        case ControlKind::Picture:
            return "picture";
        case ControlKind::List:
            return "list";
        case ControlKind::Timer:
            return "timer";
        case ControlKind::Strip:
            return "strip";
    }
    return "";
}

// The commands section is built from commands(), so commands added at run time appear in the help
// as well.
std::string usageText() {
    std::ostringstream u;
    u << "Uso: quirenda-cli [--json] ORDEN [ARGUMENTOS...]\n"
         "     quirenda-cli --help | --version\n\n"
         "Ejecuta las pantallas de QUIRENDA sin ventanas y escribe lo que vería el alumno:\n"
         "los mensajes (!message), las ventanas abiertas y cerradas (!open, !close) y, al\n"
         "final, los rótulos y cuadros de texto visibles de la pantalla activa.\n\n"
         "Órdenes:\n";
    for (const auto& c : commands()) u << "  " << c.usage << "\n      " << c.description << "\n";
    u << "\nOpciones:\n"
         "  --json     escribe el resultado como un objeto JSON con todos los controles\n"
         "  --help     muestra esta ayuda\n"
         "  --version  muestra la versión\n"
         "\nEstado de salida:\n"
         "  0  las acciones se han ejecutado\n"
         "  2  uso incorrecto (el motivo se escribe en la salida de errores)\n"
         "  3  falta un archivo de datos o está dañado (se escribe su mensaje)\n"
         "  4  no se ha podido escribir el archivo pedido (se escribe el motivo; no queda\n"
         "     ningún archivo a medias)\n";
    return u.str();
}

// The main window's own subcommand: clicks on the command bar and pointer moves.
int runShell(const std::vector<std::string>& args, Run& run, std::ostream& err) {
    // The main window is looked up again for each argument because a click may close it; once it
    // is gone, the remaining arguments are ignored and the result is still 0.
    for (const auto& arg : args) {
        Screen* padre = run.session.mainWindow();
        if (!padre) break;
        // "hover:" with nothing after it skips the control check and passes an empty name, which
        // moves the pointer over the window's background.
        if (arg.starts_with("hover:")) {
            const std::string control = arg.substr(6);
            if (!control.empty() && !padre->form().has(control)) {
                err << "quirenda-cli: la ventana principal no tiene el control \"" << control
                    << "\"\n";
                return 2;
            }
            run.act(*padre, [&](Screen& s) { s.onPointerMove(control); });
            continue;
        }
        // A bare name is taken as a click, so "Command3" and "click:Command3" do the same.
        const std::string control = arg.starts_with("click:") ? arg.substr(6) : arg;
        if (!padre->form().has(control)) {
            err << "quirenda-cli: la ventana principal no tiene el control \"" << control << "\"\n";
            return 2;
        }
        run.click(*padre, control);
    }
    return 0;
}

}  // namespace

// Range and syntax both yield nullopt rather than an error code. For example, with min 1 and max
// 9, "12" and "3x" both fail, the second because from_chars stops before the end.
std::optional<long> parseNumber(std::string_view text, long min, long max) {
    long value = 0;
    const char* end = text.data() + text.size();
    // from_chars takes no blanks and no plus sign, and reports a number too
    // large for a long instead of wrapping it.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    if (value < min || value > max) return std::nullopt;
    return value;
}

std::string jsonString(std::string_view text) {
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const std::size_t n = utf8Length(text.substr(i));
        if (n == 0) {
            out += "\\ufffd";
            ++i;
            continue;
        }
        if (n > 1) {
            out.append(text.substr(i, n));
            i += n;
            continue;
        }
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
        ++i;
    }
    return out + "\"";
}

// CRLF, a lone CR and a lone LF each become the two characters backslash and n, so "a\r\nb" is
// written as a\nb on one line and every event or control keeps to a single output line.
// Backslashes already in the text are not doubled.
std::string escapeLineBreaks(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        if (text[i] == '\n' || text[i] == '\r')
            out += "\\n";
        else
            out += text[i];
    }
    return out;
}

// Each event is one line, "!kind", a tab, then its text.
void printEvents(const std::vector<Event>& events, std::ostream& out) {
    for (const auto& e : events) out << '!' << e.kind << '\t' << escapeLineBreaks(e.text) << '\n';
}

void printState(const Screen& screen, std::ostream& out) {
    for (const auto& c : screen.form().controls())
        if (printable(screen, c)) out << c.name << '\t' << escapeLineBreaks(c.text) << '\n';
}

// With no screen, as when a data file cannot be read, the object holds only the events. With a
// screen, every control is listed with its state, not just the printable ones.
void printJson(const Screen* screen, const std::vector<Event>& events, std::ostream& out,
               std::optional<std::string_view> windowText) {
    out << "{\"events\":[";
    for (std::size_t i = 0; i < events.size(); ++i)
        out << (i ? "," : "") << "{\"kind\":" << json(events[i].kind)
            << ",\"text\":" << json(events[i].text) << "}";
    out << "]";
    if (screen) {
        out << ",\"screen\":" << json(screen->name())
            << ",\"caption\":" << json(screen->form().caption)
            << ",\"focus\":" << json(screen->form().focus) << ",\"controls\":[";
        bool first = true;
        for (const auto& c : screen->form().controls()) {
            out << (first ? "" : ",") << "{\"name\":" << json(c.name)
                << ",\"kind\":" << json(kindName(c.kind)) << ",\"caption\":" << json(c.text)
                << ",\"visible\":" << (screen->form().effectivelyVisible(c.name) ? "true" : "false")
                << ",\"enabled\":" << (screen->form().effectivelyEnabled(c.name) ? "true" : "false")
                << ",\"selected\":" << (c.selected ? "true" : "false") << "}";
            first = false;
        }
        out << "]";
    }
    if (windowText) {
        // One array per line, one string per field between tabs.
        out << ",\"lines\":[";
        // The text is split at each newline, and a final newline adds no empty line. For example,
        // "x\ty\nz\n" gives [["x","y"],["z"]], while an empty text gives "lines":[].
        std::string_view rest = *windowText;
        bool firstLine = true;
        while (!rest.empty()) {
            const std::size_t end = rest.find('\n');
            std::string_view line = rest.substr(0, end);
            rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
            out << (firstLine ? "[" : ",[");
            firstLine = false;
            // A line with no tab, even an empty one, still yields one field.
            for (bool firstField = true;; firstField = false) {
                const std::size_t tab = line.find('\t');
                out << (firstField ? "" : ",") << json(std::string(line.substr(0, tab)));
                if (tab == std::string_view::npos) break;
                line.remove_prefix(tab + 1);
            }
            out << "]";
        }
        out << "]";
    }
    out << "}\n";
}

// The recorder is set as the session's observer before start-up runs, so the messages shown during
// start-up can be kept.
Run::Run(const DataPaths& paths, std::shared_ptr<data::TableCache> tables) : session(paths) {
    session.shareTables(std::move(tables));
    registerWorkingScreens(session);
    session.setObserver(&recorder);
    startToMainWindow(session, recorder);
}

// Start-up takes the path a pupil would: Command1 is clicked on the welcome screen, then Timer1
// fires on the loading screen if it is enabled. The local act repeats Run::act because no Run
// exists here.
void startToMainWindow(Session& session, Recorder& recorder) {
    session.start();
    const auto act = [&](Screen& s, const std::function<void(Screen&)>& event) {
        event(s);
        if (session.isOpen(&s)) session.dispatch(s);
    };
    if (Screen* welcome = session.find(screens::kPresentacion))
        act(*welcome, [](Screen& s) { s.onClick("Command1"); });
    if (Screen* loading = session.find(screens::kMensaje)) {
        const Control* timer = loading->form().find("Timer1");
        if (timer && timer->enabled) act(*loading, [](Screen& s) { s.onTimer("Timer1"); });
    }
    // Reaching the main window is the starting point of every subcommand, not
    // one of its actions: only what happens from here on is printed, except
    // the messages start-up showed (a data file that could not be read).
    std::erase_if(recorder.events, [](const Event& e) { return e.kind != "message"; });
}

// The event may close the screen, so dispatch happens only while it is still open.
void Run::act(Screen& screen, const std::function<void(Screen&)>& event) {
    event(screen);
    if (session.isOpen(&screen)) session.dispatch(screen);
}

Screen* Run::openFromCommandBar(const std::string& button, const std::string& screen) {
    Screen* padre = session.mainWindow();
    if (!padre) return nullptr;
    click(*padre, button);
    return session.find(screen);
}

// A missing or disabled timer does nothing, just as a disabled timer never fires in the program.
void Run::fireTimer(Screen& screen, const std::string& timer) {
    const Control* t = screen.form().find(timer);
    if (!t || !t->enabled) return;
    act(screen, [&](Screen& s) { s.onTimer(timer); });
}

namespace {
// As a function-local static, the list is built on first use, so addCommand works whenever it is
// called.
std::vector<Command>& addedCommands() {
    static std::vector<Command> added;
    return added;
}
}  // namespace

void addCommand(Command command) {
    addedCommands().push_back(std::move(command));
}

// The order is shell, then the subsystem commands, then the added ones.
std::vector<Command> commands() {
    std::vector<Command> all;
    all.push_back(
        {"shell", "shell [CONTROL | click:CONTROL | hover:CONTROL | hover:]...",
         "Pulsa botones de la barra de órdenes de la ventana principal o mueve el puntero "
         "sobre ellos (hover: sin nombre, sobre el fondo).",
         runShell});
    for (auto& c : subsystemCommands()) all.push_back(std::move(c));
    for (const auto& c : addedCommands()) all.push_back(c);
    return all;
}

// --help and --version act wherever they appear. --json counts only before the command name, so
// "--json X" prints JSON while "X --json" passes --json to X.
int main(const std::vector<std::string>& args, const DataPaths& paths, std::ostream& out,
         std::ostream& err, std::shared_ptr<data::TableCache> tables) {
    bool asJson = false;
    std::vector<std::string> rest;
    for (const auto& a : args) {
        if (a == "--help" || a == "-h") {
            out << usageText();
            return 0;
        }
        if (a == "--version") {
            out << "quirenda-cli " << kProgramVersion << "\n";
            return 0;
        }
        if (a == "--json" && rest.empty())
            asJson = true;
        else
            rest.push_back(a);
    }
    if (rest.empty()) {
        err << usageText();
        return 2;
    }
    const auto all = commands();
    const Command* command = nullptr;
    // The loop does not stop at the first match, so a later command with the same name wins over
    // an earlier one.
    for (const auto& c : all)
        if (c.name == rest.front()) command = &c;
    if (!command) {
        err << "quirenda-cli: orden desconocida \"" << rest.front() << "\"\n\n" << usageText();
        return 2;
    }
    // The program checks its data files before its first window, and does not
    // start when one cannot be read; the driver says so and stops likewise.
    if (const auto problem = Session(paths).dataProblem()) {
        const std::vector<Event> events{{"message", *problem}};
        if (asJson)
            printJson(nullptr, events, out);
        else
            printEvents(events, out);
        return kExitDataFile;
    }
    Run run(paths, std::move(tables));
    // JSON mode leaves run.out unset.
    if (!asJson) run.out = &out;
    // "help:SCREEN [link:LABEL]..." after another subcommand's actions opens
    // that grammar dialog from the screen the subcommand left on show.
    auto helpAt = std::find_if(rest.begin() + 1, rest.end(),
                               [](const std::string& a) { return a.starts_with("help:"); });
    const std::vector<std::string> commandArgs(rest.begin() + 1, helpAt);
    const int rc = command->run(commandArgs, run, err);
    if (rc == kExitUsage) err << "Uso: quirenda-cli " << command->usage << "\n";
    // A damaged data file or a file not written was noted as a message, printed below with the
    // rest; any other failure (wrong usage, a screen this build lacks) wrote its reason to err.
    const bool noted = rc == kExitDataFile || rc == kExitNotWritten;
    // A damaged data file or an unwritten file still prints the recorded events and returns its
    // own code, but the help part is skipped.
    if (rc != kExitOk && !noted) return rc;
    if (rc != kExitOk) helpAt = rest.end();
    if (helpAt != rest.end()) {
        std::vector<std::string> helpArgs(helpAt, rest.end());
        helpArgs.front() = helpArgs.front().substr(5);
        const Command* help = nullptr;
        for (const auto& c : all)
            if (c.name == "help") help = &c;
        // This build has no help command, so the run ends with code 1.
        if (!help) {
            err << "quirenda-cli: esta versión no tiene la ayuda gramatical\n";
            return 1;
        }
        // A failing help ends the run at once with its code, and no events or window are printed.
        if (const int rc = help->run(helpArgs, run, err); rc != 0) {
            if (rc == 2) err << "Uso: quirenda-cli ORDEN ... help:PANTALLA [link:ETIQUETA]...\n";
            return rc;
        }
    }
    if (asJson) {
        // A window printed as lines of its own (the analyses, a worksheet, the dictionary's
        // lists, a help text) keeps them, field by field, beside its controls.
        const Screen* s = run.active();
        // printWindow, when set, replaces the default screen output. In JSON its text is captured
        // and split into "lines".
        if (s && run.printWindow) {
            std::ostringstream text;
            run.printWindow(*s, text);
            printJson(s, run.recorder.events, out, text.str());
        } else {
            printJson(s, run.recorder.events, out);
        }
    } else {
        printEvents(run.recorder.events, out);
        if (const Screen* s = run.active()) {
            if (run.printWindow)
                run.printWindow(*s, out);
            else
                printState(*s, out);
        }
    }
    // rc may be nonzero here, with kExitDataFile or kExitNotWritten returned after printing.
    return rc;
}

}  // namespace latin::cli
