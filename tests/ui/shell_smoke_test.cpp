// The shell's wiring with real widgets, offscreen: welcome screen, loading
// message, main window, the exit button and the status strip.
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "core/shell/screen_registry.hpp"
#include "core/shell/session.hpp"
#include "ui/common/screen_view.hpp"
#include "ui/shell/app.hpp"
#include "ui/shell/navigator.hpp"
#include "ui/shell/shell_views.hpp"

using namespace latin;
using namespace latin::ui;

class ShellSmokeTest : public QObject {
    Q_OBJECT

    static void moveOver(QWidget* w) {
        QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    }

  private Q_SLOTS:
    void startReachesTheMainWindowAndSalirGoesBack() {
        Session session(DataPaths{QUIRENDA_TEST_DATA_DIR});
        registerWorkingScreens(session);
        Navigator navigator(session);
        QStringList messages;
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

        QVERIFY(navigator.viewOf("Mensaje"));
        QVERIFY(!session.find("Presentacion"));
        QTRY_VERIFY_WITH_TIMEOUT(navigator.viewOf("Padre") != nullptr, 3000);
        QVERIFY(!session.find("Mensaje"));
        auto* padre = static_cast<PadreView*>(navigator.viewOf("Padre"));
        QTRY_VERIFY(padre->isVisible());

        // Hints: written over a button, kept over the panel, cleared over the workspace.
        moveOver(padre->findChild<QToolButton*>("ConfImpr"));
        QCOMPARE(
            padre->statusStrip()->text(),
            QString("Activa este botón para configurar tu impresora (color / escala de grises)."));
        moveOver(padre->findChild<QWidget*>("Picture1"));
        QVERIFY(!padre->statusStrip()->text().isEmpty());
        moveOver(padre->workspace()->viewport());
        QVERIFY(padre->statusStrip()->text().isEmpty());

        QTest::mouseClick(padre->findChild<QToolButton*>("Salir"), Qt::LeftButton);
        QVERIFY(!session.find("Padre"));
        QVERIFY(navigator.viewOf("Presentacion"));
        QVERIFY(messages.isEmpty());
    }

    void damagedDataFilesAreReportedInSpanish() {
        QVERIFY(!checkDataFiles(DataPaths{QUIRENDA_TEST_DATA_DIR}).has_value());
        const auto problem = checkDataFiles(DataPaths{"/nonexistent-folder"});
        QVERIFY(problem.has_value());
        QVERIFY(QString::fromStdString(*problem).contains("\"base1.mdb\""));
    }
};

QTEST_MAIN(ShellSmokeTest)
#include "shell_smoke_test.moc"
