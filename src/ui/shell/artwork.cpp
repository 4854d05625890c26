/*
 * Paints the program's pictures and icons with QPainter at whatever size is asked for. Every
 * drawing starts from canvas, which gives a transparent pixmap matched to the screen's pixel
 * ratio. Each drawing then places all its coordinates as fractions of the requested size, so one
 * routine serves every size. The icons hand a drawing routine to iconFrom, which runs it once for
 * each of five standard sizes and gathers the results into one QIcon. The temple asks
 * inscriptionFont for the font of its frieze, so its lettering is sized from measured text rather
 * than a fixed size.
 */
#include "ui/shell/artwork.hpp"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace latin::ui::art {
namespace {

// The palette shared by the drawings below; outlines use darker or lighter variants of these, made
// with QColor::darker and lighter.
const QColor kTerracotta(196, 98, 45);
const QColor kBlackGlaze(30, 24, 20);
const QColor kMarble(236, 230, 214);
const QColor kMarbleShade(190, 180, 160);
const QColor kLaurel(46, 110, 52);
const QColor kGold(200, 160, 40);
const QColor kInk(20, 40, 110);

// A transparent picture of the given size in the screen's own pixels, so that the drawings stay
// sharp when the desktop scales the program (a scale factor of 2 draws twice as many pixels).
QPixmap canvas(QSize size) {
    // With no application object yet, a ratio of 1 is used. For example, a ratio of 2 and a 64 by
    // 64 size give a pixmap of 128 by 128 device pixels, while painting still uses 64 logical
    // units.
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    QPixmap p(size * ratio);
    p.setDevicePixelRatio(ratio);
    p.fill(Qt::transparent);
    return p;
}

// One laurel leaf pointing along +x, length len.
void leaf(QPainter& p, QPointF at, qreal angleDeg, qreal len) {
    // save and restore keep the translation and rotation local to this leaf, so the caller's
    // painter is unchanged for the next leaf.
    p.save();
    p.translate(at);
    p.rotate(angleDeg);
    QPainterPath path;
    path.moveTo(0, 0);
    // Two quadratic curves meet at the tip (len, 0) with control points 0.28 len above and below
    // the axis, so the leaf is widest at 0.14 len on each side.
    path.quadTo(len * 0.5, -len * 0.28, len, 0);
    path.quadTo(len * 0.5, len * 0.28, 0, 0);
    p.drawPath(path);
    p.restore();
}

void branch(QPainter& p, QPointF centre, qreal radius, bool left) {
    const qreal sign = left ? -1 : 1;
    // Eleven positions 15 degrees apart, from 100 to 250 degrees, cover 150 degrees of arc; each
    // position gets a longer and a shorter leaf, so a branch has 22 leaves.
    for (int i = 0; i < 11; ++i) {
        const qreal a = qDegreesToRadians(100.0 + i * 15.0);
        // sign flips the horizontal offset, so the calls with left true and false mirror each
        // other across the vertical line through the centre. The sine is negated because screen y
        // grows downwards, and 0.05 of the radius lowers the whole arc a little.
        const QPointF at(centre.x() + sign * radius * qCos(a),
                         centre.y() + radius * qSin(a) * -1 + radius * 0.05);
        const qreal tangent = qRadiansToDegrees(a) * -1 + (left ? 180 : 0);
        // Both leaf angles come from the arc's direction at that point: the longer leaf is turned
        // 60 degrees one way, the shorter one 30 degrees the other way, and both are mirrored for
        // the other side.
        leaf(p, at, sign > 0 ? -tangent - 60 : 180 + tangent + 60, radius * 0.28);
        leaf(p, at, sign > 0 ? -tangent + 30 : 180 + tangent - 30, radius * 0.24);
    }
}

QIcon iconFrom(const std::function<void(QPainter&, qreal)>& draw) {
    QIcon icon;
    // These are the five pixel sizes QIcon can pick from. draw receives the logical size as s, so
    // every coordinate in the icon routines is a fraction of s.
    for (int s : {16, 24, 32, 48, 64}) {
        QPixmap p = canvas(QSize(s, s));
        QPainter painter(&p);
        painter.setRenderHint(QPainter::Antialiasing);
        draw(painter, s);
        // The painter must finish before the pixmap is copied into the icon, or the copy could
        // miss what was drawn.
        painter.end();
        icon.addPixmap(p);
    }
    return icon;
}

}  // namespace

QPixmap laurel(QSize size) {
    QPixmap pix = canvas(size);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    // The smaller side sets the scale, so the wreath stays round in a size that is not square. At
    // 64 by 64 the branches have a radius of 25.6 and the book measures 26.88 by 16.64, centred.
    const qreal s = qMin(size.width(), size.height());
    const QPointF c(size.width() / 2.0, size.height() / 2.0);
    p.setPen(QPen(kLaurel.darker(130), s * 0.01));
    p.setBrush(kLaurel);
    branch(p, c, s * 0.40, true);
    branch(p, c, s * 0.40, false);
    // the open book in the middle
    const qreal w = s * 0.42, h = s * 0.26;
    const QRectF book(c.x() - w / 2, c.y() - h / 2, w, h);
    p.setPen(QPen(kInk, s * 0.012));
    p.setBrush(kMarble);
    QPainterPath pages;
    // One closed outline goes round both pages. It starts at the top of the spine, runs along the
    // left page's curved top, down its outer edge and back along its curved bottom to the spine,
    // then does the same for the right page.
    pages.moveTo(book.center().x(), book.top() + h * 0.1);
    pages.quadTo(book.left() + w * 0.25, book.top() - h * 0.05, book.left(), book.top() + h * 0.08);
    pages.lineTo(book.left(), book.bottom());
    pages.quadTo(book.left() + w * 0.25, book.bottom() - h * 0.12, book.center().x(),
                 book.bottom());
    pages.quadTo(book.right() - w * 0.25, book.bottom() - h * 0.12, book.right(), book.bottom());
    pages.lineTo(book.right(), book.top() + h * 0.08);
    pages.quadTo(book.right() - w * 0.25, book.top() - h * 0.05, book.center().x(),
                 book.top() + h * 0.1);
    pages.closeSubpath();
    p.drawPath(pages);
    p.drawLine(QPointF(book.center().x(), book.top() + h * 0.1),
               QPointF(book.center().x(), book.bottom()));
    p.setPen(QPen(kInk.lighter(160), s * 0.006));
    // Four ruled lines on each page, at 0.33, 0.48, 0.63 and 0.78 of the book's height, each kept
    // 0.06 of the book's width clear of the spine.
    for (int i = 1; i <= 4; ++i) {
        const qreal y = book.top() + h * (0.18 + i * 0.15);
        p.drawLine(QPointF(book.left() + w * 0.07, y), QPointF(book.center().x() - w * 0.06, y));
        p.drawLine(QPointF(book.center().x() + w * 0.06, y), QPointF(book.right() - w * 0.07, y));
    }
    // the ribbon that ties the branches
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(170, 30, 40));
    // The ribbon sits one branch radius below the centre, where the lower ends of the two arcs
    // meet.
    p.drawEllipse(QPointF(c.x(), c.y() + s * 0.40), s * 0.04, s * 0.03);
    return pix;
}

QPixmap temple(QSize size) {
    QPixmap pix = canvas(size);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    // W and H scale the coordinates separately, so unlike the laurel the temple stretches to the
    // proportions it is given.
    const qreal W = size.width(), H = size.height();
    // sky
    QLinearGradient sky(0, 0, 0, H);
    sky.setColorAt(0, QColor(150, 190, 230));
    sky.setColorAt(1, QColor(235, 225, 200));
    p.fillRect(pix.rect(), sky);
    // hill
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 150, 90));
    QPainterPath hill;
    hill.moveTo(0, H * 0.82);
    hill.quadTo(W * 0.5, H * 0.70, W, H * 0.82);
    hill.lineTo(W, H);
    hill.lineTo(0, H);
    p.drawPath(hill);
    // temple
    const qreal left = W * 0.14, right = W * 0.86, base = H * 0.80;
    const qreal width = right - left;
    p.setPen(QPen(kMarbleShade.darker(140), qMax(1.0, W * 0.004)));
    p.setBrush(kMarble);
    // Three steps, each 0.025 of the height tall; each higher step is inset by 2.5 per cent of the
    // temple's width on both sides, and the lowest rests on base.
    for (int i = 0; i < 3; ++i) {  // steps
        const qreal inset = i * width * 0.025;
        p.drawRect(QRectF(left + inset, base - (i + 1) * H * 0.025, width - 2 * inset, H * 0.025));
    }
    // The columns stand on the top step, three step heights above base.
    const qreal colTop = H * 0.40, colBottom = base - 3 * H * 0.025;
    const int columns = 6;
    const qreal colW = width * 0.07;
    for (int i = 0; i < columns; ++i) {
        // The first column starts at 0.09 of the width and the last one ends at 0.91, so the
        // column starts are (0.82 width − colW) / 5 apart. With W of 400 the width is 288, colW
        // about 20.2, and the columns start at about x 81.9 and then every 43.2.
        const qreal x = left + width * 0.09 + i * (width * 0.82 - colW) / (columns - 1);
        // The gradient, shaded at both edges and lightest at 0.4, makes the column look round. The
        // brush goes back to plain marble for the capital and for everything drawn after the loop.
        QLinearGradient g(x, 0, x + colW, 0);
        g.setColorAt(0, kMarbleShade);
        g.setColorAt(0.4, kMarble);
        g.setColorAt(1, kMarbleShade);
        p.setBrush(g);
        p.drawRect(QRectF(x, colTop, colW, colBottom - colTop));
        p.setBrush(kMarble);
        p.drawRect(QRectF(x - colW * 0.2, colTop - H * 0.02, colW * 1.4, H * 0.02));
    }
    // The entablature spans 0.33 to 0.38 of the height; the pediment's base lies on its top edge,
    // and its apex is at 0.16.
    p.drawRect(QRectF(left + width * 0.04, H * 0.33, width * 0.92, H * 0.05));  // entablature
    QPainterPath pediment;
    pediment.moveTo(left + width * 0.02, H * 0.33);
    pediment.lineTo(left + width / 2, H * 0.16);
    pediment.lineTo(right - width * 0.02, H * 0.33);
    pediment.closeSubpath();
    p.drawPath(pediment);
    // This is the same rectangle as the entablature, so the inscription is written across it.
    const QRectF frieze(left + width * 0.04, H * 0.33, width * 0.92, H * 0.05);
    p.setFont(inscriptionFont(frieze.size()));
    p.setPen(kMarbleShade.darker(170));
    p.drawText(frieze, Qt::AlignCenter, kInscription);
    return pix;
}

QFont inscriptionFont(QSizeF frieze) {
    // A serif capital where the machine has one; whatever font it falls back to, the size is
    // measured so that the whole inscription fits the frieze with a little margin.
    QFont f(QStringLiteral("Times New Roman"));
    f.setStyleHint(QFont::Serif);
    f.setBold(true);
    // The search starts at 0.76 of the frieze height, never below 6 pixels, and goes down one
    // pixel at a time. It stops at the first size whose text takes at most 94 per cent of the
    // width and whose line height is at most 1.2 times the frieze height. For a frieze 20 pixels
    // high the first try is 15.
    int pixels = qMax(6, int(frieze.height() * 0.76));
    for (; pixels > 1; --pixels) {
        f.setPixelSize(pixels);
        const QFontMetricsF metrics(f);
        if (metrics.horizontalAdvance(kInscription) <= frieze.width() * 0.94 &&
            metrics.height() <= frieze.height() * 1.2)
            break;
    }
    // When no size down to 2 passes the test, the loop stops at 1 and that size is used without
    // being tested.
    f.setPixelSize(qMax(1, pixels));
    return f;
}

QPixmap vase(QSize size) {
    QPixmap pix = canvas(size);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    // An amphora is taller than wide, whatever the space it is given.
    const qreal H = size.height(), W = qMin<qreal>(size.width(), H * 0.72);
    const qreal cx = size.width() / 2.0;
    QPainterPath body;
    // The outline has a mouth 0.24 W wide at 0.06 of the height and a neck narrowing to 0.18 W at
    // 0.14. Cubic curves bulge out for the belly, and the foot is 0.32 W wide between 0.86 and
    // 0.95. The right side is drawn going down and the left side coming back up.
    body.moveTo(cx - W * 0.12, H * 0.06);
    body.lineTo(cx + W * 0.12, H * 0.06);
    body.lineTo(cx + W * 0.09, H * 0.14);
    body.cubicTo(cx + W * 0.45, H * 0.22, cx + W * 0.42, H * 0.70, cx + W * 0.12, H * 0.86);
    body.lineTo(cx + W * 0.16, H * 0.95);
    body.lineTo(cx - W * 0.16, H * 0.95);
    body.lineTo(cx - W * 0.12, H * 0.86);
    body.cubicTo(cx - W * 0.42, H * 0.70, cx - W * 0.45, H * 0.22, cx - W * 0.09, H * 0.14);
    body.closeSubpath();
    p.setPen(QPen(kBlackGlaze, W * 0.01));
    p.setBrush(kBlackGlaze);
    // handles
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kBlackGlaze, W * 0.035));
    p.drawArc(QRectF(cx - W * 0.34, H * 0.10, W * 0.24, H * 0.18), 90 * 16, 150 * 16);
    p.drawArc(QRectF(cx + W * 0.10, H * 0.10, W * 0.24, H * 0.18), -60 * 16, 150 * 16);
    p.setPen(QPen(kBlackGlaze, W * 0.01));
    p.setBrush(kBlackGlaze);
    p.drawPath(body);
    // the terracotta panel with the two figures
    const QRectF panel(cx - W * 0.26, H * 0.30, W * 0.52, H * 0.36);
    p.setBrush(kTerracotta);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(panel, W * 0.03, W * 0.03);
    // meander band under the panel
    p.setPen(QPen(kTerracotta, qMax(1.0, W * 0.008)));
    // Each meander key is one step (0.04 W) wide and is drawn only when it fits wholly under the
    // panel. With W of 100 the step is 4 and the panel 52 wide, so about thirteen keys fit.
    const qreal y = panel.bottom() + H * 0.03, step = W * 0.04;
    for (qreal x = panel.left(); x + step <= panel.right(); x += step) {
        QPainterPath key;
        key.moveTo(x, y + step * 0.5);
        key.lineTo(x, y);
        key.lineTo(x + step * 0.75, y);
        key.lineTo(x + step * 0.75, y + step * 0.5);
        key.lineTo(x + step * 0.35, y + step * 0.5);
        key.lineTo(x + step * 0.35, y + step * 0.25);
        p.drawPath(key);
    }
    // figures in glaze: Venus, standing, and Adonis with his spear
    p.setPen(Qt::NoPen);
    p.setBrush(kBlackGlaze);
    // Each figure is a head ellipse at 0.18 of the panel's height above a robe, a trapezoid from
    // 0.28 to 0.92. tilt moves only the hem sideways, so the two calls lean in opposite
    // directions.
    auto figure = [&](qreal fx, qreal tilt) {
        const qreal h = panel.height();
        p.drawEllipse(QPointF(fx, panel.top() + h * 0.18), h * 0.07, h * 0.08);
        QPainterPath robe;
        robe.moveTo(fx - h * 0.05, panel.top() + h * 0.28);
        robe.lineTo(fx + h * 0.05, panel.top() + h * 0.28);
        robe.lineTo(fx + h * 0.12 + tilt, panel.top() + h * 0.92);
        robe.lineTo(fx - h * 0.12 + tilt, panel.top() + h * 0.92);
        robe.closeSubpath();
        p.drawPath(robe);
    };
    figure(panel.left() + panel.width() * 0.33, -W * 0.01);
    figure(panel.left() + panel.width() * 0.67, W * 0.01);
    p.setPen(QPen(kBlackGlaze, qMax(1.0, W * 0.008)));
    // The spear runs from near the top of the panel, beside the right figure, almost to the
    // panel's bottom, slanting slightly inwards.
    p.drawLine(
        QPointF(panel.left() + panel.width() * 0.80, panel.top() + panel.height() * 0.08),
        QPointF(panel.left() + panel.width() * 0.74, panel.bottom() - panel.height() * 0.05));
    // the arms that join them
    p.drawLine(QPointF(panel.left() + panel.width() * 0.38, panel.top() + panel.height() * 0.38),
               QPointF(panel.left() + panel.width() * 0.62, panel.top() + panel.height() * 0.38));
    return pix;
}

QIcon printer() {
    return iconFrom([](QPainter& p, qreal s) {
        // A pen of s/24 is one pixel wide at size 24 and scales with the other sizes. The drawing
        // is a sheet feeding in at the top, the machine's body over it, a printed sheet in front
        // with two lines and a small light on the right.
        p.setPen(QPen(QColor(60, 60, 70), s / 24));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(s * 0.28, s * 0.08, s * 0.44, s * 0.30));
        p.setBrush(QColor(120, 130, 150));
        p.drawRoundedRect(QRectF(s * 0.08, s * 0.34, s * 0.84, s * 0.36), s * 0.06, s * 0.06);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(s * 0.26, s * 0.58, s * 0.48, s * 0.34));
        p.setPen(QPen(QColor(40, 90, 200), s / 24));
        p.drawLine(QPointF(s * 0.33, s * 0.70), QPointF(s * 0.67, s * 0.70));
        p.drawLine(QPointF(s * 0.33, s * 0.80), QPointF(s * 0.60, s * 0.80));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 200, 90));
        p.drawEllipse(QPointF(s * 0.80, s * 0.44), s * 0.04, s * 0.04);
    });
}

// Both dictionary icons use this, so the reload icon is the same book with an arrow drawn over it.
static void drawBook(QPainter& p, qreal s, QColor cover) {
    p.setPen(QPen(cover.darker(160), s / 24));
    p.setBrush(cover);
    p.drawRoundedRect(QRectF(s * 0.16, s * 0.08, s * 0.66, s * 0.84), s * 0.05, s * 0.05);
    p.setBrush(kMarble);
    p.drawRect(QRectF(s * 0.24, s * 0.78, s * 0.58, s * 0.10));
    p.setPen(QPen(kGold, s / 16));
    p.drawLine(QPointF(s * 0.34, s * 0.30), QPointF(s * 0.66, s * 0.30));
    QFont f(QStringLiteral("Times New Roman"));
    // The pixel size is truncated, so at size 16 the letter is 5 pixels.
    f.setPixelSize(int(s * 0.34));
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(s * 0.16, s * 0.32, s * 0.66, s * 0.40), Qt::AlignCenter,
               QStringLiteral("L"));
}

QIcon dictionary() {
    return iconFrom([](QPainter& p, qreal s) { drawBook(p, s, QColor(140, 30, 40)); });
}

QIcon dictionaryReload() {
    return iconFrom([](QPainter& p, qreal s) {
        drawBook(p, s, QColor(140, 30, 40));
        p.setPen(QPen(QColor(20, 140, 60), s / 10, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // An open circle of 270 degrees in the lower right quarter, starting at 30 degrees; the
        // triangle drawn next is the arrowhead at that starting end.
        p.drawArc(QRectF(s * 0.50, s * 0.50, s * 0.42, s * 0.42), 30 * 16, 270 * 16);
        p.setBrush(QColor(20, 140, 60));
        p.setPen(Qt::NoPen);
        QPolygonF head;
        head << QPointF(s * 0.96, s * 0.56) << QPointF(s * 0.80, s * 0.52)
             << QPointF(s * 0.92, s * 0.68);
        p.drawPolygon(head);
    });
}

QIcon help() {
    return iconFrom([](QPainter& p, qreal s) {
        p.setPen(QPen(QColor(20, 60, 140), s / 24));
        p.setBrush(QColor(60, 120, 210));
        p.drawEllipse(QRectF(s * 0.08, s * 0.08, s * 0.84, s * 0.84));
        QFont f(QStringLiteral("Times New Roman"));
        f.setPixelSize(int(s * 0.62));
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::white);
        // The question mark is centred in the whole icon; its size is truncated, so at size 16 it
        // is 9 pixels.
        p.drawText(QRectF(0, 0, s, s), Qt::AlignCenter, QStringLiteral("?"));
    });
}

QIcon exit() {
    return iconFrom([](QPainter& p, qreal s) {
        p.setPen(QPen(QColor(80, 50, 20), s / 24));
        p.setBrush(QColor(150, 100, 50));
        p.drawRect(QRectF(s * 0.18, s * 0.08, s * 0.46, s * 0.84));  // door
        p.setBrush(QColor(240, 200, 80));
        p.drawEllipse(QPointF(s * 0.54, s * 0.52), s * 0.04, s * 0.04);
        // Round caps join the three strokes of the arrow, which leads out of the door to the
        // right, into one shape.
        p.setPen(QPen(QColor(180, 30, 30), s / 9, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(s * 0.56, s * 0.50), QPointF(s * 0.92, s * 0.50));
        p.drawLine(QPointF(s * 0.92, s * 0.50), QPointF(s * 0.78, s * 0.36));
        p.drawLine(QPointF(s * 0.92, s * 0.50), QPointF(s * 0.78, s * 0.64));
    });
}

QIcon start() {
    return iconFrom([](QPainter& p, qreal s) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 150, 60));
        QPolygonF tri;
        tri << QPointF(s * 0.22, s * 0.12) << QPointF(s * 0.88, s * 0.5)
            << QPointF(s * 0.22, s * 0.88);
        // A right-pointing triangle, filled with no outline.
        p.drawPolygon(tri);
    });
}

QIcon finish() {
    return iconFrom([](QPainter& p, qreal s) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(190, 40, 40));
        // A rounded square, filled with no outline.
        p.drawRoundedRect(QRectF(s * 0.16, s * 0.16, s * 0.68, s * 0.68), s * 0.08, s * 0.08);
    });
}

}  // namespace latin::ui::art
