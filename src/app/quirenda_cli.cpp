// The headless driver: runs the screens' presenters without a display.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "core/common/data_paths.hpp"
#include "core/shell/cli.hpp"
#ifdef QUIRENDA_WITH_UI
#include "ui/worksheet/worksheet_command.hpp"
#endif

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // The data lives with the program, never in the folder the driver is started from.
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec && argc > 0) self = fs::absolute(fs::path(argv[0]), ec);
    const std::string folder = self.parent_path().string();
#ifdef QUIRENDA_WITH_UI
    latin::cli::addCommand(latin::ui::worksheetCommand());
#endif
    return latin::cli::main(std::vector<std::string>(argv + 1, argv + argc),
                            latin::locateData(folder), std::cout, std::cerr);
}
