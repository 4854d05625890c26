/*
 * Registers the four verbal screens with the navigator, each with a factory that builds its view
 * for a given screen and navigator. The personal forms, non-personal forms and irregular verbs
 * screens open as Child views, and the declension form opens as a TopLevel window.
 */
#include "core/shell/shell_screens.hpp"
#include "core/verbal/declinar_form.hpp"
#include "ui/shell/navigator.hpp"
#include "ui/verbal/declinar_form_view.hpp"
#include "ui/verbal/descriptivo_view.hpp"
#include "ui/verbal/irregular_view.hpp"
#include "ui/verbal/no_personales_view.hpp"

namespace latin::ui {

void registerVerbalViews(Navigator& navigator) {
    navigator.registerView(
        screens::kDescriptivo, [](Screen& s, Navigator& n) { return new DescriptivoView(s, n); },
        Placement::Child);
    navigator.registerView(
        screens::kNoPersonales, [](Screen& s, Navigator& n) { return new NoPersonalesView(s, n); },
        Placement::Child);
    navigator.registerView(
        screens::kIrregular, [](Screen& s, Navigator& n) { return new IrregularView(s, n); },
        Placement::Child);
    navigator.registerView(
        screens::kDeclinarForm, [](Screen& s, Navigator& n) { return new DeclinarFormView(s, n); },
        Placement::TopLevel);
}

}  // namespace latin::ui
