// Draws the program's icon (the laurel of the welcome screen) at the sizes a desktop theme
// asks for, as PNG files under OUT/<n>x<n>/apps/quirenda.png. Run at build time, offscreen.
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <cstdio>

#include "ui/shell/artwork.hpp"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "uso: quirenda-icons CARPETA\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString out = QString::fromLocal8Bit(argv[1]);
    for (const int n : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(out).arg(n);
        if (!QDir().mkpath(dir)) return 1;
        // A small margin, so that the wreath's outer leaves are not cut by the icon's edge.
        const int inner = n * 88 / 100;
        QPixmap pix(n, n);
        pix.fill(Qt::transparent);
        {
            QPainter p(&pix);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawPixmap((n - inner) / 2, (n - inner) / 2,
                         latin::ui::art::laurel(QSize(inner, inner)));
        }
        if (!pix.save(dir + QStringLiteral("/quirenda.png"), "PNG")) return 1;
    }
    return 0;
}
