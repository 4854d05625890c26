/*
 * Builds the named widgets that every screen view lays out. Each factory sets the objectName from
 * a Latin-1 name, and ScreenView::bindControls later matches that name to a form control to wire
 * it. Fonts, colours and tip styling are fixed here so that the views only arrange the widgets.
 */
#include "ui/common/widgets.hpp"

#include <QGridLayout>
#include <QKeyEvent>

namespace latin::ui {

QLabel* makeLabel(QWidget* parent, const char* name, const QColor& colour, const QFont& font,
                  Qt::Alignment align) {
    auto* l = new QLabel(parent);
    // The objectName must equal a form control's name, or bindControls passes the widget over.
    l->setObjectName(QString::fromLatin1(name));
    l->setFont(font);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, colour);
    l->setPalette(pal);
    l->setAlignment(align);
    // Plain text, so a control's text containing '<' is never taken for rich text.
    l->setTextFormat(Qt::PlainText);
    return l;
}

QFont makeFont(const char* family, qreal points, bool bold, bool italic) {
    QFont f(QString::fromLatin1(family));
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

QFont boldFont(qreal points) {
    return makeFont("MS Sans Serif", points, true);
}

QRadioButton* makeOption(QWidget* parent, const char* name) {
    auto* o = new QRadioButton(parent);
    o->setObjectName(QString::fromLatin1(name));
    return o;
}

QGroupBox* makeFrame(QWidget* parent, const char* name) {
    auto* box = new QGroupBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

QLayout* withExplanation(QWidget* frame, QWidget* question) {
    auto* cell = new QGridLayout;
    cell->setContentsMargins(0, 0, 0, 0);
    cell->addWidget(frame, 0, 0);
    // Same cell as the frame, aligned to its top-right corner. The raise() call stacks the
    // question above the frame, which was added first.
    cell->addWidget(question, 0, 0, Qt::AlignTop | Qt::AlignRight);
    question->raise();
    return cell;
}

QPushButton* makeButton(QWidget* parent, const char* name, int minWidth) {
    auto* b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setMinimumWidth(minWidth);
    // Not auto-default, so Enter pressed while the button has focus does not click it.
    b->setAutoDefault(false);
    return b;
}

QLabel* makeTipLabel(QWidget* parent, const char* name) {
    auto* l = makeLabel(parent, name, colours::kBlack, makeFont("MS Sans Serif", 8.25));
    l->setStyleSheet(
        QStringLiteral("background: #ffffe1; border: 1px solid black; padding: 1px 3px;"));
    l->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    return l;
}

void EnunciadoLineEdit::keyPressEvent(QKeyEvent* event) {
    QLineEdit::keyPressEvent(event);
    // Accepting after the base handler keeps Enter from reaching the parent
    // ScreenView::keyPressEvent, which would otherwise send a second onKeyEnter.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) event->accept();
}

}  // namespace latin::ui
