// "¿Qué forma es?" with real widgets, offscreen: opened from the dictionary's menu entry, a
// typed form lists its analyses, the chosen one's entry shows, and Cerrar closes the window.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "ui_program.hpp"

using namespace latin;
using namespace latin::ui;
using namespace latin::ui::testing;

class AnalizarSmokeTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void analysesAFormFromTheDictionaryMenu() {
        UiProgram program;
        QTRY_VERIFY_WITH_TIMEOUT(program.ready(), 3000);
        ScreenView* dictionary = program.navigator.viewOf("Diccionario");
        QVERIFY(dictionary);
        dictionary->forward([](Screen& s) { s.onClick("OpcAnalizar"); });
        ScreenView* view = program.navigator.viewOf("Analizar");
        QVERIFY(view);
        QCOMPARE(view->window()->windowTitle(), QString("¿Qué forma es?"));
        type(view, "Text1", "regum");
        auto* list = view->findChild<QListWidget*>("Lista");
        QTRY_VERIFY(list->count() >= 1);
        QVERIFY(list->item(0)->text().startsWith("Reg- -um"));
        QVERIFY(text(view, "Entrada").contains("Rex"));
        // The arrow keys choose another reading, which the form below follows.
        type(view, "Text1", "amatum");
        QTRY_VERIFY(list->count() == 7);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down);
        QTRY_COMPARE(list->currentRow(), 1);
        QVERIFY(text(view, "Forma").contains(list->item(1)->text().section("): ", 1)));
        QTest::mouseClick(view->findChild<QPushButton*>("Cerrar"), Qt::LeftButton);
        QTRY_VERIFY(program.navigator.viewOf("Analizar") == nullptr);
    }

    // Each button by its access key, with the focus in the form's box; the
    // window is a screen of its own, out of the command bar's reach.
    void accessKeys() {
        UiProgram program;
        QTRY_VERIFY_WITH_TIMEOUT(program.ready(), 3000);
        ScreenView* dictionary = program.navigator.viewOf("Diccionario");
        dictionary->forward([](Screen& s) { s.onClick("OpcAnalizar"); });
        ScreenView* view = program.navigator.viewOf("Analizar");
        QVERIFY(view);
        type(view, "Text1", "regum");
        QTRY_VERIFY(view->findChild<QListWidget*>("Lista")->count() >= 1);
        checkAccessKeys(
            view, "Text1",
            {{'A', "Analizar"}, {'D', "VerDiccionario"}, {'P', "VerPantalla"}, {'C', "Cerrar"}});
        QTRY_VERIFY(program.navigator.viewOf("Analizar") == nullptr);
        QVERIFY(program.navigator.viewOf("Aprender"));
    }
};

QTEST_MAIN(AnalizarSmokeTest)
#include "analizar_smoke_test.moc"
