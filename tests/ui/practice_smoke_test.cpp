// The translation exercise's wiring with real widgets, offscreen: the
// configuration window starts the exercise, a level and an answer reach the
// presenter, the verdict blinks, the tallies and gauges follow, and
// "Finalizar" closes both windows.
#include <QAbstractButton>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

#include "core/common/screen.hpp"
#include "ui/common/screen_view.hpp"
#include "ui/shell/navigator.hpp"
#include "ui/shell/shell_views.hpp"
#include "ui_program.hpp"

using namespace latin;
using namespace latin::ui;
using namespace latin::ui::testing;

class PracticeSmokeTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void configureAnswerAndEnd() {
        UiProgram p;
        QTRY_VERIFY_WITH_TIMEOUT(p.ready(), 3000);
        p.sizeTo(1024, 768);
        ScreenView* c = p.press("Practica", "Configurar");
        QVERIFY(c);
        QVERIFY(c->isVisible());
        choose(c, "Parcial");
        choose(c, "C1");
        choose(c, "M1");
        choose(c, "T1");
        choose(c, "V1");
        p.picture("configurar");
        QTest::mouseClick(c->findChild<QPushButton*>("Command3"), Qt::LeftButton);
        ScreenView* v = p.navigator.viewOf("Practicar");
        QVERIFY(v);
        QVERIFY(p.messages.isEmpty());
        QVERIFY(!p.padre->findChild<QWidget*>("Salir")->isEnabled());
        QVERIFY(!text(v, "Label2").isEmpty());
        QVERIFY(text(v, "Label8").startsWith("Se han seleccionado "));

        // No level: the answer is refused.
        choose(v, "Option4");
        QCOMPARE(p.messages.size(), 1);
        QVERIFY(!v->findChild<QRadioButton*>("Option4")->isChecked());

        choose(v, "Nivel2");
        QVERIFY(!v->findChild<QRadioButton*>("Nivel1")->isEnabled());
        choose(v, "Option4");
        QCOMPARE(text(v, "Mensaje"), QString("¡ERA FÁCIL!"));
        QVERIFY(shown(v, "numero"));
        QCOMPARE(text(v, "nada"), QString("1"));
        QCOMPARE(text(v, "base3"), QString("100%"));
        QCOMPARE(v->findChild<QProgressBar*>("Gauge3")->value(), 100);
        QCOMPARE(text(v, "Nota"), QString("0"));
        // The verdict blinks.
        const bool lit = v->findChild<QLabel*>("Mensaje")->isEnabled();
        QTRY_VERIFY_WITH_TIMEOUT(v->findChild<QLabel*>("Mensaje")->isEnabled() != lit, 2000);
        p.picture("practicar");
        for (const char* name :
             {"Frame1", "Respuestas", "Frame3", "Aciertos", "Fallos", "Frame2", "Frame4", "Frame5",
              "Frame6", "Frame7", "Siguiente", "Finalizar"}) {
            QWidget* w = v->findChild<QWidget*>(name);
            QVERIFY2(w, name);
            const QRect r(w->mapTo(v, QPoint(0, 0)), w->size());
            QVERIFY2(v->rect().contains(r), name);
        }

        QTest::mouseClick(v->findChild<QPushButton*>("Siguiente"), Qt::LeftButton);
        QVERIFY(!shown(v, "numero"));
        QVERIFY(!v->findChild<QPushButton*>("Finalizar")->isEnabled());
        choose(v, "Option1");
        QCOMPARE(text(v, "NumeroPreguntas"), QString("2"));
        QTest::mouseClick(v->findChild<QPushButton*>("Finalizar"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!p.navigator.viewOf("Practicar"), 2000);
        QVERIFY(!p.navigator.viewOf("Configurar"));
        QVERIFY(p.padre->findChild<QWidget*>("Salir")->isEnabled());
    }

    // The configuration by keyboard alone: access keys, one Tab stop per
    // group, arrows within a group, Enter starts; the window then steps aside
    // for the exercise, and the command bar brings it back.
    void configuresByKeyboard() {
        UiProgram p;
        QTRY_VERIFY_WITH_TIMEOUT(p.ready(), 3000);
        p.sizeTo(1024, 768);
        ScreenView* c = p.press("Practica", "Configurar");
        QVERIFY(c);
        c->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(c));
        checkAccessKeys(
            c, "Command3",
            {{'T', "Total"}, {'P', "Parcial"}, {'V', "C1"}, {'M', "M1"}, {'I', "T1"}, {'O', "V1"}});
        QVERIFY(c->findChild<QRadioButton*>("Parcial")->isChecked());
        // Alt+V reaches the verbs' group; Down chooses the next one once one is chosen.
        QCOMPARE(pressAccessKey(c->findChild<QWidget*>("Command3"), 'V'), QString("C1"));
        QTest::keyClick(c->focusWidget(), Qt::Key_Space);
        QVERIFY(c->findChild<QRadioButton*>("C1")->isChecked());
        QTest::keyClick(c->focusWidget(), Qt::Key_Down);
        QTRY_VERIFY(c->findChild<QRadioButton*>("C2")->isChecked());
        QVERIFY(!c->findChild<QRadioButton*>("C1")->isChecked());
        // Tab visits each group once.
        QStringList stops;
        QWidget* start = c->focusWidget();
        for (int i = 0; i < 12; ++i) {
            QTest::keyClick(c->focusWidget(), Qt::Key_Tab);
            if (c->focusWidget() == start) break;
            stops << c->focusWidget()->objectName();
        }
        QCOMPARE(stops.size(), 5);  // the global choice, moods, tenses, voices, the start button
        for (const char* group : {"Total|Parcial", "M", "T", "V", "Command3"})
            QVERIFY2(stops.filter(QRegularExpression(QString("^(%1)").arg(group))).size() == 1,
                     qPrintable(stops.join(' ')));
        // Enter starts the exercise, whose window this one no longer covers.
        QTest::keyClick(c->focusWidget(), Qt::Key_Return);
        QVERIFY(p.messages.isEmpty());
        QVERIFY(p.navigator.viewOf("Practicar"));
        QTRY_VERIFY(c->isMinimized() || !c->isVisible());
        p.press("Practica", "Configurar");
        QTRY_VERIFY(!c->isMinimized() && c->isVisible());
        QVERIFY(p.navigator.viewOf("Practicar"));
    }

    // The answers' access keys "&1" to "&4" act at the first press: before
    // a level is chosen each is refused with a message and stays free.
    void answersByAccessKey() {
        UiProgram p;
        QTRY_VERIFY_WITH_TIMEOUT(p.ready(), 3000);
        ScreenView* c = p.press("Practica", "Configurar");
        choose(c, "Total");
        QTest::mouseClick(c->findChild<QPushButton*>("Command3"), Qt::LeftButton);
        ScreenView* v = p.navigator.viewOf("Practicar");
        QVERIFY(v);
        checkAccessKeys(v, "Siguiente",
                        {{'1', "Option1"}, {'2', "Option2"}, {'3', "Option3"}, {'4', "Option4"}});
        QCOMPARE(p.messages.size(), 4);
        choose(v, "Nivel1");
        QCOMPARE(pressAccessKey(v->findChild<QWidget*>("Siguiente"), '4'), QString("Option4"));
        QVERIFY(v->findChild<QRadioButton*>("Option4")->isChecked());
        QCOMPARE(text(v, "nada"), QString("1"));
    }
};

QTEST_MAIN(PracticeSmokeTest)
#include "practice_smoke_test.moc"
