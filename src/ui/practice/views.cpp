/*
 * Registers the views of the two practice screens with the navigator: the configuration view opens
 * as a top-level window, and the exercise view as a child in the main window's workspace.
 */
#include "core/shell/shell_screens.hpp"
#include "ui/practice/practice_views.hpp"
#include "ui/shell/navigator.hpp"

namespace latin::ui {

void registerPracticeViews(Navigator& navigator) {
    navigator.registerView(
        screens::kConfigurar, [](Screen& s, Navigator& n) { return new ConfigurarView(s, n); },
        Placement::TopLevel);
    navigator.registerView(
        screens::kPracticar, [](Screen& s, Navigator& n) { return new PracticarView(s, n); },
        Placement::Child);
}

}  // namespace latin::ui
