// "quirenda-cli practice": the exercise configured, started and answered from
// the command line on the real question bank, repeatable with --seed and
// --clock.
#include <gtest/gtest.h>

#include <sstream>

#include "core/practice/configurar.hpp"
#include "core/practice/practicar.hpp"
#include "core/shell/cli.hpp"

namespace latin {
namespace {

struct Result {
    int status;
    std::string out;
    std::string err;
};

// Each call runs the practice subcommand. The word is put in front so the cases list only options
// and clicks.
Result runCli(std::vector<std::string> args) {
    std::ostringstream out, err;
    args.insert(args.begin(), "practice");
    const int status = cli::main(args, DataPaths{QUIRENDA_TEST_DATA_DIR}, out, err);
    return {status, out.str(), err.str()};
}

bool has(const std::string& out, const std::string& line) {
    return out.find(line + "\n") != std::string::npos;
}

TEST(PracticeCli, ConfiguresStartsAndAnswers) {
    // The options pick the verb, mood, tense and voice classes and the level, and fix the random
    // seed and the clock reading. The bare words after them are clicks on the exercise: answer 4,
    // ask for the next question, answer 4 again. Both 4 answers land in the nada count of 2
    // checked below.
    const std::vector<std::string> args{"--verbs",  "C1", "--moods", "M1",   "--tenses", "T1",
                                        "--voices", "V1", "--level", "3",    "--seed",   "7",
                                        "--clock",  "20", "4",       "next", "4"};
    const auto r = runCli(args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(has(r.out, "!open\tConfigurar")) << r.out;
    EXPECT_TRUE(has(r.out, "!open\tPracticar")) << r.out;
    EXPECT_TRUE(has(r.out, "Mensaje\t¡ERA FÁCIL!")) << r.out;
    EXPECT_TRUE(has(r.out, "Indicacion\tLa respuesta correcta es el Nº")) << r.out;
    EXPECT_TRUE(has(r.out, "nada\t2")) << r.out;
    EXPECT_TRUE(has(r.out, "base3\t100%")) << r.out;
    EXPECT_TRUE(has(r.out, "Nota\t0")) << r.out;
    // Label8 holds the selection count, which depends on the question bank, so only the start of
    // the line is checked.
    EXPECT_NE(r.out.find("Label8\tSe han seleccionado "), std::string::npos) << r.out;
    // The same seed and clock serve the same questions.
    EXPECT_EQ(runCli(args).out, r.out);
}

TEST(PracticeCli, MessagesAndWrongUsage) {
    // A lone answer with nothing configured is reported as a message, not a usage error. The
    // status is 0 and no exercise is opened.
    auto r = runCli({"1"});
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(has(r.out, std::string("!message\t") + practice::kNothingChosen)) << r.out;
    EXPECT_EQ(r.out.find("!open\tPracticar"), std::string::npos);

    r = runCli({"--total", "2"});
    EXPECT_TRUE(has(r.out, std::string("!message\t") + practice::kChooseLevel)) << r.out;

    // Each of these is refused as usage, with status 2 and an explanation on stderr. The cases are
    // an unknown verb class, a level, clock or answer out of range, and --total followed by
    // --voices.
    for (const auto& bad : std::vector<std::vector<std::string>>{{"--verbs", "C8"},
                                                                 {"--level", "4"},
                                                                 {"--clock", "60"},
                                                                 {"5"},
                                                                 {"--total", "--voices", "V1"}}) {
        r = runCli(bad);
        EXPECT_EQ(r.status, 2) << bad.front();
        EXPECT_FALSE(r.err.empty());
    }
}

}  // namespace
}  // namespace latin
