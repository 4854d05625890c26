#pragma once
// "¿Qué forma es?": a box for the form, the list of its analyses, the chosen one's entry.
#include "ui/common/screen_view.hpp"

namespace latin::ui {

class AnalizarView : public ScreenView {
    Q_OBJECT
  public:
    AnalizarView(Screen& screen, Navigator& navigator);
};

}  // namespace latin::ui
