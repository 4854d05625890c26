// The command-line driver's output contract, which scripted tests rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <sstream>

#include "core/common/encoding.hpp"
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

    for (const auto& args :
         std::vector<std::vector<std::string>>{{}, {"nada"}, {"shell", "NoExiste"}}) {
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
    EXPECT_NE(
        r.out.find(
            "{\"name\":\"SSCommand2\",\"kind\":\"button\",\"caption\":\"\",\"visible\":false"),
        std::string::npos);
    EXPECT_NE(r.out.find("\"caption\":\"VERBOS  (Formas &Personales)\""), std::string::npos);
}

TEST(Cli, NumbersAreWholeAndInRangeOrWrongUsage) {
    EXPECT_EQ(cli::parseNumber("1", 1, 9), 1);
    EXPECT_EQ(cli::parseNumber("-5", -9, 9), -5);
    EXPECT_EQ(cli::parseNumber("2147483647", 1, 2147483647), 2147483647);
    for (const char* bad : {"", "0", "10", "-2147483648", "99999999999999999999999", "1x", " 1",
                            "+1", "1 ", "--1", "٣"})
        EXPECT_FALSE(cli::parseNumber(bad, 1, 9)) << bad;

    for (const char* line :
         {"recent:-2147483648", "recent:0", "recent:abc", "recent:9999999999999", "recent:"}) {
        const auto r = runCli({"dictionary", "search:amo", "show", line});
        EXPECT_EQ(r.status, cli::kExitUsage) << line;
        EXPECT_NE(r.err.find("Uso:"), std::string::npos) << line;
    }
    EXPECT_EQ(runCli({"dictionary", "search:amo", "show", "recent:2147483647"}).status, 0);
}

TEST(Cli, JsonIsValidUtf8WhateverTheBytes) {
    EXPECT_EQ(cli::jsonString("año \"x\"\n\x01"), "\"año \\\"x\\\"\\n\\u0001\"");
    // Lone, truncated, overlong and surrogate sequences each become U+FFFD;
    // well-formed ones pass whole.
    EXPECT_EQ(cli::jsonString("a\xff"
                              "b"),
              "\"a\\ufffdb\"");
    EXPECT_EQ(cli::jsonString("\xc3"), "\"\\ufffd\"");
    EXPECT_EQ(cli::jsonString("\xc0\xaf"), "\"\\ufffd\\ufffd\"");
    EXPECT_EQ(cli::jsonString("\xed\xa0\x80"), "\"\\ufffd\\ufffd\\ufffd\"");
    EXPECT_EQ(cli::jsonString("\xf0\x9f\x98\x80"), "\"\xf0\x9f\x98\x80\"");

    const auto r = runCli({"--json", "dictionary",
                           "search:\xff\xfe"
                           "ami"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out.find('\xff'), std::string::npos);
    EXPECT_NE(r.out.find("\\ufffd"), std::string::npos);
}

// The subcommands that print their window as lines of their own (the analyses, the dictionary's
// lists and tables, a help text) lose none of them with --json: every line the plain output
// prints after its events is there as an array of its tab-separated fields.
TEST(Cli, JsonKeepsEveryLineASubcommandPrints) {
    const std::vector<std::vector<std::string>> runs{
        {"analyse", "amabantur", "regum", "xyzzy"},
        {"dictionary", "search:amicus", "show"},
        {"dictionary", "search:amicus", "show", "table"},
        {"programhelp", "Command4"},
        {"nominal", "rosa", "rosae"},
    };
    for (const auto& args : runs) {
        SCOPED_TRACE(args.front());
        const auto plain = runCli(args);
        auto withJson = args;
        withJson.insert(withJson.begin(), "--json");
        const auto json = runCli(withJson);
        ASSERT_EQ(plain.status, 0);
        ASSERT_EQ(json.status, 0);
        std::istringstream lines(plain.out);
        std::size_t checked = 0;
        for (std::string line; std::getline(lines, line);) {
            if (line.starts_with("!")) continue;
            std::string expected = "[";
            std::size_t start = 0;
            for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos;
                 start = tab + 1)
                expected += cli::jsonString(line.substr(start, tab - start)) + ",";
            expected += cli::jsonString(line.substr(start)) + "]";
            // A screen without a printer of its own has its texts among the controls instead.
            if (args.front() == "nominal")
                EXPECT_EQ(json.out.find("\"lines\""), std::string::npos);
            else
                EXPECT_NE(json.out.find(expected), std::string::npos) << expected;
            ++checked;
        }
        EXPECT_GT(checked, 0u);
    }
    EXPECT_NE(runCli({"--json", "analyse", "amabantur"}).out.find("[\"amabantur\",\"AMO"),
              std::string::npos);
}

// A passage glossed from standard input: a decomposed macron stays inside its word, a
// Windows-1252 file loses no letter and the teacher is told how it was read.
TEST(Cli, AnalyseReadsTextFromOutsideLetterByLetter) {
    const struct {
        const char* input;
        std::vector<std::string> forms;
        bool notice;
    } cases[] = {
        {"ama\xcc\x84"
         "bantur",
         {"amābantur"},
         false},
        {"Amābantur r\xc3\xa9gum.", {"Amābantur", "régum"}, false},
        {"r\xe9gum amabantur\r\n", {"régum", "amabantur"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        std::istringstream in(c.input);
        std::streambuf* const saved = std::cin.rdbuf(in.rdbuf());
        const auto r = runCli({"analyse", "--stdin"});
        std::cin.rdbuf(saved);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out.find(cli::escapeLineBreaks(kReadAsWindows1252)) != std::string::npos,
                  c.notice)
            << r.out;
        std::istringstream lines(r.out);
        std::vector<std::string> forms;
        for (std::string line; std::getline(lines, line);) {
            if (line.starts_with("!")) continue;
            EXPECT_EQ(line.find("sin análisis"), std::string::npos) << line;
            const std::string form = line.substr(0, line.find('\t'));
            if (forms.empty() || forms.back() != form) forms.push_back(form);
        }
        EXPECT_EQ(forms, c.forms);
    }
}

// Standard input that hands out its lines one at a time and, before each line after the
// first, notes how much the program had printed by then.
class LineByLine : public std::streambuf {
  public:
    LineByLine(std::vector<std::string> lines, const std::ostringstream& out)
        : lines_(std::move(lines)), out_(out) {}
    std::vector<std::size_t> printedBefore;  // the output's length as each later line is read

  protected:
    int_type underflow() override {
        if (next_ == lines_.size()) return traits_type::eof();
        if (next_ > 0) printedBefore.push_back(out_.str().size());
        current_ = lines_[next_++];
        setg(current_.data(), current_.data(), current_.data() + current_.size());
        return traits_type::to_int_type(current_.front());
    }

  private:
    std::vector<std::string> lines_;
    const std::ostringstream& out_;
    std::size_t next_ = 0;
    std::string current_;
};

std::string analyseStdin(std::streambuf& input, std::ostringstream& out) {
    std::ostringstream err;
    std::streambuf* const saved = std::cin.rdbuf(&input);
    EXPECT_EQ(cli::main({"analyse", "--stdin"}, DataPaths{QUIRENDA_TEST_DATA_DIR}, out, err), 0);
    std::cin.rdbuf(saved);
    return out.str();
}

// A teacher's pipe gets each line's answers before the program reads the next line, and the
// lines are those of the same forms given as arguments, byte for byte.
TEST(Cli, AnalyseStdinAnswersEachLineBeforeReadingTheNext) {
    std::ostringstream out;
    LineByLine input(
        {"Gallia est omnis\n", "divisa in partes\n", "tres, quarum unam\n", "incolunt"}, out);
    const std::string streamed = analyseStdin(input, out);
    EXPECT_EQ(streamed, runCli({"analyse", "Gallia", "est", "omnis", "divisa", "in", "partes",
                                "tres", "quarum", "unam", "incolunt"})
                            .out);
    ASSERT_EQ(input.printedBefore.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        // Everything printed before line i + 2 was read is the answers to the lines before it.
        const std::string before = streamed.substr(0, input.printedBefore[i]);
        const std::size_t lines =
            static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
        EXPECT_GT(lines, i) << "line " << i + 1 << " not answered before the next was read";
        EXPECT_TRUE(before.ends_with("\n"));
    }
}

// A text without a line break, longer than the piece read at once, is cut between words.
TEST(Cli, AnalyseStdinCutsAVeryLongLineBetweenWords) {
    std::string text;
    for (int i = 0; i < 30000; ++i) text += i % 2 ? "rosae, " : "amabantur ";
    std::istringstream in(text);
    std::ostringstream out;
    const std::string streamed = analyseStdin(*in.rdbuf(), out);
    const std::string rosae = runCli({"analyse", "rosae"}).out;
    const std::string amabantur = runCli({"analyse", "amabantur"}).out;
    std::string expected;
    for (int i = 0; i < 30000; ++i) expected += i % 2 ? rosae : amabantur;
    EXPECT_TRUE(streamed == expected) << "a word was cut in two";
}

TEST(Cli, UnreadableDataIsPrintedWithItsOwnStatus) {
    // The usage text documents the status.
    EXPECT_NE(runCli({"--help"}).out.find("3  falta un archivo de datos"), std::string::npos);
    std::ostringstream out, err;
    EXPECT_EQ(
        cli::main({"dictionary", "search:amicus"}, DataPaths{"/nonexistent-folder"}, out, err),
        cli::kExitDataFile);
    EXPECT_EQ(
        out.str(),
        "!message\tNo se puede leer el archivo de datos \"base1.mdb\": falta en la carpeta del "
        "programa o está dañado. Vuelva a instalar el programa.\n");
    std::ostringstream jsonOut, jsonErr;
    EXPECT_EQ(cli::main({"--json", "shell"}, DataPaths{"/nonexistent-folder"}, jsonOut, jsonErr),
              cli::kExitDataFile);
    EXPECT_EQ(jsonOut.str().rfind("{\"events\":[{\"kind\":\"message\",\"text\":\"No se puede", 0),
              0u);
    // Wrong usage is still found first.
    std::ostringstream o2, e2;
    EXPECT_EQ(cli::main({"nada"}, DataPaths{"/nonexistent-folder"}, o2, e2), cli::kExitUsage);
}

TEST(Cli, LineBreaksArePrintedEscaped) {
    EXPECT_EQ(cli::escapeLineBreaks("a\nb\r\nc"), "a\\nb\\nc");
}

}  // namespace
}  // namespace latin
