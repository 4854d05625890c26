/*
 * Combines the five subsystems' screen registrations and subcommand lists into one call each,
 * always in the order nominal, verbal, practice, dictionary, help.
 */
#include "core/shell/screen_registry.hpp"

namespace latin {

void registerWorkingScreens(Session& session) {
    registerNominalScreens(session);
    registerVerbalScreens(session);
    registerPracticeScreens(session);
    registerDictionaryScreens(session);
    registerHelpScreens(session);
}

std::vector<cli::Command> subsystemCommands() {
    std::vector<cli::Command> all;
    // Each part is a copy, so its commands can be moved out.
    for (auto part : {nominalCommands(), verbalCommands(), practiceCommands(), dictionaryCommands(),
                      helpCommands()})
        for (auto& c : part) all.push_back(std::move(c));
    return all;
}

}  // namespace latin
