#pragma once
// A pupil at the program's screens, for the core tests: a session holding the
// screens a test registers, and the actions a pupil takes, carried out as the
// program carries them out (the event, then every request it made). Each
// subsystem's pupil adds its own ways of typing an enunciado or choosing a
// form; the events and the reading of a screen are the same everywhere.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/common/data_paths.hpp"
#include "core/common/screen.hpp"
#include "core/common/text.hpp"
#include "core/shell/cli.hpp"
#include "core/shell/session.hpp"
#include "core/shell/shell_screens.hpp"

namespace latin::testing {

class ScreenPupil {
  public:
    ScreenPupil(const ScreenPupil&) = delete;
    ScreenPupil& operator=(const ScreenPupil&) = delete;

    // Events on the screen acted on: the one the pupil keeps to, or else the
    // newest open screen.
    void type(const std::string& box, const std::string& text) {
        act([&](Screen& s) { s.onTextChanged(box, text); });
    }
    void enter(const std::string& control) {
        act([&](Screen& s) { s.onKeyEnter(control); });
    }
    void click(const std::string& control) {
        act([&](Screen& s) { s.onClick(control); });
    }
    // A timer fires only while it runs.
    void tick(const std::string& timer) {
        act([&](Screen& s) {
            if (s.form()[timer].enabled) s.onTimer(timer);
        });
    }
    void escape() {
        act([](Screen& s) { s.onKeyEscape(); });
    }
    void hover(const std::string& control) {
        act([&](Screen& s) { s.onPointerMove(control); });
    }

    // What the screen acted on shows.
    const Form& form() const { return actedOn().form(); }
    const std::string& caption(const std::string& control) const { return form()[control].text; }
    bool visible(const std::string& control) const { return form()[control].visible; }
    // Visible, and so are the frames around it.
    bool shown(const std::string& control) const { return form().effectivelyVisible(control); }
    bool enabled(const std::string& control) const { return form().effectivelyEnabled(control); }
    bool selected(const std::string& control) const { return form()[control].selected; }
    bool running(const std::string& timer) const { return form()[timer].enabled; }
    const std::string& focus() const { return form().focus; }

    // What the session was asked to do, in order.
    std::vector<std::string> events(const std::string& kind) const {
        std::vector<std::string> out;
        for (const auto& e : recorder_.events)
            if (e.kind == kind) out.push_back(e.text);
        return out;
    }
    // Every message shown so far.
    std::vector<std::string> messages() const { return events("message"); }
    // The messages shown since the last look.
    std::vector<std::string> newMessages() {
        std::vector<std::string> out;
        for (std::size_t i = seen_; i < recorder_.events.size(); ++i)
            if (recorder_.events[i].kind == "message") out.push_back(recorder_.events[i].text);
        seen_ = recorder_.events.size();
        return out;
    }
    const std::vector<cli::Event>& log() const { return recorder_.events; }
    void forget() {
        recorder_.events.clear();
        seen_ = 0;
    }

    Session& session() { return session_; }
    Screen* active() const { return session_.active(); }
    Screen* find(const std::string& name) const { return session_.find(name); }
    std::vector<std::string> openScreens() const { return session_.openNames(); }

  protected:
    explicit ScreenPupil(DataPaths paths) : session_(std::move(paths)) {
        session_.setObserver(&recorder_);
    }
    ~ScreenPupil() = default;

    // The program started as a pupil starts it, up to the main window.
    void startProgram() { cli::startToMainWindow(session_, recorder_); }
    // A command-bar button of the main window pressed; the screen it opened.
    Screen* openFromCommandBar(const std::string& button, const std::string& screen) {
        Screen* padre = session_.mainWindow();
        if (!padre) return nullptr;
        actOn(*padre, [&](Screen& s) { s.onClick(button); });
        return session_.find(screen);
    }
    // Events go to this screen even while another one is open over it.
    void keepTo(Screen* screen) { keptTo_ = screen; }

    // Each form into its box, then Enter unless the change filled the next
    // box (the verb screens complete some enunciados by themselves); a box
    // already showing the form is left alone, and so is one given as empty
    // when asked.
    void pasteForms(const std::vector<std::string>& forms, bool leaveEmptyAlone = false) {
        for (std::size_t i = 0; i < forms.size(); ++i) {
            const std::string box = "Text" + std::to_string(i + 1);
            if ((leaveEmptyAlone && forms[i].empty()) || !visible(box) ||
                normalizeBox(caption(box)) == normalizeBox(forms[i]))
                continue;
            const std::string next = "Text" + std::to_string(i + 2);
            const std::string before = form().has(next) ? caption(next) : std::string();
            type(box, forms[i]);
            if (!form().has(next) || caption(next) == before) enter(box);
        }
    }

    Screen& actedOn() const { return keptTo_ ? *keptTo_ : *session_.active(); }
    void act(const std::function<void(Screen&)>& event) { actOn(actedOn(), event); }
    void actOn(Screen& screen, const std::function<void(Screen&)>& event) {
        event(screen);
        if (session_.isOpen(&screen)) session_.dispatch(screen);
    }

  private:
    // The session's recorder, also writing down the status-strip hints.
    struct Recorder : cli::Recorder {
        void statusHint(const std::string& text) override { note("hint", text); }
    };

    Session session_;
    Recorder recorder_;
    Screen* keptTo_ = nullptr;
    std::size_t seen_ = 0;
};

}  // namespace latin::testing
