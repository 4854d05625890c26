#pragma once
// Base of every presenter: a named screen with its form, its window state and
// the requests it has recorded for its host.
#include <string>
#include <vector>

#include "core/common/effects.hpp"
#include "core/common/form.hpp"

namespace latin {

enum class WindowState { Normal, Minimised, Maximised };

class Screen {
  public:
    explicit Screen(std::string screenName) : name_(std::move(screenName)) {}
    virtual ~Screen() = default;
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    const std::string& name() const { return name_; }
    Form& form() { return form_; }
    const Form& form() const { return form_; }

    // Runs once when the host has opened the screen, and once when it closes.
    virtual void onLoad() {}
    virtual void onUnload() {}

    // A pointer move over a control (empty name: the screen's background).
    // Shows the control's hint and pop-up tip, or clears the strip and hides
    // the tips over the background, as every screen does.
    virtual void onPointerMove(const std::string& control);

    // Generic events, so that views and the command line can forward them by
    // control name. Each presenter maps them onto its own named handlers.
    virtual void onClick(const std::string& /*control*/) {}
    virtual void onTextChanged(const std::string& /*control*/, const std::string& /*text*/) {}
    virtual void onKeyEnter(const std::string& /*control*/) {}
    virtual void onKeyEscape() {}
    virtual void onTimer(const std::string& /*timer*/) {}

    // The host tells every open screen when the set of open screens changed.
    virtual void onScreensChanged(const std::vector<std::string>& /*openScreens*/) {}

    std::vector<Effect> takeEffects();
    bool hasEffects() const { return !effects_.empty(); }

    WindowState windowState = WindowState::Normal;
    bool visible = true;

  protected:
    void emit(Effect e) { effects_.push_back(std::move(e)); }
    void message(std::string text) { emit(ShowMessage{std::move(text)}); }
    void hideTips();

  private:
    std::string name_;
    Form form_;
    std::vector<Effect> effects_;
};

}  // namespace latin
