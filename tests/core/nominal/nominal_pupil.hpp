#pragma once
// A pupil at the nominal screens: a session holding only those screens, and
// the actions a pupil takes, carried out as the program carries them out.
#include <string>
#include <vector>

#include "core/common/text.hpp"
#include "core/nominal/aprend2.hpp"
#include "core/nominal/aprender.hpp"
#include "core/nominal/case_table.hpp"
#include "core/shell/cli.hpp"
#include "core/shell/screen_registry.hpp"
#include "core/shell/shell_screens.hpp"

namespace latin::testing {

class Pupil {
  public:
    Pupil() : session_(DataPaths{}) {
        registerNominalScreens(session_);
        session_.setObserver(&recorder_);
    }

    Screen& open(const std::string& name) {
        Screen* s = session_.open(name);
        return *s;
    }
    Aprender& nounScreen() {
        if (auto* s = session_.find(screens::kAprender)) return static_cast<Aprender&>(*s);
        return static_cast<Aprender&>(open(screens::kAprender));
    }
    Screen* find(const std::string& name) const { return session_.find(name); }
    Screen* active() const { return session_.active(); }
    std::vector<std::string> openScreens() const { return session_.openNames(); }

    // On the active screen.
    void type(const std::string& box, const std::string& text) {
        act([&](Screen& s) { s.onTextChanged(box, text); });
    }
    void enter(const std::string& control) {
        act([&](Screen& s) { s.onKeyEnter(control); });
    }
    void click(const std::string& control) {
        act([&](Screen& s) { s.onClick(control); });
    }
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

    // Types each form into its box and presses Enter there, unless the box
    // already shows it; then presses "S&eguir" if it is shown.
    void enunciate(const std::vector<std::string>& forms) {
        if (!session_.find(screens::kAprender)) open(screens::kAprender);
        for (std::size_t i = 0; i < forms.size(); ++i) {
            if (active()->name() != screens::kAprender) return;
            const std::string box = "Text" + std::to_string(i + 1);
            if (active()->form()[box].text == normalizeBox(forms[i])) continue;
            type(box, forms[i]);
            if (active()->name() == screens::kAprender) enter(box);
        }
        if (active()->name() == screens::kAprender && shown("Vale")) click("Vale");
    }

    std::string caption(const std::string& control) const { return active()->form()[control].text; }
    bool shown(const std::string& control) const {
        return active()->form().effectivelyVisible(control);
    }
    bool selected(const std::string& control) const { return active()->form()[control].selected; }
    std::string focus() const { return active()->form().focus; }

    // The ten case captions of one column, singular then plural.
    std::vector<std::string> column(nominal::Column c = nominal::Column::First) const {
        std::vector<std::string> out;
        for (auto cell : nominal::kAllCells)
            out.push_back(caption(nominal::caseLabelName(c, cell)));
        return out;
    }
    // The ten rows of the three columns, each as "masculine / feminine / neuter".
    std::vector<std::string> genderRows() const {
        std::vector<std::string> out;
        for (auto cell : nominal::kAllCells)
            out.push_back(caption(nominal::caseLabelName(nominal::Column::First, cell)) + " / " +
                          caption(nominal::caseLabelName(nominal::Column::Feminine, cell)) + " / " +
                          caption(nominal::caseLabelName(nominal::Column::Neuter, cell)));
        return out;
    }

    std::vector<std::string> messages() const { return events("message"); }
    std::vector<std::string> events(const std::string& kind) const {
        std::vector<std::string> out;
        for (const auto& e : recorder_.events)
            if (e.kind == kind) out.push_back(e.text);
        return out;
    }
    const std::vector<cli::Event>& log() const { return recorder_.events; }
    void forget() { recorder_.events.clear(); }

  private:
    // The session's recorder, also writing down the status-strip hints.
    struct Recorder : cli::Recorder {
        void statusHint(const std::string& text) override { note("hint", text); }
    };

    void act(const std::function<void(Screen&)>& event) {
        Screen* s = session_.active();
        event(*s);
        if (session_.isOpen(s)) session_.dispatch(*s);
    }

    Session session_;
    Recorder recorder_;
};

}  // namespace latin::testing
