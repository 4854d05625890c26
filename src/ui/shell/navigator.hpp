#pragma once
// Carries out a session's requests with real windows: one view per open
// screen (working screens as maximised children of the main window, the
// others as top-level windows), message boxes, the status strip, the
// hourglass pointer and the printer set-up.
#include <QObject>
#include <QPointer>
#include <QRect>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <QChar>
#include <QString>

#include "core/shell/session.hpp"

#include <QMdiArea>
class QAction;
class QDialog;
class QPrinter;
class QWidget;

namespace latin::ui {

class ScreenView;

enum class Placement {
    Child,     // maximised inside the main window
    TopLevel,  // a window of its own
};

// A control that answers an access key (Alt and the underlined letter); for
// a menu bar, the menu.
struct AccessTarget {
    QWidget* widget = nullptr;
    QAction* action = nullptr;
};
// The underlined letter of a caption ("&Nuevo" -> N), upper case; null when none.
QChar accessLetter(const QString& caption);
// The controls of a screen's window, visible and enabled (with locked, the
// disabled ones too), whose access key is the letter, the one a pupil most
// likely means first. A working screen's controls are not the main window's.
std::vector<AccessTarget> accessTargets(ScreenView* view, QChar letter, bool locked = false);
// Marks a control that comes first among those with its letter while it is
// shown: one that appears only for what is on the screen at the moment
// ("&Flexión" of the participle shown before "&Formas Personales").
void preferForAccessKey(QWidget* control);

// The printer all printing uses; the printer set-up changes it.
QPrinter& sharedPrinter();

class Navigator : public QObject, public SessionObserver {
    Q_OBJECT
  public:
    using ViewFactory = std::function<ScreenView*(Screen&, Navigator&)>;

    explicit Navigator(Session& session);
    ~Navigator() override;

    void registerView(const std::string& screenName, ViewFactory factory, Placement placement);
    bool hasView(const std::string& screenName) const { return factories_.count(screenName) > 0; }

    Session& session() { return session_; }

    // Runs an event on a screen, carries out its requests and redraws.
    void act(Screen& screen, const std::function<void(Screen&)>& event);
    void renderAll();

    // The pupil closed a window with the platform's close command.
    void closeFromWindow(Screen& screen);

    ScreenView* viewOf(const Screen& screen) const;
    ScreenView* viewOf(const std::string& screenName) const;

    // Alt and a letter in one of our windows: the working screen in front
    // acts first, then the main window.
    void pressAccessKey(ScreenView* window, QChar letter);

    // The main window's workspace, where working screens open.
    void setWorkspace(QMdiArea* workspace) { workspace_ = workspace; }
    // Draws or erases the main window's status strip.
    void setStatusStrip(std::function<void(const std::string&)> draw) {
        drawStatus_ = std::move(draw);
    }
    // Tests take the messages instead of showing modal message boxes.
    void setMessageSink(std::function<void(const std::string&)> sink) {
        messageSink_ = std::move(sink);
    }

    // Tests answer the print dialog shown when no printer is installed
    // (true: print; the file is the printer's output file name).
    void setPrintDialog(std::function<bool(QPrinter&)> ask) { askForPrinter_ = std::move(ask); }
    // Tests see the printer set-up dialog before it runs (and may close it).
    void setPrinterSetupShown(std::function<void(QDialog&)> shown) {
        dialogShown_ = std::move(shown);
    }

    // SessionObserver
    void screenOpened(Screen& screen) override;
    void screenClosing(Screen& screen) override;
    void screenChanged(Screen& screen) override;
    void message(const std::string& text) override;
    void statusHint(const std::string& text) override;
    void busyPointer(bool on) override;
    void printerSetup() override;
    void clipboard(const std::string& text) override;
    void printLines(const std::string& heading, const std::vector<std::string>& lines) override;
    void printWindow(Screen& screen, const std::vector<std::string>& hidden) override;
    void moveAside(Screen& screen, bool aside) override;
    void quit() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The shared printer may print: a printer is installed, or the pupil
    // named the PDF file to print to.
    bool printerReady(QPrinter& printer);
    void applyWindowState(Screen& screen, QWidget* window);
    void quitWhenNothingIsOpen();
    QWidget* windowOf(const Screen& screen) const;

    struct Entry {
        ViewFactory factory;
        Placement placement;
    };
    Session& session_;
    std::map<std::string, Entry> factories_;
    std::map<const Screen*, QPointer<ScreenView>> views_;
    std::map<const Screen*, QPointer<QWidget>> windows_;  // the view or its sub-window
    std::map<const Screen*, QRect> placesBeforeAside_;
    // The main window's button that opened a working screen, which takes the
    // focus back when the screen closes.
    std::map<const Screen*, QPointer<QWidget>> openedFrom_;
    QPointer<QMdiArea> workspace_;
    std::function<void(const std::string&)> drawStatus_;
    std::function<void(const std::string&)> messageSink_;
    std::function<bool(QPrinter&)> askForPrinter_;
    std::function<void(QDialog&)> dialogShown_;
    int busyDepth_ = 0;
};

// Each subsystem registers its views in its own folder (views.cpp).
void registerShellViews(Navigator& navigator);
void registerNominalViews(Navigator& navigator);
void registerVerbalViews(Navigator& navigator);
void registerPracticeViews(Navigator& navigator);
void registerDictionaryViews(Navigator& navigator);
void registerHelpViews(Navigator& navigator);
void registerAllViews(Navigator& navigator);

}  // namespace latin::ui
