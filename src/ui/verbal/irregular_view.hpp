#pragma once
// The irregular verbs screen as widgets.
#include "ui/common/screen_view.hpp"

namespace latin::ui {

class IrregularView : public ScreenView {
    Q_OBJECT
  public:
    IrregularView(Screen& screen, Navigator& navigator);
};

}  // namespace latin::ui
