// The command-line driver on any arguments (one a line): it must never abort,
// must answer wrong usage with status 2, and its JSON must stay valid UTF-8.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/dictionary/analyse_command.hpp"
#include "core/shell/cli.hpp"
#include "data/database.hpp"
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

const latin::DataPaths& dataPaths() {
    static const latin::DataPaths paths{latin::fuzz::dataFolder()};
    return paths;
}

}  // namespace

// The index of every form the engine writes is built at its first use and kept for the rest of
// the process (a dictionary search for a form that is not a headword, "analyse"). Building it
// here keeps that one-off cost, seconds under the sanitizers, out of the time each input is
// allowed; the replay of the corpus in the test suite builds it when first needed.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    try {
        (void)latin::dictionary::formIndexFor(dataPaths());
    } catch (const latin::data::DataError&) {
        // The inputs then meet the same damaged file and must say so.
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const latin::DataPaths& paths = dataPaths();
    latin::fuzz::FuzzInput in(data, size);
    std::vector<std::string> args;
    while (!in.done() && args.size() < 16) args.push_back(in.line());
    std::ostringstream out, err;
    // The tables the screens load are read once per process, as the screens fuzzer does.
    static const auto tables = std::make_shared<latin::data::TableCache>();
    const int status = latin::cli::main(args, paths, out, err, tables);
    if (status != latin::cli::kExitOk && status != latin::cli::kExitUsage) std::abort();
    if (status == latin::cli::kExitUsage && err.str().empty()) std::abort();
    const bool json = !args.empty() && args.front() == "--json";
    if (json && status == latin::cli::kExitOk && !validUtf8(out.str())) std::abort();
    return 0;
}
