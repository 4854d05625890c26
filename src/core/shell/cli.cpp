#include "core/shell/cli.hpp"

#include <cstdio>
#include <iostream>
#include <sstream>

#include "core/common/version.hpp"
#include "core/shell/screen_registry.hpp"
#include "core/shell/shell_screens.hpp"

namespace latin::cli {
namespace {

bool printable(const Screen& screen, const Control& c) {
    if (c.kind != ControlKind::Label && c.kind != ControlKind::TextBox &&
        c.kind != ControlKind::Strip)
        return false;
    return !c.text.empty() && screen.form().effectivelyVisible(c.name);
}

std::string json(const std::string& s) {
    std::string out = "\"";
    for (unsigned char c : s) {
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
    }
    return out + "\"";
}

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
         "  --version  muestra la versión\n";
    return u.str();
}

// The main window's own subcommand: clicks on the command bar and pointer moves.
int runShell(const std::vector<std::string>& args, Run& run, std::ostream& err) {
    for (const auto& arg : args) {
        Screen* padre = run.session.mainWindow();
        if (!padre) break;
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

void printEvents(const std::vector<Event>& events, std::ostream& out) {
    for (const auto& e : events) out << '!' << e.kind << '\t' << escapeLineBreaks(e.text) << '\n';
}

void printState(const Screen& screen, std::ostream& out) {
    for (const auto& c : screen.form().controls())
        if (printable(screen, c)) out << c.name << '\t' << escapeLineBreaks(c.text) << '\n';
}

void printJson(const Screen* screen, const std::vector<Event>& events, std::ostream& out) {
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
    out << "}\n";
}

Run::Run(const DataPaths& paths) : session(paths) {
    registerWorkingScreens(session);
    session.setObserver(&recorder);
    session.start();
    if (Screen* welcome = session.find(screens::kPresentacion)) click(*welcome, "Command1");
    if (Screen* loading = session.find(screens::kMensaje)) fireTimer(*loading, "Timer1");
    // Reaching the main window is the starting point of every subcommand, not
    // one of its actions: only what happens from here on is printed.
    recorder.events.clear();
}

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

void Run::fireTimer(Screen& screen, const std::string& timer) {
    const Control* t = screen.form().find(timer);
    if (!t || !t->enabled) return;
    act(screen, [&](Screen& s) { s.onTimer(timer); });
}

std::vector<Command> commands() {
    std::vector<Command> all;
    all.push_back(
        {"shell", "shell [CONTROL | click:CONTROL | hover:CONTROL | hover:]...",
         "Pulsa botones de la barra de órdenes de la ventana principal o mueve el puntero "
         "sobre ellos (hover: sin nombre, sobre el fondo).",
         runShell});
    for (auto& c : subsystemCommands()) all.push_back(std::move(c));
    return all;
}

int main(const std::vector<std::string>& args, const DataPaths& paths, std::ostream& out,
         std::ostream& err) {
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
    for (const auto& c : all)
        if (c.name == rest.front()) command = &c;
    if (!command) {
        err << "quirenda-cli: orden desconocida \"" << rest.front() << "\"\n\n" << usageText();
        return 2;
    }
    Run run(paths);
    const std::vector<std::string> commandArgs(rest.begin() + 1, rest.end());
    if (const int rc = command->run(commandArgs, run, err); rc != 0) {
        if (rc == 2) err << "Uso: quirenda-cli " << command->usage << "\n";
        return rc;
    }
    if (asJson) {
        printJson(run.active(), run.recorder.events, out);
    } else {
        printEvents(run.recorder.events, out);
        if (const Screen* s = run.active()) {
            if (run.printWindow)
                run.printWindow(*s, out);
            else
                printState(*s, out);
        }
    }
    return 0;
}

}  // namespace latin::cli
