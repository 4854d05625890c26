#pragma once
// What the desktop program checks before it creates its first Qt object: Qt itself would stop
// the program with an English message of its own (and a core dump) where there is no screen.
#include <functional>
#include <optional>
#include <string>

namespace latin {

// Exit statuses of the desktop program (listed in its manual page).
inline constexpr int kProgramExitOk = 0;
inline constexpr int kProgramExitDataFile = 3;   // a data file is missing or damaged
inline constexpr int kProgramExitNoDisplay = 5;  // there is no screen to show the windows on

// The Spanish message when nothing says where to show the windows (no X display, no Wayland
// display, no Qt platform chosen), or nothing. variable reads an environment variable (empty
// or nothing when it is not set).
std::optional<std::string> displayProblem(
    const std::function<std::optional<std::string>(const char*)>& variable);

}  // namespace latin
