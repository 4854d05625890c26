#pragma once
#include "core/shell/cli.hpp"

namespace latin::verbal {

// quirenda-cli nonpersonal: the non-personal forms screen.
cli::Command nonPersonalCommand();

}  // namespace latin::verbal
