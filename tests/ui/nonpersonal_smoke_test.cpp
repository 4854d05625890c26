// The non-personal forms screen's wiring with real widgets, offscreen: opened
// from the command bar, a verb typed, the infinitive chosen and its rows
// shown; the verb handed to the personal forms screen and back; the layout
// fits at 1024 wide with each green stem over its red one.
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <map>
#include <string>
#include <utility>

#include "core/common/screen.hpp"
#include "ui/common/screen_view.hpp"
#include "ui/shell/navigator.hpp"
#include "ui/shell/shell_views.hpp"
#include "ui_program.hpp"

using namespace latin;
using namespace latin::ui;
using namespace latin::ui::testing;

class NonPersonalSmokeTest : public QObject {
    Q_OBJECT

    using Program = testing::UiProgram;

  private Q_SLOTS:
    void anInfinitiveIsShownAndTheVerbGoesBothWays() {
        Program p;
        QTRY_VERIFY_WITH_TIMEOUT(p.ready(), 3000);
        p.sizeTo(1366, 768);
        auto* bar = p.padre->findChild<QAbstractButton*>("FormasNom");
        QVERIFY(bar->isEnabled());
        QTest::mouseClick(bar, Qt::LeftButton);
        ScreenView* v = p.navigator.viewOf("NoPersonales");
        QVERIFY(v);
        QVERIFY(!p.padre->findChild<QWidget*>("Salir")->isEnabled());
        type(v, "Text1", "amo");
        type(v, "Text2", "amas");
        QCOMPARE(v->findChild<QLineEdit*>("Text3")->text(), QString("Amare"));
        QTest::keyClick(v->findChild<QLineEdit*>("Text3"), Qt::Key_Return);
        type(v, "Text4", "amavi");
        type(v, "Text5", "amatum");
        QCOMPARE(text(v, "LaForma"), QString("AMA-RE"));
        choose(v, "Futuro");
        choose(v, "Pasiva");
        choose(v, "Infinitivo");
        QCOMPARE(text(v, "TiempoModoVoz"), QString("Infinitivo de futuro pasivo"));
        QCOMPARE(text(v, "LaForma"), QString("AMAT-UM   IRI"));
        QCOMPARE(text(v, "Traduccion"), QString("Haber de ser amado"));
        QVERIFY(shown(v, "Cabecera"));
        // The present stem, on which this form is built, blinks.
        const bool red = shown(v, "TemaPresente");
        QTRY_VERIFY_WITH_TIMEOUT(shown(v, "TemaPresente") != red, 2000);
        p.picture("nopersonales_amo_132");
        QVERIFY(p.messages.isEmpty());

        QTest::mouseClick(v->findChild<QPushButton*>("FormasPersonales"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!p.navigator.viewOf("NoPersonales"), 2000);
        ScreenView* d = p.navigator.viewOf("Descriptivo");
        QVERIFY(d);
        QCOMPARE(d->findChild<QLineEdit*>("Text5")->text(), QString("Amatum"));
        QCOMPARE(text(d, "TemaPerfecto"), QString("AMAV-"));
        QTest::mouseClick(d->findChild<QPushButton*>("FormasNominales"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!p.navigator.viewOf("Descriptivo"), 2000);
        v = p.navigator.viewOf("NoPersonales");
        QVERIFY(v);
        QCOMPARE(v->findChild<QLineEdit*>("Text4")->text(), QString("Amavi"));
        QCOMPARE(text(v, "LaForma"), QString("AMA-RE"));
        QVERIFY(p.messages.isEmpty());

        // Its access keys act at the first press, the command bar's same
        // letters notwithstanding: "&8  Futuro", then "&Nuevo".
        QTest::keyClick(v->findChild<QLineEdit*>("Text1"), Qt::Key_8, Qt::AltModifier);
        QCOMPARE(text(v, "TiempoModoVoz"), QString("Infinitivo de futuro activo"));
        QTest::keyClick(v->findChild<QLineEdit*>("Text1"), Qt::Key_N, Qt::AltModifier);
        QCOMPARE(v->findChild<QLineEdit*>("Text1")->text(), QString(" "));
        QVERIFY(p.navigator.viewOf("NoPersonales"));

        QTest::keyClick(v, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!p.navigator.viewOf("NoPersonales"), 2000);
        QVERIFY(p.padre->findChild<QWidget*>("Salir")->isEnabled());
    }

    // Each access key acts on this screen at the first press, before the
    // command bar's same letters. "&Flexión" and "&Formas Personales" share
    // F: while a participle or gerundive is shown the first press declines
    // it (the pupil means the form on the screen) and the next one goes on
    // to "&Formas Personales"; otherwise F is "&Formas Personales".
    void accessKeysActOnTheScreenFirst() {
        Program p;
        QTRY_VERIFY_WITH_TIMEOUT(p.ready(), 3000);
        ScreenView* v = enterAmo(p, "FormasNom", "NoPersonales");
        checkAccessKeys(v, "Text5",
                        {{'1', "Infinitivo"},
                         {'7', "Perfecto"},
                         {'8', "Futuro"},
                         {'6', "Presente"},
                         {'P', "Pasiva"},
                         {'A', "Activa"},
                         {'2', "Gerundio"},
                         {'3', "Supino"},
                         {'5', "Gerundivo"},
                         {'4', "Participio"},
                         {'F', "DeclinAr"},
                         {'E', "Command2"},
                         {'N', "OtroVerbo"},
                         {'C', "Finalizar"}});
        QVERIFY(!p.navigator.viewOf("NoPersonales"));
        QVERIFY(!p.navigator.viewOf("Descriptivo") && !p.navigator.viewOf("Aprend2"));

        Program q;
        QTRY_VERIFY_WITH_TIMEOUT(q.ready(), 3000);
        v = enterAmo(q, "FormasNom", "NoPersonales");
        choose(v, "Participio");
        QCOMPARE(pressAccessKey(v->findChild<QWidget*>("DeclinAr"), 'F'),
                 QString("FormasPersonales"));
        choose(v, "Infinitivo");
        QCOMPARE(pressAccessKey(v->findChild<QWidget*>("Text5"), 'F'), QString("FormasPersonales"));
        QTRY_VERIFY_WITH_TIMEOUT(q.navigator.viewOf("Descriptivo"), 2000);
    }

    // Every control lies wholly inside the screen at 1024 x 768, the green
    // stems cover the red ones, and controls that come and go keep their
    // places.
    void fitsAt1024() {
        Program p;
        QTRY_VERIFY_WITH_TIMEOUT(p.ready(), 3000);
        p.sizeTo(1024, 768);
        QTest::mouseClick(p.padre->findChild<QAbstractButton*>("FormasNom"), Qt::LeftButton);
        ScreenView* v = p.navigator.viewOf("NoPersonales");
        QVERIFY(v);
        // The child window reaches its maximised size in a few steps: the
        // places are measured once it keeps its size.
        QSize size;
        for (int i = 0; i < 20 && size != v->size(); ++i) {
            size = v->size();
            QTest::qWait(100);
        }
        const char* comeAndGo[] = {"OtroVerbo",     "FormasPersonales", "InformaClase",
                                   "InformaTiempo", "InformaBloqueo",   "DeclinAr",
                                   "Cabecera",      "LaForma1",         "Text5"};
        std::map<std::string, QRect> before;
        for (const char* name : comeAndGo) before[name] = v->findChild<QWidget*>(name)->geometry();
        type(v, "Text1", "hortor");
        type(v, "Text2", "hortaris");
        QTest::keyClick(v->findChild<QLineEdit*>("Text3"), Qt::Key_Return);
        type(v, "Text4", "hortatus sum");
        choose(v, "Perfecto");
        QTest::qWait(50);
        QVERIFY(shown(v, "InformaBloqueo"));
        QVERIFY(!shown(v, "Text5"));
        QVERIFY(!shown(v, "Label5"));
        for (const char* name : comeAndGo)
            QVERIFY2(v->findChild<QWidget*>(name)->geometry().topLeft() == before[name].topLeft(),
                     name);
        for (const char* name :
             {"Finalizar", "OtroVerbo", "FormasPersonales", "Frame8", "VocalT", "FrameVoz",
              "Pasiva", "InformaBloqueo", "InformaClase", "InformaTiempo", "Gerundivo",
              "Conjugacion", "LaForma3", "Traduccion", "DeclinAr", "Declinacion"}) {
            QWidget* w = v->findChild<QWidget*>(name);
            QVERIFY2(w, name);
            const QRect r(w->mapTo(v, QPoint(0, 0)), w->size());
            QVERIFY2(v->rect().contains(r), name);
        }
        QCOMPARE(text(v, "LaForma1"), QString("HORTAT-UM   ESSE (Fuisse)"));
        const QStringList cut = cutLabels(v);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; ")));
        checkStemsAndExplanations(v, {{"InformaClase", "FrameModo"},
                                      {"InformaTiempo", "FrameTiempo"},
                                      {"InformaBloqueo", "FrameVoz"}});
        p.picture("nopersonales_1024");
    }
};

QTEST_MAIN(NonPersonalSmokeTest)
#include "nonpersonal_smoke_test.moc"
