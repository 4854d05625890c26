// The shell's wiring with real widgets, offscreen: welcome screen, loading
// message, main window, the exit button and the status strip.
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

#include "core/shell/screen_registry.hpp"
#include "core/shell/session.hpp"
#include "ui/common/screen_view.hpp"
#include "ui/shell/app.hpp"
#include "ui/shell/artwork.hpp"
#include "ui/shell/navigator.hpp"
#include "ui/shell/shell_views.hpp"
#include "ui_program.hpp"

using namespace latin;
using namespace latin::ui;
using namespace latin::ui::testing;

// Drives the shell with real widgets, offscreen, and checks both sides after each pupil action:
// the screens the Session holds open and the views the Navigator shows. Some tests build the
// Session and Navigator by hand so they can watch the start from the welcome screen. The others
// use UiProgram, which has already clicked "Comenzar" and waits with ready() for the main window.
// Messages the Navigator would show the pupil are collected into a list, and most tests expect
// that list to stay empty.
class ShellSmokeTest : public QObject {
    Q_OBJECT

    static void moveOver(QWidget* w) {
        // A move with no button at local point (3,3) is enough to trigger the hover handling that
        // writes the status strip. sendEvent delivers it synchronously, so the check right after
        // the call already sees the result.
        QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    }

  private Q_SLOTS:
    // Each test builds its own Session, Navigator and views, so no open screen or focus carries
    // over from one test to the next.
    void startReachesTheMainWindowAndSalirGoesBack() {
        Session session(DataPaths{QUIRENDA_TEST_DATA_DIR});
        registerWorkingScreens(session);
        Navigator navigator(session);
        QStringList messages;
        // The sink is set before start() and renderAll(), so a message raised while the first
        // screens open is not lost.
        navigator.setMessageSink(
            [&](const std::string& m) { messages << QString::fromStdString(m); });
        registerAllViews(navigator);
        session.start();
        navigator.renderAll();

        ScreenView* welcome = navigator.viewOf("Presentacion");
        QVERIFY(welcome);
        QVERIFY(welcome->isVisible());
        auto* comenzar = welcome->findChild<QPushButton*>("Command1");
        QCOMPARE(comenzar->text(), QString("&Comenzar"));
        QCOMPARE(comenzar->toolTip(), QString("Comenzar la sesión"));
        QTest::mouseClick(comenzar, Qt::LeftButton);

        // "Comenzar" swaps the welcome screen for the loading message at once. The main window
        // only follows on the message's timer, hence the 3000 ms retry.
        QVERIFY(navigator.viewOf("Mensaje"));
        QVERIFY(!session.find("Presentacion"));
        QTRY_VERIFY_WITH_TIMEOUT(navigator.viewOf("Padre") != nullptr, 3000);
        QVERIFY(!session.find("Mensaje"));
        // The view registered under "Padre" is taken to be a PadreView, which gives access to the
        // status strip and the workspace.
        auto* padre = static_cast<PadreView*>(navigator.viewOf("Padre"));
        QTRY_VERIFY(padre->isVisible());

        // Hints: written over a button, kept over the panel, cleared over the workspace.
        moveOver(padre->findChild<QToolButton*>("ConfImpr"));
        QCOMPARE(
            padre->statusStrip()->text(),
            QString("Activa este botón para configurar tu impresora (color / escala de grises)."));
        moveOver(padre->findChild<QWidget*>("Picture1"));
        QVERIFY(!padre->statusStrip()->text().isEmpty());
        // The viewport is the widget under the pointer when it rests on the empty workspace, so it
        // is the one that receives the move.
        moveOver(padre->workspace()->viewport());
        QVERIFY(padre->statusStrip()->text().isEmpty());

        // Salir closes the main window's screen and brings the welcome screen back.
        QTest::mouseClick(padre->findChild<QToolButton*>("Salir"), Qt::LeftButton);
        QVERIFY(!session.find("Padre"));
        QVERIFY(navigator.viewOf("Presentacion"));
        QVERIFY(messages.isEmpty());
    }

    // "&Comenzar" and "&Terminar" by their keys.
    void welcomeScreenKeys() {
        for (const auto& [letter, button] :
             {std::pair{'T', "Command2"}, std::pair{'C', "Command1"}}) {
            Session session(DataPaths{QUIRENDA_TEST_DATA_DIR});
            registerWorkingScreens(session);
            Navigator navigator(session);
            registerAllViews(navigator);
            session.start();
            navigator.renderAll();
            ScreenView* welcome = navigator.viewOf("Presentacion");
            // accessLetters returns the sorted upper-case letters of the visible, enabled
            // captions, so "CT" means no other access key exists on this screen.
            QCOMPARE(accessLetters(welcome), QString("CT"));
            QCOMPARE(pressAccessKey(welcome->findChild<QWidget*>("Command1"), letter),
                     QString(button));
            QVERIFY(!session.find("Presentacion"));
            QCOMPARE(session.find("Mensaje") != nullptr, letter == 'C');
        }
    }

    // Each key of the command bar opens its screen at the first press, and
    // the screen, once closed, gives the focus back to the button that
    // opened it, as a pupil at the keyboard expects.
    void commandBarKeysAndTheFocusAfterAScreen() {
        UiProgram p;
        QTRY_VERIFY_WITH_TIMEOUT(p.ready(), 3000);
        struct Key {
            char letter;
            const char* button;
            const char* screen;
        };
        const Key keys[] = {
            {'D', "Command1", "Aprender"},     {'E', "Command2", "Aprend2"},
            {'P', "Conjuga", "Descriptivo"},   {'N', "FormasNom", "NoPersonales"},
            {'I', "irregulares", "Irregular"}, {'R', "Practica", "Configurar"},
        };
        // Every access letter shown on the command bar must have a row in the table, so a new key
        // added to the bar without a row fails here.
        QString covered;
        for (const Key& k : keys) covered += QChar(k.letter);
        for (const QChar letter : accessLetters(p.padre))
            QVERIFY2(covered.contains(letter), qPrintable(QString("sin probar: Alt+") + letter));
        // Every press starts with the focus on the printer button. A later focus on k.button can
        // then only come from the closing screen handing it back.
        QWidget* start = p.padre->findChild<QWidget*>("ConfImpr");
        for (const Key& k : keys) {
            QCOMPARE(pressAccessKey(start, k.letter), QString(k.button));
            ScreenView* v = p.navigator.viewOf(k.screen);
            QVERIFY2(v, k.screen);
            QWidget* window = v;
            // A view inside the workspace is wrapped in a QMdiSubWindow, and closing that frame is
            // what the pupil's close button does. A view without that wrapper is closed directly.
            if (auto* sub = qobject_cast<QMdiSubWindow*>(v->parentWidget())) window = sub;
            window->close();
            QTRY_VERIFY(!p.navigator.viewOf(k.screen));
            // The focus moves on a later turn of the event loop, hence QTRY. An empty name stands
            // for no focus, so the comparison fails readably instead of dereferencing null.
            QTRY_COMPARE(p.padre->window()->focusWidget()
                             ? p.padre->window()->focusWidget()->objectName()
                             : QString(),
                         QString(k.button));
        }
        // A screen opened while another is open gives the focus to the one
        // left, not to the bar.
        QCOMPARE(pressAccessKey(start, 'D'), QString("Command1"));
        ScreenView* nouns = p.navigator.viewOf("Aprender");
        QVERIFY(p.navigator.viewOf("Aprender"));
        // This opens the screen through the session rather than the bar, so no bar button is
        // waiting to take the focus back.
        p.session.open("Irregular");
        QVERIFY(p.navigator.viewOf("Irregular"));
        p.navigator.viewOf("Irregular")->parentWidget()->close();
        QTRY_VERIFY(!p.navigator.viewOf("Irregular"));
        // The focus may land on a control inside the remaining view or on its subwindow frame.
        QVERIFY(nouns->isAncestorOf(p.padre->window()->focusWidget()) ||
                nouns->parentWidget()->isAncestorOf(p.padre->window()->focusWidget()));
        QVERIFY(p.messages.isEmpty());
    }

    // Práctica, the door, "&Comenzar", Práctica: one configuration window on show; then the
    // main window closed from its title bar takes every window with it.
    void noWindowOutlivesTheMainWindow() {
        UiProgram p;
        QTRY_VERIFY_WITH_TIMEOUT(p.ready(), 3000);
        QVERIFY(p.press("Practica", "Configurar"));
        // Salir also closes the configuration window that is still open.
        QTest::mouseClick(p.padre->findChild<QToolButton*>("Salir"), Qt::LeftButton);
        QVERIFY(!p.navigator.viewOf("Configurar"));
        QTest::mouseClick(p.navigator.viewOf("Presentacion")->findChild<QPushButton*>("Command1"),
                          Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(p.ready(), 3000);
        ScreenView* configuration = p.press("Practica", "Configurar");
        QVERIFY(configuration);
        QTRY_VERIFY(configuration->isVisible());
        // A second press returns the same view, and the session keeps exactly one "Configurar".
        QCOMPARE(p.press("Practica", "Configurar"), configuration);
        const auto names = p.session.openNames();
        QCOMPARE(std::count(names.begin(), names.end(), std::string("Configurar")), 1);

        p.padre->window()->close();
        QVERIFY(p.session.openNames().empty());
        // One list, read each time: topLevelWidgets() returns a new one at each call.
        auto anyShown = [] {
            const QWidgetList windows = QApplication::topLevelWidgets();
            return std::any_of(windows.begin(), windows.end(),
                               [](QWidget* w) { return w->isVisible(); });
        };
        QTRY_VERIFY(!anyShown());
    }

    // The pediment's inscription is measured in the font the machine gives, at every size.
    void theInscriptionFitsItsFrieze() {
        // The sizes include a frieze only 4 px high and a tall, narrow one. The font must still
        // fit the width and keep a pixel size of at least 1.
        for (const QSizeF frieze :
             {QSizeF(60, 4), QSizeF(400, 25), QSizeF(640, 36), QSizeF(1270, 70), QSizeF(300, 60)}) {
            const QFont font = art::inscriptionFont(frieze);
            QVERIFY(QFontMetricsF(font).horizontalAdvance(art::kInscription) <= frieze.width());
            QVERIFY(font.pixelSize() >= 1);
        }
    }

    // The printer set-up speaks Spanish (Qt's translation and the texts it
    // lacks), and its confirm button does not promise to print.
    void printerSetupInSpanish() {
        // The translator must be installed on the running application before the program builds
        // the printer dialog.
        QVERIFY(installSpanishDialogs(*qobject_cast<QApplication*>(QCoreApplication::instance())));
        UiProgram p;
        QTRY_VERIFY_WITH_TIMEOUT(p.ready(), 3000);
        QStringList texts;
        QString confirm;
        // The hook receives the dialog while it is shown. It gathers label, button and group-box
        // captions plus every tooltip, so an untranslated text anywhere in the dialog is caught.
        p.navigator.setPrinterSetupShown([&](QDialog& dialog) {
            for (QWidget* w : dialog.findChildren<QWidget*>()) {
                if (auto* l = qobject_cast<QLabel*>(w)) texts << l->text();
                if (auto* b = qobject_cast<QAbstractButton*>(w)) texts << b->text();
                if (auto* g = qobject_cast<QGroupBox*>(w)) texts << g->title();
                texts << w->toolTip();
            }
            if (auto* box = dialog.findChild<QDialogButtonBox*>())
                confirm = box->button(QDialogButtonBox::Ok)->text();
            // The rejection is queued on a zero timer, so it runs from the event loop after the
            // hook returns and closes the dialog that the click opened.
            QTimer::singleShot(0, &dialog, &QDialog::reject);
        });
        QTest::mouseClick(p.padre->findChild<QAbstractButton*>("ConfImpr"), Qt::LeftButton);
        QCOMPARE(confirm, QString("&Aceptar"));
        for (const char* english : {"Pages", "Double Sided Printing", "Off", "Long side binding",
                                    "Short side binding", "&Print", "Print range"})
            QVERIFY2(!texts.contains(english), english);
        QVERIFY(texts.contains("Impresión a doble cara"));
        // A prefix check is used because this English hint continues with further text.
        for (const QString& t : texts) QVERIFY2(!t.startsWith("Specify pages"), qPrintable(t));
    }

    void damagedDataFilesAreReportedInSpanish() {
        // The test data folder yields no problem. A missing folder yields a message that names the
        // first file it looks for, quoted.
        QVERIFY(!checkDataFiles(DataPaths{QUIRENDA_TEST_DATA_DIR}).has_value());
        const auto problem = checkDataFiles(DataPaths{"/nonexistent-folder"});
        QVERIFY(problem.has_value());
        QVERIFY(QString::fromStdString(*problem).contains("\"base1.mdb\""));
    }
};

// QTEST_MAIN creates the QApplication and runs each private slot in turn.
QTEST_MAIN(ShellSmokeTest)
#include "shell_smoke_test.moc"
