#pragma once
// The command-line subcommand that drives the irregular verbs screen.
#include "core/shell/cli.hpp"

namespace latin::verbal {

cli::Command irregularCommand();

}  // namespace latin::verbal
