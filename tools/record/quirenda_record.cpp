// Replays many command-line runs in one process, for the recordings that
// prove a redesign changed nothing a pupil sees. Each line of standard input
// is one run: its arguments separated by tabs, exactly as quirenda-cli takes
// them. For each run it prints a header with the arguments, then what
// quirenda-cli would print on standard output and standard error, then its
// exit status. Starting a process per run would make a full recording take
// many minutes; the driver's entry point is the same either way.
//
//   quirenda-record [FOLDER] < runs        replays the runs
//   quirenda-record --enunciados DICT      prints every entry of the dictionary
//                                          file as code, headword, entry text and
//                                          the forms a pupil types for it, tab-
//                                          separated: the runs are written from the
//                                          program's own reading of the entries
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/dictionary/enunciado_of.hpp"
#include "core/dictionary/form_index.hpp"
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

int printEnunciados(const std::string& dictionaryFile) {
    for (const auto& e : latin::dictionary::readDictionary(dictionaryFile)) {
        std::cout << e.code << '\t' << e.head << '\t' << e.text;
        if (const auto forms = latin::dictionary::enunciadoOf(e))
            for (const auto& f : *forms) std::cout << '\t' << f;
        std::cout << '\n';
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 2 && std::string(argv[1]) == "--enunciados") return printEnunciados(argv[2]);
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
