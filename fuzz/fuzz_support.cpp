/*
 * Locates the fuzzers' data files: QUIRENDA_DATA_DIR if set, else the running program's folder via
 * /proc/self/exe, else ".".
 */
#include <filesystem>

#include "fuzz_input.hpp"

namespace latin::fuzz {

std::string dataFolder() {
    if (const char* folder = std::getenv("QUIRENDA_DATA_DIR")) return folder;
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(".") : self.parent_path().string();
}

}  // namespace latin::fuzz
