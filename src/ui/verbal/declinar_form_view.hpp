#pragma once
// The full declension window of a participle or the gerundive as widgets: a
// white modal dialog holding the singular and plural tables, "Vale" and the
// print button.
#include "ui/common/screen_view.hpp"

class QLabel;

namespace latin::ui {

class DeclinarFormView : public ScreenView {
    Q_OBJECT
  public:
    DeclinarFormView(Screen& screen, Navigator& navigator);
    void render() override;

  private:
    QLabel* clip_ = nullptr;
};

}  // namespace latin::ui
