/*
 * Registers the help windows with the navigator as top-level views. Each name in
 * help::kGrammarDialogs opens a GrammarHelpView, both program help names open a ProgramHelpView,
 * and kAcercaDe opens an AcercaDeView.
 */
#include "core/help/help_screens.hpp"
#include "ui/help/help_views.hpp"
#include "ui/shell/navigator.hpp"

namespace latin::ui {

void registerHelpViews(Navigator& navigator) {
    for (const char* name : help::kGrammarDialogs)
        navigator.registerView(
            name, [](Screen& s, Navigator& n) { return new GrammarHelpView(s, n); },
            Placement::TopLevel);
    for (const char* name : {help::kAyudaGeneral, help::kAyudgeneral})
        navigator.registerView(
            name, [](Screen& s, Navigator& n) { return new ProgramHelpView(s, n); },
            Placement::TopLevel);
    navigator.registerView(
        help::kAcercaDe, [](Screen& s, Navigator& n) { return new AcercaDeView(s, n); },
        Placement::TopLevel);
}

}  // namespace latin::ui
