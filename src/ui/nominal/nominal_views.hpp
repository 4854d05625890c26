#pragma once
// The noun and adjective screen and the pronoun screen as widgets.
#include <map>
#include <string>
#include <vector>

#include "ui/common/screen_view.hpp"

class QGroupBox;
class QLineEdit;

namespace latin::ui {

// One frame of case forms (FormasDeSingular or FormasDePlural): row titles,
// three gender columns or one column beside the model translations.
QGroupBox* makeCaseFrame(QWidget* parent, bool plural);

// What both nominal screens share: clicks on labels and frames that open
// help, the help pointer over them, and Enter on a focused button.
class NominalView : public ScreenView {
    Q_OBJECT
  public:
    NominalView(Screen& screen, Navigator& navigator);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Pop-up tips outside any layout, each placed beside its control when
    // it shows: a tip then never widens the frame it shows in.
    std::map<QWidget*, QWidget*> tipBeside_;

    // The singular and plural frames with their rows, columns and titles.
    QWidget* buildCaseTables(QWidget* parent);
    QLineEdit* makeBox(QWidget* parent, const char* name);
};

class AprenderView : public NominalView {
    Q_OBJECT
  public:
    AprenderView(Screen& screen, Navigator& navigator);
};

class Aprend2View : public NominalView {
    Q_OBJECT
  public:
    Aprend2View(Screen& screen, Navigator& navigator);
};

}  // namespace latin::ui
