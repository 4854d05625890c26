// The help windows with real widgets, offscreen: a help area of the noun
// screen opens its dialog with the pupil's word, a link stacks another dialog,
// "&Imprimir" prints the dialog to a PDF file, and the program help shows its
// topics.
#include <QAbstractButton>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "core/help/help_screens.hpp"
#include "ui_program.hpp"

using namespace latin;
using namespace latin::ui;
using namespace latin::ui::testing;

class HelpSmokeTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void aHelpAreaOpensItsDialogWithTheWordAndItsLinksStack() {
        UiProgram p;
        QTRY_VERIFY_WITH_TIMEOUT(p.ready(), 3000);
        p.sizeTo(1024, 768);
        ScreenView* v = p.press("Command1", "Aprender");
        QVERIFY(v);
        type(v, "Text1", "rosa");
        type(v, "Text2", "rosae");
        QTest::mouseClick(v->findChild<QLabel*>("comun"), Qt::LeftButton);
        ScreenView* d = p.navigator.viewOf("AyudcarD");
        QVERIFY(d);
        QVERIFY(d->isVisible());
        QVERIFY(d->isModal());
        QCOMPARE(d->windowTitle(), QString("AYUDA GRAMATICAL: Sobre \"unidades morfológicas\"."));
        QCOMPARE(text(d, "comun"), QString("LEXEMA:     ROS-"));
        QCOMPARE(text(d, "Declinacion"), QString("DECLINACIÓN  1ª"));
        // Whole at 1024x768.
        QVERIFY(d->height() <= 768 && d->width() <= 1024);
        if (const QString folder = qEnvironmentVariable("QUIRENDA_SCREENSHOTS"); !folder.isEmpty())
            d->grab().save(folder + "/ayudcard.png");

        // Printing: to a PDF file chosen in the printer set-up.
        QTemporaryDir dir;
        const QString pdf = dir.filePath("ficha.pdf");
        sharedPrinter().setOutputFormat(QPrinter::PdfFormat);
        sharedPrinter().setOutputFileName(pdf);
        QTest::mouseClick(d->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        const PrintedPdf printed = readPrintedPdf(pdf);
        QVERIFY2(printed.text.contains("LEXEMA:") && printed.text.contains("ROS-"),
                 qPrintable(printed.text));
        QVERIFY(!printed.text.contains("Imprimir") && !printed.text.contains("Vale"));
        QVERIFY(printed.largestImage < 100 * 100);
        QVERIFY(d->findChild<QPushButton*>("Vale")->isVisible());  // shown again

        // A link takes the focus by Tab, and Enter follows it as a click does.
        auto* link = d->findChild<QLabel*>("Label1");
        QCOMPARE(link->focusPolicy(), Qt::StrongFocus);
        d->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(d));
        link->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(link->hasFocus());
        QTest::keyClick(link, Qt::Key_Return);
        ScreenView* vowels = p.navigator.viewOf("DefineVocalT");
        QVERIFY(vowels);
        QCOMPARE(text(vowels, "Vocal4"), QString("-   - :  >>"));
        QCOMPARE(text(vowels, "Conjuga4"), QString("CONJUGACIÓN   3ª"));
        QTest::mouseClick(vowels->findChild<QPushButton*>("Vale"), Qt::LeftButton);
        QVERIFY(!p.navigator.viewOf("DefineVocalT"));
        QVERIFY(p.navigator.viewOf("AyudcarD"));
        d->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(d));
        QTest::keyClick(d, Qt::Key_V, Qt::AltModifier);  // "&Vale"
        QTRY_VERIFY(!p.navigator.viewOf("AyudcarD"));
        QVERIFY(p.navigator.viewOf("Aprender"));
        QVERIFY(p.messages.isEmpty());
    }

    void everyDialogIsWholeOnTheScreen() {
        UiProgram p;
        QTRY_VERIFY_WITH_TIMEOUT(p.ready(), 3000);
        const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
        for (const char* name : help::kGrammarDialogs) {
            Screen* s = p.session.open(name);
            QVERIFY(s);
            ScreenView* d = p.navigator.viewOf(name);
            QVERIFY(d);
            QVERIFY2(d->width() <= room.width() && d->height() <= room.height(), name);
            // Every label shows its whole text: wrapped paragraphs grow downwards,
            // one-line labels are as wide as their text.
            for (QLabel* l : d->findChildren<QLabel*>())
                if (!l->wordWrap() && l->isVisible())
                    QVERIFY2(l->width() >= l->sizeHint().width(),
                             qPrintable(QString(name) + " " + l->objectName()));
            if (const QString folder = qEnvironmentVariable("QUIRENDA_SCREENSHOTS");
                !folder.isEmpty())
                d->grab().save(folder + "/" + name + ".png");
            p.navigator.act(*s, [](Screen& sc) { sc.onClick("Vale"); });
            QVERIFY(!p.navigator.viewOf(name));
        }
    }

    // "&Imprimir" and "&Vale" by their keys on every grammar dialog, with the
    // focus where the dialog puts it; the dialogs are windows of their own, out
    // of the command bar's reach.
    void everyDialogsKeys() {
        UiProgram p;
        QTRY_VERIFY_WITH_TIMEOUT(p.ready(), 3000);
        for (const char* name : help::kGrammarDialogs) {
            QVERIFY(p.session.open(name));
            ScreenView* d = p.navigator.viewOf(name);
            QVERIFY2(d, name);
            QByteArray vale, print;
            for (auto* b : d->findChildren<QPushButton*>()) {
                if (b->text() == "&Vale") vale = b->objectName().toLatin1();
                if (b->text() == "&Imprimir") print = b->objectName().toLatin1();
            }
            QVERIFY2(!vale.isEmpty() && !print.isEmpty(), name);
            checkAccessKeys(d, vale.constData(),
                            {{'I', print.constData()}, {'V', vale.constData()}});
            QVERIFY2(!p.navigator.viewOf(name), name);
        }
    }

    void theProgramHelpShowsItsTopicsAndComesForward() {
        UiProgram p;
        QTRY_VERIFY_WITH_TIMEOUT(p.ready(), 3000);
        auto pressHelp = [&] {
            QTest::mouseClick(p.padre->findChild<QAbstractButton*>("Ayuda"), Qt::LeftButton);
            return p.navigator.viewOf("AyudaGeneral");
        };
        ScreenView* h = pressHelp();
        QVERIFY(h);
        auto* text = h->findChild<QPlainTextEdit*>("Text1");
        QVERIFY(text->toPlainText().startsWith("AYUDA SOBRE EL FUNCIONAMIENTO DE QUIRENDA\n"));
        QTest::mouseClick(h->findChild<QPushButton*>("irregulares"), Qt::LeftButton);
        QVERIFY(text->toPlainText().startsWith("LA PANTALLA DE VERBOS IRREGULARES\n"));
        QVERIFY(h->height() <= 768 && h->width() <= 1024);
        if (const QString folder = qEnvironmentVariable("QUIRENDA_SCREENSHOTS"); !folder.isEmpty())
            h->grab().save(folder + "/ayudageneral.png");
        QCOMPARE(pressHelp(), h);  // brought forward, not opened again
        QVERIFY(text->toPlainText().startsWith("LA PANTALLA DE VERBOS IRREGULARES\n"));
        QTest::mouseClick(h->findChild<QPushButton*>("Command3"), Qt::LeftButton);
        QTRY_VERIFY(!p.navigator.viewOf("AyudaGeneral"));
    }
};

QTEST_MAIN(HelpSmokeTest)
#include "help_smoke_test.moc"
