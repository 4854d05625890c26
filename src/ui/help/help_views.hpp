#pragma once
// The help subsystem's windows: every grammar help dialog drawn by one view
// from its page description, the two program help windows and the
// dictionary's about screen.
#include "ui/common/screen_view.hpp"

namespace latin::ui {

class GrammarHelpView : public ScreenView {
    Q_OBJECT
  public:
    GrammarHelpView(Screen& screen, Navigator& navigator);
};

class ProgramHelpView : public ScreenView {
    Q_OBJECT
  public:
    ProgramHelpView(Screen& screen, Navigator& navigator);
    void render() override;
};

class AcercaDeView : public ScreenView {
    Q_OBJECT
  public:
    AcercaDeView(Screen& screen, Navigator& navigator);
};

}  // namespace latin::ui
