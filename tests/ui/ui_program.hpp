#pragma once
// The whole program with real widgets, offscreen, started up to the main
// window as a pupil starts it, and the few pupil actions the smoke tests use.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "core/shell/screen_registry.hpp"
#include "core/shell/session.hpp"
#include "ui/common/screen_view.hpp"
#include "ui/shell/navigator.hpp"
#include "ui/shell/shell_views.hpp"

namespace latin::ui::testing {

struct UiProgram {
    Session session{DataPaths{QUIRENDA_TEST_DATA_DIR}};
    Navigator navigator{session};
    QStringList messages;
    PadreView* padre = nullptr;

    UiProgram() {
        registerWorkingScreens(session);
        navigator.setMessageSink(
            [this](const std::string& m) { messages << QString::fromStdString(m); });
        // The print dialog is answered as the pupil who confirms the file
        // the printer already names.
        navigator.setPrintDialog([](QPrinter&) { return true; });
        registerAllViews(navigator);
        session.start();
        navigator.renderAll();
        QTest::mouseClick(navigator.viewOf("Presentacion")->findChild<QPushButton*>("Command1"),
                          Qt::LeftButton);
    }
    // The main window is shown (the loading message's timer has fired).
    bool ready() {
        padre = static_cast<PadreView*>(navigator.viewOf("Padre"));
        return padre && padre->isVisible();
    }
    // The main window at the size of a pupil's screen. The program shows it
    // maximised, and a maximised window takes the screen's size back at the
    // platform's next turn, so it is made a normal window first and the test
    // goes on only once the window has the size.
    void sizeTo(int width, int height) {
        QWidget* window = padre->window();
        window->showNormal();
        window->resize(width, height);
        QTRY_COMPARE_WITH_TIMEOUT(window->size(), QSize(width, height), 5000);
    }
    // Presses a command-bar button and returns the view of the screen it opened.
    ScreenView* press(const char* button, const char* screen) {
        QTest::mouseClick(padre->findChild<QPushButton*>(button), Qt::LeftButton);
        return navigator.viewOf(screen);
    }
    // Saves a picture of the main window when QUIRENDA_SCREENSHOTS names a folder.
    void picture(const QString& name) {
        const QString folder = qEnvironmentVariable("QUIRENDA_SCREENSHOTS");
        if (!folder.isEmpty()) padre->window()->grab().save(folder + "/" + name + ".png");
    }
};

inline QString text(ScreenView* v, const char* name) {
    return v->findChild<QLabel*>(name)->text();
}

inline bool shown(ScreenView* v, const char* name) {
    return v->findChild<QWidget*>(name)->isVisibleTo(v);
}

// A radio button answers clicks on its circle and caption only.
inline void choose(ScreenView* v, const char* option) {
    auto* o = v->findChild<QRadioButton*>(option);
    QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(8, o->height() / 2));
}

// Replaces a box's text as a pupil types it, then presses Enter.
inline void type(ScreenView* v, const char* box, const QString& text) {
    auto* edit = v->findChild<QLineEdit*>(box);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

// Alt and a letter pressed once as a pupil presses it, with the focus in
// `from`. Returns the name of what it acted on: the button or option it
// pressed, otherwise the control that took the focus.
inline QString pressAccessKey(QWidget* from, char letter) {
    QString pressed;
    QList<QMetaObject::Connection> links;
    for (auto* b : from->window()->findChildren<QAbstractButton*>())
        links << QObject::connect(b, &QAbstractButton::clicked, b, [&pressed, b] {
            if (pressed.isEmpty()) pressed = b->objectName();
        });
    from->setFocus();
    QTest::keyClick(from, Qt::Key(letter), Qt::AltModifier);
    for (const auto& link : links) QObject::disconnect(link);
    if (!pressed.isEmpty()) return pressed;
    QWidget* focus = from->window()->focusWidget();
    return focus ? focus->objectName() : QString();
}

struct AccessKey {
    char letter;
    const char* control;  // what the key acts on
};

// Every access letter a screen's visible controls show, upper case.
inline QString accessLetters(ScreenView* v) {
    QString letters;
    for (QWidget* w : v->findChildren<QWidget*>()) {
        if (!w->isVisible() || !w->isEnabled()) continue;
        QString caption;
        if (auto* b = qobject_cast<QAbstractButton*>(w)) caption = b->text();
        const QChar letter = accessLetter(caption);
        if (letter.isLetterOrNumber() && !letters.contains(letter)) letters += letter;
    }
    std::sort(letters.begin(), letters.end());
    return letters;
}

// Presses each key of the table once, in order, with the focus in the
// control `from` (a text box or, on a screen without one, a button), and
// checks what each acted on; the table must name every letter the screen
// shows but those the caller presses `elsewhere` (keys that leave the
// screen), and no key may type its letter into a text box.
inline void checkAccessKeys(ScreenView* v, const char* from, std::initializer_list<AccessKey> keys,
                            const char* elsewhere = "") {
    QString covered = QString::fromLatin1(elsewhere);
    for (const auto& k : keys) covered += QChar(k.letter);
    for (const QChar letter : accessLetters(v))
        QVERIFY2(covered.contains(letter), qPrintable(QString("sin probar: Alt+") + letter));
    for (const auto& k : keys) {
        auto* start = v->findChild<QWidget*>(from);
        QVERIFY2(start, from);
        auto* box = qobject_cast<QLineEdit*>(start);
        const QString before = box ? box->text() : QString();
        QCOMPARE(pressAccessKey(start, k.letter), QString(k.control));
        if (auto* still = box ? v->findChild<QLineEdit*>(from) : nullptr)
            for (const QChar typed : {QChar(k.letter).toLower(), QChar(k.letter).toUpper()})
                QVERIFY(still->text() != before + typed);
    }
}

// The names of the shown labels of a screen whose one-line text is wider
// than the label, or that stick out of the screen: cut for the pupil.
inline QStringList cutLabels(ScreenView* v) {
    QStringList cut;
    for (QLabel* l : v->findChildren<QLabel*>()) {
        if (!l->isVisibleTo(v) || l->text().isEmpty() || l->wordWrap()) continue;
        const int needed = l->fontMetrics().horizontalAdvance(l->text()) + std::max(0, l->indent());
        const QRect r(l->mapTo(v, QPoint(0, 0)), l->size());
        if (needed > l->contentsRect().width() || !v->rect().contains(r))
            cut << QString("%1 \"%2\" (%3 > %4)")
                       .arg(l->objectName(), l->text())
                       .arg(needed)
                       .arg(l->contentsRect().width());
    }
    return cut;
}

// The verb screens' places: each green stem stands exactly over its red one,
// and each "?" at the right end of the title line of the frame it explains.
inline void checkStemsAndExplanations(
    ScreenView* v, std::initializer_list<std::pair<const char*, const char*>> questions) {
    for (const auto& [stem, green] :
         {std::pair{"TemaPresente", "Verde1"}, std::pair{"TemaPerfecto", "Verde2"},
          std::pair{"TemaSupino", "Verde3"}})
        QCOMPARE(v->findChild<QWidget*>(green)->geometry(),
                 v->findChild<QWidget*>(stem)->geometry());
    for (const auto& [question, frame] : questions) {
        const QRect q = v->findChild<QWidget*>(question)->geometry();
        const QRect f = v->findChild<QWidget*>(frame)->geometry();
        QVERIFY2(f.contains(q) && q.right() == f.right() && q.top() == f.top(), question);
    }
}

// The window settled at the size a pupil sees (a maximised child window
// reaches its size in a few steps).
inline void settle(QWidget* w) {
    QSize size;
    int still = 0;
    for (int i = 0; i < 60 && still < 3; ++i) {
        still = size == w->size() ? still + 1 : 0;
        size = w->size();
        QTest::qWait(60);
    }
}

// Opens a verb screen from its command-bar button and types amo's five forms
// as a pupil does (Enter in the third box, whose infinitive the screen writes).
inline ScreenView* enterAmo(UiProgram& p, const char* button, const char* screen) {
    QTest::mouseClick(p.padre->findChild<QAbstractButton*>(button), Qt::LeftButton);
    ScreenView* v = p.navigator.viewOf(screen);
    type(v, "Text1", "amo");
    type(v, "Text2", "amas");
    QTest::keyClick(v->findChild<QLineEdit*>("Text3"), Qt::Key_Return);
    type(v, "Text4", "amavi");
    type(v, "Text5", "amatum");
    return v;
}

// A printed PDF's text as pdftotext reads it, and the pixels of the largest
// picture in it: a window printed as it should be is text a reader can find,
// not one picture of the whole window.
struct PrintedPdf {
    QString text;
    qint64 largestImage = 0;  // width x height
    double leftmost = 1e9;    // the left edge of the leftmost word, in points
};
inline PrintedPdf readPrintedPdf(const QString& pdf) {
    PrintedPdf r;
    QProcess text;
    text.start("pdftotext", {"-layout", pdf, "-"});
    text.waitForFinished();
    r.text = QString::fromUtf8(text.readAllStandardOutput());
    QProcess boxes;
    boxes.start("pdftotext", {"-bbox", pdf, "-"});
    boxes.waitForFinished();
    for (const QString& line : QString::fromUtf8(boxes.readAllStandardOutput()).split('\n')) {
        const int at = line.indexOf("<word xMin=\"");
        if (at >= 0)
            r.leftmost = std::min(r.leftmost, line.mid(at + 12).section('"', 0, 0).toDouble());
    }
    QProcess images;
    images.start("pdfimages", {"-list", pdf});
    images.waitForFinished();
    for (const QString& line : QString::fromUtf8(images.readAllStandardOutput()).split('\n')) {
        const QStringList f = line.simplified().split(' ');
        bool ok = false, ok2 = false;
        if (f.size() > 4) {
            const qint64 pixels = f[3].toLongLong(&ok) * f[4].toLongLong(&ok2);
            if (ok && ok2) r.largestImage = std::max(r.largestImage, pixels);
        }
    }
    return r;
}

}  // namespace latin::ui::testing
