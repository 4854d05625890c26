// The dictionary window's wiring with real widgets, offscreen: it loads with
// the program, minimised, the main window's button restores it, a search and
// Enter show an entry, and closing it offers the reload.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "core/shell/screen_registry.hpp"
#include "core/shell/session.hpp"
#include "ui/common/screen_view.hpp"
#include "ui/shell/navigator.hpp"

using namespace latin;
using namespace latin::ui;

class DictionarySmokeTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void startsMinimisedShowsEntriesAndReloads() {
        Session session(DataPaths{QUIRENDA_TEST_DATA_DIR});
        registerWorkingScreens(session);
        Navigator navigator(session);
        QStringList messages;
        navigator.setMessageSink(
            [&](const std::string& m) { messages << QString::fromStdString(m); });
        registerAllViews(navigator);
        session.start();
        navigator.renderAll();

        QTest::mouseClick(navigator.viewOf("Presentacion")->findChild<QPushButton*>("Command1"),
                          Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(navigator.viewOf("Padre") != nullptr, 3000);
        ScreenView* dictionary = navigator.viewOf("Diccionario");
        QVERIFY(dictionary);
        QCOMPARE(dictionary->windowTitle(), QString("Diccionario \"LATÍN-CASTELLANO\".-"));
        QVERIFY(dictionary->isMinimized());
        auto* words = dictionary->findChild<QListWidget*>("ListaPalabras");
        QVERIFY(words->count() > 2000);
        QCOMPARE(dictionary->findChild<QLabel*>("NumeroRegistros")->text(),
                 QString("  Se han seleccionado %1 palabras").arg(words->count()));

        ScreenView* padre = navigator.viewOf("Padre");
        auto* toggle = padre->findChild<QToolButton*>("SSCommand1");
        QVERIFY(toggle->isVisibleTo(padre));
        QVERIFY(!padre->findChild<QToolButton*>("SSCommand2")->isVisibleTo(padre));
        QTest::mouseClick(toggle, Qt::LeftButton);
        QVERIFY(!dictionary->isMinimized());

        auto* text1 = dictionary->findChild<QLineEdit*>("Text1");
        QTest::keyClicks(text1, "puer");
        QTest::keyClick(text1, Qt::Key_Return);
        QCOMPARE(words->currentItem()->text(), QString("Puer"));
        navigator.act(*session.find("Diccionario"),
                      [](Screen& s) { s.onKeyEnter("ListaPalabras"); });
        QCOMPARE(dictionary->findChild<QLabel*>("Clase")->text(),
                 QString("Sustantivo (2ª declinación)"));
        QCOMPARE(dictionary->findChild<QListWidget*>("UltimasPalabrasBusqueda")->count(), 1);

        dictionary->close();
        QVERIFY(!session.find("Diccionario"));
        auto* reload = padre->findChild<QToolButton*>("SSCommand2");
        QVERIFY(reload->isVisibleTo(padre));
        QTest::mouseClick(reload, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(navigator.viewOf("Diccionario") != nullptr, 3000);
        QVERIFY(!navigator.viewOf("Diccionario")->isMinimized());
        QVERIFY(toggle->isVisibleTo(padre));
        QVERIFY(messages.isEmpty());
    }
};

QTEST_MAIN(DictionarySmokeTest)
#include "dictionary_smoke_test.moc"
