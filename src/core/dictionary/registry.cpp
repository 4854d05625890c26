#include "core/shell/screen_registry.hpp"

namespace latin {

// The dictionary screens' presenters and their command-line subcommands.
void registerDictionaryScreens(Session& /*session*/) {}

std::vector<cli::Command> dictionaryCommands() { return {}; }

}  // namespace latin
