#include "ui/shell/navigator.hpp"

namespace latin::ui {

// The verbal screens' views, e.g.
//   navigator.registerView(screens::kX, [](Screen& s, Navigator& n) { ... }, Placement::Child);
void registerVerbalViews(Navigator& /*navigator*/) {}

}  // namespace latin::ui
