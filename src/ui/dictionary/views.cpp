#include "ui/shell/navigator.hpp"

namespace latin::ui {

// The dictionary screens' views, e.g.
//   navigator.registerView(screens::kX, [](Screen& s, Navigator& n) { ... }, Placement::Child);
void registerDictionaryViews(Navigator& /*navigator*/) {}

}  // namespace latin::ui
