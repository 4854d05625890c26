#pragma once
// Starting the desktop program: the data files are checked first, so that a
// missing or damaged file is reported in Spanish before any screen opens.
#include <optional>
#include <string>

#include "core/common/data_paths.hpp"

class QApplication;

namespace latin::ui {

// Nothing when both data files can be used; otherwise the Spanish message
// that names the first file that cannot.
std::optional<std::string> checkDataFiles(const DataPaths& paths);

// Loads Qt's Spanish for the standard dialogs; false when its files are
// missing, and the dialogs stay as they were.
bool installSpanishDialogs(QApplication& app);

// Runs the program until its last window closes. Returns the exit status.
int runProgram(int argc, char** argv);

}  // namespace latin::ui
