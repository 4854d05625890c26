/*
 * Draws the dictionary window's toolbar and folder pictures in code with QPainter, each on a
 * transparent square pixmap of the requested size. tool() paints a grey bevel, then sets up a
 * transform so that drawTool can draw each picture in a 32-unit square. For the disabled state,
 * tool() then turns the finished pixmap into faded grey pixel by pixel. folder() scales the
 * painter once and draws a back with a tab, then either a closed front or a sheet with a leaning
 * front. The colours come from shared constants plus a few literal colours per picture.
 */
#include "ui/dictionary/dictionary_art.hpp"

#include <QPainter>
#include <QPainterPath>

namespace latin::ui::dictart {
namespace {

// Shared colours: kFolder is a folder's front and kFolderShade its back, which is also darkened
// for the folder outline.
const QColor kInk(20, 40, 110);
const QColor kPaper(250, 248, 238);
const QColor kRed(180, 30, 30);
const QColor kGold(214, 170, 50);
const QColor kFolder(232, 190, 90);
const QColor kFolderShade(196, 150, 60);

// The drawing of each tool on a 32-unit square.
void drawTool(QPainter& p, Tool tool) {
    // Every case starts from this thin ink outline; pens, brushes and fonts a case sets stay on
    // the caller's painter, which tool() saves and restores around this call.
    p.setPen(QPen(kInk, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    switch (tool) {
        case Tool::Search:
            p.setBrush(QColor(200, 225, 245));
            p.drawEllipse(QPointF(13, 13), 8, 8);
            p.setPen(QPen(kInk, 4, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(19, 19), QPointF(27, 27));
            break;
        case Tool::Print:
            p.setBrush(kPaper);
            p.drawRect(QRectF(9, 4, 14, 10));
            p.setBrush(QColor(150, 150, 160));
            p.drawRoundedRect(QRectF(4, 13, 24, 11), 2, 2);
            p.setBrush(kPaper);
            p.drawRect(QRectF(9, 20, 14, 9));
            p.drawLine(QPointF(11, 23), QPointF(21, 23));
            p.drawLine(QPointF(11, 26), QPointF(19, 26));
            break;
        case Tool::Alphabetical: {
            QFont f = p.font();
            f.setBold(true);
            f.setPixelSize(12);
            p.setFont(f);
            p.drawText(QRectF(3, 2, 16, 14), Qt::AlignCenter, QStringLiteral("A"));
            p.drawText(QRectF(3, 16, 16, 14), Qt::AlignCenter, QStringLiteral("Z"));
            p.setPen(QPen(kRed, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawLine(QPointF(24, 5), QPointF(24, 27));
            p.drawLine(QPointF(20, 22), QPointF(24, 27));
            p.drawLine(QPointF(28, 22), QPointF(24, 27));
            break;
        }
        case Tool::SearchOrder:
            p.setBrush(kPaper);
            p.drawRect(QRectF(5, 4, 18, 24));
            for (int i = 0; i < 4; ++i) p.drawLine(QPointF(9, 9 + i * 5), QPointF(19, 9 + i * 5));
            p.setBrush(QColor(255, 255, 255));
            p.setPen(QPen(kRed, 1.6));
            // A white-filled red circle with two strokes drawn out from its centre, overlapping
            // the page's lower right corner.
            p.drawEllipse(QPointF(23, 22), 6, 6);
            p.drawLine(QPointF(23, 22), QPointF(23, 18));
            p.drawLine(QPointF(23, 22), QPointF(26, 22));
            break;
        case Tool::Analyse: {
            // A page of text with one word picked out and a question mark: what form is it?
            p.setBrush(kPaper);
            p.drawRect(QRectF(4, 4, 17, 24));
            for (int i = 0; i < 4; ++i) p.drawLine(QPointF(7, 9 + i * 5), QPointF(18, 9 + i * 5));
            p.setPen(QPen(kRed, 2.0));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(6, 12, 10, 4));
            QFont f = p.font();
            f.setBold(true);
            f.setPixelSize(16);
            p.setFont(f);
            p.drawText(QRectF(18, 8, 13, 20), Qt::AlignCenter, QStringLiteral("?"));
            break;
        }
        case Tool::Copy:
            p.setBrush(QColor(225, 225, 225));
            p.drawRect(QRectF(4, 4, 15, 19));
            p.setBrush(kPaper);
            p.drawRect(QRectF(12, 10, 15, 19));
            for (int i = 0; i < 3; ++i)
                p.drawLine(QPointF(15, 15 + i * 4), QPointF(24, 15 + i * 4));
            break;
        case Tool::Erase: {
            p.setBrush(kPaper);
            p.drawRect(QRectF(6, 4, 16, 22));
            for (int i = 0; i < 4; ++i) p.drawLine(QPointF(9, 9 + i * 4), QPointF(19, 9 + i * 4));
            p.setPen(QPen(kRed, 3.2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(16, 16), QPointF(28, 28));
            p.drawLine(QPointF(28, 16), QPointF(16, 28));
            break;
        }
        case Tool::Close:
            p.setBrush(QColor(150, 100, 60));
            p.drawRect(QRectF(6, 3, 14, 26));
            p.setBrush(kGold);
            p.drawEllipse(QPointF(16.5, 16), 1.4, 1.4);
            p.setPen(QPen(kRed, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawLine(QPointF(20, 16), QPointF(29, 16));
            p.drawLine(QPointF(25, 12), QPointF(29, 16));
            p.drawLine(QPointF(25, 20), QPointF(29, 16));
            break;
        case Tool::Declension:
            p.setBrush(kPaper);
            p.drawRect(QRectF(4, 4, 24, 24));
            p.drawLine(QPointF(12, 4), QPointF(12, 28));
            for (int i = 1; i < 4; ++i) p.drawLine(QPointF(4, 4 + i * 6), QPointF(28, 4 + i * 6));
            p.setBrush(kRed);
            // Without a pen the red block (5..11.5 by 5..10) fills the top-left grid cell (4..12
            // by 4..10) and leaves its ink border showing.
            p.setPen(Qt::NoPen);
            p.drawRect(QRectF(5, 5, 6.5, 5));
            break;
    }
}

}  // namespace

QPixmap tool(Tool which, State state, int size) {
    QPixmap pix(size, size);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    // Pixels per drawing unit: a size of 40 gives 1.25.
    const qreal unit = size / 32.0;
    // The button's bevel: raised normally, sunk when pressed.
    const QRectF frame(0.5, 0.5, size - 1.0, size - 1.0);
    p.setPen(Qt::NoPen);
    p.setBrush(state == State::Pressed ? QColor(200, 200, 200) : QColor(228, 228, 228));
    p.drawRect(frame);
    const QColor light(255, 255, 255), dark(120, 120, 120);
    // Top and left edges light, bottom and right dark; swapping them in the pressed state makes
    // the bevel look sunk.
    p.setPen(QPen(state == State::Pressed ? dark : light, 1));
    p.drawLine(frame.topLeft(), frame.topRight());
    p.drawLine(frame.topLeft(), frame.bottomLeft());
    p.setPen(QPen(state == State::Pressed ? light : dark, 1));
    p.drawLine(frame.bottomLeft(), frame.bottomRight());
    p.drawLine(frame.topRight(), frame.bottomRight());

    p.save();
    // The picture fills the middle 80% with a 10% margin on each side, and moves one unit down and
    // right when pressed. For size 40: unit 1.25, margin 4 and scale 1.0, so the 32-unit drawing
    // spans 4..36, or 5.25..37.25 when pressed.
    const qreal shift = state == State::Pressed ? unit : 0;
    p.translate(shift + size * 0.1, shift + size * 0.1);
    p.scale(unit * 0.8, unit * 0.8);
    drawTool(p, which);
    p.restore();
    // Painting ends here, so the image conversion below works on the finished pixels.
    p.end();
    if (state != State::Disabled) return pix;

    // Disabled: the same drawing, grey and faded.
    QImage img = pix.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            // The grey level is halved and raised by 100, which squeezes 0..255 into 100..227, so
            // dark ink becomes mid grey. Alpha is kept, so the edges stay as antialiased as they
            // were.
            const int g = qGray(c.rgb());
            img.setPixelColor(x, y, QColor(g / 2 + 100, g / 2 + 100, g / 2 + 100, c.alpha()));
        }
    return QPixmap::fromImage(img);
}

QPixmap folder(bool open, int size) {
    QPixmap pix(size, size);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    // One scale places every coordinate below in a 32-unit square; a size of 40 draws at 1.25
    // pixels per unit.
    p.scale(size / 32.0, size / 32.0);
    p.setPen(QPen(kFolderShade.darker(140), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The back with its tab.
    QPainterPath back;
    back.moveTo(3, 8);
    back.lineTo(12, 8);
    back.lineTo(14, 11);
    back.lineTo(29, 11);
    back.lineTo(29, 27);
    back.lineTo(3, 27);
    back.closeSubpath();
    p.setBrush(kFolderShade);
    p.drawPath(back);
    // The sheet is drawn after the back and before the front, so the front (top at 15) hides the
    // sheet's lower part (6..22).
    if (open) {
        // A sheet standing in it and the front leaning forward.
        p.setBrush(kPaper);
        p.drawRect(QRectF(7, 6, 17, 16));
        QPainterPath front;
        front.moveTo(1, 15);
        front.lineTo(25, 15);
        front.lineTo(29, 27);
        front.lineTo(3, 27);
        front.closeSubpath();
        p.setBrush(kFolder);
        p.drawPath(front);
    } else {
        p.setBrush(kFolder);
        p.drawRect(QRectF(3, 13, 26, 14));
    }
    return pix;
}

}  // namespace latin::ui::dictart
