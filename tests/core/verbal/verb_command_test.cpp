// The "verb" subcommand: an enunciado typed into a fresh personal forms
// screen and one request, printed as the pupil would see it.
#include <gtest/gtest.h>

#include <sstream>

#include "core/shell/cli.hpp"

namespace latin {
namespace {

// Prepends the subcommand name, runs the whole command line against the test data folder and
// checks its exit status (0 unless given), printing stderr when it differs; only stdout is
// returned.
std::string runVerb(std::vector<std::string> args, int expectedStatus = 0) {
    args.insert(args.begin(), "verb");
    std::ostringstream out, err;
    EXPECT_EQ(cli::main(args, DataPaths{QUIRENDA_TEST_DATA_DIR}, out, err), expectedStatus)
        << err.str();
    return out.str();
}

// Requires a newline right after the text, so "Traduccion\tAmaba" does not match a longer
// "Traduccion\tAmabas" line; what comes before the text is not checked.
bool has(const std::string& out, const std::string& line) {
    return out.find(line + "\n") != std::string::npos;
}

TEST(VerbCommand, ConjugatesTheRequestedTense) {
    // The code digits follow the screen's order: 2 picks the imperfect tense, the middle 1 the
    // active voice, the last 1 the indicative mood, hence "Pretérito imperfecto de indicativo
    // activo".
    const auto out = runVerb({"amo", "amas", "amare", "amavi", "amatum", "--code", "211"});
    EXPECT_TRUE(out.starts_with("!open\tDescriptivo\n")) << out;
    for (const char* line : {"TemaPresente\tAMA-", "TemaPerfecto\tAMAV-", "TemaSupino\tAMAT-",
                             "TiempoModoVoz\tPretérito imperfecto de indicativo activo",
                             "PrimeraS\tAMA-BA-M", "TerceraP\tAMA-BA-NT", "Traduccion\tAmaba"})
        EXPECT_TRUE(has(out, line)) << line << "\n" << out;
}

TEST(VerbCommand, CompletedVerbsHiddenBoxesAndLockedOptions) {
    // The fifth part is filler: the expectations need this verb's fifth box hidden and its passive
    // option locked, not a refusal of "x".
    const auto out = runVerb({"sum", "es", "esse", "fui", "x", "--code", "121"});
    EXPECT_TRUE(has(out, "!hidden\tText5")) << out;
    EXPECT_TRUE(has(out, "!locked\tPasiva")) << out;
    EXPECT_TRUE(has(out, "PrimeraS\tSUM")) << out;
}

TEST(VerbCommand, ManualModeShowsRefusalsAutomaticModeDoesNot) {
    const std::string refusal = "!message\tEl verbo VOLO no tiene formas del modo IMPERATIVO";
    // Only the first part is typed; the imperative refusal appears as a message line in manual
    // mode and must be absent with --auto.
    EXPECT_TRUE(has(runVerb({"volo", "--code", "113"}), refusal));
    EXPECT_FALSE(has(runVerb({"volo", "--code", "113", "--auto"}), refusal));
    const auto automatic =
        runVerb({"amo", "amas", "amare", "amavi", "amatum", "--code", "311", "--auto"});
    EXPECT_TRUE(has(automatic, "PrimeraS\tAMA-B-O")) << automatic;
}

TEST(VerbCommand, SeguirAndPeriphrastic) {
    // A deponent is given four parts, the last one of two words passed as a single argument.
    const auto seguir = runVerb({"sequor", "sequeris", "sequi", "secutus sum", "--code", "121"});
    EXPECT_TRUE(has(seguir, "TemaSupino\tSECUT-")) << seguir;
    EXPECT_TRUE(has(seguir, "PrimeraS\tSEQU--OR")) << seguir;
    const auto peri =
        runVerb({"amo", "amas", "amare", "amavi", "amatum", "--code", "121", "--perifrastica"});
    EXPECT_TRUE(has(peri, "PrimeraS\tAMA-ND-US, -A         SUM")) << peri;
    EXPECT_TRUE(has(peri, "Traduccion\tDebo ser tenido")) << peri;
}

TEST(VerbCommand, WrongUsage) {
    // Each wrong usage must exit with status 2: no parts at all, a code that is not a number, and
    // six parts where the screen has five boxes.
    runVerb({}, 2);
    runVerb({"amo", "--code", "9x"}, 2);
    runVerb({"a", "b", "c", "d", "e", "f"}, 2);
}

}  // namespace
}  // namespace latin
