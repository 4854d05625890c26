#pragma once
// The program's own pictures, drawn at any size so that they stay sharp on
// every screen: the welcome screen's artwork, the loading message's vase and
// the icons of the command bar.
#include <QIcon>
#include <QPixmap>

namespace latin::ui::art {

QPixmap laurel(QSize size);  // a laurel wreath round an open book
QPixmap temple(QSize size);  // a Roman temple front
QPixmap vase(QSize size);    // a red-figure amphora: Venus and Adonis

QIcon printer();
QIcon dictionary();
QIcon dictionaryReload();
QIcon help();
QIcon exit();
QIcon start();
QIcon finish();

}  // namespace latin::ui::art
