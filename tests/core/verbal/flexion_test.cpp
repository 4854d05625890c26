// "&Flexión" on the non-personal forms screen: the declension window of the
// participle or gerundive shown, driven as a pupil drives it from the command
// line, with its printing and the forms the screen refused.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/shell/cli.hpp"

namespace latin {
namespace {

// Prepends the "nonpersonal" subcommand and runs against the test data folder; a non-zero exit
// fails the test with stderr attached, and stdout is returned either way.
std::string runCli(std::vector<std::string> args) {
    args.insert(args.begin(), "nonpersonal");
    std::ostringstream out, err;
    EXPECT_EQ(cli::main(args, DataPaths{QUIRENDA_TEST_DATA_DIR}, out, err), 0) << err.str();
    return out.str();
}

// The lines printed after the declension window opened: its labels.
std::string windowLines(const std::string& out) {
    // Everything before this marker line belongs to the main screen, so only output after it is
    // compared.
    const std::string open = "!open\tDeclinarForm\n";
    const auto at = out.find(open);
    // Without the marker, the returned text starts with "(no se abrió)" and carries the full
    // output, so an EXPECT_EQ against a table fails with that output in view.
    if (at == std::string::npos) return "(no se abrió)\n" + out;
    std::string rest = out.substr(at + open.size());
    // Requests recorded after the window opened (printing) come first.
    while (rest.starts_with("!")) rest = rest.substr(rest.find('\n') + 1);
    return rest;
}

// The five parts in the order the command line takes them, before any option.
const std::vector<std::string> kAmo{"amo", "amas", "amare", "amavi", "amatum"};

// Both vectors are taken by value, so kAmo is left as it is and each call gets its own argument
// list.
std::vector<std::string> with(std::vector<std::string> forms, std::vector<std::string> more) {
    forms.insert(forms.end(), more.begin(), more.end());
    return forms;
}

// The window's labels in their order: headings, then each row's title and
// its three forms.
std::string table(const std::vector<std::array<std::string, 3>>& rows) {
    // Ten rows: six singular cases, then four plural ones in which nominative with vocative and
    // dative with ablative share a row; titles and cells are indexed by the same row number.
    static const char* const titles[] = {"NOM.", "VOC.",  "AC.", "GEN.", "DAT.",
                                         "ABL.", "N./V.", "AC.", "GEN.", "D./AB."};
    static const char* const cells[][3] = {{"Nms", "Nfs", "Nns"},    {"Vms", "Vfs", "Vns"},
                                           {"ACms", "ACfs", "ACns"}, {"Gms", "Gfs", "Gns"},
                                           {"Dms", "Dfs", "Dns"},    {"ABms", "ABfs", "ABns"},
                                           {"NVmp", "NVfp", "NVnp"}, {"ACmp", "ACfp", "ACnp"},
                                           {"Gmp", "Gfp", "Gnp"},    {"DAmp", "DAfp", "DAnp"}};
    // The three gender headings come before any row.
    std::string out = "Masculino\tMASCULINO\nFemenino\tFEMENINO\nNeutro\tNEUTRO\n";
    for (std::size_t r = 0; r < 10; ++r) {
        // The number headings go before row 0 and row 6, where the plural titles begin.
        if (r == 0) out += "Singular\tSINGULAR\n";
        if (r == 6) out += "Plural\tPLURAL\n";
        // Rows are numbered from 1, so row 0 prints as Caso1 and row 9 as Caso10.
        out += "Caso" + std::to_string(r + 1) + "\t" + titles[r] + "\n";
        // Rows beyond those given, and empty strings, print nothing; table({}) therefore gives the
        // gender headings, the two number headings and Caso1 to Caso10 with no forms.
        if (r < rows.size())
            for (std::size_t g = 0; g < 3; ++g)
                if (!rows[r][g].empty()) out += std::string(cells[r][g]) + "\t" + rows[r][g] + "\n";
    }
    return out;
}

TEST(Flexion, DeclinesTheParticipleShown) {
    // Present active participle: one form for all three genders in the singular, with the neuter
    // accusative equal to the nominative; only the neuter plural nominative and accusative differ
    // (-IA).
    const auto present =
        runCli(with(kAmo, {"--class", "participio", "--tense", "presente", "--declension"}));
    EXPECT_EQ(windowLines(present), table({{"AMA-NS (<nt+s)", "AMA-NS (<nt+s)", "AMA-NS (<nt+s)"},
                                           {"AMA-NS (<nt+s)", "AMA-NS (<nt+s)", "AMA-NS (<nt+s)"},
                                           {"AMA-NT-EM", "AMA-NT-EM", "AMA-NS (<nt+s)"},
                                           {"AMA-NT-IS", "AMA-NT-IS", "AMA-NT-IS"},
                                           {"AMA-NT-I", "AMA-NT-I", "AMA-NT-I"},
                                           {"AMA-NT-I (-E)", "AMA-NT-I (-E)", "AMA-NT-I (-E)"},
                                           {"AMA-NT-ES", "AMA-NT-ES", "AMA-NT-IA"},
                                           {"AMA-NT-ES", "AMA-NT-ES", "AMA-NT-IA"},
                                           {"AMA-NT-IUM", "AMA-NT-IUM", "AMA-NT-IUM"},
                                           {"AMA-NT-IBUS", "AMA-NT-IBUS", "AMA-NT-IBUS"}}));

    // Future passive gives the -ND- forms, with distinct masculine, feminine and neuter columns in
    // most rows.
    const auto passive = runCli(with(
        kAmo, {"--class", "participio", "--tense", "futuro", "--voice", "pasiva", "--declension"}));
    EXPECT_EQ(windowLines(passive), table({{"AMA-ND-US", "AMA-ND-A", "AMA-ND-UM"},
                                           {"AMA-ND-E", "AMA-ND-A", "AMA-ND-UM"},
                                           {"AMA-ND-UM", "AMA-ND-AM", "AMA-ND-UM"},
                                           {"AMA-ND-I", "AMA-ND-AE", "AMA-ND-I"},
                                           {"AMA-ND-O", "AMA-ND-AE", "AMA-ND-O"},
                                           {"AMA-ND-O", "AMA-ND-A", "AMA-ND-O"},
                                           {"AMA-ND-I", "AMA-ND-AE", "AMA-ND-A"},
                                           {"AMA-ND-OS", "AMA-ND-AS", "AMA-ND-A"},
                                           {"AMA-ND-ORUM", "AMA-ND-ARUM", "AMA-ND-ORUM"},
                                           {"AMA-ND-IS", "AMA-ND-IS", "AMA-ND-IS"}}));
}

TEST(Flexion, CaptionsFollowTheFormShown) {
    auto caption = [](std::vector<std::string> args) {
        // "--json" is passed ahead of the subcommand, so the whole screen comes back as json.
        args.insert(args.begin(), {"--json", "nonpersonal"});
        std::ostringstream out, err;
        EXPECT_EQ(cli::main(args, DataPaths{QUIRENDA_TEST_DATA_DIR}, out, err), 0) << err.str();
        const std::string json = out.str();
        const auto at = json.find("\"caption\"");
        // Cuts from the first "caption" key up to the next ",\"focus\"" after it; with no caption
        // the whole json is returned, so the check below runs on the full output.
        return at == std::string::npos ? json : json.substr(at, json.find(",\"focus\"", at) - at);
    };
    // The json's first caption is the shown window's, before its focus.
    EXPECT_NE(caption(with({"hortor", "hortaris", "hortari", "hortatus sum"},
                           {"--class", "participio", "--tense", "perfecto", "--declension"}))
                  .find("Declinación completa del PARTICIPIO DE PERFECTO (activo)."),
              std::string::npos);
    EXPECT_NE(caption(with(kAmo, {"--class", "gerundivo", "--declension"}))
                  .find("Declinación completa del GERUNDIVO."),
              std::string::npos);
    EXPECT_NE(caption(with(kAmo, {"--class", "participio", "--tense", "futuro", "--voice", "activa",
                                  "--declension"}))
                  .find("Declinación completa del PARTICIPIO DE FUTURO (activo)."),
              std::string::npos);
}

// A participle the verb lacks was refused: the window opens over empty rows
// and shows the headings only, under the caption of the options chosen.
TEST(Flexion, ARefusedFormOpensAnEmptyTable) {
    // Four parts and no --tense: the message names the present participle, the tense the screen
    // took by itself here.
    const auto out =
        runCli({"desum", "dees", "deesse", "defui", "--class", "participio", "--declension"});
    EXPECT_NE(out.find("!message\tEste verbo no tiene participio de presente: ES UN VERBO "
                       "DEFECTIVO\n"),
              std::string::npos)
        << out;
    // The refused form leaves no rows, so only the headings that table({}) builds are printed.
    EXPECT_EQ(windowLines(out), table({}));
}

TEST(Flexion, PrintAsksForTheWindowsImage) {
    const auto out =
        runCli(with(kAmo, {"--class", "participio", "--tense", "perfecto", "--print"}));
    // The print request is recorded on the line right after the open marker, which is why
    // windowLines strips leading "!" lines.
    EXPECT_NE(out.find("!open\tDeclinarForm\n!print\t(ventana DeclinarForm)\n"), std::string::npos)
        << out;
    // The perfect participle's masculine nominative singular is among the window's cells.
    EXPECT_NE(out.find("Nms\tAMAT-US\n"), std::string::npos) << out;
    // Forms that are not declined have no "&Flexión".
    const auto gerund = runCli(with(kAmo, {"--class", "gerundio", "--declension"}));
    // For the gerund the declension button is hidden and the declension window never opens, even
    // though --declension was asked for.
    EXPECT_NE(gerund.find("!hidden\tDeclinAr\n"), std::string::npos) << gerund;
    EXPECT_EQ(gerund.find("DeclinarForm"), std::string::npos) << gerund;
}

}  // namespace
}  // namespace latin
