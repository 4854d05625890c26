#include "core/shell/screen_registry.hpp"

namespace latin {

// The help screens' presenters and their command-line subcommands.
void registerHelpScreens(Session& /*session*/) {}

std::vector<cli::Command> helpCommands() {
    return {};
}

}  // namespace latin
