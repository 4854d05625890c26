#pragma once
// The dictionary window's own pictures (its picture strip): the toolbar and
// declension buttons in their normal, pressed and disabled states, and the
// open and closed folders of the folder bar. Drawn, never loaded.
#include <QPixmap>

namespace latin::ui::dictart {

enum class Tool {
    Search,
    Print,
    Alphabetical,
    SearchOrder,
    Copy,
    Erase,
    Close,
    Declension,
    Analyse
};
enum class State { Normal, Pressed, Disabled };

QPixmap tool(Tool tool, State state, int size);
QPixmap folder(bool open, int size);

}  // namespace latin::ui::dictart
