#include "core/shell/screen_registry.hpp"

namespace latin {

// The verbal screens' presenters and their command-line subcommands.
void registerVerbalScreens(Session& /*session*/) {}

std::vector<cli::Command> verbalCommands() { return {}; }

}  // namespace latin
