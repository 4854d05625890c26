// The dictionary window's wiring with real widgets, offscreen: it loads with
// the program, minimised, the main window's button restores it, a search and
// Enter show an entry, and closing it offers the reload.
#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "core/shell/screen_registry.hpp"
#include "core/shell/session.hpp"
#include "ui/common/screen_view.hpp"
#include "ui/shell/navigator.hpp"
#include "ui_program.hpp"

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

    // A new selection starts at the top of its list, whatever place a search
    // had scrolled the list to.
    void aSelectionShowsItsListFromTheTop() {
        testing::UiProgram p;
        QTRY_VERIFY_WITH_TIMEOUT(p.ready(), 3000);
        ScreenView* d = p.navigator.viewOf("Diccionario");
        d->showNormal();
        auto* words = d->findChild<QListWidget*>("ListaPalabras");
        auto firstShown = [words] {
            QTest::qWait(30);
            return words->indexAt(QPoint(4, 4)).row();
        };
        testing::type(d, "Text1", "vita");
        QCOMPARE(words->currentItem()->text(), QString("Vita"));
        QVERIFY(firstShown() > 0);
        QTest::mouseClick(d->findChild<QAbstractButton*>("Command5"), Qt::LeftButton);
        QVERIFY(words->item(0)->text() != QString("A"));
        QCOMPARE(firstShown(), 0);

        testing::type(d, "Text1", "volo");
        QVERIFY(firstShown() > 0);
        for (QAction* a : d->findChildren<QAction*>())
            if (a->objectName() == "OpcTodo") a->trigger();
        QCOMPARE(firstShown(), 0);
        QVERIFY(p.messages.isEmpty());
    }

    // The tips stand beside their controls, off every list's rows and off the
    // other folders, and go when their control is hidden or the pointer
    // leaves the window.
    void tipsStandBesideTheirControls() {
        testing::UiProgram p;
        QTRY_VERIFY_WITH_TIMEOUT(p.ready(), 3000);
        ScreenView* d = p.navigator.viewOf("Diccionario");
        d->showNormal();
        QTest::qWait(30);
        auto pointAt = [d](const char* control) {
            d->forward([control](Screen& s) { s.onPointerMove(control); });
        };
        auto rectOf = [d](QWidget* w) { return QRect(w->mapTo(d, QPoint(0, 0)), w->size()); };
        const std::pair<const char*, const char*> tips[] = {
            {"Text1", "Indica"},    {"BuscarA", "Indica"},
            {"Command2", "Indica"}, {"Command3", "Indica"},
            {"Command4", "Indica"}, {"Command5", "Indica"},
            {"Command6", "Indica"}, {"UltimasPalabrasBusqueda", "TipoLista"},
        };
        const QStringList folders{"Command2", "Command3", "Command4", "Command5", "Command6"};
        for (const auto& [control, label] : tips) {
            pointAt(control);
            auto* tip = d->findChild<QLabel*>(label);
            QVERIFY2(tip->isVisible(), control);
            const QRect at = rectOf(tip);
            QVERIFY2(d->rect().contains(at), control);
            QVERIFY2(rectOf(d->findChild<QWidget*>(control)).adjusted(-6, -6, 6, 6).intersects(at),
                     control);
            for (auto* list : d->findChildren<QListWidget*>())
                if (list->isVisible()) QVERIFY2(!rectOf(list).intersects(at), control);
            for (const QString& folder : folders)
                if (folder != control)
                    QVERIFY2(!rectOf(d->findChild<QWidget*>(folder)).intersects(at), control);
            // The whole text shows: a wrapped tip needs no more room than it has.
            if (tip->wordWrap())
                QVERIFY2(tip->heightForWidth(tip->width()) <= tip->height(), control);
            else
                QVERIFY2(tip->sizeHint().width() <= tip->width(), control);
        }
        QVERIFY(d->findChild<QLabel*>("TipoLista")->isVisible());
        for (QAction* a : d->findChildren<QAction*>())
            if (a->objectName() == "opcVer") a->trigger();
        QVERIFY(!d->findChild<QListWidget*>("UltimasPalabrasBusqueda")->isVisible());
        QVERIFY(!d->findChild<QLabel*>("TipoLista")->isVisible());

        pointAt("Command4");
        QVERIFY(d->findChild<QLabel*>("Indica")->isVisible());
        for (QAction* a : d->findChildren<QAction*>())
            if (a->objectName() == "OpcBarra") a->trigger();
        QVERIFY(!d->findChild<QWidget*>("Picture1")->isVisible());
        QVERIFY(!d->findChild<QLabel*>("Indica")->isVisible());

        pointAt("Text1");
        QVERIFY(d->findChild<QLabel*>("Indica")->isVisible());
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(d, &leave);
        QVERIFY(!d->findChild<QLabel*>("Indica")->isVisible());
    }

    // The menus by keyboard, with the focus in the search box: Alt and a
    // menu's letter opens it, an entry of the bar without a menu acts; in a
    // menu, an entry's own letter acts and a submenu's letter opens it; a
    // letter two entries share highlights the first and then the next,
    // acting on neither, so that Enter decides.
    // The recent words print under a heading, inside a margin, as text.
    void printsTheRecentWordsWithAHeadingAndAMargin() {
        testing::UiProgram p;
        QTRY_VERIFY_WITH_TIMEOUT(p.ready(), 3000);
        QTemporaryDir folder;
        const QString pdf = folder.filePath("lista.pdf");
        sharedPrinter().setOutputFormat(QPrinter::PdfFormat);
        sharedPrinter().setOutputFileName(pdf);
        ScreenView* dictionary = p.navigator.viewOf("Diccionario");
        p.navigator.act(*p.session.find("Padre"), [](Screen& s) { s.onClick("SSCommand1"); });
        for (const char* word : {"puer", "rosa"}) {
            auto* text1 = dictionary->findChild<QLineEdit*>("Text1");
            text1->clear();
            QTest::keyClicks(text1, word);
            QTest::keyClick(text1, Qt::Key_Return);
            p.navigator.act(*p.session.find("Diccionario"),
                            [](Screen& s) { s.onKeyEnter("ListaPalabras"); });
        }
        QTest::mouseClick(dictionary->findChild<QAbstractButton*>("ImprimirA"), Qt::LeftButton);
        const testing::PrintedPdf printed = testing::readPrintedPdf(pdf);
        sharedPrinter().setOutputFileName({});
        QVERIFY2(printed.text.contains("Palabras consultadas, en orden alfabético") &&
                     printed.text.contains("Puer,pueri") && printed.text.contains("Rosa"),
                 qPrintable(printed.text));
        QVERIFY2(printed.leftmost >= 50, qPrintable(QString::number(printed.leftmost)));
    }

    void menuKeys() {
        testing::UiProgram p;
        QTRY_VERIFY_WITH_TIMEOUT(p.ready(), 3000);
        ScreenView* d = p.navigator.viewOf("Diccionario");
        d->showNormal();
        d->activateWindow();
        QTest::qWait(30);
        auto* text1 = d->findChild<QLineEdit*>("Text1");
        // What the keys typed in `path` acted on: a menu they opened, an
        // entry they pressed, or "~" and the entry they only highlighted.
        auto press = [&](const QString& path) {
            QString acted;
            QList<QMetaObject::Connection> links;
            for (QAction* a : d->findChildren<QAction*>())
                links << connect(a, &QAction::triggered, a, [&acted, a] {
                    if (acted.isEmpty()) acted = a->objectName();
                });
            text1->setFocus();
            QWidget* popup = nullptr;
            for (qsizetype i = 0; i < path.size() && acted.isEmpty(); ++i) {
                popup = QApplication::activePopupWidget();
                const QChar key = path[i].toUpper();
                // Through the window, as the system delivers a key: to the
                // open menu, if there is one.
                QTest::sendKeyEvent(QTest::Click, (popup ? popup : d)->windowHandle(),
                                    Qt::Key(key.unicode()), QString(path[i].toLower()),
                                    popup ? Qt::NoModifier : Qt::AltModifier);
                QTest::qWait(1);
            }
            for (const auto& link : links) disconnect(link);
            auto* now = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (acted.isEmpty() && now && now != popup)
                acted = now->objectName();
            else if (acted.isEmpty() && now && now->activeAction())
                acted = "~" + now->activeAction()->objectName();
            while (QWidget* open = QApplication::activePopupWidget()) open->close();
            return acted;
        };
        const std::pair<const char*, const char*> keys[] = {
            {"A", "menu:Archivo"},
            {"AC", "OpcCopiar"},
            {"AI", "menu:opcImprimir"},
            {"V", "menu:menuVer"},
            {"VB", "~OpcBarra"},  // "Ver &barra de carpetas", then "&Borrar lista ..."
            {"VBB", "~opcBorrar"},
            {"VH", "OpcHerramientas"},
            {"VH", "OpcHerramientas"},
            {"VV", "opcVer"},
            {"VV", "opcVer"},
            {"VÚ", "menu:menuOrden"},
            {"VÚA", "opcOrdenAlfabetico"},
            {"VÚO", "opcOrdenBusqueda"},
            {"E", "menu:menuSeleccionar"},
            {"ES", "menu:menuSustantivos"},
            {"ES3", "OpcTerceraD"},
            {"EST", "OpcTodasD"},
            {"EA", "menu:menuAdjetivos"},
            {"EAP", "OpcPrimeraA"},
            {"EV", "menu:menuVerbos"},
            {"EVC", "OpcMixtaC"},
            {"EP", "menu:menuInvariables"},
            {"EPA", "opcAdverbios"},
            {"ET", "OpcTodo"},
            {"N", "OpcAnalizar"},
            {"Y", "Ayuda"},
            {"D", "OpcAcerca"},
        };
        for (const auto& [path, acted] : keys) QCOMPARE(press(QString(path)), QString(acted));
        // Highlighting acted on nothing; the entries pressed did their work.
        QVERIFY(d->findChild<QWidget*>("Picture1")->isVisible());
        QVERIFY(d->findChild<QWidget*>("Picture2")->isVisible());
        QVERIFY(!d->isMinimized());
        QVERIFY(p.navigator.viewOf("Analizar"));
        QVERIFY(p.session.find("Ayudgeneral"));
        QVERIFY(p.session.find("AcercaDe"));
        // "&Todo", the last selection, shows every word again.
        QVERIFY(d->findChild<QListWidget*>("ListaPalabras")->count() > 2000);
        QVERIFY(p.messages.isEmpty());
        // Every entry of the file menu has a letter of its own: "Ce&rrar" puts the dictionary
        // away (once the windows the last keys opened are closed and it is in front again).
        for (const char* opened : {"Analizar", "Ayudgeneral", "AcercaDe"})
            p.session.closeAll(opened);
        d->activateWindow();
        QTest::qWait(30);
        QCOMPARE(press(QStringLiteral("AR")), QStringLiteral("OpcSalir"));
        QTRY_VERIFY(p.session.find("Diccionario")->windowState == WindowState::Minimised);
    }
};

QTEST_MAIN(DictionarySmokeTest)
#include "dictionary_smoke_test.moc"
