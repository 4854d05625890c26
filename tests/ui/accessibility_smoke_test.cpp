// Every screen as a screen reader meets it: each control a pupil can act on
// has a name that says what it is (not blanks), and the options are announced
// as radio buttons.
#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

#include "core/help/help_screens.hpp"
#include "ui_program.hpp"

using namespace latin;
using namespace latin::ui;
using namespace latin::ui::testing;

class AccessibilitySmokeTest : public QObject {
    Q_OBJECT

    // The controls of a window without a name, or with a wrong role.
    static QStringList faults(const QString& screen, QWidget* window) {
        QStringList found;
        for (QWidget* w : window->findChildren<QWidget*>()) {
            const bool interactive = qobject_cast<QLineEdit*>(w) ||
                                     qobject_cast<QAbstractButton*>(w) ||
                                     qobject_cast<QListWidget*>(w);
            if (!interactive || !w->isVisibleTo(window) || w->objectName().startsWith("qt_"))
                continue;
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
            const QString name = a ? a->text(QAccessible::Name).trimmed() : QString();
            if (name.isEmpty()) found << QString("%1/%2: sin nombre").arg(screen, w->objectName());
            if (!qobject_cast<QRadioButton*>(w) && w->isEnabledTo(window) &&
                !(w->focusPolicy() & Qt::TabFocus))
                found << QString("%1/%2: Tab no llega").arg(screen, w->objectName());
            if (qobject_cast<QRadioButton*>(w) && a && a->role() != QAccessible::RadioButton)
                found << QString("%1/%2: no es un botón de opción").arg(screen, w->objectName());
        }
        return found;
    }

  private Q_SLOTS:
    void everyControlHasANameAndItsRole() {
        UiProgram p;
        QTRY_VERIFY_WITH_TIMEOUT(p.ready(), 3000);
        QStringList found = faults("Padre", p.padre->window());
        for (const auto& name : p.session.offeredScreens()) {
            if (name == "Padre" || name == "Presentacion" || name == "Mensaje") continue;
            Screen* s = p.session.find(name);
            if (!s) s = p.session.open(name);
            ScreenView* v = s ? p.navigator.viewOf(name) : nullptr;
            if (!v) continue;
            found << faults(QString::fromStdString(name), v);
        }
        found.removeDuplicates();
        QVERIFY2(found.isEmpty(),
                 qPrintable(QString("%1 fallos:\n").arg(found.size()) + found.join('\n')));
    }

    // The explanations behind a screen's labels open from the keyboard: Tab
    // reaches the label, Enter opens its dialog.
    void explanationsOpenFromTheKeyboard() {
        UiProgram p;
        QTRY_VERIFY_WITH_TIMEOUT(p.ready(), 3000);
        ScreenView* v = p.press("Command1", "Aprender");
        QVERIFY(v);
        type(v, "Text1", "rosa");
        type(v, "Text2", "rosae");
        auto* lexema = v->findChild<QLabel*>("comun");
        QVERIFY(lexema->focusPolicy() & Qt::TabFocus);
        v->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(v->window()));
        lexema->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(lexema->hasFocus());
        QTest::keyClick(lexema, Qt::Key_Return);
        QTRY_VERIFY(p.navigator.viewOf("AyudcarD"));
    }
};

QTEST_MAIN(AccessibilitySmokeTest)
#include "accessibility_smoke_test.moc"
