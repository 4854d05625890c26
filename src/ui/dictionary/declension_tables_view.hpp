#pragma once
// The four declension tables the dictionary opens: a fixed-size, white,
// modal dialog with its headings, the singular frame above the plural one
// (or the panel that says a number has no forms) and the two buttons.
#include "ui/common/screen_view.hpp"

namespace latin::ui {

class DeclensionTableView : public ScreenView {
    Q_OBJECT
  public:
    DeclensionTableView(Screen& screen, Navigator& navigator);
    void render() override;

  private:
    void placeBesideDictionary();
    bool placed_ = false;
};

}  // namespace latin::ui
