#include "ui/shell/navigator.hpp"

namespace latin::ui {

// The practice screens' views, e.g.
//   navigator.registerView(screens::kX, [](Screen& s, Navigator& n) { ... }, Placement::Child);
void registerPracticeViews(Navigator& /*navigator*/) {}

}  // namespace latin::ui
