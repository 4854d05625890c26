#pragma once
// Base of every screen's window. A view builds its child widgets, naming each
// after the presenter's control (objectName == control name); this base then
// mirrors the presenter's form into them and forwards their events, so that
// a screen's own view holds nothing but its layout.
//
//   QLabel                      text
//   QLineEdit                   text (textEdited -> onTextChanged, Enter -> onKeyEnter)
//   QAbstractButton             caption, checked = selected (clicked -> onClick)
//   QGroupBox                   title, checked = selected
//   QListWidget                 items and the selected line (click -> onClick)
//   every widget                visible, enabled, tooltip
//   Timer controls              a QTimer per timer, running while enabled
#include <QWidget>

#include <functional>
#include <map>
#include <string>
#include <vector>

class QTimer;

namespace latin {
class Screen;
struct Control;
}  // namespace latin

namespace latin::ui {

class Navigator;

class ScreenView : public QWidget {
    Q_OBJECT
  public:
    ScreenView(Screen& screen, Navigator& navigator, QWidget* parent = nullptr);
    ~ScreenView() override;

    Screen& screen() { return screen_; }
    Navigator& navigator() { return navigator_; }

    // Mirrors the presenter's state. Called by the navigator after every event.
    virtual void render();

    // The child widget of a control, if the view has one.
    QWidget* control(const std::string& name) const;

    // Runs an event on the presenter, carries out its requests and redraws.
    void forward(const std::function<void(Screen&)>& event);

    // Set by the navigator while the session itself closes the screen.
    void setClosingFromSession() { closingFromSession_ = true; }

  protected:
    // Connects every child widget whose objectName is a control of the form.
    // Call once, at the end of the view's constructor.
    void bindControls();

    // Labels and frames that answer a click (help links): a left click on
    // one reaches the presenter as onClick with its name. After bindControls().
    void makeClickable(const std::vector<std::string>& controls);
    // The help pointer over the controls that open a help dialog.
    void useHelpPointer(const std::vector<std::string>& controls);
    // Enter outside a text box reaches the presenter as onKeyEnter with the
    // focused control's name (screens whose Enter presses a default button).
    void sendEnterToScreen() { enterToScreen_ = true; }

    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void syncTimers();
    // The accessible name of a control without a caption of its own.
    static void nameForScreenReaders(QWidget* w, const Control& c);
    // In each option group only the chosen option (or the first that can be
    // chosen, when none is) is a Tab stop.
    void syncOptionTabStops();

    Screen& screen_;
    Navigator& navigator_;
    std::map<std::string, QWidget*> controls_;
    std::map<std::string, QTimer*> timers_;
    std::string lastFocus_;
    bool rendering_ = false;
    bool closingFromSession_ = false;
    bool enterToScreen_ = false;
};

}  // namespace latin::ui
