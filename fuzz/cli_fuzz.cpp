// The command-line driver on any arguments (one a line): it must never abort,
// must answer wrong usage with status 2, and its JSON must stay valid UTF-8.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "core/shell/cli.hpp"
#include "fuzz_input.hpp"

namespace {

bool validUtf8(const std::string& s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        std::size_t n = b < 0x80         ? 1
                        : (b >> 5) == 6  ? 2
                        : (b >> 4) == 14 ? 3
                        : (b >> 3) == 30 ? 4
                                         : 0;
        if (n == 0 || i + n > s.size()) return false;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += n;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const latin::DataPaths paths{latin::fuzz::dataFolder()};
    latin::fuzz::FuzzInput in(data, size);
    std::vector<std::string> args;
    while (!in.done() && args.size() < 16) args.push_back(in.line());
    std::ostringstream out, err;
    const int status = latin::cli::main(args, paths, out, err);
    if (status != latin::cli::kExitOk && status != latin::cli::kExitUsage) std::abort();
    if (status == latin::cli::kExitUsage && err.str().empty()) std::abort();
    const bool json = !args.empty() && args.front() == "--json";
    if (json && status == latin::cli::kExitOk && !validUtf8(out.str())) std::abort();
    return 0;
}
