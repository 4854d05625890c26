// Random pupil sessions over every screen this build registers: the program
// starts at its welcome screen, as it does for the pupil, then each input line
// is one pupil action on one of the windows shown, chosen by control name from the window's own
// form (typing, Enter, Esc, clicks, timer ticks, pointer moves, list choices,
// closing, and the opening of any registered screen, as links and command
// bars do). New screens are covered as soon as they are registered. Every
// session starts afresh, but the whole tables its screens load (the
// dictionary, the lesson tables) are read from the files once per process and
// shared, so that a session costs what its own events cost.
//
// Action line: byte 0 the action, byte 1 the window, byte 2 the control,
// bytes 3.. the typed text or the list line. Numbers count from '0' (digitAt).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/dictionary/analyse_command.hpp"
#include "core/shell/screen_registry.hpp"
#include "core/shell/shell_screens.hpp"
#include "data/database.hpp"
#include "fuzz_input.hpp"

namespace {

using namespace latin;

enum Action { Type, Enter, Escape, Click, Tick, Point, Choose, Close, Open, kActions };

constexpr std::size_t kMaxActions = 64;

bool usable(const Screen& s, const Control& c) {
    return s.form().effectivelyVisible(c.name) && s.form().effectivelyEnabled(c.name);
}

// The controls of a window that the action can reach, in control order.
std::vector<const Control*> targets(const Screen& s, Action a) {
    std::vector<const Control*> out;
    for (const Control& c : s.form().controls()) {
        switch (a) {
            case Type:
                if (c.kind == ControlKind::TextBox && usable(s, c)) out.push_back(&c);
                break;
            case Enter:
                if ((c.kind == ControlKind::TextBox || c.kind == ControlKind::List ||
                     c.kind == ControlKind::Button) &&
                    usable(s, c))
                    out.push_back(&c);
                break;
            case Click:
                if (c.kind != ControlKind::Timer && c.kind != ControlKind::TextBox && usable(s, c))
                    out.push_back(&c);
                break;
            case Tick:
                if (c.kind == ControlKind::Timer && c.enabled) out.push_back(&c);
                break;
            case Point:
                if (c.kind != ControlKind::Timer && s.form().effectivelyVisible(c.name))
                    out.push_back(&c);
                break;
            case Choose:
                if (c.kind == ControlKind::List && !c.items.empty() && usable(s, c))
                    out.push_back(&c);
                break;
            default:
                break;
        }
    }
    return out;
}

// The screens a link or a command bar may open: every registered one but the
// start-up's own three.
std::vector<std::string> openableScreens(const Session& session) {
    std::vector<std::string> out;
    for (const auto& name : session.offeredScreens())
        if (name != screens::kPresentacion && name != screens::kMensaje && name != screens::kPadre)
            out.push_back(name);
    return out;
}

const DataPaths& dataPaths() {
    static const DataPaths paths{fuzz::dataFolder()};
    return paths;
}

const std::shared_ptr<data::TableCache>& tablesOfTheRun() {
    static const auto tables = std::make_shared<data::TableCache>();
    return tables;
}

// A pupil event on a window, then what it asked for, as the hosts do it.
struct Pupil {
    Session session{dataPaths()};
    Pupil() {
        session.shareTables(tablesOfTheRun());
        registerWorkingScreens(session);
    }
    void act(Screen& screen, const std::function<void(Screen&)>& event) {
        event(screen);
        if (session.isOpen(&screen)) session.dispatch(screen);
    }
};

void perform(Pupil& run, const std::string& line) {
    const auto action = static_cast<Action>(fuzz::digitAt(line, 0) % kActions);
    if (action == Open) {
        // Links and command bars are all reached from the main window.
        if (!run.session.mainWindow()) return;
        const auto names = openableScreens(run.session);
        if (!names.empty()) {
            const std::string& name = names[fuzz::digitAt(line, 1) % names.size()];
            // A window that exists once is raised, not opened again.
            if (!run.session.find(name)) run.session.open(name);
        }
        return;
    }
    std::vector<Screen*> shown;
    for (Screen* s : run.session.screens())
        if (s->visible) shown.push_back(s);
    if (shown.empty()) return;
    Screen& screen = *shown[fuzz::digitAt(line, 1) % shown.size()];
    if (action == Escape) {
        run.act(screen, [](Screen& s) { s.onKeyEscape(); });
        return;
    }
    if (action == Close) {
        run.session.close(&screen);
        return;
    }
    const auto controls = targets(screen, action);
    const std::string text = line.size() > 3 ? line.substr(3) : std::string();
    if (controls.empty()) {
        // Over the window's background, or Enter with nothing focused.
        if (action == Point) run.act(screen, [](Screen& s) { s.onPointerMove({}); });
        if (action == Enter) run.act(screen, [](Screen& s) { s.onKeyEnter({}); });
        return;
    }
    const std::string name = controls[fuzz::digitAt(line, 2) % controls.size()]->name;
    switch (action) {
        case Type:
            run.act(screen, [&](Screen& s) { s.onTextChanged(name, text); });
            break;
        case Enter:
            run.act(screen, [&](Screen& s) { s.onKeyEnter(name); });
            break;
        case Click:
            run.act(screen, [&](Screen& s) { s.onClick(name); });
            break;
        case Tick:
            run.act(screen, [&](Screen& s) { s.onTimer(name); });
            break;
        case Point:
            run.act(screen, [&](Screen& s) { s.onPointerMove(name); });
            break;
        case Choose: {
            const std::size_t lines = screen.form()[name].items.size();
            const int row =
                static_cast<int>((fuzz::byteAt(line, 3) * 256u + fuzz::byteAt(line, 4)) % lines);
            run.act(screen, [&](Screen& s) {
                s.form()[name].listIndex = row;
                s.onClick(name);
            });
            break;
        }
        default:
            break;
    }
}

}  // namespace

// The index of every form ("¿Qué forma es?", a dictionary search for a form
// that is not a headword) is built at its first use and kept for the process:
// built here, that one-off cost stays out of the time each session is allowed.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    try {
        (void)dictionary::formIndexFor(dataPaths());
    } catch (const data::DataError&) {
        // The sessions then meet the same damaged file and must say so.
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput in(data, size);
    Pupil run;
    run.session.start();
    for (std::size_t i = 0; i < kMaxActions && !in.done(); ++i) perform(run, in.line());
    // The pupil leaves: every window closes, newest first (a closing window
    // may open another, as the loading message opens the main window).
    for (int i = 0; i < 64; ++i) {
        Screen* s = run.session.active();
        if (!s) break;
        run.session.close(s);
    }
    return 0;
}
