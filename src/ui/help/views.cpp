#include "ui/shell/navigator.hpp"

namespace latin::ui {

// The help screens' views, e.g.
//   navigator.registerView(screens::kX, [](Screen& s, Navigator& n) { ... }, Placement::Child);
void registerHelpViews(Navigator& /*navigator*/) {}

}  // namespace latin::ui
