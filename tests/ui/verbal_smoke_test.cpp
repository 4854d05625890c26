// The personal forms screen's wiring with real widgets, offscreen: typing and
// Enter reach the presenter, a choice makes the forms appear through the
// automatic timer, "Cons&ultar" asks in manual mode, and the stem blinks.
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <utility>
#include <vector>

#include "core/common/screen.hpp"
#include "core/shell/screen_registry.hpp"
#include "core/shell/session.hpp"
#include "ui/common/screen_view.hpp"
#include "ui/shell/navigator.hpp"
#include "ui/shell/shell_views.hpp"
#include "ui_program.hpp"

using namespace latin;
using namespace latin::ui;
using namespace latin::ui::testing;

class VerbalSmokeTest : public QObject {
    Q_OBJECT

    using Program = testing::UiProgram;

  private Q_SLOTS:
    void aVerbIsConjugated() {
        Program p;
        QTRY_VERIFY_WITH_TIMEOUT(p.ready(), 3000);
        p.sizeTo(1366, 768);
        QTest::mouseClick(p.padre->findChild<QAbstractButton*>("Conjuga"), Qt::LeftButton);
        ScreenView* v = p.navigator.viewOf("Descriptivo");
        QVERIFY(v);
        QVERIFY(!p.padre->findChild<QWidget*>("Salir")->isEnabled());
        type(v, "Text1", "amo");
        type(v, "Text2", "amas");
        QCOMPARE(v->findChild<QLineEdit*>("Text3")->text(), QString("Amare"));
        QTest::keyClick(v->findChild<QLineEdit*>("Text3"), Qt::Key_Return);
        type(v, "Text4", "amavi");
        type(v, "Text5", "amatum");
        QCOMPARE(text(v, "TemaSupino"), QString("AMAT-"));
        // Presente, Indicativo and Activa are chosen; the automatic timer asks,
        // even while the stem blinks on the other timer.
        QTRY_COMPARE_WITH_TIMEOUT(text(v, "PrimeraS"), QString("AM--O"), 1500);
        // "Cons&ultar", shown while the timer blinks it or in manual mode,
        // asks at once.
        QTest::mouseClick(v->findChild<QPushButton*>("Auto"), Qt::LeftButton);
        QVERIFY(shown(v, "Actualizar"));
        choose(v, "Imperfecto");
        QTest::mouseClick(v->findChild<QPushButton*>("Actualizar"), Qt::LeftButton);
        QCOMPARE(text(v, "PrimeraS"), QString("AMA-BA-M"));
        QCOMPARE(text(v, "Traduccion"), QString("Amaba"));
        // The stem in use blinks.
        const bool red = shown(v, "TemaPresente");
        QTRY_VERIFY_WITH_TIMEOUT(shown(v, "TemaPresente") != red, 2000);
        p.picture("descriptivo_amo");

        // Manual mode: the choice waits for "Cons&ultar".
        choose(v, "Pasiva");
        choose(v, "PreteritoPerfecto");
        QCOMPARE(text(v, "PrimeraS"), QString("AMA-BA-M"));
        QTest::mouseClick(v->findChild<QPushButton*>("Actualizar"), Qt::LeftButton);
        QCOMPARE(text(v, "PrimeraS"), QString("AMAT-US, -A         SUM"));
        p.picture("descriptivo_amo_421");
        QVERIFY(p.messages.isEmpty());

        QTest::keyClick(v, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!p.navigator.viewOf("Descriptivo"), 2000);
        QVERIFY(p.padre->findChild<QWidget*>("Salir")->isEnabled());
    }

    // Each access key acts on this screen at the first press, before the
    // command bar's "Formas &Personales", "Formas &Nominales" and
    // "PRONOMBR&ES": no letter is shared among the screen's own captions.
    void personalFormsAccessKeys() {
        Program p;
        QTRY_VERIFY_WITH_TIMEOUT(p.ready(), 3000);
        ScreenView* v = enterAmo(p, "Conjuga", "Descriptivo");
        checkAccessKeys(v, "Text5",
                        {{'2', "Imperfecto"},
                         {'3', "Futuro"},
                         {'4', "PreteritoPerfecto"},
                         {'5', "Preteritopluscuamperfecto"},
                         {'6', "FuturoPerfecto"},
                         {'1', "Presente"},
                         {'8', "Subjuntivo"},
                         {'9', "Imperativo"},
                         {'7', "Indicativo"},
                         {'P', "Pasiva"},
                         {'A', "Activa"},
                         {'T', "Perifrastica"},
                         {'M', "Auto"},
                         {'U', "Actualizar"},
                         {'E', "Command2"},
                         {'N', "OtroVerbo"},
                         {'C', "Finalizar"}},
                        "F");
        QVERIFY(!p.navigator.viewOf("Descriptivo"));

        Program q;
        QTRY_VERIFY_WITH_TIMEOUT(q.ready(), 3000);
        v = enterAmo(q, "Conjuga", "Descriptivo");
        QCOMPARE(pressAccessKey(v->findChild<QWidget*>("Text5"), 'F'), QString("FormasNominales"));
        QTRY_VERIFY_WITH_TIMEOUT(q.navigator.viewOf("NoPersonales"), 2000);
    }

    // The letter of a locked option (" &Pasiva" while sum is typed) does nothing: it does
    // not reach the command bar's "VERBOS  (Formas &Personales)", which would open the
    // screen afresh and lose the verb.
    void aLockedOptionsLetterKeepsTheScreen() {
        Program p;
        QTRY_VERIFY_WITH_TIMEOUT(p.ready(), 3000);
        ScreenView* v = p.press("Conjuga", "Descriptivo");
        QVERIFY(v);
        type(v, "Text1", "sum");
        QTest::keyClick(v->findChild<QLineEdit*>("Text1"), Qt::Key_Return);
        QTRY_VERIFY(!v->findChild<QWidget*>("Pasiva")->isEnabled());
        pressAccessKey(v->findChild<QWidget*>("Text2"), 'P');
        QCoreApplication::processEvents();
        QCOMPARE(p.navigator.viewOf("Descriptivo"), v);
        QCOMPARE(v->findChild<QLineEdit*>("Text1")->text(), QString("Sum"));
    }

    // Every shown control lies wholly inside the screen, and each green stem
    // covers its red one exactly, on the smallest screen the program expects.
    void personalFormsFitAt1024() {
        Program p;
        QTRY_VERIFY_WITH_TIMEOUT(p.ready(), 3000);
        p.sizeTo(1024, 768);
        QTest::mouseClick(p.padre->findChild<QAbstractButton*>("Conjuga"), Qt::LeftButton);
        ScreenView* v = p.navigator.viewOf("Descriptivo");
        QVERIFY(v);
        type(v, "Text1", "hortor");
        type(v, "Text2", "hortaris");
        QTest::keyClick(v->findChild<QLineEdit*>("Text3"), Qt::Key_Return);
        type(v, "Text4", "hortatus sum");
        QTest::mouseClick(v->findChild<QPushButton*>("Auto"), Qt::LeftButton);
        QTest::qWait(50);
        for (const char* name :
             {"Finalizar", "OtroVerbo", "FormasNominales", "Perifrastica", "Frame2", "Frame8",
              "VocalT", "FrameVoz", "Pasiva", "InformaBloqueo", "Actualizar", "Auto", "Text5",
              "Conjugacion", "TerceraP", "Traduccion"}) {
            QWidget* w = v->findChild<QWidget*>(name);
            QVERIFY2(w, name);
            const QRect r(w->mapTo(v, QPoint(0, 0)), w->size());
            QVERIFY2(v->rect().contains(r), name);
        }
        const QStringList cut = cutLabels(v);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; ")));
        checkStemsAndExplanations(v, {{"InformaTiempo", "FrameTiempo"},
                                      {"InformaModo", "FrameModo"},
                                      {"InformaBloqueo", "FrameVoz"}});
        // The supine's caption gone with its box.
        QVERIFY(!shown(v, "Label5"));
        p.picture("descriptivo_1024");
    }

    void irregularScreens() {
        Program p;
        QTRY_VERIFY_WITH_TIMEOUT(p.ready(), 3000);
        p.sizeTo(1024, 768);
        auto* button = p.padre->findChild<QAbstractButton*>("irregulares");
        QTest::mouseClick(button, Qt::LeftButton);
        QTest::mouseClick(button, Qt::LeftButton);
        std::vector<Screen*> open;
        for (Screen* s : p.session.screens())
            if (s->name() == "Irregular") open.push_back(s);
        QCOMPARE(open.size(), std::size_t{2});
        QVERIFY(!p.padre->findChild<QWidget*>("Salir")->isEnabled());

        // A choice, then a verb, makes its forms appear.
        ScreenView* v = p.navigator.viewOf(*open[1]);
        QVERIFY(v);
        choose(v, "Option4");
        QTest::mouseClick(v->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        QCOMPARE(text(v, "Label2"), QString("FU-I"));
        QCOMPARE(text(v, "Label7"), QString("FU-ERUNT  (-ERE)"));
        QCOMPARE(text(v, "Label1"), QString("Pretérito perfecto de indicativo activo"));
        QStringList cut = cutLabels(v);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; ")));
        p.picture("irregular_sum_411");
        // The other screen keeps its own choice.
        ScreenView* first = p.navigator.viewOf(*open[0]);
        QTest::mouseClick(first->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        QCOMPARE(text(first, "Label2"), QString("SUM"));
        QVERIFY(p.messages.isEmpty());

        QTest::mouseClick(first->findChild<QPushButton*>("Command9"), Qt::LeftButton);
        auto irregulars = [&p] {
            int n = 0;
            for (Screen* s : p.session.screens()) n += s->name() == "Irregular";
            return n;
        };
        QTRY_COMPARE_WITH_TIMEOUT(irregulars(), 1, 2000);
        QVERIFY(!p.padre->findChild<QWidget*>("Salir")->isEnabled());
        QTest::mouseClick(v->findChild<QPushButton*>("Command9"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(irregulars(), 0, 2000);
        QVERIFY(p.padre->findChild<QWidget*>("Salir")->isEnabled());
    }

    // Each access key acts on the irregular verbs screen at the first press:
    // "&Eo", "E&do" and " &Pasiva" before the command bar's "PRONOMBR&ES",
    // "PRONOMBR&ES" and "Formas &Personales", "Fe&ro" before "P&ráctica";
    // "&Malo" comes before "Possu&m", whose caption does not begin with the letter.
    void irregularAccessKeys() {
        Program p;
        QTRY_VERIFY_WITH_TIMEOUT(p.ready(), 3000);
        ScreenView* v = p.press("irregulares", "Irregular");
        QVERIFY(v);
        checkAccessKeys(
            v, "Command1",
            {{'2', "Option2"},  {'3', "Option3"},  {'4', "Option4"},   {'5', "Option5"},
             {'6', "Option6"},  {'1', "Option1"},  {'8', "Option10"},  {'9', "Option11"},
             {'7', "Option9"},  {'P', "Option8"},  {'A', "Option7"},   {'S', "Command1"},
             {'M', "Command7"}, {'O', "Command8"}, {'V', "Command5"},  {'N', "Command6"},
             {'E', "Command3"}, {'F', "Command4"}, {'D', "Command10"}, {'R', "Command11"}});
        QVERIFY(!p.navigator.viewOf("Configurar") && !p.navigator.viewOf("Aprend2"));
        // Alt+M again on "&Malo" goes on to "Possu&m", as the focus only.
        QCOMPARE(pressAccessKey(v->findChild<QWidget*>("Command7"), 'M'), QString("Command2"));
    }
};

QTEST_MAIN(VerbalSmokeTest)
#include "verbal_smoke_test.moc"
