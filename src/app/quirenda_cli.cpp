// The headless driver: runs the screens' presenters without a display.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "core/shell/cli.hpp"

int main(int argc, char** argv) {
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    const std::string folder = ec ? std::string(".") : self.parent_path().string();
    return latin::cli::main(std::vector<std::string>(argv + 1, argv + argc), latin::DataPaths{folder},
                            std::cout, std::cerr);
}
