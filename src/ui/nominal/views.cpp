#include "ui/shell/navigator.hpp"

namespace latin::ui {

// The nominal screens' views, e.g.
//   navigator.registerView(screens::kX, [](Screen& s, Navigator& n) { ... }, Placement::Child);
void registerNominalViews(Navigator& /*navigator*/) {}

}  // namespace latin::ui
