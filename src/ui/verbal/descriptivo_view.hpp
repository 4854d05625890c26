#pragma once
// The personal forms screen as widgets.
#include "ui/common/screen_view.hpp"

namespace latin::ui {

class DescriptivoView : public ScreenView {
    Q_OBJECT
  public:
    DescriptivoView(Screen& screen, Navigator& navigator);
};

}  // namespace latin::ui
