#pragma once
// The command line's "ficha": worksheets as PDF files, without a display.
#include "core/shell/cli.hpp"

namespace latin::ui {

cli::Command worksheetCommand();

}  // namespace latin::ui
