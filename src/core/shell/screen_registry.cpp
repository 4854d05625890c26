#include "core/shell/screen_registry.hpp"

namespace latin {

void registerWorkingScreens(Session& /*session*/) {
    // One line per screen, e.g.:
    //   session.registerScreen(screens::kAprender, [](Session& s) { ... });
}

}  // namespace latin
