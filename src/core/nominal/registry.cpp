#include "core/shell/screen_registry.hpp"

namespace latin {

// The nominal screens' presenters and their command-line subcommands.
void registerNominalScreens(Session& /*session*/) {}

std::vector<cli::Command> nominalCommands() { return {}; }

}  // namespace latin
