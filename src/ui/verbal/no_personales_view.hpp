#pragma once
// The non-personal forms screen as widgets.
#include "ui/common/screen_view.hpp"

namespace latin::ui {

class NoPersonalesView : public ScreenView {
    Q_OBJECT
  public:
    NoPersonalesView(Screen& screen, Navigator& navigator);
};

}  // namespace latin::ui
