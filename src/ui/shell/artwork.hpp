#pragma once
// The program's own pictures, drawn at any size so that they stay sharp on
// every screen: the welcome screen's artwork, the loading message's vase and
// the icons of the command bar.
#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QSizeF>
#include <QString>

namespace latin::ui::art {

QPixmap laurel(QSize size);  // a laurel wreath round an open book
QPixmap temple(QSize size);  // a Roman temple front
QPixmap vase(QSize size);    // a red-figure amphora: Venus and Adonis

// The temple's frieze: its inscription, and the font it is cut in for a frieze of that size
// (sized from the font's own measures, so that no font the machine falls back to cuts it).
inline const QString kInscription = QStringLiteral("SENATVS POPVLVSQVE ROMANVS");
QFont inscriptionFont(QSizeF frieze);

QIcon printer();
QIcon dictionary();
QIcon dictionaryReload();
QIcon help();
QIcon exit();
QIcon start();
QIcon finish();

}  // namespace latin::ui::art
