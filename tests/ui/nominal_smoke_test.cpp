// The nominal screens' wiring with real widgets, offscreen: typing and Enter
// reach the presenter, the layout timer switches the columns, the stem label
// blinks, and a pronoun word hands over to the pronoun screen.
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
#include "ui_program.hpp"

using namespace latin;
using namespace latin::ui;
using namespace latin::ui::testing;

class NominalSmokeTest : public QObject {
    Q_OBJECT

    using Program = testing::UiProgram;

  private Q_SLOTS:
    void typingDeclinesAndTheTimersSwitchAndBlink() {
        Program p;
        QTRY_VERIFY_WITH_TIMEOUT(p.ready(), 3000);
        p.sizeTo(1366, 768);
        ScreenView* v = p.press("Command1", "Aprender");
        QVERIFY(v);
        type(v, "Text1", "rosa");
        type(v, "Text2", "rosae");
        QCOMPARE(text(v, "GenitivoPlural"), QString("Ros-a-rum"));
        QCOMPARE(text(v, "Parte"), QString("ROSA-"));
        QVERIFY(shown(v, "InformaGenero"));
        // The red and the green stem labels blink in place of each other in
        // the same bold 9.75-point type as the lexeme caption above them.
        for (const char* stemLabel : {"Parte", "Verde"}) {
            const QFont font = v->findChild<QLabel*>(stemLabel)->font();
            QCOMPARE(font.pointSizeF(), 9.75);
            QVERIFY(font.bold());
        }
        QVERIFY(!shown(v, "traduccion1"));
        QTRY_VERIFY_WITH_TIMEOUT(shown(v, "traduccion1"), 2000);  // the layout timer
        QVERIFY(!shown(v, "NominativoFS"));
        const bool red = shown(v, "Parte");
        QTRY_VERIFY_WITH_TIMEOUT(shown(v, "Parte") != red, 2000);  // the blink timer
        QVERIFY(shown(v, "Parte") != shown(v, "Verde"));
        p.picture("aprender_rosa");

        QTest::mouseClick(v->findChild<QPushButton*>("Nuevo"), Qt::LeftButton);
        type(v, "Text1", "bonus");
        type(v, "Text2", "bona");
        QCOMPARE(v->findChild<QLineEdit*>("Text3")->text(), QString("Bonum"));
        QTRY_VERIFY_WITH_TIMEOUT(shown(v, "NominativoFS"), 2000);
        QVERIFY(!shown(v, "traduccion1"));
        QVERIFY(v->findChild<QRadioButton*>("Positivo")->isChecked());
        p.picture("aprender_bonus");

        auto* comparativo = v->findChild<QRadioButton*>("Comparativo");
        QCOMPARE(comparativo->text(), QString("&Comparativo de superioridad"));
        QVERIFY(!shown(v, "EstructuraC"));
        QTest::mouseClick(comparativo, Qt::LeftButton, {}, QPoint(8, comparativo->height() / 2));
        QVERIFY(shown(v, "EstructuraC"));
        QVERIFY(!shown(v, "EstructuraP"));
        QCOMPARE(text(v, "NominativoNS"), QString("Mel-ius"));
        QCOMPARE(text(v, "Parte2"), QString("Lexema + Morf.:     MELIOR-"));
        p.picture("aprender_bonus_comparativo");
        QVERIFY(p.messages.isEmpty());
    }

    void accessKeysActOnTheScreenBeforeTheCommandBar() {
        Program p;
        QTRY_VERIFY_WITH_TIMEOUT(p.ready(), 3000);
        ScreenView* v = p.press("Command1", "Aprender");
        type(v, "Text1", "bonus");
        type(v, "Text2", "bona");
        QTRY_VERIFY_WITH_TIMEOUT(shown(v, "NominativoFS"), 2000);
        // "&Positivo" is pressed, not the command bar's "Formas &Personales";
        // "&Comparativo" comes before "&Cerrar" while the degrees are shown,
        // and "&Cerrar" is the screen's once they are gone.
        checkAccessKeys(v, "Text1",
                        {{'P', "Positivo"},
                         {'C', "Comparativo"},
                         {'S', "Superlativo"},
                         {'P', "Positivo"},
                         {'E', "Command5"},
                         {'G', "Command4"},
                         {'O', "Nuevo"},
                         {'C', "Cerrar"}});
        QVERIFY(!p.navigator.viewOf("Aprender"));

        // A letter the screen does not use is the command bar's.
        Program q;
        QTRY_VERIFY_WITH_TIMEOUT(q.ready(), 3000);
        v = q.press("Command1", "Aprender");
        auto* text1 = v->findChild<QLineEdit*>("Text1");
        pressAccessKey(text1, 'X');  // nothing takes it, and it is not typed
        QCOMPARE(text1->text(), QString());
        QCOMPARE(pressAccessKey(text1, 'I'), QString("irregulares"));
    }

    // Each access key of the pronoun screen acts on it at the first press:
    // "Demostrativo (&Is)", "Ill&e", "I&dem" and "I&pse" before the command
    // bar's "VERBOS &IRREGULARES", "PRONOMBR&ES", "A&DJ." and "Formas
    // &Personales". No letter is shared among the screen's own captions.
    void pronounAccessKeys() {
        Program p;
        QTRY_VERIFY_WITH_TIMEOUT(p.ready(), 3000);
        ScreenView* v = p.press("Command2", "Aprend2");
        QVERIFY(v);
        checkAccessKeys(v, "Text1",
                        {{'2', "Persona2"},
                         {'3', "Reflexivo"},
                         {'H', "DemoHic"},
                         {'S', "DemoIste"},
                         {'E', "DemoIlle"},
                         {'I', "DemoIs"},
                         {'D', "DemoIdem"},
                         {'P', "DemoIpse"},
                         {'4', "Relativo"},
                         {'5', "IndeQuis"},
                         {'6', "IndeAliquis"},
                         {'1', "Persona1"},
                         {'C', "Command1"}},
                        "O");
        QVERIFY(!p.navigator.viewOf("Aprend2"));
        QVERIFY(!p.navigator.viewOf("Aprender") && !p.navigator.viewOf("Descriptivo"));

        Program q;
        QTRY_VERIFY_WITH_TIMEOUT(q.ready(), 3000);
        v = q.press("Command2", "Aprend2");
        QCOMPARE(pressAccessKey(v->findChild<QWidget*>("Text1"), 'O'), QString("Nuevo"));
    }

    // The longest forms are whole at 1024 x 768: every shown label holds its
    // text, each cell's column as wide as its form needs. Choosing a degree
    // does not move the tables, and a 500-letter word widens nothing.
    void longestFormsAreWholeAt1024() {
        Program p;
        QTRY_VERIFY_WITH_TIMEOUT(p.ready(), 3000);
        p.sizeTo(1024, 768);
        ScreenView* v = p.press("Command1", "Aprender");
        settle(v);
        QWidget* singular = v->findChild<QWidget*>("FormasDeSingular");
        // The screen lays its tables out on a timer after the analysis; on a
        // busy machine that takes longer than its interval, so wait for the
        // timer to have run and the tables to stand still.
        auto laidOut = [&] {
            QTRY_VERIFY_WITH_TIMEOUT(!v->screen().form()["Timer1"].enabled, 10000);
            QRect last;
            for (int i = 0; i < 40 && singular->geometry() != last; ++i) {
                last = singular->geometry();
                QTest::qWait(100);
            }
        };
        auto enter = [&](const QString& a, const QString& b, const QString& c = {}) {
            QTest::mouseClick(v->findChild<QPushButton*>("Nuevo"), Qt::LeftButton);
            type(v, "Text1", a);
            type(v, "Text2", b);
            if (!c.isEmpty()) type(v, "Text3", c);
            laidOut();
        };
        struct Case {
            const char* words[3];
            const char* degree;
            const char* cell;
            const char* form;
        };
        const Case cases[] = {
            {{"agricola", "agricolae", ""}, nullptr, "GenitivoPlural", "Agricol-a-rum(- -um)"},
            {{"domus", "domus", ""}, nullptr, "GenitivoPlural", "Dom-u-um (-o-rum)"},
            {{"benevolus", "benevola", "benevolum"},
             "Superlativo",
             "GenitivoNP",
             "Benevol-ent-issim-orum"},
            {{"benevolus", "benevola", "benevolum"},
             "Comparativo",
             "GenitivoFP",
             "Benevol-ent-ior-um"},
        };
        for (const Case& c : cases) {
            enter(c.words[0], c.words[1], c.words[2]);
            QRect tables = singular->geometry();
            if (c.degree) {
                choose(v, c.degree);
                laidOut();
                QCOMPARE(singular->geometry(), tables);
            }
            QCOMPARE(text(v, c.cell), QString(c.form));
            const QStringList cut = cutLabels(v);
            QVERIFY2(cut.isEmpty(), qPrintable(c.words[0] + (": " + cut.join("; "))));
            p.picture(QString("aprender_1024_") + c.words[0] + (c.degree ? c.degree : ""));
        }

        const QSize frame = v->findChild<QWidget*>("Frame3")->size();
        const QSize box = v->findChild<QWidget*>("Text1")->size();
        const QString longWord = QString("a").repeated(497) + "tus";
        enter(longWord, "longa", "longum");
        QCOMPARE(v->findChild<QWidget*>("Frame3")->size(), frame);
        QCOMPARE(v->findChild<QWidget*>("Text1")->size(), box);
        QVERIFY(v->width() <= 1024);
    }

    void aPronounWordOpensThePronounScreen() {
        Program p;
        QTRY_VERIFY_WITH_TIMEOUT(p.ready(), 3000);
        p.sizeTo(1024, 768);
        ScreenView* v = p.press("Command1", "Aprender");
        type(v, "Text1", "vos");
        ScreenView* pronouns = p.navigator.viewOf("Aprend2");
        QVERIFY(pronouns);
        QVERIFY(!p.navigator.viewOf("Aprender"));

        // A letter the screen does not use is the command bar's.
        Program q;
        QTRY_VERIFY_WITH_TIMEOUT(q.ready(), 3000);
        v = q.press("Command1", "Aprender");
        auto* text1 = v->findChild<QLineEdit*>("Text1");
        pressAccessKey(text1, 'X');  // nothing takes it, and it is not typed
        QCOMPARE(text1->text(), QString());
        QCOMPARE(pressAccessKey(text1, 'I'), QString("irregulares"));
        QVERIFY(pronouns->findChild<QRadioButton*>("Persona2")->isChecked());
        QCOMPARE(pronouns->findChild<QLineEdit*>("Text1")->text(), QString("Tu"));
        QVERIFY(shown(pronouns, "traduccion1"));

        QTest::mouseClick(pronouns->findChild<QRadioButton*>("DemoHic"), Qt::LeftButton);
        QCOMPARE(text(pronouns, "AcusativoFS"), QString("Hanc"));
        QVERIFY(shown(pronouns, "NominativoNP"));
        QVERIFY(!shown(pronouns, "traduccion1"));
        settle(pronouns);
        const QStringList cut = cutLabels(pronouns);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; ")));
        p.picture("aprend2_hic");
    }
};

QTEST_MAIN(NominalSmokeTest)
#include "nominal_smoke_test.moc"
