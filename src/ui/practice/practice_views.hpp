#pragma once
// Views of the exercise configuration window and the exercise screen.
#include "ui/common/screen_view.hpp"

class QProgressBar;

namespace latin::ui {

class ConfigurarView : public ScreenView {
    Q_OBJECT
  public:
    ConfigurarView(Screen& screen, Navigator& navigator);
};

class PracticarView : public ScreenView {
    Q_OBJECT
  public:
    PracticarView(Screen& screen, Navigator& navigator);
    void render() override;

  private:
    QProgressBar* gauges_[3] = {nullptr, nullptr, nullptr};
};

}  // namespace latin::ui
