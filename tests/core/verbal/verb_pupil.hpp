#pragma once
// A pupil at the personal forms screen: a session holding the verbal screens,
// and the actions a pupil takes, carried out as the program carries them out.
#include <array>
#include <string>
#include <vector>

#include "core/common/text.hpp"
#include "core/shell/cli.hpp"
#include "core/shell/screen_registry.hpp"
#include "core/shell/shell_screens.hpp"
#include "core/verbal/descriptivo.hpp"

namespace latin::testing {

using Six = std::array<std::string, 6>;

class VerbPupil {
  public:
    VerbPupil() : session_(DataPaths{QUIRENDA_TEST_DATA_DIR}) {
        registerVerbalScreens(session_);
        session_.setObserver(&recorder_);
        screen_ = static_cast<verbal::Descriptivo*>(session_.open(screens::kDescriptivo));
    }

    verbal::Descriptivo& screen() { return *screen_; }
    const Form& form() const { return screen_->form(); }
    const std::string& caption(const std::string& control) const { return form()[control].text; }
    bool visible(const std::string& control) const { return form()[control].visible; }
    bool enabled(const std::string& control) const { return form().effectivelyEnabled(control); }
    bool selected(const std::string& control) const { return form()[control].selected; }
    bool running(const std::string& timer) const { return form()[timer].enabled; }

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

    // Each form into its box, as pasted, then Enter unless the change filled
    // the next box (the completed verbs); a box already showing the form, or
    // given as empty, is left alone.
    void enunciate(const std::vector<std::string>& forms) {
        for (std::size_t i = 0; i < forms.size(); ++i) {
            const std::string box = "Text" + std::to_string(i + 1);
            if (forms[i].empty() || !visible(box) ||
                normalizeBox(caption(box)) == normalizeBox(forms[i]))
                continue;
            const std::string next = "Text" + std::to_string(i + 2);
            const std::string before = form().has(next) ? caption(next) : std::string();
            type(box, forms[i]);
            if (!form().has(next) || caption(next) == before) enter(box);
        }
    }
    void seguir() {
        act([](Screen& s) { static_cast<verbal::Descriptivo&>(s).onVale(); });
    }

    // The options of a code, tense then mood then voice (locked ones are
    // skipped, as a pupil cannot click them).
    void choose(int code) {
        static const std::array<const char*, 6> tenses{"Presente",
                                                       "Imperfecto",
                                                       "Futuro",
                                                       "PreteritoPerfecto",
                                                       "Preteritopluscuamperfecto",
                                                       "FuturoPerfecto"};
        static const std::array<const char*, 3> moods{"Indicativo", "Subjuntivo", "Imperativo"};
        if (code / 100) click(tenses[code / 100 - 1]);
        if (code % 10) click(moods[code % 10 - 1]);
        if ((code / 10) % 10) click((code / 10) % 10 == 1 ? "Activa" : "Pasiva");
    }
    void manual() {
        if (caption("Auto") == "&Manual") click("Auto");
    }
    // Chooses and asks with "Cons&ultar" in manual mode.
    void consult(int code) {
        choose(code);
        manual();
        click("Actualizar");
    }

    Six persons() const {
        Six out;
        const char* names[] = {"PrimeraS", "SegundaS", "TerceraS",
                               "PrimeraP", "SegundaP", "TerceraP"};
        for (std::size_t i = 0; i < 6; ++i) out[i] = caption(names[i]);
        return out;
    }
    std::vector<std::string> messages() {
        std::vector<std::string> out;
        for (const auto& e : recorder_.events)
            if (e.kind == "message") out.push_back(e.text);
        recorder_.events.clear();
        return out;
    }

  private:
    template <class F>
    void act(F event) {
        event(*screen_);
        session_.dispatch(*screen_);
    }

    Session session_;
    cli::Recorder recorder_;
    verbal::Descriptivo* screen_ = nullptr;
};

}  // namespace latin::testing
