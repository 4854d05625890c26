// Replays many command-line runs in one process, for the recordings that
// prove a redesign changed nothing a pupil sees. Each line of standard input
// is one run: its arguments separated by tabs, exactly as quirenda-cli takes
// them. For each run it prints a header with the arguments, then what
// quirenda-cli would print on standard output and standard error, then its
// exit status. Starting a process per run would make a full recording take
// many minutes; the driver's entry point is the same either way.
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/shell/cli.hpp"

namespace {

std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> out;
    std::size_t from = 0;
    for (;;) {
        const auto tab = line.find('\t', from);
        out.push_back(line.substr(from, tab == std::string::npos ? std::string::npos : tab - from));
        if (tab == std::string::npos) return out;
        from = tab + 1;
    }
}

}  // namespace

int main(int argc, char** argv) {
    // The data files are found beside quirenda-cli, as that program finds them.
    std::string folder = argc > 1 ? argv[1] : std::string();
    if (folder.empty()) {
        std::error_code ec;
        const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
        folder = ec ? std::string(".") : self.parent_path().string();
    }
    std::string line;
    while (std::getline(std::cin, line)) {
        if (line.empty()) continue;
        const auto args = splitTabs(line);
        std::ostringstream out, err;
        const int status = latin::cli::main(args, latin::DataPaths{folder}, out, err);
        std::cout << "$";
        for (const auto& a : args) std::cout << ' ' << a;
        std::cout << '\n' << out.str();
        if (!err.str().empty()) std::cout << "[stderr]\n" << err.str();
        std::cout << "[exit " << status << "]\n";
    }
    return 0;
}
