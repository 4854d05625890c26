#pragma once
// Where each subsystem plugs its screens into the program: its presenters
// (so that the command bar offers them) and its command-line subcommands.
// Each subsystem implements its pair in its own folder's registry.cpp.
#include <vector>

#include "core/shell/cli.hpp"
#include "core/shell/session.hpp"

namespace latin {

void registerNominalScreens(Session& session);
void registerVerbalScreens(Session& session);
void registerPracticeScreens(Session& session);
void registerDictionaryScreens(Session& session);
void registerHelpScreens(Session& session);

std::vector<cli::Command> nominalCommands();
std::vector<cli::Command> verbalCommands();
std::vector<cli::Command> practiceCommands();
std::vector<cli::Command> dictionaryCommands();
std::vector<cli::Command> helpCommands();

// All of the above.
void registerWorkingScreens(Session& session);
std::vector<cli::Command> subsystemCommands();

}  // namespace latin
