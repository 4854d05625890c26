// The dictionary's declension tables with real widgets, offscreen: a shown
// noun opens its table beside the dictionary, which moves aside and widens;
// "&Vale" or the table's own close box puts the dictionary back; printing
// to a PDF file writes the table's image.
#include <QAbstractButton>
#include <QFile>
#include <QGroupBox>
#include <QPrinter>
#include <QTemporaryDir>

#include "ui_program.hpp"

using namespace latin;
using namespace latin::ui;
using namespace latin::ui::testing;

class DeclensionTablesSmokeTest : public QObject {
    Q_OBJECT

    // Shows the dictionary, looks a word up, shows it and opens its table.
    static ScreenView* openTable(UiProgram& p, const char* word, const char* table) {
        // The dictionary starts minimised, so the main window's SSCommand1 toggle restores it
        // first; when it is already shown, as on a second call, the click is skipped.
        ScreenView* dictionary = p.navigator.viewOf("Diccionario");
        if (dictionary->isMinimized())
            p.navigator.act(*p.session.find("Padre"), [](Screen& s) { s.onClick("SSCommand1"); });
        type(dictionary, "Text1", word);
        // Enter on the word list shows the entry the search selected, which is what makes the
        // MorfoA button appear.
        p.navigator.act(*p.session.find("Diccionario"),
                        [](Screen& s) { s.onKeyEnter("ListaPalabras"); });
        auto* morfo = dictionary->findChild<QAbstractButton*>("MorfoA");
        // A word whose entry has no table returns nullptr, so the callers' QVERIFY(table) fails
        // cleanly instead of clicking a missing button.
        if (!morfo || !morfo->isVisibleTo(dictionary)) return nullptr;
        QTest::mouseClick(morfo, Qt::LeftButton);
        // Null when a table other than the one named opened, for example an adjective table where
        // a noun table was expected.
        return p.navigator.viewOf(table);
    }

  private Q_SLOTS:
    void opensBesideTheDictionaryAndPutsItBack() {
        UiProgram p;
        QTRY_VERIFY_WITH_TIMEOUT(p.ready(), 3000);
        ScreenView* dictionary = p.navigator.viewOf("Diccionario");
        p.navigator.act(*p.session.find("Padre"), [](Screen& s) { s.onClick("SSCommand1"); });
        // The restored geometry is taken before any table opens; it is the place every close must
        // put the dictionary back to, exactly.
        const QRect home = dictionary->geometry();

        ScreenView* table = openTable(p, "amica", "DeclinacionSustantivos");
        QVERIFY(table);
        QVERIFY(table->isVisible());
        QVERIFY(table->isModal());
        QCOMPARE(table->windowTitle(), QString("Declinación de sustantivos."));
        QCOMPARE(text(table, "Cabecera"), QString("ENUNCIADO: Amica,-ae (f)."));
        QCOMPARE(text(table, "CabeceraGenero"), QString("GÉNERO: femenino."));
        QCOMPARE(text(table, "GenitivoPlural"), QString("Amic-a-rum"));
        QVERIFY(!shown(table, "SinSingular"));
        // Opening the table widens the dictionary and moves it left, so both windows fit side by
        // side.
        QVERIFY(dictionary->width() > home.width());
        QVERIFY(dictionary->x() < home.x());
        // Every caption is whole.
        for (auto* label : table->findChildren<QLabel*>())
            if (label->isVisibleTo(table))
                QVERIFY2(label->sizeHint().width() <= label->width() + 1,
                         qPrintable(label->objectName()));
        QVERIFY(table->width() <= 1024 && table->height() <= 740);

        QTest::mouseClick(table->findChild<QAbstractButton*>("Cerrar"), Qt::LeftButton);
        // Cerrar removes the screen from the session at once, so no QTRY wait is needed before the
        // check.
        QVERIFY(!p.session.find("DeclinacionSustantivos"));
        QCOMPARE(dictionary->geometry(), home);

        // The table's own close box does the same.
        table = openTable(p, "divitiae", "DeclinacionSustantivos");
        QVERIFY(table);
        QVERIFY(shown(table, "SinSingular"));
        QVERIFY(!shown(table, "FormasDeSingular"));
        QVERIFY(dictionary->geometry() != home);
        // close() goes through the window's close event, the path the title bar's close box takes,
        // rather than the Cerrar button.
        table->close();
        QVERIFY(!p.session.find("DeclinacionSustantivos"));
        QCOMPARE(dictionary->geometry(), home);
        QVERIFY(p.messages.isEmpty());
    }

    // A pupil without a mouse reaches "Declinación completa" with Tab from
    // the word list and presses it with Space.
    void theTableButtonIsReachedByKeyboard() {
        UiProgram p;
        QTRY_VERIFY_WITH_TIMEOUT(p.ready(), 3000);
        ScreenView* dictionary = p.navigator.viewOf("Diccionario");
        p.navigator.act(*p.session.find("Padre"), [](Screen& s) { s.onClick("SSCommand1"); });
        type(dictionary, "Text1", "rosa");
        p.navigator.act(*p.session.find("Diccionario"),
                        [](Screen& s) { s.onKeyEnter("ListaPalabras"); });
        auto* morfo = dictionary->findChild<QAbstractButton*>("MorfoA");
        QVERIFY(morfo->isVisibleTo(dictionary));
        // Keyboard focus and Tab only reach a widget in the active window.
        QApplication::setActiveWindow(dictionary->window());
        QVERIFY(QTest::qWaitForWindowActive(dictionary->window()));
        QWidget* list = dictionary->findChild<QWidget*>("ListaPalabras");
        list->setFocus();
        QTRY_VERIFY(list->hasFocus());
        // At most eight Tabs; if MorfoA is never reached, the loop stops and the QCOMPARE below
        // reports the widget that holds the focus.
        for (int i = 0; i < 8 && QApplication::focusWidget() != morfo; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(morfo));
        QTest::keyClick(morfo, Qt::Key_Space);
        QVERIFY(p.navigator.viewOf("DeclinacionSustantivos"));
    }

    void printsTheTableToAPdfFile() {
        UiProgram p;
        QTRY_VERIFY_WITH_TIMEOUT(p.ready(), 3000);
        QTemporaryDir folder;
        const QString pdf = folder.filePath("tabla.pdf");
        // A PDF output file on the shared printer is what the print dialog's print-to-file choice
        // leaves there, so printing writes a file and no dialog opens.
        sharedPrinter().setOutputFormat(QPrinter::PdfFormat);
        sharedPrinter().setOutputFileName(pdf);

        ScreenView* table = openTable(p, "fortis", "DeclinacionAdjetivos");
        QVERIFY(table);
        QCOMPARE(text(table, "NominativoNP"), QString("Fortia"));
        QTest::mouseClick(table->findChild<QAbstractButton*>("Imprimir"), Qt::LeftButton);
        // The table as text, without the window's buttons.
        const PrintedPdf printed = readPrintedPdf(pdf);
        QVERIFY2(printed.text.contains("Fortia") && printed.text.contains("Dat. y Ablat."),
                 qPrintable(printed.text));
        QVERIFY(!printed.text.contains("Imprimir") && !printed.text.contains("Cerrar"));
        // No image of 100 by 100 pixels or more, so the table went out as text and not as a
        // picture of the window.
        QVERIFY(printed.largestImage < 100 * 100);
        QVERIFY(shown(table, "Imprimir"));
        QVERIFY(shown(table, "Cerrar"));
        // Clearing the file name keeps later prints from writing into this temporary folder.
        sharedPrinter().setOutputFileName({});

        QTest::mouseClick(table->findChild<QAbstractButton*>("Cerrar"), Qt::LeftButton);
        QVERIFY(!p.session.find("DeclinacionAdjetivos"));
        // A second table can open once the first has closed, here the personal pronoun table.
        table = openTable(p, "tu", "DeclinacionPronPers");
        QVERIFY(table);
        QCOMPARE(text(table, "AcusativoSingular"), QString("Te / (Tete)"));
        QVERIFY(shown(table, "traduccion7"));
        // Escape closes the table and removes its screen from the session, like Cerrar.
        QTest::keyClick(table, Qt::Key_Escape);
        QVERIFY(!p.session.find("DeclinacionPronPers"));
    }
};

QTEST_MAIN(DeclensionTablesSmokeTest)
#include "declension_tables_smoke_test.moc"
