// The command-line driver's output contract, which scripted tests rely on.
#include <gtest/gtest.h>

#include <sstream>

#include "core/shell/cli.hpp"

namespace latin {
namespace {

struct Result {
    int status;
    std::string out;
    std::string err;
};

Result runCli(std::vector<std::string> args) {
    std::ostringstream out, err;
    const int status = cli::main(args, DataPaths{QUIRENDA_TEST_DATA_DIR}, out, err);
    return {status, out.str(), err.str()};
}

TEST(Cli, HelpVersionAndWrongUsage) {
    const auto help = runCli({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("Uso: quirenda-cli"), std::string::npos);
    EXPECT_NE(help.out.find("shell"), std::string::npos);
    EXPECT_EQ(runCli({"--version"}).status, 0);

    for (const auto& args : std::vector<std::vector<std::string>>{{}, {"nada"}, {"shell", "NoExiste"}}) {
        const auto r = runCli(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find("Uso:"), std::string::npos);
        EXPECT_TRUE(r.out.empty());
    }
}

TEST(Cli, PrintsEventsThenTheActiveScreensVisibleTexts) {
    const auto r = runCli({"shell", "hover:Ayuda", "Salir"});
    EXPECT_EQ(r.status, 0);
    // The welcome screen opens, then the main window closes (with whatever
    // it closes in turn), then the welcome screen's texts.
    EXPECT_EQ(r.out.rfind("!open\tPresentacion\n!close\tPadre\n", 0), 0u) << r.out;
    EXPECT_LT(r.out.find("!close"), r.out.find("Label2\t"));
    EXPECT_NE(r.out.find("Label7\t   y Ciencias Sociales\n"), std::string::npos);  // blanks kept
    EXPECT_NE(r.out.find("Label11\t(DICCIONARIO \"latino-español\")\n"), std::string::npos);
}

TEST(Cli, StatusStripShowsTheLastHint) {
    const auto r = runCli({"shell", "hover:Salir"});
    EXPECT_EQ(r.out, "BarraEstado\tActiva este botón para abandonar el programa.\n");
}

TEST(Cli, JsonHoldsEveryControlWithItsStates) {
    const auto r = runCli({"--json", "shell"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("\"screen\":\"Padre\""), std::string::npos);
    EXPECT_NE(r.out.find("{\"name\":\"SSCommand2\",\"kind\":\"button\",\"caption\":\"\",\"visible\":false"),
              std::string::npos);
    EXPECT_NE(r.out.find("\"caption\":\"VERBOS  (Formas &Personales)\""), std::string::npos);
}

TEST(Cli, LineBreaksArePrintedEscaped) {
    EXPECT_EQ(cli::escapeLineBreaks("a\nb\r\nc"), "a\\nb\\nc");
}

}  // namespace
}  // namespace latin
