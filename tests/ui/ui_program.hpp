#pragma once
// The whole program with real widgets, offscreen, started up to the main
// window as a pupil starts it, and the few pupil actions the smoke tests use.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "core/shell/screen_registry.hpp"
#include "core/shell/session.hpp"
#include "ui/common/screen_view.hpp"
#include "ui/shell/navigator.hpp"
#include "ui/shell/shell_views.hpp"

namespace latin::ui::testing {

struct UiProgram {
    Session session{DataPaths{QUIRENDA_TEST_DATA_DIR}};
    Navigator navigator{session};
    QStringList messages;
    PadreView* padre = nullptr;

    UiProgram() {
        registerWorkingScreens(session);
        navigator.setMessageSink(
            [this](const std::string& m) { messages << QString::fromStdString(m); });
        registerAllViews(navigator);
        session.start();
        navigator.renderAll();
        QTest::mouseClick(navigator.viewOf("Presentacion")->findChild<QPushButton*>("Command1"),
                          Qt::LeftButton);
    }
    // The main window is shown (the loading message's timer has fired).
    bool ready() {
        padre = static_cast<PadreView*>(navigator.viewOf("Padre"));
        return padre && padre->isVisible();
    }
    // Presses a command-bar button and returns the view of the screen it opened.
    ScreenView* press(const char* button, const char* screen) {
        QTest::mouseClick(padre->findChild<QPushButton*>(button), Qt::LeftButton);
        return navigator.viewOf(screen);
    }
    // Saves a picture of the main window when QUIRENDA_SCREENSHOTS names a folder.
    void picture(const QString& name) {
        const QString folder = qEnvironmentVariable("QUIRENDA_SCREENSHOTS");
        if (!folder.isEmpty()) padre->window()->grab().save(folder + "/" + name + ".png");
    }
};

inline QString text(ScreenView* v, const char* name) {
    return v->findChild<QLabel*>(name)->text();
}

inline bool shown(ScreenView* v, const char* name) {
    return v->findChild<QWidget*>(name)->isVisibleTo(v);
}

// A radio button answers clicks on its circle and caption only.
inline void choose(ScreenView* v, const char* option) {
    auto* o = v->findChild<QRadioButton*>(option);
    QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(8, o->height() / 2));
}

// Replaces a box's text as a pupil types it, then presses Enter.
inline void type(ScreenView* v, const char* box, const QString& text) {
    auto* edit = v->findChild<QLineEdit*>(box);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

}  // namespace latin::ui::testing
