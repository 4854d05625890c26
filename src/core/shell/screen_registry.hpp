#pragma once
#include "core/shell/session.hpp"

namespace latin {

// Registers the presenter of every working screen this build has, so that the
// command bar offers it. Each subsystem adds its screens here.
void registerWorkingScreens(Session& session);

}  // namespace latin
