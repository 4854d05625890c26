// The nominal and pronoun subcommands print what the pupil would see.
#include <gtest/gtest.h>

#include <sstream>

#include "core/shell/cli.hpp"

namespace latin {
namespace {

// Exit status and both captured streams of one in-process run of the command-line entry point.
struct Result {
    int status;
    std::string out;
    std::string err;
};

// Runs cli::main in process against the test data folder named by the QUIRENDA_TEST_DATA_DIR build
// definition, capturing both streams instead of writing to the console.
Result runCli(std::vector<std::string> args) {
    std::ostringstream out, err;
    const int status = cli::main(args, DataPaths{QUIRENDA_TEST_DATA_DIR}, out, err);
    return {status, out.str(), err.str()};
}

// The appended newline means the text must end a line of the output, so a line that only begins
// with it does not count.
bool has(const Result& r, const std::string& line) {
    return r.out.find(line + "\n") != std::string::npos;
}

TEST(NominalCli, DeclinesAndFiresTheLayoutTimer) {
    const auto r = runCli({"nominal", "rosa", "rosae"});
    EXPECT_EQ(r.status, 0);
    // Everything printed before the first Text1 line is the list of screen events; a single open
    // of Aprender means only the noun screen was used.
    EXPECT_EQ(r.out.substr(0, r.out.find("Text1")), "!open\tAprender\n");
    for (const auto* line : {"Text2\tRosae", "Parte\tROSA-", "GenitivoPlural\tRos-a-rum",
                             "FormasS\tFormas", "traduccion1\tEl / La ......................."})
        EXPECT_TRUE(has(r, line)) << line;
}

TEST(NominalCli, CompletedBoxesAreNotTypedAgain) {
    const auto r = runCli({"nominal", "alius", "alia", "aliud"});
    EXPECT_TRUE(has(r, "GenitivoFS\tAlius"));
    EXPECT_TRUE(has(r, "NominativoNS\tAliud"));
    EXPECT_TRUE(has(r, "Palabra\tAdjetivo especial de la 1ª clase (indefinido)"));
}

TEST(NominalCli, PronounsEndOnThePronounScreen) {
    const auto hic = runCli({"nominal", "hic"});
    // For hic the noun screen hands over to the pronoun screen Aprend2 and then closes itself, in
    // that order.
    EXPECT_EQ(hic.out.substr(0, hic.out.find("Text1")),
              "!open\tAprender\n!open\tAprend2\n!close\tAprender\n");
    const auto nemo = runCli({"pronoun", "nemo"});
    EXPECT_TRUE(has(nemo, "NominativoNS\tNihil"));
    // With --option the pronoun screen Aprend2 is opened directly, without passing through
    // Aprender.
    const auto option = runCli({"pronoun", "--option", "Persona1"});
    EXPECT_EQ(option.out.substr(0, option.out.find("Text1")), "!open\tAprend2\n");
    EXPECT_TRUE(has(option, "GenitivoPlural\tNostrum / Nostri"));
}

TEST(NominalCli, WrongUsage) {
    for (const auto& args :
         std::vector<std::vector<std::string>>{{"nominal"},
                                               {"nominal", "a", "b", "c", "d"},
                                               {"nominal", "bonus", "--degree", "maximo"},
                                               {"pronoun", "--option", "Nada"}}) {
        const auto r = runCli(args);
        // Status 2 marks a usage error, and stdout stays empty so no partial screen output is
        // printed.
        EXPECT_EQ(r.status, 2);
        EXPECT_TRUE(r.out.empty());
    }
}

}  // namespace
}  // namespace latin
