/*
 * Builds the two program help windows and the dictionary's about screen. ProgramHelpView puts one
 * button for each topic that has a name in a grid, then a read-only text pane named Text1, then a
 * tip label and an exit button. Its render copies the form's Text1 text into the pane only when
 * that text differs from what is shown. AcercaDeView is an application-modal dialog with two label
 * frames and a parchment picture that is painted once, when the dialog is built. Both constructors
 * end the same way: bindControls, sendEnterToScreen, then setFixedSize(sizeHint()), which freezes
 * the size the finished layout asks for, so every widget must exist before that call.
 */
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "core/common/screen.hpp"
#include "core/help/help_screens.hpp"
#include "core/help/program_help.hpp"
#include "ui/common/widgets.hpp"
#include "ui/help/help_views.hpp"
#include "ui/shell/artwork.hpp"

namespace latin::ui {
namespace {

// QString::fromStdString reads the bytes as UTF-8.
QString q(const std::string& s) {
    return QString::fromStdString(s);
}

// The about screen's picture: an unrolled parchment with a reed pen and the
// first words of a Latin sentence, drawn at any size.
QPixmap parchment(QSize size) {
    // Every coordinate is a fraction of the width or height, so the drawing scales. At 220×220 the
    // sheet starts at (26.4, 30.8) and is 167.2 by 158.4.
    QPixmap pix(size);
    pix.fill(Qt::white);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();
    const QRectF sheet(w * 0.12, h * 0.14, w * 0.76, h * 0.72);
    QLinearGradient paper(sheet.topLeft(), sheet.bottomRight());
    paper.setColorAt(0, QColor(250, 238, 200));
    paper.setColorAt(1, QColor(228, 205, 150));
    p.setPen(QPen(QColor(140, 100, 50), 1.5));
    p.setBrush(paper);
    p.drawRect(sheet);
    // The two rolls, top and bottom.
    for (qreal y : {sheet.top(), sheet.bottom()}) {
        // The gradient runs vertically and is centred on the sheet's top or bottom edge. It spans
        // 10% of the height, and each roll sticks out 4% of the width on both sides.
        QLinearGradient roll(0, y - h * 0.05, 0, y + h * 0.05);
        roll.setColorAt(0, QColor(200, 170, 110));
        roll.setColorAt(0.5, QColor(245, 225, 170));
        roll.setColorAt(1, QColor(170, 130, 70));
        p.setBrush(roll);
        p.drawRoundedRect(
            QRectF(sheet.left() - w * 0.04, y - h * 0.05, sheet.width() + w * 0.08, h * 0.1),
            h * 0.05, h * 0.05);
    }
    // Lines of writing.
    QFont f(QStringLiteral("Times New Roman"));
    // The font's pixel size is 7.5% of the height, never below 8. At 220 high, int(16.5) gives 16.
    f.setPixelSize(qMax(8, int(h * 0.075)));
    f.setItalic(true);
    p.setFont(f);
    p.setPen(QColor(90, 40, 20));
    const QStringList words{QStringLiteral("ROSA ROSAE"), QStringLiteral("AMO AMAS AMARE"),
                            QStringLiteral("VERBA VOLANT"), QStringLiteral("SCRIPTA MANENT")};
    // The first line starts 16% of the height below the sheet top, and each later line sits 12%
    // lower. At 220 high the lines start at 66, 92.4, 118.8 and 145.2, all inside a sheet that
    // ends at 189.2.
    qreal y = sheet.top() + h * 0.16;
    for (const auto& line : words) {
        p.drawText(QRectF(sheet.left(), y, sheet.width(), h * 0.1), Qt::AlignHCenter, line);
        y += h * 0.12;
    }
    // A reed pen across the corner.
    QPainterPath pen;
    pen.moveTo(w * 0.62, h * 0.95);
    pen.lineTo(w * 0.95, h * 0.45);
    // The stroke is 2% of the width with a floor of 2 px, and its round cap softens the ends.
    p.setPen(QPen(QColor(110, 70, 30), qMax(2.0, w * 0.02), Qt::SolidLine, Qt::RoundCap));
    p.drawPath(pen);
    p.setPen(QPen(Qt::black, qMax(1.0, w * 0.008)));
    // A short black stroke at the lower end of the pen stands for the nib.
    p.drawLine(QPointF(w * 0.62, h * 0.95), QPointF(w * 0.60, h * 0.98));
    return pix;
}

}  // namespace

ProgramHelpView::ProgramHelpView(Screen& screen, Navigator& navigator)
    : ScreenView(screen, navigator) {
    // A window of its own, not a dialog: the pupil goes on working beside it.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    auto* outer = new QVBoxLayout(this);
    auto* frame1 = makeFrame(this, "Frame1");
    auto* grid = new QGridLayout(frame1);
    grid->setSpacing(4);
    int i = 0;
    const auto& topics = ProgramHelp::topics(screen.name());
    // More than six topics gives four buttons to a row; otherwise five. For example, 8 topics make
    // two rows of four, and 6 make a row of five plus one.
    const int perRow = topics.size() > 6 ? 4 : 5;
    for (const auto& t : topics) {
        // Topics with an empty button name get no button. Because i counts only the buttons
        // placed, a skipped topic leaves no gap in the grid.
        if (!*t.button) continue;
        auto* b = makeButton(frame1, t.button, 150);
        b->setFont(makeFont("MS Sans Serif", 8.25, true));
        grid->addWidget(b, i / perRow, i % perRow);
        ++i;
    }
    outer->addWidget(frame1);
    auto* text = new QPlainTextEdit(this);
    text->setObjectName(QStringLiteral("Text1"));
    text->setReadOnly(true);
    text->setFont(makeFont("MS Sans Serif", 9.75, true));
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    text->setMinimumSize(720, 440);
    outer->addWidget(text, 1);
    auto* bottom = new QHBoxLayout;
    auto* clip = makeTipLabel(this, "Clip");
    // The tip keeps its space while hidden, so the exit button does not shift when the tip appears
    // or disappears.
    QSizePolicy keep = clip->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    clip->setSizePolicy(keep);
    bottom->addWidget(clip);
    bottom->addStretch(1);
    auto* vale = makeButton(this, "Command3", 100);
    vale->setIcon(art::exit());
    bottom->addWidget(vale);
    outer->addLayout(bottom);
    bindControls();
    sendEnterToScreen();
    setFixedSize(sizeHint());
}

void ProgramHelpView::render() {
    ScreenView::render();
    // The help text: replaced only when another file was loaded, so that the
    // place the pupil has scrolled to stays while nothing changes.
    auto* text = findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
    // Line ends are reduced to "\n" before comparing, so CRLF text matches what the pane holds.
    const QString wanted =
        q(screen().form()["Text1"].text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // One trailing newline is left out both when comparing and when setting. For example,
    // "A\r\nB\r\n" is shown as "A\nB", and the next render finds them equal and leaves the pane
    // and its scroll position alone. Without a Text1 pane, render does nothing here.
    if (text && text->toPlainText() != wanted.chopped(wanted.endsWith('\n') ? 1 : 0))
        text->setPlainText(wanted.endsWith('\n') ? wanted.chopped(1) : wanted);
}

AcercaDeView::AcercaDeView(Screen& screen, Navigator& navigator) : ScreenView(screen, navigator) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // ApplicationModal blocks input to every other window of the program until the dialog closes.
    setWindowModality(Qt::ApplicationModal);
    auto* outer = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* frame1 = makeFrame(this, "Frame1");
    auto* f1 = new QGridLayout(frame1);
    auto* label1 = makeLabel(frame1, "Label1", colours::kDarkBlue,
                             makeFont("MS Sans Serif", 9.75, true), Qt::AlignLeft | Qt::AlignTop);
    label1->setWordWrap(true);
    // With a fixed width, the wrapped label's height is worked out for that width, so the layout's
    // size hint, and with it the frozen dialog size, stays steady.
    label1->setFixedWidth(300);
    f1->addWidget(label1, 0, 0);
    auto* close = makeButton(frame1, "Command1", 40);
    close->setIcon(art::exit());
    close->setIconSize(QSize(24, 24));
    close->setFixedSize(40, 40);
    f1->addWidget(close, 0, 1, Qt::AlignTop);
    auto* tip = makeTipLabel(frame1, "Tip");
    QSizePolicy keep = tip->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    tip->setSizePolicy(keep);
    // The tip spans both columns of the second row and sits at the right, under the close button.
    f1->addWidget(tip, 1, 0, 1, 2, Qt::AlignRight);
    left->addWidget(frame1);
    auto* frame2 = makeFrame(this, "Frame2");
    auto* f2 = new QVBoxLayout(frame2);
    auto* label2 = makeLabel(frame2, "Label2", colours::kBlack, makeFont("MS Sans Serif", 9.75),
                             Qt::AlignLeft | Qt::AlignTop);
    label2->setWordWrap(true);
    label2->setFixedWidth(340);
    f2->addWidget(label2);
    left->addWidget(frame2);
    outer->addLayout(left);
    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    // The picture is painted once, at 220 square. Changing this size rescales the whole drawing,
    // because parchment uses only fractions of it.
    image->setPixmap(parchment(QSize(220, 220)));
    outer->addWidget(image, 0, Qt::AlignVCenter);
    bindControls();
    sendEnterToScreen();
    setFixedSize(sizeHint());
}

}  // namespace latin::ui
