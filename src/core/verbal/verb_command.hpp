#pragma once
// The command-line subcommand that drives the personal forms screen.
#include "core/shell/cli.hpp"

namespace latin::verbal {

cli::Command verbCommand();

}  // namespace latin::verbal
