#include "core/shell/screen_registry.hpp"

#include <memory>

#include "core/shell/shell_screens.hpp"
#include "core/verbal/descriptivo.hpp"
#include "core/verbal/irregular.hpp"
#include "core/verbal/irregular_command.hpp"
#include "core/verbal/verb_command.hpp"

namespace latin {

// The verbal screens' presenters and their command-line subcommands.
void registerVerbalScreens(Session& session) {
    session.registerScreen(screens::kDescriptivo, [](Session& s) {
        return std::make_unique<verbal::Descriptivo>(s.paths());
    });
    session.registerScreen(screens::kIrregular, [](Session& s) {
        return std::make_unique<verbal::Irregular>(s.paths());
    });
}

std::vector<cli::Command> verbalCommands() { return {verbal::verbCommand(), verbal::irregularCommand()}; }

}  // namespace latin
