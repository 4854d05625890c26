#include "core/dictionary/analizar.hpp"
#include "core/shell/shell_screens.hpp"
#include "ui/dictionary/analizar_view.hpp"
#include "ui/dictionary/diccionario_view.hpp"
#include "ui/shell/navigator.hpp"

namespace latin::ui {

// The dictionary screens' views: the dictionary is a window of its own.
void registerDictionaryViews(Navigator& navigator) {
    navigator.registerView(
        screens::kDiccionario, [](Screen& s, Navigator& n) { return new DiccionarioView(s, n); },
        Placement::TopLevel);
    navigator.registerView(
        dictionary::kAnalizar, [](Screen& s, Navigator& n) { return new AnalizarView(s, n); },
        Placement::TopLevel);
}

}  // namespace latin::ui
