#include "core/shell/screen_registry.hpp"

namespace latin {

// The practice screens' presenters and their command-line subcommands.
void registerPracticeScreens(Session& /*session*/) {}

std::vector<cli::Command> practiceCommands() {
    return {};
}

}  // namespace latin
