/*
 * Registers the noun-and-adjective screen (kAprender, AprenderView) and the pronoun screen
 * (kAprend2, Aprend2View) with the navigator, both as child views.
 */
#include "core/shell/shell_screens.hpp"
#include "ui/nominal/nominal_views.hpp"
#include "ui/shell/navigator.hpp"

namespace latin::ui {

void registerNominalViews(Navigator& navigator) {
    navigator.registerView(
        screens::kAprender, [](Screen& s, Navigator& n) { return new AprenderView(s, n); },
        Placement::Child);
    navigator.registerView(
        screens::kAprend2, [](Screen& s, Navigator& n) { return new Aprend2View(s, n); },
        Placement::Child);
}

}  // namespace latin::ui
